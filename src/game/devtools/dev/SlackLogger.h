#pragma once
// The chat error report of developer builds (compiled into them only). It
// sends nothing: reports go to the crash log only.

#include <string>

#include "engine/system/LogType.h"

namespace Kavendro::DevTools {

class SlackLogger {
public:
    static void Send(engine::LogType type, const std::string& text, const std::string& stack) {}
    SlackLogger() = delete;
};

}  // namespace Kavendro::DevTools

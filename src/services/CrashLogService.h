#pragma once
// The app-services crash log: a recorder ("crash_log", "record_exception").

#include "services/FakeService.h"

#include <string>

namespace services {

class CrashLogService : public FakeService {
public:
    CrashLogService() : FakeService("CrashLog") {}
    void log(const std::string& text);
    /// An exception's text and stack, as the log forwarder passes them.
    void record_exception(const std::string& text, const std::string& stack);
};

}  // namespace services

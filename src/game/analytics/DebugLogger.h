#pragma once
// The analytics router's debug line: "[Kavendro.AnalyticsV2.<class>.<function>] <text>"
// at info level, written only in developer builds or with the build
// configuration's release debug-log flag.

#include <string>

namespace Kavendro::Analytics {

class DebugLogger {
public:
    static void Log(const std::string& className, const std::string& funcName, const std::string& log);
    DebugLogger() = delete;
};

}  // namespace Kavendro::Analytics

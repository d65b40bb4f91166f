#include "services/CrashLogService.h"

namespace services {

void CrashLogService::log(const std::string& text) { record("crash_log", CallArgs().add("text", text)); }

void CrashLogService::record_exception(const std::string& text, const std::string& stack) {
    record("record_exception", CallArgs().add("text", text).add("stack", stack));
}

}  // namespace services

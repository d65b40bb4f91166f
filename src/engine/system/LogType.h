#pragma once

#include <string_view>

namespace engine {

/// Message kinds, in rising severity; the log filter passes a type when it is
/// at least the filter's minimum.
enum class LogType { Log, Warning, Error, Exception, Assert };

[[nodiscard]] constexpr std::string_view log_type_name(LogType type) {
    switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
    case LogType::Assert: return "Assert";
    }
    return "Log";
}

}  // namespace engine

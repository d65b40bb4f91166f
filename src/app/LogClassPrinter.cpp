/*
 * Builds the log lines of one class and sends them to the engine log at three levels. It also
 * creates and owns the per-operation printers, which call back into it, so the text layout and the
 * Enable switch apply to their lines as well.
 */
#include "app/LogClassPrinter.h"

#include "engine/Runtime.h"

namespace Kavendro::Util {

LogClassPrinter::LogClassPrinter(std::string className, std::string_view colorHex)
    : ClassName(std::move(className))
{
    if (!colorHex.empty() && colorHex.front() == '#') {
        ColorHex = std::string(colorHex);
    } else {
        ColorHex = "#" + std::string(colorHex);
    }
}

std::string LogClassPrinter::Line(std::string_view funcName, std::string_view message) const
{
    std::string line;
    line.reserve(12 + ClassName.size() + funcName.size() + message.size());
    line += "[Kavendro.";
    line += ClassName;
    line += '.';
    line += funcName;
    line += "] ";
    line += message;
    return line;
}

void LogClassPrinter::Log(std::string_view funcName, std::string_view message) const
{
    // Checked before the line is built, so a disabled printer does no string work.
    if (!Enable) {
        return;
    }
    engine::log(engine::LogType::Log, Line(funcName, message));
}

void LogClassPrinter::Warning(std::string_view funcName, std::string_view message) const
{
    if (!Enable) {
        return;
    }
    engine::log(engine::LogType::Warning, Line(funcName, message));
}

void LogClassPrinter::Error(std::string_view funcName, std::string_view message) const
{
    if (!Enable) {
        return;
    }
    engine::log(engine::LogType::Error, Line(funcName, message));
}

// Creates the printer on first request and returns the stored one afterwards. The map owns it
// through a unique pointer, so later insertions do not move it. The method is not const, so a
// const printer can only log directly.
FuncLogPrinter& LogClassPrinter::GetFuncPrinter(const std::string& funcName)
{
    auto it = _funcPrinterSet.find(funcName);
    if (it == _funcPrinterSet.end()) {
        it = _funcPrinterSet.emplace(funcName, std::make_unique<FuncLogPrinter>(this, funcName)).first;
    }
    return *it->second;
}

}  // namespace Kavendro::Util

#pragma once
// One printer per logging class. Lines read "[Kavendro.<class>.<operation>] <text>"
// so the framework's own lines are easy to filter out of the engine log.

#include "app/FuncLogPrinter.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Kavendro::Util {

class LogClassPrinter {
public:
    /// `colorHex` is kept with a leading '#' (one is added when missing); it is
    /// never printed. It must not be empty.
    LogClassPrinter(std::string className, std::string_view colorHex);
    LogClassPrinter(const LogClassPrinter&) = delete;
    LogClassPrinter& operator=(const LogClassPrinter&) = delete;

    void Log(std::string_view funcName, std::string_view message) const;
    void Warning(std::string_view funcName, std::string_view message) const;
    void Error(std::string_view funcName, std::string_view message) const;

    /// The one printer of this (class, operation) pair for the whole run; the
    /// reference stays valid as long as this printer lives.
    FuncLogPrinter& GetFuncPrinter(const std::string& funcName);

    /// The text a line of this printer carries; classes without a printer
    /// build their hand-written lines in the same layout.
    [[nodiscard]] std::string Line(std::string_view funcName, std::string_view message) const;

    std::string ClassName;
    std::string ColorHex;
    bool Enable = true;

private:
    std::map<std::string, std::unique_ptr<FuncLogPrinter>, std::less<>> _funcPrinterSet;
};

}  // namespace Kavendro::Util

#pragma once
// The printer of one operation of a logging class: tags the phases of the
// operation's work and hands every line to its class printer.

#include <string>
#include <string_view>

namespace Kavendro::Util {

class LogClassPrinter;

class FuncLogPrinter {
public:
    /// A null parent makes every operation of this printer do nothing.
    FuncLogPrinter(const LogClassPrinter* parent, std::string funcName);

    void Begin(std::string_view message = {}) const;
    void End(std::string_view message = {}) const;
    void Stop(std::string_view message = {}) const;
    void Proc(std::string_view message = {}) const;
    void Call(std::string_view callee, std::string_view message = {}) const;
    void Callback(std::string_view callback, std::string_view message = {}) const;
    void Log(std::string_view message) const;
    void Warning(std::string_view message) const;
    void Error(std::string_view message) const;

    std::string FuncName;

private:
    void Tagged(std::string_view tag, std::string_view message) const;

    const LogClassPrinter* _parent;
};

}  // namespace Kavendro::Util

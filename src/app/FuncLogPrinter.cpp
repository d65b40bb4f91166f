/*
 * Puts a phase tag in front of a message and forwards it, with the operation's name, to the class
 * printer that lays out the line. The phase methods share one helper for this, while the plain,
 * warning and error calls pass their text on untagged. The parent is a borrowed pointer, so the
 * class printer has to outlive this object.
 */
#include "app/FuncLogPrinter.h"

#include "app/LogClassPrinter.h"

#include <utility>

namespace Kavendro::Util {

FuncLogPrinter::FuncLogPrinter(const LogClassPrinter* parent, std::string funcName)
    : FuncName(std::move(funcName)), _parent(parent)
{
}

void FuncLogPrinter::Tagged(std::string_view tag, std::string_view message) const
{
    if (_parent == nullptr) {
        return;
    }
    if (message.empty()) {
        _parent->Log(FuncName, tag);
        return;
    }
    std::string text;
    // The 3 is the length of the separator: "PROC" with "x" reserves 4 + 3 + 1 = 8 characters.
    text.reserve(tag.size() + 3 + message.size());
    text += tag;
    text += " | ";
    text += message;
    _parent->Log(FuncName, text);
}

void FuncLogPrinter::Begin(std::string_view message) const { Tagged("BEGIN", message); }
void FuncLogPrinter::End(std::string_view message) const { Tagged("END", message); }
void FuncLogPrinter::Stop(std::string_view message) const { Tagged("STOP", message); }
void FuncLogPrinter::Proc(std::string_view message) const { Tagged("PROC", message); }

void FuncLogPrinter::Call(std::string_view callee, std::string_view message) const
{
    // With callee "Save" and message "ok" the text becomes "CALL | Save | ok".
    Tagged("CALL | " + std::string(callee), message);
}

void FuncLogPrinter::Callback(std::string_view callback, std::string_view message) const
{
    Tagged("CALLBACK | " + std::string(callback), message);
}

void FuncLogPrinter::Log(std::string_view message) const
{
    if (_parent != nullptr) {
        _parent->Log(FuncName, message);
    }
}

void FuncLogPrinter::Warning(std::string_view message) const
{
    if (_parent != nullptr) {
        _parent->Warning(FuncName, message);
    }
}

void FuncLogPrinter::Error(std::string_view message) const
{
    if (_parent != nullptr) {
        _parent->Error(FuncName, message);
    }
}

}  // namespace Kavendro::Util

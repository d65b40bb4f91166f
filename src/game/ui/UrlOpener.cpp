/*
 * Filters addresses before they reach the platform's browser call. Open first asks IsWebAddress,
 * which matches the scheme through StartsWithNoCase and then scans the whole string for blanks and
 * control characters. A refused address is logged and answered with false.
 */
#include "game/ui/UrlOpener.h"

#include <cctype>
#include <string_view>

#include "app/LogClassPrinter.h"
#include "engine/Runtime.h"
#include "engine/system/Platform.h"

namespace Zuzeze::UI {

namespace {

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("UrlOpener", "#708090");
    return printer;
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // The cast keeps bytes above 0x7f from reaching tolower as negative values, which would be
        // undefined.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool UrlOpener::IsWebAddress(const std::string& url)
{
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        if (StartsWithNoCase(url, scheme)) {
            const std::string rest = url.substr(scheme.size());
            if (rest.empty()) return false;
            // No white space or control characters anywhere in an address.
            for (const char c : url) {
                if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
            }
            return true;
        }
    }
    return false;
}

bool UrlOpener::Open(const std::string& url)
{
    if (!IsWebAddress(url)) {
        Printer().Warning("Open", "not a web address, not opened: \"" + url + "\"");
        return false;
    }
    engine::platform().open_url(url);
    return true;
}

}  // namespace Zuzeze::UI

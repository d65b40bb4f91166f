#pragma once
// The one way the game's views open an address in the system browser. The
// addresses come from remote configuration and settings assets, so only a
// non-empty web address (http or https) is handed to the platform; anything
// else is logged and dropped.

#include <string>

namespace Zuzeze::UI {

class UrlOpener {
public:
    /// True when the address starts with "http://" or "https://" (any case)
    /// and has something after the scheme.
    [[nodiscard]] static bool IsWebAddress(const std::string& url);
    /// Opens a web address; returns false, with a warning, for anything else.
    static bool Open(const std::string& url);

    UrlOpener() = delete;
};

}  // namespace Zuzeze::UI

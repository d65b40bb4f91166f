#pragma once
// The web-indexing vendor's addresses (home, privacy policy, licence
// agreement, users page): a settings asset of the content, never text in
// code. A missing asset reads as no addresses, which open nothing.

#include <memory>
#include <string>

namespace Zuzeze::Bright {

class BrightSettings {
public:
    static constexpr const char* RESOURCE_PATH = "Settings/BrightSettings";

    std::string HomePage;
    std::string PrivacyPolicy;
    std::string Eula;
    std::string UsersPage;

    /// The asset of the current runtime, or empty addresses.
    [[nodiscard]] static const BrightSettings& Current();
};

}  // namespace Zuzeze::Bright

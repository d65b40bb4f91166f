#pragma once
// Settings asset of the customer-service functions: the support mail's
// address and the store's problem-report page that the refund help opens.
// Content sets both; without the asset they read empty and nothing is opened.

#include <memory>
#include <string>

namespace Kavendro::Core::Common::CS {

class CustomerServiceSettings {
public:
    static constexpr const char* SettingsPath = "Kavendro/CustomerServiceSettings";

    std::string _supportEmail;
    std::string _refundPageUrl;

    /// The asset, or defaults after an error line when the content lacks it.
    [[nodiscard]] static std::shared_ptr<const CustomerServiceSettings> Load();
};

}  // namespace Kavendro::Core::Common::CS

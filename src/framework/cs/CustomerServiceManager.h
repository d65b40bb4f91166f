#pragma once
// The support mail and the iOS refund help. `SendEmail` opens the device's
// mail app on a pre-filled message; every piece of it is percent-encoded, so
// no text from the device or the profile can change the address it goes to.
// The refund popup is made on first use from
// "AppleRefundHelpPopup/AppleRefundHelpPopupView" and kept for the run; a
// failed load is tried again on the next call. Main thread only; state
// belongs to the current runtime.

#include "framework/cs/CustomerServiceMessageDB.h"

namespace Kavendro::Core::Common::CS {

class CustomerServiceManager {
public:
    static constexpr const char* APPLE_REFUND_HELP_POPUP_PATH = "AppleRefundHelpPopup/AppleRefundHelpPopupView";
    /// The rule line between the message and the device facts.
    static constexpr const char* RULE_LINE = "======================================";

    [[nodiscard]] static CustomerServiceManager& Instance();

    /// Opens "mailto:" + the support address with the subject and body.
    void SendEmail(ECustomerServiceMessageType type);
    /// True when the popup is shown; false when its template could not be loaded.
    bool TryOpenAppleRefundHelpPopup();

    /// The mailto address SendEmail opens.
    [[nodiscard]] static std::string ComposeMailTo(ECustomerServiceMessageType type, const std::string& address);

private:
    CustomerServiceManager() = default;
    friend struct CustomerServiceManagerState;
};

}  // namespace Kavendro::Core::Common::CS

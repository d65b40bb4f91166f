#pragma once
// The texts of the support mail and of the iOS refund help, by `App`'s
// language: a language the tables lack reads English, and a text English
// lacks too reads empty. The long texts are kept in English only, so every
// other language reads them through that fallback.

#include <string>

#include "engine/system/SystemLanguage.h"

namespace Kavendro::Core::Common::CS {

enum class ECustomerServiceMessageType { General = 0, Refund = 1 };

class CustomerServiceMessageDB {
public:
    static constexpr const char* TOKEN_GAME_NAME = "$GAME_NAME$";
    static constexpr const char* TOKEN_DEVICE_OS = "$DEVICE_OS$";
    static constexpr const char* TOKEN_DEVICE_MODEL = "$DEVICE_MODEL$";
    static constexpr const char* TOKEN_APP_VERSION = "$APP_VERSION$";

    [[nodiscard]] static engine::SystemLanguage CurrentLanguage();

    /// Independent of the language; "$GAME_NAME$" is the product name.
    [[nodiscard]] static std::string GetTitle(ECustomerServiceMessageType type);
    /// With the four tokens replaced by the device's and the app's facts.
    [[nodiscard]] static std::string GetBody(ECustomerServiceMessageType type);
    /// The running platform's guide; empty off Android and iOS.
    [[nodiscard]] static std::string GetReceiptCheckGuide();
    [[nodiscard]] static std::string GetiOSRefundTitle();
    [[nodiscard]] static std::string GetiOSRefundMessage();
    [[nodiscard]] static std::string GetiOSRefundWebsiteLine();
    [[nodiscard]] static std::string GetiOSRefundBtnOKCaption();

    /// The name the mail gives the running platform.
    [[nodiscard]] static std::string DeviceOS();

    CustomerServiceMessageDB() = delete;
};

}  // namespace Kavendro::Core::Common::CS

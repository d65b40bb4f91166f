/*
 * Builds a support mail as a mailto address and opens it, and shows a popup that can lead to the
 * refund page. The popup is created once by CreatePopup and afterwards reached through Popup,
 * which every user of the view goes through, callbacks included. Addresses come from
 * CustomerServiceSettings, and an empty one is logged and opens nothing.
 */
#include "framework/cs/CustomerServiceManager.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/User.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/web/UrlEscape.h"
#include "framework/cs/CustomerServiceSettings.h"
#include "framework/cs/IAppleRefundHelpPopupView.h"
#include "framework/util/ObjectUtil.h"

namespace Kavendro::Core::Common::CS {

// Declared a friend by the manager, whose constructor is private, so that it can hold one by
// value. The view pointer belongs to a component of popupObject and must not be used without
// checking that handle, as Popup does.
struct CustomerServiceManagerState {
    CustomerServiceManager manager;
    engine::Handle<engine::GameObject> popupObject;
    IAppleRefundHelpPopupView* appleRefundHelpPopupView = nullptr;
};

namespace {

CustomerServiceManagerState& state()
{
    static engine::PerRuntime<CustomerServiceManagerState> current;
    return current.get();
}

IAppleRefundHelpPopupView* Popup()
{
    CustomerServiceManagerState& s = state();
    return s.popupObject ? s.appleRefundHelpPopupView : nullptr;
}

bool CreatePopup()
{
    CustomerServiceManagerState& s = state();
    if (Popup() != nullptr) {
        return true;
    }
    // Reached on first use or once the old object is gone, so a leftover pointer is cleared before
    // loading.
    s.appleRefundHelpPopupView = nullptr;
    const engine::Handle<engine::GameObject> prefab =
        engine::resources().load_template(CustomerServiceManager::APPLE_REFUND_HELP_POPUP_PATH);
    const engine::Handle<engine::GameObject> made =
        prefab ? Util::ObjectUtil::Instantiate(prefab, {}) : engine::Handle<engine::GameObject>{};
    IAppleRefundHelpPopupView* view = made ? made->get<IAppleRefundHelpPopupView>() : nullptr;
    if (view == nullptr) {
        // An instance without the view component is destroyed here, or each retry would leave
        // another one behind. State is stored only after success, which is what lets the next call
        // try again.
        if (made) {
            engine::destroy(made);
        }
        return false;
    }
    engine::keep_across_loads(made);
    s.popupObject = made;
    s.appleRefundHelpPopupView = view;
    return true;
}

}  // namespace

CustomerServiceManager& CustomerServiceManager::Instance() { return state().manager; }

std::string CustomerServiceManager::ComposeMailTo(ECustomerServiceMessageType type, const std::string& address)
{
    using DB = CustomerServiceMessageDB;
    const engine::AppInfo app = engine::platform().app();
    std::vector<std::string> pieces;
    pieces.push_back(DB::GetBody(type));
    // Only a refund mail carries the receipt guide, set between its own rule line and the one
    // before the device facts.
    if (type == ECustomerServiceMessageType::Refund) {
        pieces.push_back(std::string("\n\n\n\n") + RULE_LINE + "\n");
        pieces.push_back(DB::GetReceiptCheckGuide());
    }
    pieces.push_back(std::string("\n\n\n\n") + RULE_LINE);
    pieces.push_back("\nDevice OS : " + DB::DeviceOS());
    pieces.push_back("\nDevice Model : " + engine::platform().device().model);
    pieces.push_back("\nApp Version : " + app.version);
    pieces.push_back("\nGame Name : " + app.product_name);
    const std::optional<std::string> guestId = User::FIREBASE_UID();
    if (guestId.has_value() && !guestId->empty()) {
        pieces.push_back("\nGuest ID : " + *guestId);
    }
    std::string body;
    // The pieces are escaped but the '?subject=' and '&body=' separators are not, since they must
    // keep their meaning. An '&' in a device model becomes %26 and cannot start a new field.
    for (const std::string& piece : pieces) {
        body += engine::url_escape(piece);
    }
    return "mailto:" + address + "?subject=" + engine::url_escape(DB::GetTitle(type)) + "&body=" + body;
}

void CustomerServiceManager::SendEmail(ECustomerServiceMessageType type)
{
    const std::shared_ptr<const CustomerServiceSettings> settings = CustomerServiceSettings::Load();
    if (settings->_supportEmail.empty()) {
        engine::log(engine::LogType::Error, "[CustomerServiceManager.SendEmail] No support address is set; no mail opened");
        return;
    }
    engine::platform().open_url(ComposeMailTo(type, settings->_supportEmail));
}

bool CustomerServiceManager::TryOpenAppleRefundHelpPopup()
{
    if (!CreatePopup()) {
        engine::log(engine::LogType::Error, "[CustomerServiceManager.OpenAppleRefundHelpPopup] 팝업 로드에 실패했습니다.");
        return false;
    }
    // Cannot be null here, because CreatePopup has just returned true.
    IAppleRefundHelpPopupView* popup = Popup();
    popup->Init();
    // The callbacks capture nothing and may run after this call has returned. The first looks the
    // popup up again and does nothing if it no longer exists.
    popup->Show(
        [] {
            engine::log(engine::LogType::Log, "[CustomerServiceManager.OpenAppleRefundHelpPopup] 팝업 표시 완료");
            if (IAppleRefundHelpPopupView* shown = Popup()) {
                shown->Hide();
            }
        },
        [] {
            engine::log(engine::LogType::Log,
                        "[CustomerServiceManager.OpenAppleRefundHelpPopup] 애플 환불 도움말 페이지 열기");
            // Settings are read when the callback runs, so a missing refund page does not affect
            // the true returned below.
            const std::shared_ptr<const CustomerServiceSettings> settings = CustomerServiceSettings::Load();
            if (settings->_refundPageUrl.empty()) {
                engine::log(engine::LogType::Error,
                            "[CustomerServiceManager.OpenAppleRefundHelpPopup] No refund page is set; nothing opened");
                return;
            }
            engine::platform().open_url(settings->_refundPageUrl);
        });
    return true;
}

}  // namespace Kavendro::Core::Common::CS

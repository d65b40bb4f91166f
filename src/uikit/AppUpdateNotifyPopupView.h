#pragma once
// The update notice: a title, a message, the update button and, in the
// normal mode only, the not-now button, in `App`'s language (English where
// the table lacks it). Developer builds add a button showing the device's
// unique identifier, which a tap copies to the clipboard. The normal notice
// closes on its first answer; the forced one stays up with live buttons.

#include <functional>
#include <map>
#include <string>

#include "app/IAppUpdateNotifyPopupView.h"
#include "engine/Handle.h"
#include "engine/system/SystemLanguage.h"
#include "uikit/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kavendro::Core::AppUpdateNotify {

class AppUpdateNotifyPopupView_Base : public UIv2::UIBase {
public:
    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Button> BTN_Update;
    engine::Handle<engine::Button> BTN_NotNow;
    engine::Handle<engine::Button> BTN_DeviceId;
    engine::Handle<engine::Text> TXT_Title;
    engine::Handle<engine::Text> TXT_Message;
    engine::Handle<engine::Text> TXT_UpdateCaption;
    engine::Handle<engine::Text> TXT_NotNowCaption;
    engine::Handle<engine::Text> TXT_DeviceId;
};

class AppUpdateNotifyPopupView : public AppUpdateNotifyPopupView_Base, public IAppUpdateNotifyPopupView {
public:
    static constexpr const char* COPIED_TOAST = "Copied to clipboard";
    static constexpr int COPIED_TOAST_ORDER = 3500;

    struct LocalizeText {
        std::string Title;
        std::string Message;
        std::string Update;
        std::string NotNow;
    };
    using TextMap = std::map<engine::SystemLanguage, LocalizeText>;

    [[nodiscard]] static const TextMap& TextSet();
    [[nodiscard]] static const TextMap& ForcedUpdateTextSet();

    void Show(bool mvfOn, AppUpdateNotifyManager::HideCallback onHideCallback) override;
    void Hide() override;
    void OnButtonEvent(engine::Button& button) override;

private:
    bool RefreshTexts();
    void ReportResult(AppUpdateNotifyManager::EResult result);
    void CopyDeviceId();

    AppUpdateNotifyManager::HideCallback _onHideCallback;
    bool _lockedButtons = false;
    bool _mvfOn = false;
    bool _bound = false;
};

}  // namespace Kavendro::Core::AppUpdateNotify

#pragma once
// The iOS refund help: how to ask the store for a refund, with a link button
// to the store's problem-report page and an OK button. It appears and
// disappears through its show/hide director. OK locks the buttons until the
// next show has finished appearing; the link stays live, so the page can be
// opened again and again.

#include <functional>

#include "engine/Handle.h"
#include "framework/cs/IAppleRefundHelpPopupView.h"
#include "uikit/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace Kavendro::UI::Popup {
class ShowHideDirector;
}

namespace Kavendro::Core::Common::CS {

class AppleRefundHelpPopupView_Base : public UIv2::UIBase {
public:
    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Button> BTN_AppleLink;
    engine::Handle<engine::Button> BTN_OK;
    engine::Handle<engine::Image> IMG_Dimd;
    engine::Handle<engine::UiRect> RTF_Contents;
    engine::Handle<engine::Text> TXT_Title;
    engine::Handle<engine::Text> TXT_Message;
    engine::Handle<engine::Text> TXT_AppleLink;
    engine::Handle<engine::Text> TXT_BtnOKCaption;
};

class AppleRefundHelpPopupView : public AppleRefundHelpPopupView_Base, public IAppleRefundHelpPopupView {
public:
    void visit_refs(engine::RefVisitor& v) override;

    void Init() override;
    /// Nothing while up. Asked again while it is going away, it comes back
    /// with the new callbacks instead of vanishing after the caller was told
    /// it shows.
    void Show(std::function<void()> onClickBtnOK, std::function<void()> onClickBtnAppleLink) override;
    void Hide() override;
    void RefreshLocalization();
    void OnButtonEvent(engine::Button& button) override;

    [[nodiscard]] bool IsVisible() const noexcept { return _isVisible; }
    [[nodiscard]] bool LockedButtons() const noexcept { return _lockedButtons; }

    engine::Handle<UI::Popup::ShowHideDirector> _showHideDirector;

private:
    bool _isInited = false;
    bool _isVisible = false;
    bool _lockedButtons = false;
    bool _bound = false;
    std::function<void()> _onClickBtnOK;
    std::function<void()> _onClickBtnAppleLink;
};

}  // namespace Kavendro::Core::Common::CS

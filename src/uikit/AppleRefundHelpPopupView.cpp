#include "uikit/AppleRefundHelpPopupView.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/cs/CustomerServiceMessageDB.h"
#include "framework/cs/CustomerServiceSettings.h"
#include "uikit/popup/ShowHideDirector.h"

namespace Kavendro::Core::Common::CS {

void AppleRefundHelpPopupView_Base::visit_refs(engine::RefVisitor& v)
{
    v(BTN_AppleLink);
    v(BTN_OK);
    v(IMG_Dimd);
    v(RTF_Contents);
    v(TXT_Title);
    v(TXT_Message);
    v(TXT_AppleLink);
    v(TXT_BtnOKCaption);
}

void AppleRefundHelpPopupView::visit_refs(engine::RefVisitor& v)
{
    AppleRefundHelpPopupView_Base::visit_refs(v);
    v(_showHideDirector);
}

void AppleRefundHelpPopupView::Init()
{
    if (_isInited) {
        return;
    }
    if (_showHideDirector) {
        _showHideDirector->Init();
    }
    game_object().set_active(false);
    _isInited = true;
}

void AppleRefundHelpPopupView::Show(std::function<void()> onClickBtnOK, std::function<void()> onClickBtnAppleLink)
{
    const bool goingAway = _showHideDirector && !_showHideDirector->IsShown();
    if (_isVisible && !goingAway) {
        return;
    }
    if (!_bound) {
        for (const engine::Handle<engine::Button>& button : {BTN_OK, BTN_AppleLink}) {
            if (button) {
                BindButton(button);
            }
        }
        _bound = true;
    }
    _onClickBtnOK = std::move(onClickBtnOK);
    _onClickBtnAppleLink = std::move(onClickBtnAppleLink);
    RefreshLocalization();
    game_object().set_active(true);
    _isVisible = true;
    const engine::Handle<AppleRefundHelpPopupView> self = this->self<AppleRefundHelpPopupView>();
    auto unlock = [self] {
        if (self) {
            self->_lockedButtons = false;
        }
    };
    if (_showHideDirector) {
        _showHideDirector->Show(unlock);
    } else {
        unlock();
    }
}

void AppleRefundHelpPopupView::Hide()
{
    if (!_isVisible) {
        return;
    }
    const engine::Handle<AppleRefundHelpPopupView> self = this->self<AppleRefundHelpPopupView>();
    auto hidden = [self] {
        if (self) {
            self->_isVisible = false;
            self->game_object().set_active(false);
        }
    };
    if (_showHideDirector) {
        _showHideDirector->Hide(hidden);
    } else {
        hidden();
    }
}

void AppleRefundHelpPopupView::RefreshLocalization()
{
    if (TXT_Title) {
        TXT_Title->text = CustomerServiceMessageDB::GetiOSRefundTitle();
    }
    if (TXT_Message) {
        TXT_Message->text = CustomerServiceMessageDB::GetiOSRefundMessage();
    }
    if (TXT_AppleLink) {
        TXT_AppleLink->text = "<color=#323232>" + CustomerServiceMessageDB::GetiOSRefundWebsiteLine() + "</color> " +
                              CustomerServiceSettings::Load()->_refundPageUrl;
    }
    if (TXT_BtnOKCaption) {
        TXT_BtnOKCaption->text = CustomerServiceMessageDB::GetiOSRefundBtnOKCaption();
    }
}

void AppleRefundHelpPopupView::OnButtonEvent(engine::Button& button)
{
    if (_lockedButtons) {
        return;
    }
    if (BTN_OK && &button == BTN_OK.get()) {
        _lockedButtons = true;
        if (_onClickBtnOK) {
            const std::function<void()> callback = _onClickBtnOK;
            callback();
        }
    } else if (BTN_AppleLink && &button == BTN_AppleLink.get()) {
        if (_onClickBtnAppleLink) {
            const std::function<void()> callback = _onClickBtnAppleLink;
            callback();
        }
    }
}

}  // namespace Kavendro::Core::Common::CS

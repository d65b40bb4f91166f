/*
 * Runs one showing of the popup from Show to the hide callback. Show stores the amount and
 * callback, sets the buttons and starts the director; a press on either closing button starts the
 * hide, and Hidden finishes the showing. With no director set, a press goes to Hidden directly.
 * Derived views join in through RefreshButtons and the Post hooks, which run at fixed points of
 * this path.
 */
#include "game/ads/DISWPSampleView.h"

#include <memory>
#include <string>
#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "uikit/popup/ShowHideDirector.h"

namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::UI {

void DISWPSampleView_Base::visit_refs(engine::RefVisitor& v)
{
    v(BTN_GetReward);
    v(BTN_OK);
    v(IMG_Icon);
    v(TMP_PopupTitle);
    v(TMP_PopupMessage);
    v(TMP_GetRewardCaption);
    v(TMP_OKCaption);
}

void DISWPSampleView::visit_refs(engine::RefVisitor& v)
{
    DISWPSampleView_Base::visit_refs(v);
    v(_showHideDirector);
}

Util::LogClassPrinter& DISWPSampleView::_logPrinter()
{
    // One printer for each runtime, made at first use and shared by all views of this class and
    // those derived from it.
    static engine::PerRuntime<std::unique_ptr<Util::LogClassPrinter>> printer;
    return *printer.get([](std::unique_ptr<Util::LogClassPrinter>& made) {
        made = std::make_unique<Util::LogClassPrinter>("FT.DISWP.SampleView", "#c07fff");
    });
}

void DISWPSampleView::Init()
{
    // A repeated Init hides and prepares the view again but does not bind the buttons a second
    // time.
    if (!_bound) {
        BindButton(BTN_GetReward);
        BindButton(BTN_OK);
        _bound = true;
    }
    if (_showHideDirector) {
        _showHideDirector->Hide({}, true);
    }
    PostInit();
    game_object().set_active(false);
}

void DISWPSampleView::Show(int32_t rewardAmount, std::function<void()> onHideCallback)
{
    Util::FuncLogPrinter& printer = _logPrinter().GetFuncPrinter("Show");
    printer.Begin(engine::compat::format("rewardAmount: {0}", rewardAmount));
    game_object().set_active(true);
    // Stored before RefreshButtons, which takes the amount from the field and not from a
    // parameter. PostShow follows the buttons, and the director starts last, so it shows a view
    // whose content is already set.
    _rewardAmount = rewardAmount;
    _onHideCallback = std::move(onHideCallback);
    RefreshButtons();
    PostShow();
    if (_showHideDirector) {
        _showHideDirector->Show();
    }
    printer.End();
}

void DISWPSampleView::OnButtonEvent(engine::Button& button)
{
    // The operation's lines carry the name "Show", as the popup's log readers expect.
    Util::FuncLogPrinter& printer = _logPrinter().GetFuncPrinter("Show");
    printer.Begin("button name: " + button.game_object().name());
    // Buttons are told apart by address, not by name. Any other button that reports here is logged
    // and closes nothing.
    const bool closing = (BTN_GetReward && &button == BTN_GetReward.get()) || (BTN_OK && &button == BTN_OK.get());
    if (closing) {
        if (_showHideDirector) {
            // The hide may end after this call has returned, and the view may be gone by then. The
            // captured handle can be tested for that, where a captured this would dangle.
            const engine::Handle<DISWPSampleView> self = this->self<DISWPSampleView>();
            _showHideDirector->Hide([self] {
                if (self) {
                    self->Hidden();
                }
            });
        } else {
            Hidden();
        }
    }
    printer.End();
}

void DISWPSampleView::Hidden()
{
    PostHide();
    // Taken out before the call, so a showing's callback can never run twice.
    std::function<void()> callback = std::move(_onHideCallback);
    // A moved-from std::function has an unspecified value, so the field is emptied explicitly; a
    // second Hidden then finds nothing to call.
    _onHideCallback = nullptr;
    if (callback) {
        callback();
    }
    game_object().set_active(false);
}

void DISWPSampleView::RefreshButtons()
{
    // Both buttons go off first, since the view is reused and the last showing may have left the
    // other one on. An amount of 0 or less then brings back OK alone; 25 brings back the reward
    // button with the caption "GET 25".
    if (BTN_GetReward) {
        BTN_GetReward->game_object().set_active(false);
    }
    if (BTN_OK) {
        BTN_OK->game_object().set_active(false);
    }
    if (_rewardAmount <= 0) {
        if (BTN_OK) {
            BTN_OK->game_object().set_active(true);
        }
        return;
    }
    if (BTN_GetReward) {
        BTN_GetReward->game_object().set_active(true);
    }
    if (TMP_GetRewardCaption) {
        TMP_GetRewardCaption->set_text(engine::compat::format(GET_REWARD_CAPTION, _rewardAmount));
    }
}

}  // namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::UI

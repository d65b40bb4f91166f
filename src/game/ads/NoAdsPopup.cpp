/*
 * Ties the popup's two buttons to the two actions given once to Init, and turns the popup's object
 * on with a pop-in and off again. Neither button hides the popup here, so closing it is left to
 * the actions.
 */
#include "game/ads/NoAdsPopup.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::NoAds {

void NoAdsPopup_Base::visit_refs(engine::RefVisitor& v)
{
    v(BTN_Close);
    v(BTN_TryBuy);
    v(TMP_TopText);
    v(TMP_MiddleText_White);
    v(TMP_importantText);
    v(TMP_BattomText);
}

void NoAdsPopup::visit_refs(engine::RefVisitor& v)
{
    NoAdsPopup_Base::visit_refs(v);
    v(_popTransform);
}

void NoAdsPopup::Init(std::function<void()> tryBuyAction, std::function<void()> closeAction)
{
    // A repeat call stops here, so the first actions stay and the buttons are not bound a second
    // time.
    if (_isInit) return;
    _isInit = true;
    _tryBuyAction = std::move(tryBuyAction);
    _closeAction = std::move(closeAction);
    BindButton(BTN_TryBuy);
    BindButton(BTN_Close);
}

void NoAdsPopup::ShowPopup()
{
    game_object().set_active(true);
    const engine::Handle<engine::GameObject> target = _popTransform ? _popTransform : game_object_handle();
    // Needed on a second showing, when the last tween has left the scale at one.
    target->transform().set_local_scale(engine::Vector3::zero());
    Zuzeze::Util::Tween::Scale(target, engine::Vector3::one(), POP_DURATION, Zuzeze::Util::Tween::ECurveType::Linear);
}

void NoAdsPopup::HidePopup() { game_object().set_active(false); }

void NoAdsPopup::ResetRTF()
{
    if (engine::UiRect* rect = game_object().get<engine::UiRect>()) {
        rect->set_anchored_position_3d({});
        rect->set_local_scale(engine::Vector3::one());
    }
}

void NoAdsPopup::OnButtonEvent(engine::Button& button)
{
    // Buttons are told apart by address; a tap from another one does nothing, and an empty action
    // is skipped after the report.
    if (&button == BTN_TryBuy.get()) {
        Zuzeze::Analytics::AnalyticsHelper::SendNoAds(false, "Buy", false);
        if (_tryBuyAction) _tryBuyAction();
    } else if (&button == BTN_Close.get()) {
        Zuzeze::Analytics::AnalyticsHelper::SendNoAds(false, "Cancel", false);
        if (_closeAction) _closeAction();
    }
}

}  // namespace Zuzeze::NoAds

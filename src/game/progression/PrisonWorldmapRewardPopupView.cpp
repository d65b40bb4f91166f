/*
 * Plays a gift's appear animation over the HUD and then flies it, shrinking, to the world-map
 * icon. Show resets the contents and starts Co_UpdateIcon, which waits for the animation, pauses,
 * and starts two tweens. The jump's end runs the caller's callback, clears _coUpdateIcon and hides
 * the contents. The routine handle therefore stays set through the flight as well, and IsFlying
 * reads it.
 */
#include "game/progression/PrisonWorldmapRewardPopupView.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "framework/util/CallJournal.h"
#include "framework/util/CoroutineUtil.h"
#include "game/ui/UIManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::WorldMap {

namespace {

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("PrisonWorldmapRewardPopupView", "#faaf55");
    return printer;
}

}  // namespace

void PrisonWorldmapRewardPopupView::Show(Action onHide)
{
    // Until this flag is set the call does nothing at all, and `onHide` does not run either.
    if (!Zuzeze::Data::UserData::WorldMapNarrative::FirstClickWorldIcon()) {
        return;
    }
    Kavendro::Util::CallJournal::Record("PrisonWorldmapRewardPopupView.Show");
    // The icon is looked up on the first show and kept; a later show looks again only if the kept
    // handle no longer resolves.
    if (!_targetPos) {
        if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
            if (engine::UiRect* icon = hud->GetWorldMapIcon()) _targetPos = icon->self<engine::UiRect>();
        }
    }
    // An earlier flight leaves the contents at the icon with a scale of 0.35, so position and
    // scale are put back before the gift shows again.
    if (engine::UiRect* contents = _rtContents.get()) contents->set_anchored_position(_originAnchorPos);
    if (engine::GameObject* contents = _gbContents.get()) {
        contents->set_active(true);
        contents->transform().set_local_scale(engine::Vector3::one());
    }
    if (!_coUpdateIcon.empty()) {
        Zuzeze::Util::CoroutineUtil::CoroutineStop(_coUpdateIcon);
    }
    _coUpdateIcon = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_UpdateIcon(std::move(onHide)));
}

engine::Routine PrisonWorldmapRewardPopupView::Co_UpdateIcon(Action onHide)
{
    const engine::Handle<PrisonWorldmapRewardPopupView> me = self<PrisonWorldmapRewardPopupView>();
    if (engine::Animator* animator = _popupAnimator.get()) animator->set_trigger(ANIM_RESET_TRIGGER);
    // Gives the animator the rest of the frame to take up the trigger. Read at once, the time
    // could still belong to a state that had already ended and pass the test below.
    co_await engine::end_of_frame();
    if (!me) co_return;
    // A destroyed view, a missing animator or one without a controller counts as done, so the wait
    // cannot hang on them. Otherwise it ends at 95 % of the state's length.
    engine::Routine shown = Kavendro::Util::CoroutineUtil::WaitUntil([me] {
        if (!me) return true;
        const engine::Animator* animator = me->_popupAnimator.get();
        if (animator == nullptr || animator->controller() == nullptr) return true;
        return animator->current_state_info().normalized_time >= ANIM_DONE;
    });
    co_await shown;
    if (!me) co_return;
    engine::Routine wait = Kavendro::Util::CoroutineUtil::WaitForSeconds(WAIT_AFTER_ANIM);
    co_await wait;
    if (!me) co_return;
    const engine::Handle<engine::GameObject> contents = _gbContents;
    const engine::Handle<engine::GameObject> target =
        _targetPos ? _targetPos->game_object_handle() : engine::Handle<engine::GameObject>{};
    // `onHide` runs before the check on the view, so the caller hears of the arrival even if the
    // view was destroyed during the flight.
    auto arrived = [me, onHide = std::move(onHide)] {
        if (onHide) onHide();
        if (!me) return;
        me->_coUpdateIcon = {};
        me->Hide();
    };
    // Both tweens last FLY_TIME, so the gift reaches its small size as it lands; only the jump
    // carries the callback. With the 0.2 s pause, arrival comes about 0.6 s after the animation
    // wait ends. Without contents or an icon there is no flight and the arrival runs at once.
    if (contents && target) {
        Zuzeze::Util::Tween::Jump(contents, target, JUMP_DISTANCE, JUMP_HEIGHT, FLY_TIME,
                                  Zuzeze::Util::Tween::ECurveType::EaseIn, std::move(arrived));
        Zuzeze::Util::Tween::Scale(contents, engine::Vector3{END_SCALE, END_SCALE, END_SCALE}, FLY_TIME, eCurveType);
        Printer().Log("Co_UpdateIcon", "result" + contents->name());
    } else {
        arrived();
    }
}

void PrisonWorldmapRewardPopupView::Hide()
{
    if (engine::GameObject* contents = _gbContents.get()) contents->set_active(false);
    if (_onHideCallback) {
        const Action callback = std::move(_onHideCallback);
        _onHideCallback = nullptr;
        callback();
    }
}

void PrisonWorldmapRewardPopupView::visit_refs(engine::RefVisitor& v)
{
    v(_popupAnimator);
    v(_gbGiftBox);
    v(_gbContents);
    v(_rtContents);
    v(_targetPos);
}

}  // namespace Zuzeze::WorldMap

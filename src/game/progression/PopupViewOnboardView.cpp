/*
 * Places, shows and hides a pointing hand, and lets one control at a time claim it. The manager
 * keeps the view and the claimed target in one PointerState. Its Show claims a target, then has
 * the view copy the position and start a delayed show, while its Hide gives the claim up. Inside
 * the view, _isActive is the wanted state: Show and Hide set it at once, and the delayed routine
 * applies whatever it holds when the wait ends.
 */
#include "game/progression/PopupViewOnboardView.h"

#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/ui/UiRect.h"
#include "framework/util/CallJournal.h"
#include "framework/util/CoroutineUtil.h"
#include "game/progression/OnBoardManager.h"
#include "game/world/GenerateManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::Onboard {

void PopupViewOnboardView::SetTarget(const engine::UiRect& target)
{
    // The position is copied once, so the hand does not follow a target that moves later.
    if (engine::UiRect* hand = _2d_Arrow.get()) {
        hand->set_position(target.position());
    }
}

void PopupViewOnboardView::Show()
{
    game_object().set_active(true);
    _isActive = true;
    // A show restarts the delay. Shown at 0 s, hidden at 0.03 s and shown again at 0.05 s, the
    // hand appears at 0.13 s, not at 0.08 s.
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coShow);
    _coShow = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Show());
}

engine::Routine PopupViewOnboardView::Co_Show()
{
    const engine::Handle<PopupViewOnboardView> me = self<PopupViewOnboardView>();
    engine::Routine wait = Kavendro::Util::CoroutineUtil::WaitForSeconds(ActiveWaitTime);
    co_await wait;
    if (!me) co_return;
    if (engine::UiRect* hand = _2d_Arrow.get()) {
        // _isActive is read after the wait, not before it, which is how a Hide during the delay
        // keeps the hand off without stopping the routine.
        hand->game_object().set_active(_isActive);
    }
}

void PopupViewOnboardView::Hide()
{
    if (engine::UiRect* hand = _2d_Arrow.get()) {
        hand->game_object().set_active(false);
    }
    _isActive = false;
}

bool PopupViewOnboardView::IsHandShown() const
{
    const engine::UiRect* hand = _2d_Arrow.get();
    return hand != nullptr && hand->game_object().active_in_hierarchy();
}

void PopupViewOnboardView::visit_refs(engine::RefVisitor& v) { v(_2d_Arrow); }

// --- the one hand ---------------------------------------------------------------------

namespace {

struct PointerState {
    engine::Handle<PopupViewOnboardView> view;
    engine::Handle<engine::UiRect> target;
};

PointerState& pointer()
{
    static engine::PerRuntime<PointerState> current;
    return current.get();
}

}  // namespace

void PopupViewOnboardManager::Initialize()
{
    Kavendro::Util::CallJournal::Record("PopupViewOnboardManager.Initialize");
    PointerState& s = pointer();
    if (!s.view) {
        s.view = Zuzeze::GenerateManager::GenerateObject<PopupViewOnboardView>(OBJ_2D_ARROW_NAME, OBJ_2D_ARROW_CANVAS, {});
        if (PopupViewOnboardView* view = s.view.get()) {
            view->Hide();
        }
    }
}

void PopupViewOnboardManager::Show(const engine::Handle<engine::UiRect>& target)
{
    PointerState& s = pointer();
    // The first live target keeps the hand: another Show is ignored until Hide clears the claim or
    // the claimed target is gone.
    if (!target || s.target) return;
    s.target = target;
    if (PopupViewOnboardView* view = s.view.get()) {
        view->SetTarget(*target);
        view->Show();
    }
}

void PopupViewOnboardManager::Hide()
{
    PointerState& s = pointer();
    if (PopupViewOnboardView* view = s.view.get()) {
        view->Hide();
    }
    s.target = {};
}

engine::Handle<PopupViewOnboardView> PopupViewOnboardManager::View() { return pointer().view; }

engine::Handle<engine::UiRect> PopupViewOnboardManager::Target() { return pointer().target; }

}  // namespace Zuzeze::Onboard

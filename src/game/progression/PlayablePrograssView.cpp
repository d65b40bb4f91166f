/*
 * Draws the level bar and passes level-up data on to the reward popup. Experience changes arrive
 * through ExpHUD, and Refresh supplies the threshold those bare values are measured against. One
 * fill routine runs at a time, and its end calls the callback given to Init, where the owner
 * decides whether a popup is due.
 */
#include "game/progression/PlayablePrograssView.h"

#include <algorithm>
#include <string>

#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "game/ui/ExpHUD.h"

namespace Zuzeze::Progress {

void PlayablePrograssView::Init(Callback doneCallback)
{
    // The listener holds a handle rather than this, so a call made after the view is destroyed
    // does nothing.
    const engine::Handle<PlayablePrograssView> me = self<PlayablePrograssView>();
    Zuzeze::UI::ExpHUD::Init([me](float value, bool isLock) {
        if (me) me->PlayAnimPrograssFill(value, isLock);
    });
    _doneCallBack = std::move(doneCallback);
}

void PlayablePrograssView::PlayAnimPrograssFill(float cur, float max)
{
    if (!_coFill.empty()) stop_routine(_coFill);
    _coFill = {};
    _coFill = start_routine(Co_Fill(self<PlayablePrograssView>(), cur, max));
}

// Chosen when the second argument is a bool. While locked the bar stays still; otherwise the value
// is measured against the threshold of the last Refresh.
void PlayablePrograssView::PlayAnimPrograssFill(float value, bool isLock)
{
    if (isLock) return;
    PlayAnimPrograssFill(value, _max);
}

engine::Routine PlayablePrograssView::Co_Fill(engine::Handle<PlayablePrograssView> self, float cur, float max)
{
    if (!self) co_return;
    // A threshold of 0 (a stage without level rows) shows a full bar.
    const float target = max > 0.0f ? cur / max : 1.0f;
    // A value above the threshold leaves the previous text standing, so the label never reads 120
    // / 100.
    if (cur <= max && self->_prograss_Exp) {
        self->_prograss_Exp->set_text(engine::compat::format("{0} / {1}", cur, max));
    }
    // Starts from the fill on show, so a restarted animation does not jump. From 0.2 toward 50 of
    // 100, the halfway point is 0.35.
    const float start = self->FillAmount();
    float elapsed = 0.0f;
    while (elapsed < DURATION) {
        if (self->_prograss_Fill) {
            self->_prograss_Fill->set_fill_amount(start + std::clamp(elapsed / DURATION, 0.0f, 1.0f) * (target - start));
        }
        co_await engine::next_frame();
        // The view may have been destroyed during the wait, so the handle is tested again before
        // any member is touched.
        if (!self) co_return;
        elapsed += engine::time::delta_time();
    }
    if (self->_prograss_Fill) self->_prograss_Fill->set_fill_amount(target);
    // Cleared before the callback: if that starts a new fill, PlayAnimPrograssFill must not stop
    // the routine it is being called from.
    self->_coFill = {};
    if (self->_doneCallBack) {
        // The copy keeps the callable alive even if the call destroys the view or replaces the
        // member.
        const Callback done = self->_doneCallBack;
        done();
    }
}

void PlayablePrograssView::Refresh(int level, float max)
{
    if (_prograss_level) _prograss_level->set_text(std::to_string(level));
    _max = max;
}

void PlayablePrograssView::ShowRewardView(int level, int money, RewardView::RewardAction rewardEvent,
                                          RewardView::OnChangeConditon onChange)
{
    if (!_rewardView) return;
    // The callbacks are handed over only while the popup is not initialised; after that a call
    // passes on just the level and the money.
    if (!_rewardView->IsInit) _rewardView->Init(std::move(rewardEvent), std::move(onChange));
    _rewardView->Show(level, money);
}

bool PlayablePrograssView::IsOpendRewardView() const { return _rewardView && _rewardView->IsOpend(); }

void PlayablePrograssView::ResetPrograssFill()
{
    if (_prograss_Fill) _prograss_Fill->set_fill_amount(0.0f);
}

void PlayablePrograssView::Active()
{
    if (_bar) _bar->set_active(true);
}

void PlayablePrograssView::InActive()
{
    if (_bar) _bar->set_active(false);
}

bool PlayablePrograssView::IsBarActive() const { return _bar && _bar->active_self(); }

void PlayablePrograssView::UpdateProgress(float progress, const std::vector<int>& states)
{
    if (_rewardView) _rewardView->UpdateProgress(progress, states);
    engine::log(engine::LogType::Log, engine::compat::format("{0}_test", progress));
}

void PlayablePrograssView::SetProgressGorup(bool isOn)
{
    if (_rewardView) _rewardView->SetActiveProgress(isOn);
}

void PlayablePrograssView::CheatAddListner(Callback listener)
{
    if (!_levelUpCheat) return;
    _levelUpCheat->game_object().set_active(true);
    _levelUpCheat->on_click.add([listener = std::move(listener)] {
        if (listener) listener();
    });
}

float PlayablePrograssView::FillAmount() const { return _prograss_Fill ? _prograss_Fill->fill_amount() : 0.0f; }

void PlayablePrograssView::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_rewardView);
    v(_bar);
    v(_prograss_Fill);
    v(_prograss_level);
    v(_prograss_Exp);
    v(_levelUpCheat);
}

}  // namespace Zuzeze::Progress

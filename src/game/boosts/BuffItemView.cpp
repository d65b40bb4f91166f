/*
 * Draws a boost's gauge, time text and animation from an IBuffInst that it only reads. Init stores
 * the timer and resets the state; the general view then polls in a coroutine, while the guard view
 * refreshes in its per-frame update. Both pass the timer's active flag to ApplyState, which on a
 * change starts a delayed routine that reports the view's rect and new state to the owner. The
 * view keeps a plain pointer to the timer, so the timer must outlive the view or be replaced
 * through Init.
 */
#include "game/boosts/BuffItemView.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/App.h"
#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"
#include "game/boosts/IBuffInst.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::Buff {

namespace {

using Kavendro::Core::App;

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("BuffItemView", "#234685");
    return printer;
}

/// The part of a gauge that is left; a timer that never ran (no full
/// length) shows an empty gauge.
float Fill(float left, float full) { return full > 0.0f ? left / full : 0.0f; }

/// "Xm YYs" of the whole minutes and the whole seconds within the minute.
std::string TimeText(float seconds)
{
    // Negative time counts as 0. For 125.7 seconds the minutes are floor(2.095) = 2 and the rest
    // is floor(5.7) = 5, shown as "2m 05s".
    const double left = seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    const auto minutes = static_cast<long long>(std::floor(left / 60.0));
    const auto rest = static_cast<int>(std::floor(std::fmod(left, 60.0)));
    return engine::compat::format("{0}m {1:00}s", minutes, rest);
}

}  // namespace

void BuffItemView::Init(const IBuffInst* inst, OnActive onActive)
{
    // The first callback given is kept; one passed on a later Init is ignored, though the timer is
    // still replaced.
    if (!_onActive) _onActive = std::move(onActive);
    Init(inst);
}

void BuffItemView::Init(const IBuffInst* inst)
{
    _inst = inst;
    _state = STATE_DEFAULT;
    SetAnimatorState(STATE_DEFAULT);
    InitUpdater();
}

void BuffItemView::InitUpdater()
{
    // Init can run again on the same view, so the earlier loop is stopped before a new one starts.
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coUpdate);
    _coUpdate = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Update(self<BuffItemView>()));
    _InitUpdater();
}

engine::Handle<engine::UiRect> BuffItemView::Rect() const { return game_object().get_handle<engine::UiRect>(); }

// Works through a handle, not `this`, because the view may be destroyed during a wait. While the
// view is hidden the loop keeps going and only skips the update, so it resumes by itself once
// shown.
engine::Routine BuffItemView::Co_Update(engine::Handle<BuffItemView> self)
{
    while (true) {
        co_await engine::wait_seconds(UPDATE_PERIOD);
        if (!self) co_return;
        if (self->game_object().active_in_hierarchy()) self->_Update();
    }
}

void BuffItemView::_Update()
{
    if (_inst == nullptr) return;
    ApplyState(_inst->IsActive() ? STATE_ACTIVE : STATE_INACTIVE, _state, _coInvokeAfterAnimation);
    const float left = _inst->CurDuration();
    if (IMG_Progress) IMG_Progress->set_fill_amount(Fill(left, _inst->Duration()));
    if (TMP_Duration) TMP_Duration->set_text(TimeText(left));
    _LateUpdate();
}

void BuffItemView::ApplyState(int state, int& current, engine::RoutineHandle& slot)
{
    SetAnimatorState(state);
    // The animator is set on each call, but the rest runs only on a change; otherwise each poll
    // would cancel and restart the delayed report. On a real change the pending report is
    // cancelled, so a boost granted again during its end animation isn't reported as ended.
    if (state == current) return;
    App::CancelCoroutine(slot);
    slot = App::Coroutine(Co_InvokeAfterAnimation(self<BuffItemView>(), state == STATE_ACTIVE));
    current = state;
}

void BuffItemView::SetAnimatorState(int state)
{
    if (_animator) _animator->set_int(HASH_STATE, state);
}

engine::Routine BuffItemView::Co_InvokeAfterAnimation(engine::Handle<BuffItemView> self, bool isActive)
{
    if (!self) co_return;
    if (!isActive) self->ResetGuardTotal();
    // The end animation plays in its slot before the others close up.
    co_await engine::wait_seconds(isActive ? ANIM_WAIT_S : ANIM_WAIT_L);
    // Tested again because the view may have gone during the wait.
    if (!self) co_return;
    self->OnAfterAnimation(isActive);
}

void BuffItemView::OnAfterAnimation(bool isActive)
{
    // The slot is emptied before the callback, as this routine is already at its last step and
    // should not be cancelled through it.
    _coInvokeAfterAnimation = {};
    if (_onActive) _onActive(Rect(), isActive);
}

// Stops both the polling loop and a delayed report still waiting, so the owner gets no call for a
// destroyed view.
void BuffItemView::on_destroy()
{
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coUpdate);
    App::CancelCoroutine(_coInvokeAfterAnimation);
}

void BuffItemView::visit_refs(engine::RefVisitor& v)
{
    BuffItemView_Base::visit_refs(v);
    v(_animator);
}

void BuffItemView_Vehicle::_InitUpdater()
{
    if (!_icon || _sprites.empty()) return;
    const int idx = Zuzeze::Data::UserData::Buff::BuffVehicleIdx();
    // With three sprites the valid indexes are 0 to 2; an index of 3 logs a warning and shows the
    // first sprite. The list is known to be non-empty here, so front() is valid.
    if (idx < 0 || idx >= static_cast<int>(_sprites.size())) {
        Printer().Warning("_InitUpdater",
                          engine::compat::format("BuffVehicleIdx({0})에 해당하는 이미지가 없습니다.", idx));
        _icon->sprite = _sprites.front();
        return;
    }
    _icon->sprite = _sprites[static_cast<std::size_t>(idx)];
}

void BuffItemView_Vehicle::visit_refs(engine::RefVisitor& v)
{
    BuffItemView::visit_refs(v);
    v(_icon);
}

void BuffItemView_Guard::Init(const IBuffInst* inst, OnActive onActive)
{
    if (!_onActive) _onActive = std::move(onActive);
    Init(inst);
}

// Starts no polling loop, unlike the general view, since update() does the refreshing.
void BuffItemView_Guard::Init(const IBuffInst* inst)
{
    _inst = inst;
    _state = STATE_DEFAULT;
    SetAnimatorState(STATE_DEFAULT);
    // Read quietly: the boost settings already report a missing row.
    const auto* row = Kavendro::Statics::DataBase::Get<Kavendro::Statics::RemoteConfig>(
        Kavendro::Statics::RemoteConfig::RV_GD_V);
    _baseAmount = row != nullptr ? Kavendro::Util::CollectionExtensions::IntValue(row->value, 0) : 0;
    startAmount = inst != nullptr ? inst->Amount() : 0.0f;
}

void BuffItemView_Guard::update()
{
    if (_inst == nullptr) return;
    const float charges = _inst->CurDuration();
    const auto whole = static_cast<float>(static_cast<int>(charges));
    // startAmount is the gauge's full mark and follows the highest whole count seen. From 3
    // charges, one use shows 2/3; a grant that brings the count to 5 raises the mark and shows
    // 5/5. For the guard timer, CurDuration returns charges, not seconds.
    if (startAmount == 0.0f || startAmount < whole) startAmount = whole;
    ApplyState(_inst->IsActive() ? STATE_ACTIVE : STATE_INACTIVE, _state, _coInvokeAfterAnimation);
    if (IMG_Progress) IMG_Progress->set_fill_amount(Fill(charges, startAmount));
    if (TMP_Duration) TMP_Duration->set_text(engine::compat::format("{0}/{1}", charges, startAmount));
}

void BuffItemView_Guard::on_destroy()
{
    BuffItemView::on_destroy();
    App::CancelCoroutine(_coInvokeAfterAnimation);
}

void BuffItemView_Guard::OnAfterAnimation(bool isActive)
{
    _coInvokeAfterAnimation = {};
    if (_onActive) _onActive(Rect(), isActive);
}

}  // namespace Zuzeze::Buff

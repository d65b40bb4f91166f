/*
 * Runs the boost timers and reports each switch-on and switch-off through the two callbacks. A
 * grant enters through AddDuration, which updates time and amount and, for the timed and guard
 * kinds, starts Co_Buff as the countdown. The stage and world kinds skip the countdown and call
 * the switch-on callback directly. Save and Load carry the kind, the amount and the time left, but
 * Load starts nothing: the effect returns only with a later refresh or grant.
 */
#include "game/boosts/BuffInst.h"

#include <algorithm>
#include <string>

#include "app/App.h"
#include "app/LogClassPrinter.h"
#include "data/save/SaveNode.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"

namespace Zuzeze::Buff {

namespace {

using Kavendro::Core::App;
using Json = engine::compat::Json;
using Zuzeze::Data::SaveNode;

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("BuffInst", "#377856");
    return printer;
}

void LogGrant(float add, float amount)
{
    Printer().GetFuncPrinter("Refresh").Begin(engine::compat::format("Add({0}), Amount({1})", add, amount));
}

void LogReplay() { Printer().GetFuncPrinter("Refresh").Log("버프 재생"); }

}  // namespace

const char* BuffTypeName(EBuffType type)
{
    switch (type) {
    case EBuffType::Unknown: return "Unknown";
    case EBuffType::Vehicle: return "Vehicle";
    case EBuffType::PlayerSpeedUp: return "PlayerSpeedUp";
    case EBuffType::PlayerCapacityUp: return "PlayerCapacityUp";
    case EBuffType::PlayerWorldSpeedUp: return "PlayerWorldSpeedUp";
    case EBuffType::PlayerWorldCapacityUp: return "PlayerWorldCapacityUp";
    case EBuffType::PlayerStageSpeedUp: return "PlayerStageSpeedUp";
    case EBuffType::PlayerStageCapacityUp: return "PlayerStageCapacityUp";
    case EBuffType::WorkerSpeedUp: return "WorkerSpeedUp";
    case EBuffType::WorkerCapacityUp: return "WorkerCapacityUp";
    case EBuffType::WorkerWorldSpeedUp: return "WorkerWorldSpeedUp";
    case EBuffType::WorkerWorldCapacityUp: return "WorkerWorldCapacityUp";
    case EBuffType::WorkerStageSpeedUp: return "WorkerStageSpeedUp";
    case EBuffType::WorkerStageCapacityUp: return "WorkerStageCapacityUp";
    case EBuffType::PrisonEventGuard: return "PrisonEventGuard";
    case EBuffType::Vehicle_Skate: return "Vehicle_Skate";
    case EBuffType::Vehicle_bike: return "Vehicle_bike";
    case EBuffType::PrisonCleaner: return "PrisonCleaner";
    }
    return "Unknown";
}

// The start duration is ignored: a new timer has no time left and is inactive.
BuffInst::BuffInst(EBuffType type, float /*startDuration*/, ActiveCallback onActive, InactiveCallback onInactive)
    : _buffType(type), _onActive(std::move(onActive)), _onInactive(std::move(onInactive))
{
}

void BuffInst::CancelSlot(engine::RoutineHandle& slot) { App::ReleaseCoroutine(slot); }

void BuffInst::Refresh(int /*n*/) {}

void BuffInst::AddDuration(float add, float amount)
{
    LogGrant(add, amount);
    // The full length feeds the gauge and grows only when the time left exceeds it. With 20 of 100
    // seconds left, a grant of 30 gives 50 of 100; with 90 left it gives 120 of 120. A timer that
    // ran out starts from 0, so a grant of 30 gives 30 of 30 whatever the old length was.
    const float base = _curDuration <= 0.0f ? 0.0f : _duration;
    _curDuration += add;
    _duration = std::max(base, _curDuration);
    _amount = amount;
    // The amount is stored by now, but without time left neither the countdown nor the switch-on
    // callback runs.
    if (_curDuration <= 0.0f) {
        Printer().GetFuncPrinter("Refresh").End("남은 시간이 없습니다.");
        return;
    }
    LogReplay();
    StartCountdown(_coBuff);
}

// Adds 0 seconds, so a timed boost keeps its time left. Restarting the countdown is what runs the
// switch-on callback again.
void BuffInst::Refresh() { AddDuration(Refresh_Duration, _amount); }

void BuffInst::Refresh(bool isActive)
{
    if (isActive) {
        AddDuration(Refresh_Duration, _amount);
    } else if (_onInactive) {
        // Only the callback runs; the countdown and the active flag stay as they are.
        _onInactive(_buffType, true);
    }
}

void BuffInst::StopBuff()
{
    Cancel();
    _isAcitve = false;
    if (_onInactive) _onInactive(_buffType, false);
}

void BuffInst::StartCountdown(engine::RoutineHandle& slot)
{
    // The old countdown has to go first, or two of them would take time off the same timer in each
    // frame.
    App::ReleaseCoroutine(slot);
    slot = App::Coroutine(Co_Buff());
}

engine::Routine BuffInst::Co_Buff()
{
    // A copy in the coroutine's own frame, so it can still be tested once the timer is gone. The
    // test must follow each wait before any member is touched.
    const std::weak_ptr<int> alive = _alive;
    _isAcitve = true;
    if (_onActive) _onActive(_buffType);
    while (true) {
        co_await engine::next_frame();
        if (alive.expired()) co_return;
        _curDuration -= engine::time::delta_time();
        if (_curDuration <= 0.0f) break;
    }
    // Time and flag are settled before the callback, so a listener reading the timer finds it
    // ended. The overshoot of the last frame is dropped: -0.01 becomes 0.
    _curDuration = 0.0f;
    _isAcitve = false;
    // Cleared before the end action, which may grant this kind again.
    ClearCountdown();
    if (_onInactive) _onInactive(_buffType, false);
}

Json BuffInst::Save() const
{
    Json node = Json::object();
    // Numbers are written as text. The full length is not saved, so a new timer loaded with 20
    // seconds left shows 20 of 20.
    node[JNN_BUFF_TYPE] = std::to_string(static_cast<int>(_buffType));
    node[JNN_AMOUNT] = engine::compat::to_text(_amount);
    node[JNN_CUR_DURATION] = engine::compat::to_text(_curDuration);
    return node;
}

bool BuffInst::Load(const Json& node)
{
    const int type = SaveNode::Int(&node, JNN_BUFF_TYPE);
    // A member holds its own timer only: a different kind there is damage.
    if (type < static_cast<int>(EBuffType::Unknown) || type > static_cast<int>(EBuffType::PrisonCleaner) ||
        static_cast<EBuffType>(type) != _buffType) {
        Printer().Error("Load", INVALID_DATA);
        return false;
    }
    _amount = SaveNode::Float(&node, JNN_AMOUNT);
    // A saved vehicle amount of 6 comes back as 4.5; other kinds have no cap here.
    if (_buffType == EBuffType::Vehicle && _amount > Max_Vehicle_Amount) _amount = Max_Vehicle_Amount;
    const float cd = SaveNode::Float(&node, JNN_CUR_DURATION);
    _duration = std::max(_duration, cd);
    _curDuration = cd;
    return true;
}

void BuffInst::SetForTests(float curDuration, float amount)
{
    _curDuration = curDuration;
    _duration = std::max(_duration, curDuration);
    _amount = amount;
}

// Adds charges without adding time, then restarts the countdown in the guard's own slot.
void BuffInstGuard::Refresh(int n)
{
    _amount += static_cast<float>(n);
    StartCountdown(_coGuard);
}

void BuffInstGuard::AddDuration(float add, float amount)
{
    LogGrant(add, amount);
    const float base = _curDuration <= 0.0f ? 0.0f : _duration;
    _curDuration += add;
    _duration = std::max(base, _curDuration);
    // Charges add up where the timed kind replaces its amount: 2 held and 3 granted make 5.
    _amount += amount;
    if (_curDuration <= 0.0f) {
        Printer().GetFuncPrinter("Refresh").End("남은 시간이 없습니다.");
        return;
    }
    LogReplay();
    StartCountdown(_coGuard);
}

void BuffInstGuard::UseAmount()
{
    _amount -= 1.0f;
    // Fires only when the count lands exactly on 0: with 3 charges that is the third use, and a
    // further use goes to -1 without a second call.
    if (_amount == 0.0f && _onInactive) _onInactive(_buffType, false);
}

// `add` is only logged. No time is stored and no countdown starts, so the timer never ends this
// boost by itself.
void BuffInstStage::AddDuration(float add, float amount)
{
    LogGrant(add, amount);
    LogReplay();
    _amount = amount;
    if (_onActive) _onActive(_buffType);
}

// Takes the same steps as the stage kind; how long the boost lasts is not decided here.
void BuffInstWorld::AddDuration(float add, float amount)
{
    LogGrant(add, amount);
    LogReplay();
    _amount = amount;
    if (_onActive) _onActive(_buffType);
}

}  // namespace Zuzeze::Buff

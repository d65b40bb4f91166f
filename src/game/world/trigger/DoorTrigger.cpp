#include "game/world/trigger/DoorTrigger.h"

#include "app/LogClassPrinter.h"

namespace Zuzeze::Trigger {

namespace {

Kavendro::Util::LogClassPrinter& printer()
{
    static Kavendro::Util::LogClassPrinter instance("DoorTrigger", "#B0A0F0");
    return instance;
}

}  // namespace

int DoorTrigger::IS_OPEN()
{
    static const int id = engine::Animator::string_to_hash(IS_OPEN_NAME);
    return id;
}

void DoorTrigger::OnStart()
{
    if (!_doorAnimator) {
        printer().Error("OnStart", "문 애니메이터가 설정되어 있지 않습니다: " + name());
    }
}

void DoorTrigger::EnterEvent()
{
    ++_currentCount;
    SetOpen(true);
    if (_coTrigger.running()) {
        stop_routine(_coTrigger);
    }
    _coTrigger = {};
}

void DoorTrigger::ExitEvent()
{
    const int before = _currentCount;
    // Pairs can end without an exit (a collider switched off) and start again
    // with a fresh enter, so an exit may find nobody counted.
    _currentCount = before > 0 ? before - 1 : 0;
    if (before == 1 && !_coTrigger.running()) {
        _coTrigger = start_routine(Co_Close());
    }
}

engine::Routine DoorTrigger::Co_Close()
{
    co_await engine::wait_seconds(CLOSE_DELAY_SECONDS);
    SetOpen(false);
    _coTrigger = {};
}

void DoorTrigger::SetOpen(bool open)
{
    if (_doorAnimator) {
        _doorAnimator->set_bool(IS_OPEN(), open);
    }
}

void DoorTrigger::visit_refs(engine::RefVisitor& v)
{
    TriggerBase::visit_refs(v);
    v(_doorAnimator);
}

}  // namespace Zuzeze::Trigger

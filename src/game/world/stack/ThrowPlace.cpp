#include "game/world/stack/ThrowPlace.h"

#include "app/LogClassPrinter.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/CharacterColliderData.h"
#include "game/world/stack/StackableBase.h"

namespace Zuzeze::Common {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("ThrowPlace", "#c0a0f0");
    return printer;
}

}  // namespace

void ThrowPlace::EnterEvent()
{
    if (_coTrigger.running()) {
        return;
    }
    _coTrigger = start_routine(Co_Throw(TargetCollider));
}

void ThrowPlace::ExitEvent()
{
    stop_routine(_coTrigger);
    _coTrigger = {};
}

engine::Routine ThrowPlace::Co_Throw(engine::Handle<engine::Collider> collider)
{
    const engine::Handle<Zuzeze::Character::CharacterBase> character =
        Zuzeze::CharacterColliderData::GetCharacter(collider);
    if (!character) {
        Printer().Error("Co_Throw", NO_CHARACTER);
        _coTrigger = {};
        co_return;
    }
    while (character) {
        const engine::Handle<StackableBase> roll =
            character->StackingSystem().StackDown(_targetTr, _targetTr, EType::ToiletPaper, true);
        co_await engine::wait_seconds(DELAY);
        if (!roll) {
            break;
        }
    }
    _coTrigger = {};
}

}  // namespace Zuzeze::Common

/*
 * Finds one of two gathering spots in a prisoner's cell and walks the prisoner there for its event
 * states. WalkToSpot looks the spot up through Spot and CellInfo, so a missing cell, bed slot or
 * spot gives the same empty handle and skips the walk. A walk's arrival is checked against the
 * life count and the state table, not the current state; IsCurrent is the separate test for that.
 */
#include "game/characters/states/PrisonerEventStateKit.h"

#include <string>
#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/Runtime.h"
#include "engine/math/Random.h"
#include "game/characters/PrisonerBase.h"

namespace Zuzeze::Prisoner::EventStateKit {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonerEventState", "#D26E5A");
    return printer;
}

const char* SpotName(ESpot spot) { return spot == ESpot::RiotPos ? "TR_EventRiotPos" : "TR_AcquireableCenter"; }

}  // namespace

Zuzeze::Room::Room::Info* CellInfo(const PrisonerBase& entity)
{
    const engine::Handle<Zuzeze::Room::Room>& room = entity.PrisonRoom();
    return room ? room->FindInfo(entity.RoomBed()) : nullptr;
}

engine::Handle<engine::GameObject> Spot(const PrisonerBase& entity, ESpot spot)
{
    const Zuzeze::Room::Room::Info* info = CellInfo(entity);
    if (info == nullptr) return {};
    return spot == ESpot::RiotPos ? info->TR_EventRiotPos() : info->TR_AcquireableCenter();
}

bool IsCurrent(const PrisonerBase& entity, const Zuzeze::State::IState<PrisonerBase>* state)
{
    // Without a state machine the answer is false, even for a null `state`.
    return entity.GetFSM() != nullptr && entity.GetFSM()->CurrentState() == state;
}

void WalkToSpot(PrisonerBase& entity, ESpot spot, const Zuzeze::State::IState<PrisonerBase>* state,
                EPrisonerState key, std::function<void(PrisonerBase&)> arrived)
{
    const engine::Handle<engine::GameObject> target = Spot(entity, spot);
    if (!target) {
        // Nowhere to go: it takes part where it stands, at once.
        Printer().Warning("WalkToSpot", entity.name() + " has no " + SpotName(spot) +
                                            " in its cell; it takes part where it stands");
        // Runs before WalkToSpot returns, so the caller may already be past its arrival step when
        // it gets control back.
        if (arrived) arrived(entity);
        return;
    }
    if (auto* fsm = entity.GetFSM()) fsm->ChangeTarget(target, target->transform().position());
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    // Count at departure: if it is 3 here and 4 on arrival, the callback is dropped.
    const unsigned life = entity.LifeCount();
    entity.Move([me, life, state, key, arrived = std::move(arrived)] {
        // The life is compared first: a prisoner taken back has dropped its
        // table, and `state` may be gone with it.
        if (!me || me->LifeCount() != life || me->GetState(key) != state) return;
        if (arrived) arrived(*me);
    });
}

// The upper bound 3 is exclusive; the draw stays a whole number despite the float type.
float DrawMotion() { return static_cast<float>(engine::random().range_int(0, 3)); }

void LogExit(const PrisonerBase& entity) { Printer().Warning("Exit", entity.name() + ", exit"); }

}  // namespace Zuzeze::Prisoner::EventStateKit

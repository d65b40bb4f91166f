/*
 * Hands out new need statuses and shares two registered places through one State per runtime,
 * where a later registration replaces the earlier one.
 */
#include "game/characters/PrisonerHelper.h"

#include "engine/PerRuntime.h"
#include "game/facilities/OreSalePlace.h"
#include "game/facilities/ReleaseZone.h"

namespace Zuzeze::Prisoner {

namespace {

struct State {
    engine::Handle<Zuzeze::Common::ReleaseZone> releaseZone;
    engine::Handle<Zuzeze::Common::OreSalePlace> oreSale;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

std::unique_ptr<PrisonerConditionStatus> PrisonerHelper::LoadScriptableObjectData()
{
    // The status has no limit and no services until its SetActionCount has run.
    return std::make_unique<PrisonerConditionStatus>();
}

void PrisonerHelper::SetReleaseZone(const engine::Handle<Zuzeze::Common::ReleaseZone>& zone)
{
    state().releaseZone = zone;
}

void PrisonerHelper::SetOreSale(const engine::Handle<Zuzeze::Common::OreSalePlace>& place) { state().oreSale = place; }

// Before SetReleaseZone has run, this is the default handle of a new State.
engine::Handle<Zuzeze::Common::ReleaseZone> PrisonerHelper::ReleaseZone() { return state().releaseZone; }

engine::Handle<Zuzeze::Common::OreSalePlace> PrisonerHelper::OreSalePlace() { return state().oreSale; }

}  // namespace Zuzeze::Prisoner

#include "game/facilities/FacilityManager.h"

#include <string>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Common::ForFacility {

namespace {

using Kavendro::Util::CallJournal;
using Zuzeze::Prisoner::EPrisonerCondition;

struct State {
    EPrisonerCondition indicatorCondition = EPrisonerCondition::None;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void FacilityManager::Initialize() { CallJournal::Record("FacilityManager.Initialize"); }

void FacilityManager::RefreshFacilityView() { CallJournal::Record("FacilityManager.RefreshFacilityView"); }

EPrisonerCondition FacilityManager::IndicatorCondition() { return state().indicatorCondition; }

void FacilityManager::HideIndicator(Zuzeze::UI::EIndicateType type)
{
    CallJournal::Record("FacilityManager.HideIndicator", std::to_string(static_cast<int>(type)));
}

void FacilityManager::AddFacilityPrisoner(EPrisonerCondition condition)
{
    CallJournal::Record("FacilityManager.AddFacilityPrisoner", std::to_string(static_cast<int>(condition)));
}

void FacilityManager::SetIndicatorConditionForTests(EPrisonerCondition condition)
{
    state().indicatorCondition = condition;
}

}  // namespace Zuzeze::Common::ForFacility

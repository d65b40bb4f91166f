/*
 * Holds one prisoner's draws and services until release. SetActionCount has to run before any draw
 * that can be refused: the limit starts at 0, so without it the first refusal would already
 * release. DiminishCodntion then takes or refuses needs, and RecoverStatus uses up a service each
 * time one ends.
 */
#include "game/characters/PrisonerConditionStatus.h"

#include <algorithm>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Runtime.h"
#include "engine/math/Random.h"
#include "game/facilities/FacilityManager.h"

namespace Zuzeze::Prisoner {

using Zuzeze::Common::ForFacility::FacilityManager;

int PrisonerConditionStatus::ReleaseLimit(int userLevel)
{
    const int last = static_cast<int>(_max_releaseTime.size()) - 1;
    // Level 3 reads index 2, a limit of 3; level 12 is held to index 6, a limit of 5.
    const int index = std::clamp(userLevel - 1, 0, last);
    return _max_releaseTime[static_cast<std::size_t>(index)];
}

void PrisonerConditionStatus::SetActionCount()
{
    // Before any save is loaded (a prisoner made outside a stage) the
    // first level's limit holds.
    const int level = Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserStageData::Level() : 1;
    _max_Release = ReleaseLimit(level);
    if (FacilityManager::GetConditon() != EPrisonerCondition::None) {
        const auto [min, max] = FacilityManager::FacilityActionCount();
        // The engine's integer range leaves out its upper end.
        _actionCount = max < min ? min : engine::random().range_int(min, max + 1);
    } else {
        _actionCount = 0;
    }
    _isRegistActionCount = true;
}

void PrisonerConditionStatus::DiminishCodntion(EPrisonerCondition stat, bool isInit)
{
    if (isInit || (stat != EPrisonerCondition::None && _actionCount > 0 && FacilityManager::TryFacilityShare(stat))) {
        _condition = stat;
        return;
    }
    // A refusal leaves the need as it was until the limit: with a limit of 2, the second refusal
    // releases.
    ++_releaseTime;
    if (_releaseTime >= _max_Release) {
        _condition = EPrisonerCondition::Release;
        _releaseCondition = EPrisonerCondition::Release;
    }
}

void PrisonerConditionStatus::RecoverStatus(EPrisonerCondition releaseCondition)
{
    // Counted first, because the next line clears the need that names the facility.
    FacilityManager::AddFacilityReleaseCount(_condition);
    _condition = EPrisonerCondition::None;
    _releaseCondition = releaseCondition;
    --_actionCount;
}

}  // namespace Zuzeze::Prisoner

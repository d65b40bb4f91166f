/*
 * Turns a controller kind into its resource path and a need into its walking style, both with a
 * fallback instead of an error.
 */
#include "game/characters/looks/PrisonerAnimations.h"

#include <map>


namespace Zuzeze::Prisoner {

namespace {

const std::map<EPrisonerCondition, int>& conditionWalkDic()
{
    static const std::map<EPrisonerCondition, int> table{
        {EPrisonerCondition::Hungry, PrisonerAnimations::DefaultAni::VALUE_WALK_HUNGRY},
        {EPrisonerCondition::Sick, PrisonerAnimations::DefaultAni::VALUE_WALK_SICK},
    };
    return table;
}

}  // namespace

const char* PrisonerAnimations::ControllerPath(EController controller)
{
    switch (controller) {
    case EController::Default: return DEFAULT_PATH;
    case EController::Miner: return MINER_PATH;
    case EController::Health: return HEALTH_PATH;
    case EController::Visit: return VISIT_PATH;
    case EController::Riot: return RIOT_PATH;
    case EController::Break: return BREAK_PATH;
    case EController::Brawl: return BRAWL_PATH;
    }
    // No listed enumerator gets here; one added without its own case would get the default path.
    return DEFAULT_PATH;
}

int PrisonerAnimations::TryGetWalkingType(EPrisonerCondition condition)
{
    const auto it = conditionWalkDic().find(condition);
    // Sick gives 4; a need without an entry in the table gives VALUE_RUN, 1.
    return it == conditionWalkDic().end() ? DefaultAni::VALUE_RUN : it->second;
}

}  // namespace Zuzeze::Prisoner

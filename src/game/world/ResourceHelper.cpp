/*
 * Loads the condition icons and the repair icon into one shared State and answers lookups from it.
 * The first lookup runs Init, which walks kIconConditions, takes each path from IconPath and loads
 * it through GenerateManager, where a missing asset is logged.
 */
#include "game/world/ResourceHelper.h"

#include "engine/PerRuntime.h"
#include "game/world/GenerateManager.h"

namespace Zuzeze {

namespace {

using Prisoner::EPrisonerCondition;

struct State {
    bool isInit = false;
    std::map<EPrisonerCondition, std::shared_ptr<engine::Sprite>> conditionSprites;
    std::shared_ptr<engine::Sprite> fixSprite;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

// Each entry needs a case in IconPath: Init turns the answer into a std::string, and building one
// from a null pointer is undefined behaviour. A condition left out here is not loaded and looks up
// as none, even if IconPath knows it.
constexpr EPrisonerCondition kIconConditions[] = {
    EPrisonerCondition::Arrest,  EPrisonerCondition::Release,     EPrisonerCondition::Hungry,
    EPrisonerCondition::Sick,    EPrisonerCondition::Health,      EPrisonerCondition::Room,
    EPrisonerCondition::Mining,  EPrisonerCondition::Visit,       EPrisonerCondition::Event_1,
    EPrisonerCondition::Event_1_Sub, EPrisonerCondition::Event_2, EPrisonerCondition::Event_2_Sub,
    EPrisonerCondition::Event_3, EPrisonerCondition::Event_3_Sub,
};

}  // namespace

const char* ResourceHelper::PrisonerIcon::IconPath(EPrisonerCondition condition)
{
    switch (condition) {
    case EPrisonerCondition::Arrest:
        return "Sprites/Icons/In";
    case EPrisonerCondition::Release:
        return "Sprites/Icons/Out";
    case EPrisonerCondition::Hungry:
        return "Sprites/Icons/Hungry";
    case EPrisonerCondition::Sick:
        return "Sprites/Icons/Sick";
    case EPrisonerCondition::Health:
        return "Sprites/Icons/Health";
    case EPrisonerCondition::Room:
        return "Sprites/Icons/Room";
    case EPrisonerCondition::Mining:
        return "Sprites/Icons/Mine";
    case EPrisonerCondition::Visit:
        return "Sprites/Icons/Visitor";
    case EPrisonerCondition::Event_1:
    case EPrisonerCondition::Event_1_Sub:
    case EPrisonerCondition::Event_2:
    case EPrisonerCondition::Event_2_Sub:
    case EPrisonerCondition::Event_3:
    case EPrisonerCondition::Event_3_Sub:
        return "Sprites/Icons/Alert";
    default:
        return nullptr;
    }
}

void ResourceHelper::PrisonerIcon::Init()
{
    State& s = state();
    s.conditionSprites.clear();
    for (EPrisonerCondition condition : kIconConditions) {
        s.conditionSprites[condition] = GenerateManager::GenerateAnimatorController<engine::Sprite>(IconPath(condition));
    }
    s.fixSprite = GenerateManager::GenerateAnimatorController<engine::Sprite>(FIX_PATH);
    s.isInit = true;
}

// isInit is set even when some assets failed to load, so a missing icon is stored as null and this
// getter does not try it again.
std::shared_ptr<engine::Sprite> ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition condition)
{
    if (!state().isInit) {
        Init();
    }
    const State& s = state();
    // A plain find leaves the table unchanged for conditions without an icon.
    const auto it = s.conditionSprites.find(condition);
    return it != s.conditionSprites.end() ? it->second : nullptr;
}

std::shared_ptr<engine::Sprite> ResourceHelper::PrisonerIcon::GetRoomFixSprite()
{
    // Tests the sprite rather than isInit, so a failed load is tried again on the next call; that
    // reloads the condition icons too.
    if (state().fixSprite == nullptr) {
        Init();
    }
    return state().fixSprite;
}

}  // namespace Zuzeze

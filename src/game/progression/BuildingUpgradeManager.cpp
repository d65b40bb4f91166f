#include "game/progression/BuildingUpgradeManager.h"

#include <string>
#include <utility>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::UI::Upgrade {

namespace {

struct Pending {
    std::int32_t objectId = 0;
    std::int32_t level = 0;
    BuildingUpgradeManager::ChoiceCallback callback;
};

struct State {
    std::optional<std::int32_t> scripted;
    std::optional<Pending> open;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void BuildingUpgradeManager::Show(std::int32_t objectId, std::int32_t level, ChoiceCallback callback)
{
    Kavendro::Util::CallJournal::Record("BuildingUpgradeManager.Show",
                                        std::to_string(objectId) + ", " + std::to_string(level));
    State& s = state();
    if (s.scripted) {
        if (callback) {
            callback(objectId, level, *s.scripted);
        }
        return;
    }
    s.open = Pending{objectId, level, std::move(callback)};
}

void BuildingUpgradeManager::ScriptAnswerForTests(std::optional<std::int32_t> index) { state().scripted = index; }

bool BuildingUpgradeManager::AnswerForTests(std::int32_t index)
{
    State& s = state();
    if (!s.open) {
        return false;
    }
    Pending pending = std::move(*s.open);
    s.open.reset();
    if (pending.callback) {
        pending.callback(pending.objectId, pending.level, index);
    }
    return true;
}

bool BuildingUpgradeManager::IsOpen() { return state().open.has_value(); }

}  // namespace Zuzeze::UI::Upgrade

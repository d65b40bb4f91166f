#include "game/boosts/BuffManager.h"

#include <map>
#include <string>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Buff {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    std::map<EBuffType, float> durations;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void BuffManager::ShowBuffView() { CallJournal::Record("BuffManager.ShowBuffView"); }

void BuffManager::HideBuffView() { CallJournal::Record("BuffManager.HideBuffView"); }

void BuffManager::Init() { CallJournal::Record("BuffManager.Init"); }
void BuffManager::BuffRelease() { CallJournal::Record("BuffManager.BuffRelease"); }
void BuffManager::RefreshAllBuff() { CallJournal::Record("BuffManager.RefreshAllBuff"); }
void BuffManager::RefreshView() { CallJournal::Record("BuffManager.RefreshView"); }

float BuffManager::GetBuffCurrentDuration(EBuffType type)
{
    CallJournal::Record("BuffManager.GetBuffCurrentDuration", std::to_string(static_cast<int>(type)));
    const auto it = state().durations.find(type);
    return it == state().durations.end() ? 0.0f : it->second;
}

void BuffManager::SetBuffCurrentDurationForTests(EBuffType type, float seconds) { state().durations[type] = seconds; }

}  // namespace Zuzeze::Buff

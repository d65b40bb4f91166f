#include "game/progression/WorldMapManager.h"

#include <string>

#include "framework/util/CallJournal.h"

namespace Zuzeze::WorldMap {

void WorldMapManager::Init() { Kavendro::Util::CallJournal::Record("WorldMapManager.Init"); }

void WorldMapManager::ShowWorldMap(const std::function<void()>& done)
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.ShowWorldMap", done ? "callback" : "");
}

void WorldProgressRewardData::Init() { Kavendro::Util::CallJournal::Record("WorldProgressRewardData.Init"); }

void WorldProgressRewardData::Save() { Kavendro::Util::CallJournal::Record("WorldProgressRewardData.Save"); }

void WorldMapManager::UnlockNextWorld(int stage)
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.UnlockNextWorld", std::to_string(stage));
}

std::optional<std::pair<float, std::vector<int>>> WorldMapManager::GetProgressAndRewards()
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.GetProgressAndRewards");
    return std::pair<float, std::vector<int>>{0.0f, {}};
}

}  // namespace Zuzeze::WorldMap

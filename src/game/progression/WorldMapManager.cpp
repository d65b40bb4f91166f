#include "game/progression/WorldMapManager.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::WorldMap {

void WorldMapManager::Init() { Kavendro::Util::CallJournal::Record("WorldMapManager.Init"); }

void WorldMapManager::ShowWorldMap(const std::function<void()>& done)
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.ShowWorldMap", done ? "callback" : "");
}

void WorldProgressRewardData::Init() { Kavendro::Util::CallJournal::Record("WorldProgressRewardData.Init"); }

void WorldProgressRewardData::Save() { Kavendro::Util::CallJournal::Record("WorldProgressRewardData.Save"); }

}  // namespace Zuzeze::WorldMap

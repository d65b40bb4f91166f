#include "game/progression/WorldMapManager.h"

#include <string>

#include "data/save/UserData.h"
#include "framework/util/CallJournal.h"
#include "game/ui/PopupManager.h"
#include "game/world/WorldManager.h"
#include "game/world/transition/TransitionScreen.h"

namespace Zuzeze::WorldMap {

void WorldMapManager::Init() { Kavendro::Util::CallJournal::Record("WorldMapManager.Init"); }

void WorldMapManager::ShowWorldMap(const std::function<void()>& done)
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.ShowWorldMap", done ? "callback" : "");
    Zuzeze::UI::Popup::PopupManager::Pop(Zuzeze::UI::Popup::EPopupType::WorldMap);
}

void WorldMapManager::HideWorldMap()
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.HideWorldMap");
    if (Zuzeze::UI::Popup::PopupManager::Find(Zuzeze::UI::Popup::EPopupType::WorldMap) != nullptr) {
        Zuzeze::UI::Popup::PopupManager::Push(Zuzeze::UI::Popup::EPopupType::WorldMap);
    }
}

void WorldMapManager::SelectStageButtonEvent(int StageNumber)
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.SelectStageButtonEvent", std::to_string(StageNumber));
    const int current = Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserData::Stage() : 1;
    if (StageNumber != current) {
        Zuzeze::TransitionScreen::TransitionScreen::Instance().Show([StageNumber] {
            Zuzeze::TransitionScreen::TransitionScreen::Instance().Hide();
            Zuzeze::WorldManager::Instance().ReleaseWorld(StageNumber);
        });
    }
    HideWorldMap();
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

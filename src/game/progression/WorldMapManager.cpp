/*
 * Keeps one WorldInfo per stage and feeds it to the map, the stage panel and the reward popup.
 * Init builds the infos and views, hooks into purchase completion and refreshes the unlocked
 * stages; after that, each completed purchase recounts the current stage and may raise the reward
 * popup. The current stage is counted from the live building table, other stages from their saved
 * files. Init comes first: without it the lookups find no info and the views are empty handles.
 * The state sits in one per-runtime object that all the static methods share.
 */
#include "game/progression/WorldMapManager.h"

#include <set>
#include <string>

#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/save/BuildingDataBase.h"
#include "data/save/SaveData_World.h"
#include "data/save/SimpleSaveData_Building.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/FacilityData.h"
#include "data/sheets/MapData.h"
#include "data/sheets/UnlockSeqData.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/progression/MapInfoPopupView.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/progression/PrisonWorldmapRewardPopupView.h"
#include "game/progression/SaveWorldData.h"
#include "game/progression/WorldMapPopupView.h"
#include "game/ui/DialogManager.h"
#include "game/ui/UIManager.h"
#include "game/world/GenerateManager.h"
#include "game/world/WorldManager.h"
#include "game/world/transition/TransitionScreen.h"

namespace Zuzeze::WorldMap {

namespace {

using Zuzeze::Data::SimpleSaveData_Building;
using Zuzeze::Data::UserData;

struct State {
    bool isInit = false;
    // Keyed by stage number from 1. A std::map keeps its elements in place as others are added, so
    // pointers handed out by Info stay valid.
    std::map<int, WorldInfo> infos;
    engine::Handle<WorldMapPopupView> worldView;
    engine::Handle<MapInfoPopupView> infoView;
    engine::Handle<PrisonWorldmapRewardPopupView> rewardPopupView;
    // The reward states last shown in the popup. Starting at -1 makes a first reading with any
    // other value count as a change.
    std::array<int, 3> isRewardShown = {-1, -1, -1};
    std::set<int> warnedWithoutRows;
    /// Other stages whose world file was damaged at Init: closed, not read again.
    std::set<int> damaged;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("PrisonEventManager", "#faaf55");
    return printer;
}

// Without loaded user data both the current and the highest unlocked stage fall back to 1.
int CurrentStage() { return UserData::IsLoaded() ? UserData::Stage() : 1; }
int UnlockedStages() { return UserData::IsLoaded() ? UserData::UnLockStageLevel() : 1; }

bool Counts(const SimpleSaveData_Building& building, int id)
{
    // A building without a record counts as not purchased, so the callers can probe ids that were
    // never built.
    const auto* record = building.GetData(id, Zuzeze::Data::Building::EBuildingType::Default);
    return record != nullptr && record->PurchaseStatus().IsPurchased();
}

/// The live record's building table on the current stage.
const SimpleSaveData_Building* LiveBuilding()
{
    // Null when no world record is owned; callers then show zero counts.
    const Zuzeze::Data::SaveData_World* owner = Zuzeze::WorldManager::Instance().Owner();
    return owner != nullptr ? owner->Building() : nullptr;
}

// GroupId must be set beforehand, because the staff and capacity counts build their ids from it.
// The facility entries are merged into those already present.
void Fill(WorldInfo& info, const SimpleSaveData_Building& building, int stage)
{
    info.CurrentJailerCount = WorldMapManager::CountJailers(building, info.GroupId);
    info.MaxPrisonerCount = WorldMapManager::CountCapacity(building, info.GroupId);
    info.MapProgress = WorldMapManager::CountProgress(building, stage);
    WorldMapManager::CollectFacilities(building, stage, info);
}

void RedrawPins()
{
    WorldMapPopupView* view = state().worldView.get();
    if (view == nullptr) return;
    // Unlocked stages without an info, such as those whose map row is missing, are skipped.
    for (int k = 1; k <= UnlockedStages(); ++k) {
        if (const WorldInfo* info = WorldMapManager::Info(k)) view->UpdateMapInfo(k, info->MapProgress);
    }
}

}  // namespace

// --- counts ---------------------------------------------------------------------------------

int WorldMapManager::CountJailers(const SimpleSaveData_Building& building, int group)
{
    int count = 0;
    for (const int code : JAILER_CODES) {
        // A building id is the group times ID_WEIGHT plus a code, so the same codes serve each
        // group.
        count += Counts(building, group * ID_WEIGHT + code) ? 1 : 0;
    }
    return count;
}

int WorldMapManager::CountCapacity(const SimpleSaveData_Building& building, int group)
{
    int rooms = 0;
    // Groups from 5000 up use their own id series, which starts at 1 and does not depend on the
    // group number. Room size is decided separately below: with group 4000 and three purchased
    // rooms, the result is 3 * ROOM_SIZE_L.
    if (group >= 5000) {
        for (int i = 1; i <= ROOM_5_COUNT; ++i) {
            rooms += Counts(building, ROOM_5_BASE + i * ROOM_5_STEP + 1) ? 1 : 0;
        }
    } else {
        for (int i = 0; i < ROOM_COUNT; ++i) {
            rooms += Counts(building, group * ID_WEIGHT + ROOM_FIRST + i) ? 1 : 0;
        }
    }
    return rooms * (group == 4000 || group == 5000 ? ROOM_SIZE_L : ROOM_SIZE_M);
}

float WorldMapManager::CountProgress(const SimpleSaveData_Building& building, int stage)
{
    const auto* rows = Kavendro::Statics::UnlockSeqData::GetListUnlockSeqData(stage);
    if (rows == nullptr || rows->empty()) {
        // The insert succeeds only the first time, so the warning appears once per stage although
        // the count is repeated after purchases.
        if (state().warnedWithoutRows.insert(stage).second) {
            Printer().Warning("CountProgress",
                              engine::compat::format("stage {0} has no unlock rows; its progress reads 0", stage));
        }
        return 0.0f;
    }
    // Both sides are cast before dividing, as integer division would read 0 until the last row: 12
    // purchases over 16 rows give 0.75.
    return static_cast<float>(building.GetWorldpurchasedCount()) / static_cast<float>(rows->size());
}

void WorldMapManager::CollectFacilities(const SimpleSaveData_Building& building, int stage, WorldInfo& info)
{
    Kavendro::Statics::EStageType stageType{};
    Kavendro::Statics::MapData::TryGetStageType(stage, stageType);
    for (const Kavendro::Statics::OrderData& order :
         Kavendro::Statics::FacilityData::GetOrders(static_cast<std::int32_t>(stageType))) {
        // Several orders may share a character type; one purchased order is enough to open it, and
        // nothing is ever set back to false.
        if (Counts(building, order.ObjectId)) info.DicUnlockFacilites.insert_or_assign(order.ChrarterType, true);
    }
}

// --- start ---------------------------------------------------------------------------------

void WorldMapManager::Init()
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.Init");
    State& s = state();
    if (s.isInit) return;
    auto& log = Printer().GetFuncPrinter("Init");
    const std::size_t stages = Kavendro::Statics::MapData::GetIdList().size();
    // Stage numbers are taken as 1 up to the number of map rows; a number without a row is logged
    // and gets no info.
    for (int n = 1; n <= static_cast<int>(stages); ++n) {
        if (s.infos.contains(n)) continue;
        const Kavendro::Statics::MapData* map = Kavendro::Statics::DataBase::Get<Kavendro::Statics::MapData>(n);
        if (map == nullptr) {
            log.Warning(engine::compat::format("MapData {0} is missing; the stage has no info", n));
            continue;
        }
        WorldInfo info;
        info.WorldIndex = n;
        info.GroupId = map->stage_group;
        info.MapName = map->stage_name;
        SaveWorldData record(n);
        const bool readable = record.LoadData();
        // An unreadable file closes the stage to later refreshes. The current stage is exempt
        // because it is counted from live data, not from its file.
        if (!readable && n != CurrentStage()) s.damaged.insert(n);
        if (readable && record.isValid()) {
            info.IsOpened = true;
            Fill(info, *record.Building(), n);
            // Drops the progress that Fill has just counted. The refresh at the end of Init counts
            // it again for unlocked stages, so a saved stage beyond them stays at 0.
            info.MapProgress = 0.0f;
        }
        s.infos.emplace(n, std::move(info));
    }
    if (!s.worldView) {
        s.worldView = Zuzeze::GenerateManager::GenerateObject<WorldMapPopupView>(WORLD_VIEW_NAME, WORLD_VIEW_PATH, {});
        if (WorldMapPopupView* view = s.worldView.get()) view->Init(s.infos);
    }
    if (!s.infoView) {
        s.infoView = Zuzeze::GenerateManager::GenerateObject<MapInfoPopupView>(INFO_VIEW_NAME, INFO_VIEW_PATH, {});
        if (MapInfoPopupView* view = s.infoView.get()) view->Init(&WorldMapManager::OnClickWorldRewarded);
    }
    s.rewardPopupView =
        Zuzeze::GenerateManager::GenerateObject<PrisonWorldmapRewardPopupView>(REWARD_VIEW_NAME, REWARD_VIEW_PATH, {});
    if (PrisonWorldmapRewardPopupView* view = s.rewardPopupView.get()) view->Hide();
    // The early return on isInit keeps these two callbacks from being registered again by a later
    // Init. The popup callback counts progress itself and does not depend on the refresh before
    // it.
    Zuzeze::WorldManager::Instance().RegistPurchaseCompleteCallback([] { UpdateWorldMapInfos(); });
    Zuzeze::WorldManager::Instance().RegistPurchaseCompleteCallback(&WorldMapManager::ShowRewardPopup);
    const int current = CurrentStage();
    // The current stage is left out here and refreshed once afterwards, which also covers a
    // current stage above the unlocked range. It is the one refresh that touches the HUD.
    for (int k = 1; k <= UnlockedStages(); ++k) {
        if (k != current) UpdateWorldInfos(k);
    }
    UpdateWorldInfos(current);
    s.isInit = true;
}

// --- refreshes -----------------------------------------------------------------------------

void WorldMapManager::UpdateWorldInfos(int stage)
{
    auto it = state().infos.find(stage);
    if (it == state().infos.end()) return;
    WorldInfo& info = it->second;
    const bool current = stage == CurrentStage();
    if (!current && state().damaged.contains(stage)) return;
    // Declared outside the branches because building may point into it and is still read by Fill
    // further down.
    SaveWorldData saved(stage);
    const SimpleSaveData_Building* building = nullptr;
    if (current) {
        building = LiveBuilding();
    } else if (saved.LoadData()) {
        building = saved.Building();
    }
    if (building != nullptr) {
        Fill(info, *building, stage);
    } else {
        // The counts fall to zero when there is nothing to read, but facilities collected earlier
        // stay listed.
        info.CurrentJailerCount = 0;
        info.MaxPrisonerCount = 0;
        info.MapProgress = 0.0f;
    }
    info.IsOpened = true;
    // The red dot and the progress display describe the stage being played, so refreshes of other
    // stages stop here.
    if (!current) return;
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
        hud->SetActiveWorldMapRedDot(WorldProgressRewardData::HasReward(info.MapProgress, -1));
    }
    Zuzeze::Progress::PlayablePrograssController::UpdateProgress(
        info.MapProgress, WorldProgressRewardData::CurrnentRewardState(info.MapProgress, stage));
}

void WorldMapManager::UpdateWorldMapInfos()
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.UpdateWorldMapInfos");
    UpdateWorldInfos(CurrentStage());
    RedrawPins();
}

void WorldMapManager::OnClickWorldRewarded(int rewardId)
{
    UpdateWorldMapInfos();
    Printer().Log("OnClickWorldRewarded", engine::compat::format("Onclick : {0}", rewardId));
}

std::optional<std::pair<float, std::vector<int>>> WorldMapManager::GetProgressAndRewards()
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.GetProgressAndRewards");
    const SimpleSaveData_Building* building = LiveBuilding();
    // Counted afresh from the live table instead of read from the stored info, so the result is
    // right even before a refresh. Without a table the progress is 0.
    const float progress = building != nullptr ? CountProgress(*building, CurrentStage()) : 0.0f;
    return std::pair<float, std::vector<int>>{progress, WorldProgressRewardData::CurrnentRewardState(progress, -1)};
}

void WorldMapManager::ShowRewardPopup()
{
    const auto current = GetProgressAndRewards();
    if (!current) return;
    const auto& [progress, states] = *current;
    State& s = state();
    bool changed = false;
    // Only positions present in both lists are compared, so at most three states matter. From the
    // initial {-1, -1, -1}, states {1, 0, 0} count as changed; the same states next time do not.
    for (std::size_t i = 0; i < states.size() && i < s.isRewardShown.size(); ++i) {
        changed = changed || s.isRewardShown[i] != states[i];
    }
    const Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance();
    if (!WorldProgressRewardData::HasReward(progress, -1) || !changed || hud == nullptr ||
        !hud->GetMainActiveSelf(Zuzeze::UI::UIManager::EMainUIType::WorldMap)) {
        return;
    }
    if (PrisonWorldmapRewardPopupView* view = s.rewardPopupView.get()) view->Show({});
    // Remembered only once the conditions above have passed. A change that arrives while the map
    // button is inactive therefore stays pending and is noticed again after a later purchase.
    for (std::size_t i = 0; i < states.size() && i < s.isRewardShown.size(); ++i) {
        s.isRewardShown[i] = states[i];
    }
}

// --- the map --------------------------------------------------------------------------------

void WorldMapManager::ShowWorldMap(const std::function<void()>& done)
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.ShowWorldMap", done ? "callback" : "");
    // A false getter means the icon was not clicked before. The mark is stored in the same branch,
    // so the funnel event and the dialog are not repeated on this stage.
    if (!UserData::PrisonStage::FirstClickWorldIcon()) {
        Zuzeze::Analytics::AnalyticsHelper::SendWorldmap_Funnel(1, Zuzeze::Data::UserStageData::Level());
        Zuzeze::UI::DialogManager::ShowDialog(Zuzeze::UI::DialogManager::BasicDialog::FirstOpenWorldMap);
        UserData::PrisonStage::FirstClickWorldIcon(false);
    }
    WorldMapPopupView* view = state().worldView.get();
    if (view == nullptr) {
        Printer().Error("ShowWorldMap", "the world map view is missing");
        return;
    }
    RedrawPins();
    const int current = CurrentStage();
    // RedrawPins stops at the highest unlocked stage, so the current one is drawn separately in
    // case it lies above that.
    if (const WorldInfo* info = Info(current)) view->UpdateMapInfo(current, info->MapProgress);
    // Pins count from 0 and stages from 1: stage 3 activates pin 2.
    view->ActivePin(current - 1);
    view->OpenWorldMap();
}

void WorldMapManager::HideWorldMap()
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.HideWorldMap");
    if (WorldMapPopupView* view = state().worldView.get()) view->CloseWorldMap();
}

void WorldMapManager::ShowWorldInfo(int stage, const std::function<void()>& /*done*/)
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.ShowWorldInfo", std::to_string(stage));
    const WorldInfo* info = Info(stage);
    MapInfoPopupView* view = state().infoView.get();
    // Both are needed before anything changes, so a failed call leaves the arrow and the click
    // mark as they were.
    if (info == nullptr || view == nullptr) {
        Printer().Error("ShowWorldInfo", engine::compat::format("stage {0} has no info or no panel", stage));
        return;
    }
    view->Show(*info);
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) hud->SetInactiveWorldMapArrow();
    UserData::WorldMapNarrative::FirstClickWorldIcon(false);
}

void WorldMapManager::UnlockNextWorld(int stage)
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.UnlockNextWorld", std::to_string(stage));
    // With 5 infos, stages 1 to 5 pass while 0 and 6 are ignored without opening the map.
    if (stage < 1 || stage > static_cast<int>(state().infos.size())) return;
    // The map is opened first so that its pins are redrawn and the view is up when the unlock is
    // played on it.
    ShowWorldMap();
    if (WorldMapPopupView* view = state().worldView.get()) view->Unlock(stage);
}

void WorldMapManager::SelectStageButtonEvent(int StageNumber)
{
    Kavendro::Util::CallJournal::Record("WorldMapManager.SelectStageButtonEvent", std::to_string(StageNumber));
    if (StageNumber != CurrentStage()) {
        // The number is captured by value because the callback may run after this method has
        // returned. Choosing the stage already being played skips the transition and just closes
        // the map.
        Zuzeze::TransitionScreen::TransitionScreen::Instance().Show([StageNumber] {
            Zuzeze::TransitionScreen::TransitionScreen::Instance().Hide();
            Zuzeze::WorldManager::Instance().ReleaseWorld(StageNumber);
        });
    }
    HideWorldMap();
}

// --- reads ---------------------------------------------------------------------------------

bool WorldMapManager::IsInited() { return state().isInit; }

const std::map<int, WorldInfo>& WorldMapManager::WorldInfos() { return state().infos; }

// Returns null for a stage without an info, which callers must check. The pointer shows later
// refreshes too, since they update the same entry.
const WorldInfo* WorldMapManager::Info(int stage)
{
    const auto it = state().infos.find(stage);
    return it == state().infos.end() ? nullptr : &it->second;
}

engine::Handle<WorldMapPopupView> WorldMapManager::WorldView() { return state().worldView; }
engine::Handle<MapInfoPopupView> WorldMapManager::InfoView() { return state().infoView; }
engine::Handle<PrisonWorldmapRewardPopupView> WorldMapManager::RewardPopupView() { return state().rewardPopupView; }

}  // namespace Zuzeze::WorldMap

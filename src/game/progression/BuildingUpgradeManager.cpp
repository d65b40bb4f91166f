/*
 * Runs the choice of a building variant from request to answer. Show makes sure that popup,
 * preview set and room models exist, turns the sheet rows of the object's level into containers,
 * and only then hides the HUD and opens preview and popup. The answer to a completed show comes
 * from a panel's button, which first closes everything through Hide and then calls the caller's
 * event; a show that cannot be completed goes through AbandonShow and answers -1. The steps share
 * one State, whose room models are reused from show to show.
 */
#include "game/progression/BuildingUpgradeManager.h"

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataBase.h"
#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "data/sheets/BuildingData.h"
#include "data/sheets/UpgradeData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/compat/OrderedMap.h"
#include "engine/ui/UiRect.h"
#include "framework/CollectionExtensions.h"
#include "framework/util/CallJournal.h"
#include "game/ads/InterstitialController.h"
#include "game/progression/BuildingPreview.h"
#include "game/progression/BuildingUpgradeView.h"
#include "game/ui/UIManager.h"
#include "game/world/GenerateManager.h"

namespace Zuzeze::UI::Upgrade {

namespace {

using Kavendro::Statics::BuildingData;
using Kavendro::Statics::DataBase;
using Kavendro::Statics::UpgradeData;

// infos is keyed by resource_index. infosLoaded means that a pass over the sheet was made, not
// that it found every model.
struct State {
    engine::Handle<BuildingUpgradeView> view;
    engine::Handle<BuildingPreview> preview;
    engine::compat::OrderedMap<std::int32_t, BuildingInfo> infos;
    bool infosLoaded = false;
    std::int32_t resourceGroup = 0;
    bool open = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

void Error(const std::string& func, const std::string& text)
{
    engine::log(engine::LogType::Error, "[Zuzeze.UI.Upgrade.BuildingUpgradeManager." + func + "] " + text);
}

std::int32_t ReadResourceGroup()
{
    const std::string value = Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(
        Kavendro::Statics::RemoteConfig::S1_ROOM_UG_RES_GROUP);
    // The limits match the narrowing cast below; a setting that yields no number selects the
    // default group.
    const std::optional<std::int64_t> parsed = Kavendro::Util::CollectionExtensions::TryInteger(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return parsed ? static_cast<std::int32_t>(*parsed) : BuildingData::Default_Resource_Group;
}

/// The models of the group in use, each once. A model that cannot be made is
/// logged and left out; the later ones still load, so only the buildings that
/// need the missing one lose their choice.
void Init_BuildingInfo()
{
    State& s = state();
    if (s.infosLoaded) {
        return;
    }
    // Set before the loop: a model that fails is not tried again at the next show. Initialize
    // clears the flag when a stored model has gone.
    s.infosLoaded = true;
    s.resourceGroup = ReadResourceGroup();
    for (const BuildingData* row : DataBase::GetValues<BuildingData>(DataBase::TYPE_BY::ID)) {
        // An index is stored only after its model was made. Of two rows with index 4 in the group,
        // the second is skipped when the first succeeded and gets its own try when the first
        // failed.
        if (s.infos.contains(row->resource_index) || row->resource_group != s.resourceGroup) {
            continue;
        }
        const std::string path = std::string(BuildingUpgradeManager::ROOM_PATH) + row->preview_path;
        engine::Handle<engine::GameObject> room;
        if (engine::resources().has_template(path)) {
            room = Zuzeze::GenerateManager::GenerateObject(row->prefab_path, path, {});
        }
        if (!room) {
            Error("Init_BuildingInfo",
                  "빌딩 프리펩이 생성되지 않았습니다 시트에서 경로를 확인해주세요  PATH : " + row->prefab_path);
            continue;
        }
        room->set_active(false);
        BuildingInfo info;
        info.RoomIndex = row->resource_index;
        info.Thumnail = engine::resources().load<engine::Sprite>(row->thumnail_path);
        info.Prefab = room;
        s.infos.insert_or_assign(row->resource_index, std::move(info));
    }
}

/// The show cannot go on: everything it changed is put back, and the stage
/// world hears that nothing was taken so it gives the purchase place back.
void AbandonShow(std::int32_t objectId, std::int32_t level, const SelectEvent& selectEvent,
                 const std::vector<engine::Handle<engine::GameObject>>& rooms)
{
    // Called from several stages of Show, so each part is tested: the preview set may be missing,
    // rooms may hold just the variants gathered before the bad one, and the HUD may not have been
    // hidden yet.
    State& s = state();
    if (s.preview) {
        s.preview->HidePreview(rooms);
        s.preview->game_object().set_active(false);
    }
    if (Zuzeze::UI::UIManager* hud = engine::resources().has_template(Zuzeze::UI::UIManager::PATH)
                                         ? Zuzeze::UI::UIManager::Instance()
                                         : nullptr) {
        hud->ShowAllMainUI();
        hud->ShowAllPopupUI();
    }
    Zuzeze::Interstitial::InterstitialController::ResumeInterstitial();
    // Cleared before the answer, so a listener that asks IsOpen, or starts another show, finds
    // this one finished.
    s.open = false;
    if (selectEvent) {
        selectEvent(objectId, level, -1);
    }
}

}  // namespace

// Runs at each show. A part is made when its handle is empty, so one that failed earlier is tried
// again and one that exists is kept. The popup is made under the HUD's rect, hence the HUD is
// fetched first.
void BuildingUpgradeManager::Initialize()
{
    State& s = state();
    if (!s.view && engine::resources().has_template(Zuzeze::UI::UIManager::PATH) &&
        engine::resources().has_template(VIEW_PATH)) {
        if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
            const engine::Handle<engine::GameObject> root =
                hud->Rect() != nullptr ? hud->Rect()->game_object_handle() : engine::Handle<engine::GameObject>{};
            s.view = Zuzeze::GenerateManager::GenerateObject<BuildingUpgradeView>(VIEW_NAME, VIEW_PATH, root);
            if (s.view) {
                s.view->Init([] { BuildingUpgradeManager::Hide(); }, Default_Selected_Index);
            }
        }
    }
    const std::string previewPath = std::string(PREVIEW_PATH) + PREVIEW_KEY;
    if (!s.preview && engine::resources().has_template(previewPath)) {
        s.preview = Zuzeze::GenerateManager::GenerateObject<BuildingPreview>(PREVIEW_NAME, previewPath, {});
        if (s.preview) {
            s.preview->Init();
        }
    }
    // Models made for a scene that has gone are made again.
    for (const auto& [index, info] : s.infos) {
        if (!info.Prefab) {
            // One empty handle discards the whole table, since the loader skips indexes already
            // present and would keep the dead entry. The loop has to stop here: the container it
            // walks has just been replaced.
            s.infos = {};
            s.infosLoaded = false;
            break;
        }
    }
    Init_BuildingInfo();
}

// The variants are gathered before the HUD is hidden or a room is lit. Each early return goes
// through AbandonShow, so the caller's event gets -1 before Show returns; after a completed show
// the answer waits for a panel's button.
void BuildingUpgradeManager::Show(std::int32_t objectId, std::int32_t level, ChoiceCallback selectEvent)
{
    Kavendro::Util::CallJournal::Record("BuildingUpgradeManager.Show",
                                        std::to_string(objectId) + ", " + std::to_string(level));
    Initialize();
    State& s = state();
    // 1.
    Zuzeze::Interstitial::InterstitialController::PuaseInterstitial();
    s.open = true;
    std::vector<engine::Handle<engine::GameObject>> rooms;
    if (!s.view || !s.preview) {
        Error("Show", "the choice popup or its preview set could not be made");
        AbandonShow(objectId, level, selectEvent, rooms);
        return;
    }
    // 2.
    s.preview->game_object().set_active(true);
    // Empties the queue of the last show; ShowPreview below only appends.
    s.preview->Reset();
    // 3.
    std::vector<BuildingDataContainer> containers;
    const std::optional<std::vector<std::int32_t>> ids = UpgradeData::GetIds(objectId, level);
    // No ids is not reported on its own: the container list stays empty and fails the panel count
    // below as soon as the popup has a panel.
    if (ids) {
        for (std::size_t i = 0; i < ids->size(); ++i) {
            const UpgradeData* row = DataBase::Get<UpgradeData>((*ids)[i]);
            const BuildingInfo* info = row != nullptr ? s.infos.get(row->resource_index) : nullptr;
            // A missing sheet row logs the upgrade id, a missing or dead model the resource index.
            // One bad variant gives up the whole choice instead of leaving a gap in the numbering.
            if (info == nullptr || !info->Prefab) {
                Error("Show", engine::compat::format("{0} 키값이 등록되지않았습니다 시트를 확인해주세요",
                                                     row != nullptr ? row->resource_index : (*ids)[i]));
                AbandonShow(objectId, level, selectEvent, rooms);
                return;
            }
            rooms.push_back(info->Prefab);
            // Variants are numbered from 1: ids {41, 42, 43} become 1, 2 and 3. That number is
            // what the caller gets back, so it cannot be confused with -1 for nothing taken. The
            // event is captured by value, because the button may be pressed long after Show has
            // returned.
            containers.emplace_back(static_cast<std::int32_t>(i) + 1, *row, GetPurchaseType(*row), info->Thumnail,
                                    info->Prefab,
                                    [selectEvent](std::int32_t id, std::int32_t lv, std::int32_t index) {
                                        if (selectEvent) selectEvent(id, lv, index);
                                    });
        }
    }
    // Every panel needs a variant, or the popup would offer a panel with
    // nothing behind it.
    if (containers.size() < s.view->Panels().size()) {
        Error("Show", engine::compat::format("object {0} level {1} has {2} variants for {3} panels", objectId, level,
                                             containers.size(), s.view->Panels().size()));
        AbandonShow(objectId, level, selectEvent, rooms);
        return;
    }
    // 4.
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
        hud->HideAllMainUI();
        hud->HideAllPopupUI();
    }
    // 5.
    s.preview->ShowPreview(rooms, Default_Selected_Index);
    // 6.
    s.view->Show(objectId, level, containers, 0);
    // Needs the priority flag and the guide point that the popup's Show has just set.
    s.view->Regist();
}

// Reached from the popup when a variant is taken. The popup goes first: its panels switch off
// their rooms and, through the room's parent, the preview set itself. The caller's event is not
// called here; the button does that afterwards.
void BuildingUpgradeManager::Hide()
{
    State& s = state();
    if (s.view) {
        s.view->Hide();
    }
    if (s.preview) {
        s.preview->HidePreview({s.preview->Rooms().begin(), s.preview->Rooms().end()});
    }
    if (Zuzeze::UI::UIManager* hud = engine::resources().has_template(Zuzeze::UI::UIManager::PATH)
                                         ? Zuzeze::UI::UIManager::Instance()
                                         : nullptr) {
        hud->ShowAllMainUI();
        hud->ShowAllPopupUI();
    }
    Zuzeze::Interstitial::InterstitialController::ResumeInterstitial();
    s.open = false;
}

engine::Handle<engine::GameObject> BuildingUpgradeManager::MoneyDropTR()
{
    const State& s = state();
    return s.preview ? s.preview->MoneyDropTR() : engine::Handle<engine::GameObject>{};
}

// The result may lie outside the enum's named values. SetPurchaseButton in the popup has no case
// for such a value and leaves both buttons off.
ECurrnecyType BuildingUpgradeManager::GetPurchaseType(const UpgradeData& row)
{
    const auto type = static_cast<ECurrnecyType>(row.purchase_type);
    if (!IsDefined(type)) {
        Error("GetPurchaseType", INVALID_PURCHASE_TYPE);
    }
    return type;
}

bool BuildingUpgradeManager::IsOpen() { return state().open; }
engine::Handle<BuildingUpgradeView> BuildingUpgradeManager::View() { return state().view; }
engine::Handle<BuildingPreview> BuildingUpgradeManager::Preview() { return state().preview; }

// Points into the table, so it does not outlast an Initialize that throws the table away; look it
// up again instead of keeping it.
const BuildingInfo* BuildingUpgradeManager::GetBuildingInfo(std::int32_t resourceIndex)
{
    return state().infos.get(resourceIndex);
}

std::size_t BuildingUpgradeManager::BuildingInfoCount() { return state().infos.size(); }
std::int32_t BuildingUpgradeManager::ResourceGroup() { return state().resourceGroup; }

// --- containers --------------------------------------------------------------------------------------

BuildingDataContainer::BuildingDataContainer(std::int32_t index, const UpgradeData& row, ECurrnecyType purchaseType,
                                             std::shared_ptr<engine::Sprite> thumnail,
                                             engine::Handle<engine::GameObject> prefab,
                                             Upgrade::SelectEvent selectEvent)
    : _index(index),
      _groupId(row.group_id),
      _money(row.prisoner_drop_money),
      _rewardStar(row.open_reward_star),
      _purchaseCost(row.purchase_amount),
      _purchaseType(purchaseType),
      _selectEvent(std::move(selectEvent)),
      _thumnail(std::move(thumnail)),
      _prefab(std::move(prefab))
{
}

// The callback's parameters choose between the two constructors: the three-argument lambda in Show
// takes the one above. Here _interacterEvent is filled in place of _selectEvent.
BuildingDataContainer::BuildingDataContainer(std::int32_t index, const UpgradeData& row, ECurrnecyType purchaseType,
                                             std::shared_ptr<engine::Sprite> thumnail,
                                             engine::Handle<engine::GameObject> prefab,
                                             std::function<void(std::int32_t)> interacterEvent)
    : _index(index),
      _groupId(row.group_id),
      _money(row.prisoner_drop_money),
      _rewardStar(row.open_reward_star),
      _purchaseCost(row.purchase_amount),
      _purchaseType(purchaseType),
      _interacterEvent(std::move(interacterEvent)),
      _thumnail(std::move(thumnail)),
      _prefab(std::move(prefab))
{
}

}  // namespace Zuzeze::UI::Upgrade

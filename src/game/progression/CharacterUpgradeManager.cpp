/*
 * Sells the speed and capacity upgrades of the player character and the staff, keeps each kind's
 * levels in a save file per stage, and drives the upgrade panel, the first-upgrade hints and the
 * room's red dot. Ensure builds the state for the loaded stage on demand, and purchases and Show
 * start with it. A purchase runs through MayBuy, Pay, UpdateData and AfterPurchase, in that order.
 * Money changes only retest the dot against cached numbers; level changes and purchases compute
 * those numbers again. State lives in one record per runtime, which Release replaces with a fresh
 * one.
 */
#include "game/progression/CharacterUpgradeManager.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/FileSaveUtil.h"
#include "app/VersionData.h"
#include "data/DataBase.h"
#include "data/save/SaveNode.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SaveTextWriter.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/MapData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/progression/CharacterUpgradeViewController.h"
#include "game/progression/UpgradePopupOnboard.h"
#include "game/ui/CapHUD.h"
#include "game/ui/UIManager.h"
#include "game/world/GenerateManager.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/sound/SoundManager.h"

namespace Zuzeze::UI::Upgrade {

namespace {

using Kavendro::Core::FileSaveUtil;
using Kavendro::Core::VersionData;
using Kavendro::Statics::ECharacterType;
using Kavendro::Util::CallJournal;
using Zuzeze::Data::UserStageData;
using Zuzeze::Onboard::UpgradePopupOnboard;

constexpr std::int32_t MAX_VALUE = CharacterSheetData::MAX_VALUE;
constexpr const char* NOT_A_TYPE = "지정되지않은 열거형입니다.";

struct RowInfo {
    ECharacterType character;
    EUpgradeType type;
    Zuzeze::Common::ELocation location;
};

// The position in this table is a contract: RowArrays fills its lists in this order, the panel's
// callbacks are added in the same order, and the magnifiers start at position 2. Only the player
// has a speed row; the player rows carry no location because no magnifier is made for them.
constexpr std::array<RowInfo, CharacterUpgradeManager::ROW_COUNT> kRows{{
    {ECharacterType::Player, EUpgradeType::Speed, Zuzeze::Common::ELocation::None},
    {ECharacterType::Player, EUpgradeType::Capacity, Zuzeze::Common::ELocation::None},
    {ECharacterType::Jailer, EUpgradeType::Capacity, Zuzeze::Common::ELocation::Counter},
    {ECharacterType::Miner, EUpgradeType::Capacity, Zuzeze::Common::ELocation::Mine},
    {ECharacterType::RestaurantStaff, EUpgradeType::Capacity, Zuzeze::Common::ELocation::Restaurant},
    {ECharacterType::Trainer, EUpgradeType::Capacity, Zuzeze::Common::ELocation::Health},
    {ECharacterType::Doctor, EUpgradeType::Capacity, Zuzeze::Common::ELocation::Hospital},
    {ECharacterType::Visit, EUpgradeType::Capacity, Zuzeze::Common::ELocation::Visit},
}};

constexpr std::array<ECharacterType, 6> kStaff{ECharacterType::Jailer,  ECharacterType::Miner,
                                               ECharacterType::RestaurantStaff, ECharacterType::Trainer,
                                               ECharacterType::Doctor,  ECharacterType::Visit};

const char* TypeName(EUpgradeType type) { return type == EUpgradeType::Speed ? "Speed" : "Capacity"; }

struct UpgradeData {
    std::unique_ptr<CharacterSheetData> CharacterData;
    std::unique_ptr<CharacterUpgradeData> _data;
};

struct State {
    std::map<std::pair<ECharacterType, EUpgradeType>, float> scripted;
    std::optional<std::int32_t> scriptedMinCost;
    // Not owned. The room has to be cleared through TrySetUpgradeRoom before it is destroyed,
    // since later money changes call it through this pointer.
    ITargetRoomRedDot* room = nullptr;
    std::map<ECharacterType, UpgradeCharacter> characters;

    bool created = false;
    int stage = 0;
    std::map<ECharacterType, UpgradeData> dataDic;
    engine::Handle<CharacterUpgradeViewController> view;
    engine::Handle<UpgradePopupOnboard> onboardCap;
    engine::Handle<UpgradePopupOnboard> onboardSpeed;
    // Both thresholds start at MAX_VALUE, so the red dot stays off until the panel has reported
    // real values.
    std::int32_t minimumCost = MAX_VALUE;
    std::int32_t unlockLevel = MAX_VALUE;
    bool isMagnifier = false;
    std::set<std::pair<ECharacterType, EUpgradeType>> reportedEmpty;
    engine::compat::EventToken coinToken{};
    engine::compat::EventToken levelToken{};
    engine::compat::EventToken navigateToken{};
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

void LogError(const std::string& text) { engine::log(engine::LogType::Error, text); }

// The name is part of the save file name through DataPath, so changing an entry here makes the
// stored levels of that kind unreachable. A value outside the seven becomes its number.
std::string KindName(ECharacterType type)
{
    static constexpr const char* kNames[] = {"Player", "Jailer", "Miner", "Chef", "Trainer", "Doctor", "Visit"};
    const int value = static_cast<int>(type);
    return value >= 0 && value < 7 ? kNames[value] : std::to_string(value);
}

// Declared early because UpgradeChangeCost and Ensure call each other.
bool Ensure();

// Creates what is missing for the kind and returns it. Both parts read the current stage while
// being built, so entries made for one stage must not survive into another; Ensure takes care of
// that. Map nodes do not move, so the reference stays good when other kinds are added later.
UpgradeData& DataOf(ECharacterType type)
{
    UpgradeData& data = state().dataDic[type];
    if (!data.CharacterData) data.CharacterData = std::make_unique<CharacterSheetData>(type);
    if (!data._data) data._data = std::make_unique<CharacterUpgradeData>(CharacterUpgradeManager::DataPath(type));
    return data;
}

/// The stored level, held inside 1..m: a damaged file can hold 0 or less,
/// and a shortened table fewer rows than the stored level. A pair without
/// rows stands at its (empty) top and is reported once.
int ClampedLevel(ECharacterType type, EUpgradeType upgradeType)
{
    UpgradeData& data = DataOf(type);
    const int m = data.CharacterData->MaxLevel(upgradeType);
    const int stored = data._data->Level(upgradeType);
    if (m == 0) {
        if (state().reportedEmpty.insert({type, upgradeType}).second) {
            // Counted as at its (empty) top: nothing to buy, no value.
            LogError(engine::compat::format("[CharacterUpgradeManager.SetCharacterAbility] {0} has no {1} rows; "
                                            "answers 0",
                                            Zuzeze::Character::CharacterTypeName(type), TypeName(upgradeType)));
        }
        return 0;
    }
    // With 7 stored and 5 rows left, 5 is returned and also written to the save, so the next
    // purchase counts from there.
    if (stored > m) {
        data._data->SetTypeLevel(upgradeType, m);
        return m;
    }
    if (stored < 1) {
        LogError(engine::compat::format("[CharacterUpgradeManager] {0} {1} level {2} is below the first; stored as 1",
                                        KindName(type), TypeName(upgradeType), stored));
        data._data->SetTypeLevel(upgradeType, 1);
        return 1;
    }
    return stored;
}

struct Rows {
    IntRow levels, maxLevels, costs, unlockLevels;
};

// Collects what the panel needs, one entry per kRows position. A pair without rows gets MAX_VALUE
// as price and 0 as unlock level without asking the sheet, where UnlockLevel would log an error
// for the empty table on each refresh.
Rows RowArrays()
{
    Rows rows;
    for (const RowInfo& info : kRows) {
        const int level = ClampedLevel(info.character, info.type);
        const CharacterSheetData& sheet = *DataOf(info.character).CharacterData;
        rows.levels.push_back(level);
        rows.maxLevels.push_back(sheet.MaxLevel(info.type));
        rows.costs.push_back(sheet.MaxLevel(info.type) == 0 ? MAX_VALUE : sheet.Cost(info.type, level));
        rows.unlockLevels.push_back(sheet.MaxLevel(info.type) == 0 ? 0 : sheet.UnlockLevel(info.type, level));
    }
    return rows;
}

// The dot is on only when the user level reaches unlockLevel and the money covers minimumCost.
// With a cached price of 100 and level 3, having 100 at level 3 turns it on; having 99, or being
// at level 2, turns it off.
void RoomRedDot(int money)
{
    ITargetRoomRedDot* room = state().room;
    if (room == nullptr) return;
    if (UserStageData::Level() < state().unlockLevel || money < state().minimumCost) {
        room->OFF();
    } else {
        room->ON();
    }
}

// Recomputes the two cached thresholds through the panel, then retests the dot. It has to run
// whenever an upgrade level or the user level changes, since coin events only compare against the
// cache. Without a panel the thresholds keep their old values.
void UpgradeChangeCost()
{
    if (!Ensure()) return;
    State& s = state();
    if (s.view) {
        const Rows rows = RowArrays();
        const auto values = s.view->GetValues(UserStageData::Level(), rows.costs, rows.unlockLevels, rows.maxLevels);
        s.minimumCost = values.first;
        s.unlockLevel = values.second;
    }
    RoomRedDot(UserStageData::Money());
}

void RefreshView()
{
    State& s = state();
    if (!s.view) return;
    const Rows rows = RowArrays();
    s.view->Refresh(UserStageData::Level(), rows.unlockLevels, UserStageData::Money(), rows.levels, rows.maxLevels,
                    rows.costs);
}

void RunMagnifier(Zuzeze::Common::ELocation location)
{
    // Hide clears isMagnifier, so the flag has to be raised after it; raised before, it would be
    // lost and the panel would not come back.
    CharacterUpgradeManager::Hide(false);
    state().isMagnifier = true;
    const engine::Handle<engine::GameObject> target = Zuzeze::WorldManager::Instance().GetWorldLocation(location);
    if (!target) {
        state().isMagnifier = false;
        CharacterUpgradeManager::Show();
        return;
    }
    Zuzeze::CameraController::ChangeTarget(target, 0.25f,
                                           [] {
                                               Zuzeze::CameraController::SetTargetPlayer();
                                               // A Hide before this callback runs clears the flag,
                                               // and then the panel stays closed.
                                               if (state().isMagnifier) CharacterUpgradeManager::Show();
                                           },
                                           false);
}

/// Makes the stage's data and panel once the save is loaded.
bool Ensure()
{
    State& s = state();
    if (!Zuzeze::Data::UserData::IsLoaded()) return s.created;
    // The usual path once built. It also stops the recursion when the build below reaches Ensure
    // again through UpgradeChangeCost.
    if (s.created && s.stage == Zuzeze::Data::UserData::Stage()) return true;
    if (s.created) {
        // Data made for another stage must never read or write this stage's
        // files: start over for the current one.
        engine::log(engine::LogType::Warning,
                    engine::compat::format("[CharacterUpgradeManager] made for stage {0}, now on stage {1}; made again",
                                           s.stage, Zuzeze::Data::UserData::Stage()));
        // Characters that registered meanwhile belong to the current stage.
        std::map<ECharacterType, UpgradeCharacter> characters = std::move(s.characters);
        ITargetRoomRedDot* room = s.room;
        // Release swaps in a fresh state, so the characters and the room are taken out before it
        // and put back after it. The reference s stays usable, because the record is assigned in
        // place.
        CharacterUpgradeManager::Release();
        s.characters = std::move(characters);
        s.room = room;
    }
    // Both are set before the building starts: UpgradeChangeCost calls Ensure, which would
    // otherwise build again without end, and Hide returns early while created is false.
    s.created = true;
    s.stage = Zuzeze::Data::UserData::Stage();
    // 1. The panel, under the HUD's bottom area (a content set without the
    // HUD or the panel plays without the panel).
    Zuzeze::UI::UIManager* hud = nullptr;
    if (engine::resources().has_template(Zuzeze::UI::UIManager::PATH) &&
        engine::resources().has_template(CharacterUpgradeManager::KEY_VIEW_PATH)) {
        hud = Zuzeze::UI::UIManager::Instance();
    }
    if (hud != nullptr) {
        const engine::Handle<engine::GameObject> bottom = hud->GetRect(Zuzeze::UI::UIManager::ERect::Bot);
        s.view = Zuzeze::GenerateManager::GenerateObject<CharacterUpgradeViewController>(
            CharacterUpgradeManager::VIEW_NAME, CharacterUpgradeManager::KEY_VIEW_PATH, bottom);
    }
    // 2. The tables and records of every kind.
    for (int i = 0; i < 7; ++i) (void)DataOf(static_cast<ECharacterType>(i));
    // 3, 4. The panel's rows and the magnifiers.
    if (s.view) {
        const Rows rows = RowArrays();
        std::vector<PurchaseCallback> callbacks;
        callbacks.emplace_back([](bool isFree) { CharacterUpgradeManager::Player_Speed(isFree); });
        callbacks.emplace_back([](bool isFree) { CharacterUpgradeManager::Player_Capacity(isFree); });
        std::vector<std::function<void()>> magnifiers;
        for (std::size_t i = 2; i < kRows.size(); ++i) {
            const RowInfo info = kRows[i];
            callbacks.emplace_back(
                [info](bool isFree) { CharacterUpgradeManager::Upgrade_Worker_Ability(info.character, isFree); });
            magnifiers.emplace_back([info] { RunMagnifier(info.location); });
        }
        s.view->Init(UserStageData::Level(), rows.unlockLevels, UserStageData::Money(), rows.levels, rows.maxLevels,
                     rows.costs, std::move(callbacks));
        s.view->SetMagifire(std::move(magnifiers));
    }
    // 5. Money and level changes.
    s.coinToken = UserStageData::OnChangedCoinEvent().add([](int money) { RoomRedDot(money); });
    s.levelToken = UserStageData::OnChangedLevelEvent().add([] { UpgradeChangeCost(); });
    if (hud != nullptr) {
        s.navigateToken = UserStageData::OnChangedLevelEvent().add([] {
            if (Zuzeze::UI::UIManager* ui = Zuzeze::UI::UIManager::Instance()) ui->RefreshNavigateEvent();
        });
    }
    // 6.
    UpgradeChangeCost();
    // Done last, so that its own retest of the dot uses the thresholds computed just before.
    if (s.view) CharacterUpgradeManager::Hide(true);
    return true;
}

// Ends a first-upgrade hint after its purchase. The room's registration is shared by both hints,
// so it is dropped only when the other hint is gone too. The first parameter refers to the field
// in State, so clearing it makes Show see no hint there.
void CompleteHint(engine::Handle<UpgradePopupOnboard>& hint, const engine::Handle<UpgradePopupOnboard>& other)
{
    if (!hint) return;
    if (!other && state().room != nullptr) state().room->UnRegist();
    hint->Complete();
    engine::destroy(hint->game_object_handle());
    hint = {};
}

/// Whether the purchase may go ahead; logs why not.
bool MayBuy(ECharacterType type, EUpgradeType upgradeType, int level, bool isFree, std::int32_t price)
{
    const CharacterSheetData& sheet = *DataOf(type).CharacterData;
    const char* why = nullptr;
    // Tested in this order, and only the first reason is logged. The level is the owned one, so
    // the sheet is asked about buying the level after it: with 5 rows, owning 4 can pass and
    // owning 5 cannot. A free purchase skips the money test but not the other two.
    if (sheet.MaxLevel(upgradeType) == 0 || level >= sheet.MaxLevel(upgradeType)) {
        why = "is at its highest level";
    } else if (sheet.UnlockLevel(upgradeType, level) > UserStageData::Level()) {
        why = "waits for a higher user level";
    } else if (!isFree && UserStageData::Money() < price) {
        why = "costs more than the money";
    }
    if (why == nullptr) return true;
    engine::log(engine::LogType::Warning,
                engine::compat::format("[CharacterUpgradeManager] {0} {1} level {2} {3}; nothing bought",
                                       KindName(type), TypeName(upgradeType), level, why));
    return false;
}

void Pay(bool isFree, std::int32_t price)
{
    if (isFree) {
        if (state().view) state().view->UpgradeComplete();
    } else {
        UserStageData::ChangeMoney(-price);
    }
}

int UpgradeDataGroup()
{
    const auto* map = Kavendro::Statics::DataBase::Get<Kavendro::Statics::MapData>(Zuzeze::Data::UserData::Stage());
    return map != nullptr ? map->character_upgrade_data_group : 0;
}

// Call this after the new level has been stored: it reads the level again and hands the panel the
// prices and unlock levels from there on. After buying level 3 of 5, those are the entries at
// positions 3 and 4, for levels 4 and 5.
void AfterPurchase(ECategory category, ECharacterType type, EUpgradeType upgradeType)
{
    const int level = ClampedLevel(type, upgradeType);
    const CharacterSheetData& sheet = *DataOf(type).CharacterData;
    if (state().view) {
        IntRow maxLevels;
        for (const RowInfo& info : kRows) maxLevels.push_back(DataOf(info.character).CharacterData->MaxLevel(info.type));
        state().view->UpdateRedDot(category, sheet.Costs(upgradeType, level), sheet.UnLockLevels(upgradeType, level),
                                   maxLevels);
    }
    RefreshView();
    UpgradeChangeCost();
    // The money paid and the level bought reach the disk together.
    (void)UserStageData::SaveData();
}

// One path for both player upgrades. Ability positions run one behind levels, so the value of the
// level being bought sits at the owned level: owning 2, Ability(2) is that of level 3. Speed is
// set from it before the level is stored, capacity afterwards through newLevel - 1, which is the
// same position.
void WardenPurchase(EUpgradeType upgradeType, bool isFree)
{
    if (!Ensure()) return;
    State& s = state();
    const engine::Handle<Zuzeze::Character::CharacterBase> warden = CharacterUpgradeManager::Characters(ECharacterType::Player).First();
    if (!warden) return;
    UpgradeData& data = DataOf(ECharacterType::Player);
    const int level = ClampedLevel(ECharacterType::Player, upgradeType);
    // Price and cost type are read before UpdateData raises the level; read afterwards, they would
    // describe the next purchase, and the analytics call would report the wrong one.
    const std::int32_t price = data.CharacterData->Cost(upgradeType, level);
    const std::int32_t costType = data.CharacterData->CostType(upgradeType, level);
    if (!MayBuy(ECharacterType::Player, upgradeType, level, isFree, price)) return;
    // 2.
    if (upgradeType == EUpgradeType::Speed) {
        warden->SetSpeed(data.CharacterData->Ability(upgradeType, level));
    } else if (s.view) {
        if (const engine::Handle<engine::GameObject> button = s.view->OnboardCapRect()) {
            Zuzeze::UI::CapHUD::SetUpgradeCapPos(button->transform().position());
        }
        // Turned on before the capacity changes and off again after the hint is completed, so the
        // flag covers just this purchase.
        Zuzeze::UI::CapHUD::SetUseAbsorbFX(true);
    }
    // 3, 4.
    Pay(isFree, price);
    // Raises the level by one and writes the kind's file at once; MayBuy has already made sure the
    // table has a row for it.
    data._data->UpdateData(upgradeType);
    const int newLevel = ClampedLevel(ECharacterType::Player, upgradeType);
    if (upgradeType == EUpgradeType::Capacity) {
        warden->SetCapacityForUpgrade(static_cast<int>(data.CharacterData->Ability(upgradeType, newLevel - 1)));
    }
    // 5.
    AfterPurchase(ECategory::Playable, ECharacterType::Player, upgradeType);
    // 6.
    Zuzeze::FX::VFXManager::Show(upgradeType == EUpgradeType::Speed ? Zuzeze::FX::EParticle::Upgrade_Speed
                                                                : Zuzeze::FX::EParticle::Upgrade_Capacity,
                             warden->transform().position(), warden->game_object_handle());
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Character_Upgrade);
    // 7.
    if (upgradeType == EUpgradeType::Speed) {
        CompleteHint(s.onboardSpeed, s.onboardCap);
    } else {
        CompleteHint(s.onboardCap, s.onboardSpeed);
        Zuzeze::UI::CapHUD::SetUseAbsorbFX(false);
    }
    // 8.
    Zuzeze::Analytics::AnalyticsHelper::SendUpgradeEvent(std::string("Playable") + TypeName(upgradeType), newLevel);
    Zuzeze::Analytics::AnalyticsHelper::SendCharacterUpgrade(0, static_cast<int>(upgradeType), costType, price,
                                                             UserStageData::Money(), Zuzeze::Data::UserData::Stage(),
                                                             UserStageData::Level(), UpgradeDataGroup());
}

}  // namespace

// --- the saved levels ------------------------------------------------------------------------------

CharacterUpgradeData::CharacterUpgradeData(std::string dataPath) : _dataPath(std::move(dataPath)) { Load(); }

// An empty path or empty text leaves the levels at their defaults and takes the current version,
// so a new record is saved under that version. Text that does not parse to an object also keeps
// the default levels, with an error line.
void CharacterUpgradeData::Load()
{
    using Zuzeze::Data::SaveNode;
    using Zuzeze::Data::SaveTextReader;
    const int current = VersionData::TryGetCurrentVersion();
    const std::string text = _dataPath.empty() ? std::string{} : FileSaveUtil::Load(_dataPath, false, false);
    if (text.empty()) {
        _version = current;
        return;
    }
    const std::optional<engine::compat::Json> tree = SaveTextReader::Tree(text);
    if (!tree.has_value() || !tree->is_object()) {
        LogError("[CharacterUpgradeData.Load] " + _dataPath + " is not a JSON object; levels 1 and 1");
        return;
    }
    _version = SaveNode::Int(&*tree, VersionData::KEY_VERSION);
    const auto read = [this](const engine::compat::Json& object) {
        _speed = SaveNode::Int(&object, KEY_SPEED);
        _capacity = SaveNode::Int(&object, KEY_CAPACITY);
    };
    if (_version == current) {
        read(*tree);
        return;
    }
    // Set before the compatible load, because Save writes _version: a save made through the
    // callback then carries the current version, and the next Load takes the direct path.
    _version = current;
    VersionData::TryBackwardCompatibleLoad(read, &SaveTextReader::Tree, [this] { return Save(); });
}

int CharacterUpgradeData::Level(EUpgradeType type) const
{
    switch (type) {
    case EUpgradeType::Speed: return _speed;
    case EUpgradeType::Capacity: return _capacity;
    }
    LogError(NOT_A_TYPE);
    return 0;
}

void CharacterUpgradeData::UpdateData(EUpgradeType type) { SetTypeLevel(type, Level(type) + 1); }

// An accepted change is written to disk straight away; an unknown type returns before the save.
void CharacterUpgradeData::SetTypeLevel(EUpgradeType type, int value)
{
    switch (type) {
    case EUpgradeType::Speed: _speed = value; break;
    case EUpgradeType::Capacity: _capacity = value; break;
    default: LogError(NOT_A_TYPE); return;
    }
    (void)Save();
}

std::string CharacterUpgradeData::Text() const
{
    engine::compat::Json object = engine::compat::Json::object();
    object[KEY_SPEED] = _speed;
    object[KEY_CAPACITY] = _capacity;
    object[std::string(VersionData::KEY_VERSION)] = _version;
    return Zuzeze::Data::SaveTextWriter::Write(object);
}

bool CharacterUpgradeData::Save() const
{
    if (_dataPath.empty()) {
        LogError("Json 파일명이 지정되어 있지않습니다.");
        return false;
    }
    return FileSaveUtil::Save(_dataPath, Text(), false, false);
}

// --- the manager ----------------------------------------------------------------------------------------

void CharacterUpgradeManager::Release()
{
    CallJournal::Record("CharacterUpgradeManager.Release");
    State& s = state();
    if (s.view) s.view->Release();
    // The handlers exist only after Ensure has built the state. They have to go before the state
    // is replaced, because the tokens are stored in it and a second build would add a second set.
    if (s.created) {
        UserStageData::OnChangedCoinEvent().remove(s.coinToken);
        UserStageData::OnChangedLevelEvent().remove(s.levelToken);
        UserStageData::OnChangedLevelEvent().remove(s.navigateToken);
    }
    // Scripted values outlive a release, so a stage change does not drop them; the rest returns to
    // its defaults, including the thresholds at MAX_VALUE.
    State fresh;
    fresh.scripted = std::move(s.scripted);
    fresh.scriptedMinCost = s.scriptedMinCost;
    s = std::move(fresh);
}

void CharacterUpgradeManager::AddCharacter(const engine::Handle<Zuzeze::Character::CharacterBase>& character)
{
    CallJournal::Record("CharacterUpgradeManager.AddCharacter",
                        character ? Zuzeze::Character::CharacterTypeName(character->CharacterType()) : "None");
    if (!character) return;
    const ECharacterType type = character->CharacterType();
    // Registered before Ensure is asked, so a character that appears before the save is loaded is
    // still counted later.
    state().characters[type].AddCharacter(character);
    if (!Ensure()) return;
    if (state().view) {
        const Rows rows = RowArrays();
        state().view->ActivePanel(type, Characters(type).Size(), rows.costs, rows.unlockLevels, rows.maxLevels);
    }
    UpgradeChangeCost();
}

bool CharacterUpgradeManager::HasWorkers()
{
    for (const ECharacterType type : kStaff) {
        if (Characters(type).Size() > 0) return true;
    }
    return false;
}

// A kind nobody registered for answers one shared empty object, without adding an entry to the
// map. Otherwise the reference points into the state, so do not keep it across a Release.
const UpgradeCharacter& CharacterUpgradeManager::Characters(ECharacterType type)
{
    static const UpgradeCharacter none;
    const auto it = state().characters.find(type);
    return it != state().characters.end() ? it->second : none;
}

// Despite the name it sets nothing: it answers the value for the owned level, which sits one
// position lower, so level 3 reads position 2. Scripted values win and are answered even before
// the save is loaded; without one, such an early call gets the default of 1.
float CharacterUpgradeManager::SetCharacterAbility(ECharacterType type, EUpgradeType upgradeType)
{
    CallJournal::Record("CharacterUpgradeManager.SetCharacterAbility",
                        std::string(Zuzeze::Character::CharacterTypeName(type)) + ", " + TypeName(upgradeType));
    if (const auto it = state().scripted.find({type, upgradeType}); it != state().scripted.end()) {
        return it->second;
    }
    if (!Ensure()) return CharacterSheetData::DEFAULT_ABILITY;
    const int level = ClampedLevel(type, upgradeType);
    if (level == 0) return 0.0f;  // no rows: no speed, no places
    return DataOf(type).CharacterData->Ability(upgradeType, level - 1);
}

void CharacterUpgradeManager::TrySetUpgradeRoom(ITargetRoomRedDot* room)
{
    CallJournal::Record("CharacterUpgradeManager.TrySetUpgradeRoom", room != nullptr ? "room" : "None");
    state().room = room;
    if (room != nullptr) UpgradeChangeCost();
}

ITargetRoomRedDot* CharacterUpgradeManager::UpgradeRoom() { return state().room; }

void CharacterUpgradeManager::Show()
{
    CallJournal::Record("CharacterUpgradeManager.Show");
    if (!Ensure()) return;
    State& s = state();
    if (!s.view) return;
    const UpgradeData& warden = DataOf(ECharacterType::Player);
    const int money = UserStageData::Money();
    // 1. The first-upgrade hints: capacity, then speed.
    const auto hint = [&](engine::Handle<UpgradePopupOnboard>& handle, EUpgradeType type, bool done,
                          Zuzeze::Onboard::EUpgradeType kind, const engine::Handle<engine::GameObject>& control) {
        // Creating a hint needs an affordable level still to buy; registering it needs the user
        // level as well. A hint can therefore exist for a while unregistered, and a later Show
        // registers it. One that Hide unregistered comes back the same way, as its handle is kept.
        const int level = ClampedLevel(ECharacterType::Player, type);
        const int max = warden.CharacterData->MaxLevel(type);
        if (!handle && !done && level < max && money >= warden.CharacterData->Cost(type, level)) {
            handle = Zuzeze::GenerateManager::GenerateObject<UpgradePopupOnboard>(
                UpgradePopupOnboard::OBJECT_NAME, UpgradePopupOnboard::TEMPLATE_PATH, s.view->Rect());
            if (handle) {
                handle->eUpgradeType = kind;
                handle->OnboardTR(control);
            }
        }
        if (handle && level < max && UserStageData::Level() >= warden.CharacterData->UnlockLevel(type, level)) {
            handle->Regist();
        }
    };
    hint(s.onboardCap, EUpgradeType::Capacity, Zuzeze::Data::UserData::OnBoard::IsFirstCharacterCapUpgrade(),
         Zuzeze::Onboard::EUpgradeType::Cap, s.view->OnboardCapRect());
    hint(s.onboardSpeed, EUpgradeType::Speed, Zuzeze::Data::UserData::OnBoard::IsFirstCharacterSpeedUpgrade(),
         Zuzeze::Onboard::EUpgradeType::Speed, s.view->OnboardSpeedRect());
    // 2.
    const Rows rows = RowArrays();
    s.view->Show(UserStageData::Level(), rows.unlockLevels, money, rows.levels, rows.maxLevels, rows.costs,
                 s.onboardCap || s.onboardSpeed);
}

void CharacterUpgradeManager::Hide(bool release)
{
    CallJournal::Record("CharacterUpgradeManager.Hide", release ? "True" : "False");
    State& s = state();
    if (!s.created) return;
    // An unfinished hint is unregistered while the panel is closed but not destroyed, and the room
    // is given the cached minimum cost to register its own step.
    const auto leave = [&s](const engine::Handle<UpgradePopupOnboard>& hint, bool done) {
        if (!hint || done) return;
        hint->UnRegist();
        if (s.room != nullptr) s.room->RegistOnboard(s.minimumCost);
    };
    leave(s.onboardCap, Zuzeze::Data::UserData::OnBoard::IsFirstCharacterCapUpgrade());
    leave(s.onboardSpeed, Zuzeze::Data::UserData::OnBoard::IsFirstCharacterSpeedUpgrade());
    s.isMagnifier = false;
    if (s.view) s.view->Hide(release);
    RoomRedDot(UserStageData::Money());
}

std::int32_t CharacterUpgradeManager::GetCharacterUpgradeMinCost()
{
    CallJournal::Record("CharacterUpgradeManager.GetCharacterUpgradeMinCost");
    if (state().scriptedMinCost.has_value()) return *state().scriptedMinCost;
    // Answers the cached value without building anything; it is MAX_VALUE until the panel has
    // reported a price.
    return state().minimumCost;
}

void CharacterUpgradeManager::Log()
{
    engine::log(engine::LogType::Log,
                engine::compat::format("{0} / {1}", state().unlockLevel, state().minimumCost));
}

// Answers the level as stored, without the limits ClampedLevel applies, and 1 while the state
// cannot be built.
int CharacterUpgradeManager::Level(ECharacterType type, EUpgradeType upgradeType)
{
    if (!Ensure()) return 1;
    return DataOf(type)._data->Level(upgradeType);
}

// Kind and stage make the file name, so each stage has its own levels: Miner on stage 2 gives
// "Miner_2".
std::string CharacterUpgradeManager::DataPath(ECharacterType type)
{
    return KindName(type) + "_" + std::to_string(Zuzeze::Data::UserData::Stage());
}

CharacterUpgradeViewController* CharacterUpgradeManager::View()
{
    (void)Ensure();
    return state().view.get();
}

UpgradePopupOnboard* CharacterUpgradeManager::CapHint() { return state().onboardCap.get(); }

UpgradePopupOnboard* CharacterUpgradeManager::SpeedHint() { return state().onboardSpeed.get(); }

void CharacterUpgradeManager::Player_Speed(bool isFree) { WardenPurchase(EUpgradeType::Speed, isFree); }

void CharacterUpgradeManager::Player_Capacity(bool isFree) { WardenPurchase(EUpgradeType::Capacity, isFree); }

// Staff buy capacity only. The new value is read at the owned level and given to the registered
// workers of the kind before payment: owning level 1, Ability(1) is the value of level 2. With no
// worker registered the loop does nothing and the purchase still goes through.
void CharacterUpgradeManager::Upgrade_Worker_Ability(ECharacterType type, bool isFree)
{
    if (!Ensure()) return;
    UpgradeData& data = DataOf(type);
    const int level = ClampedLevel(type, EUpgradeType::Capacity);
    const std::int32_t price = data.CharacterData->Cost(EUpgradeType::Capacity, level);
    const std::int32_t costType = data.CharacterData->CostType(EUpgradeType::Capacity, level);
    if (!MayBuy(type, EUpgradeType::Capacity, level, isFree, price)) return;
    const int capacity = static_cast<int>(data.CharacterData->Ability(EUpgradeType::Capacity, level));
    for (const auto& character : Characters(type).GetAllCharacters()) {
        if (character) character->SetCapacityForUpgrade(capacity);
    }
    Pay(isFree, price);
    data._data->UpdateData(EUpgradeType::Capacity);
    AfterPurchase(ECategory::Worker, type, EUpgradeType::Capacity);
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Character_Upgrade);
    const int newLevel = ClampedLevel(type, EUpgradeType::Capacity);
    Zuzeze::Analytics::AnalyticsHelper::SendUpgradeEvent("WorkerCapacity", newLevel);
    Zuzeze::Analytics::AnalyticsHelper::SendCharacterUpgrade(static_cast<int>(type), 1, costType, price,
                                                             UserStageData::Money(), Zuzeze::Data::UserData::Stage(),
                                                             UserStageData::Level(), UpgradeDataGroup());
}

void CharacterUpgradeManager::SetCharacterAbilityForTests(ECharacterType type, EUpgradeType upgradeType, float value)
{
    // SetCharacterAbility looks here first, so the tables and the save are not consulted for this
    // pair, and the value stays through Release.
    state().scripted[{type, upgradeType}] = value;
}

void CharacterUpgradeManager::SetCharacterUpgradeMinCostForTests(std::int32_t cost) { state().scriptedMinCost = cost; }

}  // namespace Zuzeze::UI::Upgrade

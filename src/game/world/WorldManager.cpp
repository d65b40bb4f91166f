/*
 * Builds, saves, queries and tears down the current stage. InitWorld() runs the build: saved
 * records, unlock sequence, stage template, then the platform table, which the pricing, onboarding
 * and restore steps walk in turn. Nearly everything afterwards goes through that table or through
 * the stage handle, and the queries answer a neutral value while no stage stands. ReleaseWorld()
 * saves and dismantles the stage, then fires the next-stage event, which the handler added by
 * InitWorld() answers by asking the initialiser to load the next one.
 */
#include "game/world/WorldManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "data/save/IPrisonerConditions.h"
#include "data/save/SaveDataManager.h"
#include "data/save/SaveData_World.h"
#include "data/save/SaveData_WorldInners.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/MapData.h"
#include "data/sheets/UpgradeData.h"
#include "data/sheets/WorldData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonEventManager.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/world/GameInitializer.h"
#include "game/world/GenerateManager.h"
#include "game/world/World.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/stack/StackableBase.h"
#include "game/world/character/SkinChangeHelper.h"
#include "game/world/platform/WorldPlatformAdapter.h"
#include "game/world/purchase/PurchasePlaceBase.h"
#include "game/world/sequence/WorldSequencer.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze {

namespace {

using Kavendro::Statics::RemoteConfig;
using Kavendro::Statics::UpgradeData;
using Zuzeze::Building::BuildingPlatform;
using STATUS = Zuzeze::Data::PurchaseStatus::STATUS;

// The function-local static is built on the first call, so logging doesn't depend on the order in
// which globals are set up.
const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("WorldManager", "#3fa0e0");
    return printer;
}

std::string RemoteText(std::string_view key) { return Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(key); }

bool RemoteBool(std::string_view key, bool fallback)
{
    return Kavendro::Util::CollectionExtensions::BoolValue(RemoteText(key), fallback);
}

int RemoteInt(std::string_view key, int fallback)
{
    return Kavendro::Util::CollectionExtensions::IntValue(RemoteText(key), fallback);
}

/// The living prisoners of a list, as the inner records count them.
std::vector<const Zuzeze::Data::IPrisonerConditions*> Conditions(
    const std::vector<engine::Handle<Zuzeze::Prisoner::PrisonerBase>>& prisoners)
{
    // The pointers are borrowed from the handles and own nothing. Use the list at once, as
    // SetWorldInnersData() does, and don't keep it across anything that can destroy a prisoner.
    std::vector<const Zuzeze::Data::IPrisonerConditions*> out;
    for (const auto& prisoner : prisoners) {
        if (const Zuzeze::Prisoner::PrisonerBase* p = prisoner.get()) {
            out.push_back(p);
        }
    }
    return out;
}

/// The saved inner record of an id; none, and none made, for an id the save
/// does not hold (a fresh stage holds none).
Zuzeze::Data::SaveData_WorldInners::WorldInnerData* SavedInner(Zuzeze::Data::SaveData_WorldInners* inners, int id)
{
    // Three cases answer none before the record is asked for: no save object, a save without an
    // entry table, and a table without the id.
    if (inners == nullptr || !inners->Entries().has_value() || !inners->Entries()->contains(id)) {
        return nullptr;
    }
    return inners->GetInnerData(id);
}

}  // namespace

WorldManager& WorldManager::Instance()
{
    static engine::PerRuntime<WorldManager> current;
    return current.get();
}

WorldManager::WorldManager() { ReadFreeOffers(); }

// Each offer pairs a switch with a number, and falls back to off and 0. The constructor reads all
// five; Initialize() reads the vehicle offer again for each build.
void WorldManager::ReadFreeOffers()
{
    _freeRvVehicle = {RemoteBool(RemoteConfig::IS_ON_FREE_RV_V, false), RemoteInt(RemoteConfig::FREE_RV_V_TRG_GID, 0)};
    _freeRvCapacity = {RemoteBool(RemoteConfig::IS_ON_FREE_RV_C, false), RemoteInt(RemoteConfig::FREE_RV_C_TRG_GID, 0)};
    _freeRvWorkerSpeed = {RemoteBool(RemoteConfig::IS_ON_FREE_RV_WS, false),
                          RemoteInt(RemoteConfig::FREE_RV_WS_TRG_GID, 0)};
    _freePrisonEventGuard = {RemoteBool(RemoteConfig::USE_FRV_E, false), RemoteInt(RemoteConfig::FRV_E_GID, 0)};
    _freePrisonCleaner = {RemoteBool(RemoteConfig::USE_FRV_CLN, false), RemoteInt(RemoteConfig::FRV_CLN_GID, 0)};
}

World* WorldManager::CurrentWorld() const { return _world.get(); }

std::string WorldManager::StagePath() const
{
    const Kavendro::Statics::MapData* row =
        Kavendro::Statics::DataBase::Get<Kavendro::Statics::MapData>(Zuzeze::StaticData::WorldData::Stage());
    // An empty path is the signal for a missing row. Initialize() tests for it and creates nothing
    // from it.
    if (row == nullptr) {
        return {};
    }
    std::string path = row->stage_path;
    // The suffix goes on for stage 1 alone, and only with the variant switched on; stage 2 keeps
    // its plain path whatever the switch says. The switch must therefore be read before this runs.
    if (Zuzeze::StaticData::WorldData::Stage() == 1 && _useFirstStageVariantAB) {
        path += DARK_SUFFIX;
    }
    return path;
}

// --- build ------------------------------------------------------------------------------------

void WorldManager::InitWorld(Zuzeze::Common::GameInitializer& initializer,
                             const Zuzeze::Common::OpeningFlowHelper& helper)
{
    // The build saves the stage's records once per building it adds; they
    // reach the disk once each when it is done (the files stay whole meanwhile).
    const engine::FileSystem::WriteBatch batch = engine::files().batch_writes();
    Initialize(helper);
    // Once per initialiser, not once per build: every added handler would
    // restart the stage load and save the left stage once more.
    const engine::Handle<Zuzeze::Common::GameInitializer> owner = initializer.self<Zuzeze::Common::GameInitializer>();
    // A rebuild by the same initialiser leaves the existing handler in place. A different one
    // first has the old handler removed by its token, so a single handler of this kind is
    // registered at a time. The handler keeps a handle and tests it when the event fires, because
    // the initialiser may be gone by then.
    if (_nextStageOwner != owner) {
        if (_nextStageToken) {
            _eventNextStage.remove(_nextStageToken);
        }
        _nextStageOwner = owner;
        _nextStageToken = _eventNextStage.add([owner](int stage) {
            if (owner) {
                owner->NewLoadStage(stage);
            }
        });
    }
    // The build may have failed to create a stage, hence the test. The surface is done here once
    // more, after all platforms have been restored to their saved looks.
    if (_world) {
        _world->WorldSurface();
    }
}

void WorldManager::Initialize(const Zuzeze::Common::OpeningFlowHelper& helper)
{
    // 1, 2. Records and remote values.
    _owner = Zuzeze::Data::SaveDataManager::GetData<Zuzeze::Data::SaveData_World>();
    // The two record pointers are members because later steps of the build read them: platforms
    // load from _owner, prisoners and toilet stocks from _inners.
    _inners = Zuzeze::Data::SaveDataManager::GetData<Zuzeze::Data::SaveData_WorldInners>();
    _freeRvVehicle = {RemoteBool(RemoteConfig::IS_ON_FREE_RV_V, false), RemoteInt(RemoteConfig::FREE_RV_V_TRG_GID, 0)};
    // Must come before the StagePath() call below, which picks the stage 1 template by this flag.
    _useFirstStageVariantAB = RemoteBool(RemoteConfig::S1_COLOR, false);

    // 3. The unlock sequence.
    _unlockSequencer = std::make_unique<WorldSequencer>();
    // Without a building record the sequence starts from index 0. A failed load is only logged and
    // the build goes on with the new sequencer, which the platform steps use without a null check.
    const int index = _owner != nullptr && _owner->Building() != nullptr ? _owner->Building()->GetLastSequenceIndex() : 0;
    if (!_unlockSequencer->LoadLastCompleteSequenceIdex(index)) {
        Printer().Log("Initialize", engine::compat::format("LoadLastCompleteSequenceIdex fales, Index : {0}", index));
    }

    // 4. The stage template.
    const std::string path = StagePath();
    if (path.empty()) {
        Printer().Error("Initialize", engine::compat::format("no MapData row for stage {0}",
                                                             Zuzeze::StaticData::WorldData::Stage()));
    } else {
        _world = GenerateManager::GenerateObject<World>(path, path, {});
    }
    // This early exit skips everything below: no car loop, no restore, no SaveAll(), and _isBaked
    // is not set.
    if (!_world) {
        // The creation has said why; the table's warning says what is missing.
        InitPlatformHash_Origin();
        return;
    }

    // 5, 6. Opening, car loop, expansion.
    _world->Initialize(helper);
    // The car loop can start before the platforms are restored, since it waits frame by frame for
    // the counter to be built.
    _world->SpawnPrisoner();
    // Subscribe before InitPurchasePlaceObject(): that step calls ExpandWorld() for expansions
    // already bought, and the handler has to be in place by then.
    _world->ExpandWorldObjectEvent().add([this] { OpenPlatformWithExpandLevel(); });

    // 7. Platforms: table, prices and gates, onboarding and looks.
    InitPlatformHash_Origin();
    // The order of these three steps matters. The table must be filled before prices can be set on
    // its platforms, and onboarding looks up its target platforms in the same table.
    LoadStaticsSheetData();
    InitPurchasePlaceObject();

    // 8. Restore.
    RestorePlatforms();

    // 9, 10. Jailers and prisoners, the warden's train.
    _world->RegistJailers();
    Zuzeze::Prisoner::PrisonerManager::LoadVipPrisoner();
    Zuzeze::Prisoner::PrisonerManager::LoadPrisoner(_inners);
    // The warden's train is stored among the platform records under PlayerID, where
    // SetWorldInnersData() puts it. A save without that entry leaves the warden as is.
    if (const auto* train = SavedInner(_inners, PlayerID)) {
        if (const auto warden = Zuzeze::Playable::PlayableCharacter::Instance()) {
            warden->LoadPrisoner(Zuzeze::Prisoner::PrisonerManager::WithoutPlacedVips(PlayerID, *train));
        }
    }

    // 11. Skins.
    _world->CombineSkinObject();
    // The skin callbacks capture a copy of the handle instead of this or a raw pointer, so one
    // that runs after the stage is destroyed finds it empty and does nothing.
    const engine::Handle<World> world = _world;
    Zuzeze::Character::Skin::SkinChangeHelper::Instance().RefreshAllSkin(
        [world](bool effectOn) {
            if (world) {
                world->SetJailerSkin(effectOn);
            }
        },
        [world] {
            if (world) {
                world->SetDefaultJailerSkin();
            }
        });

    // 12.
    SaveAll();
    // Set last, so the flag turns true only when the whole build has run. Release() clears it
    // again.
    _isBaked = true;
}

void WorldManager::InitPlatformHash_Origin()
{
    if (!_world) {
        Printer().Warning("InitPlatformHash_Origin", "_world is null, Check your \"_world\"");
        return;
    }
    for (const auto& platform : _world->_arrPurchase) {
        // Empty slots and negative ids are left out completely: they get no handlers, no saved
        // data and no table entry, so the later steps never see them.
        if (!platform || platform->ID() < 0) {
            continue;
        }
        // The handlers go on before the saved data is loaded, so that anything the load raises
        // already reaches the manager.
        platform->EventPurchaseCompleted().add([this](Record& record) { PurchaseComplete(record); });
        platform->EventInitBuilding().add([this](Record& record) { InitBuilding(record); });
        if (platform->Building()) {
            platform->Building()->EventUpdateNavMesh().add([this] { UpdateNavMesh(); });
        }
        platform->LoadBuildingData(_owner);
        // When two platforms share an id, the later one in the array takes the table entry. The
        // earlier one keeps its handlers, but GetPlatform() no longer finds it.
        _dic_Platforms.insert_or_assign(platform->ID(), platform);
    }
}

// Gives each platform its price, its level gate and its drop money. Needs the table from
// InitPlatformHash_Origin() and a live _unlockSequencer.
void WorldManager::LoadStaticsSheetData()
{
    for (const auto& [id, handle] : _dic_Platforms) {
        BuildingPlatform* platform = handle.get();
        if (platform == nullptr) {
            continue;
        }
        Zuzeze::StaticData::WorldData::AddObjectPairId(id, std::make_shared<Zuzeze::Building::WorldPlatformAdapter>(handle));
        const int platformLevel = platform->GetPlatformLevel();
        int level = platformLevel;
        const STATUS status = platform->GetPlatformStatus();
        // These statuses still have a purchase ahead, so the price comes from the next level: a
        // platform at level 0 reads the data of level 1, and an OpenedBoth one at level 2 reads
        // level 3.
        if (status == STATUS::OpenedPurchase || status == STATUS::OpenedBoth || status == STATUS::NotOpen) {
            const IUnlockInfo* info = _unlockSequencer->GetUnlockInfo(id, platformLevel + 1);
            if (info == nullptr) {
                Printer().Warning("LoadStaticsSheetData",
                                  engine::compat::format("{0}, {1}에 해당 하는 언락시퀀스 데이터가 없습니다. 시트를 확인해주세요.",
                                                         id, platformLevel + 1));
                // Skips the rest for this platform, including the drop money below; its adapter is
                // registered already.
                continue;
            }
            const OnboardInfo onboard = _unlockSequencer->GetOnboardInfo(id, platformLevel + 1);
            // OpenedBoth has a built level and a further one on offer, so its cost goes in as a
            // new purchase. The other two statuses just have their cost set.
            if (status == STATUS::OpenedBoth) {
                platform->SetNewPurchase(info->UnlockCost());
            } else {
                Printer().Log("LoadStaticsSheetData", engine::compat::format("{0}, {1}", id, platformLevel));
                platform->SetPurchaseCost(info->UnlockCost());
            }
            platform->SetSubscriberLevel(info->Unlock_Level(), onboard.IsUnlockTracking);
        } else {
            // Nothing is left to buy here, so the platform's own level is tried, but only up to 1.
            // A platform at level 3 goes straight to the level 1 entry, as does one whose own
            // entry is missing, and level then follows the entry used so that the onboarding
            // lookup matches it.
            const IUnlockInfo* info = platformLevel > 1 ? nullptr : _unlockSequencer->GetUnlockInfo(id, platformLevel);
            if (info == nullptr) {
                info = _unlockSequencer->GetUnlockInfo(id, 1);
                level = 1;
            }
            const OnboardInfo onboard = _unlockSequencer->GetOnboardInfo(id, level);
            if (info != nullptr) {
                platform->SetPurchaseCost(info->UnlockCost());
                platform->SetSubscriberLevel(info->Unlock_Level(), onboard.IsUnlockTracking);
            }
        }
        // For a platform awaiting its first purchase level is still 0, so it gets no drop money. A
        // missing upgrade row leaves the value untouched.
        if (level > 0) {
            if (const UpgradeData* row =
                    UpgradeData::GetData(id, platformLevel, platform->GetPlatformIndexOfLevel())) {
                platform->SetPrisonerDropMoney(row->prisoner_drop_money);
            }
        }
    }
}

// Runs in two passes: the first sets onboarding and expansion for the whole table, the second
// initialises the platforms and gives them their saved looks. Expansions already bought have thus
// been applied before any Init_() call.
void WorldManager::InitPurchasePlaceObject()
{
    for (const auto& [id, handle] : _dic_Platforms) {
        BuildingPlatform* platform = handle.get();
        if (platform == nullptr) {
            continue;
        }
        const OnboardInfo onboard = _unlockSequencer->GetOnboardInfo(id, platform->GetPlatformLevel() + 1);
        // NextTargetID is a group id, so it is turned into an object id before the table lookup. A
        // target that isn't on this stage yields an empty transform.
        platform->SetBuildingOnboarding(GetOnboardPlatformID(UpgradeData::GetObjectID(onboard.NextTargetID)),
                                        onboard.IsPlaceArrowOnboard, onboard.OnboardingText);
        if (!platform->GetIsExpandBuilding()) {
            continue;
        }
        // An expansion bought in an earlier session is replayed now, one ExpandWorld() call per
        // platform, so two bought ones make two calls. One not yet bought expands the world when
        // its purchase event fires.
        if (platform->IsPurchase()) {
            _world->ExpandWorld();
        } else if (Zuzeze::Purchase::PurchasePlaceBase* place = platform->PurchasePlace()) {
            const engine::Handle<World> world = _world;
            place->PurchaseEvent().add([world] {
                if (world) {
                    world->ExpandWorld();
                }
            });
        }
    }
    for (const auto& [id, handle] : _dic_Platforms) {
        BuildingPlatform* platform = handle.get();
        if (platform == nullptr) {
            continue;
        }
        platform->Init_();
        const Record* record = _owner != nullptr && _owner->Building() != nullptr
                                   ? _owner->Building()->GetData(id, Zuzeze::Data::Building::EBuildingType::Default)
                                   : nullptr;
        // Only levels above 1 need a building variant put in place. A missing record or level 1
        // leaves the platform as Init_() set it up.
        if (record != nullptr && record->Level() > 1) {
            _world->SetPlatformAppearance(id, record->Level(), record->IndexOfLevel());
        }
        const int level = platform->GetPlatformLevel();
        // Level 0 has no upgrade row to read, so unbuilt platforms keep their defaults. The saved
        // room money is also restored only when a row is found.
        if (level > 0) {
            if (const UpgradeData* row = UpgradeData::GetData(id, level, platform->GetPlatformIndexOfLevel())) {
                platform->SetPrisonerDropMoney(row->prisoner_drop_money);
                platform->SetCurrencyRoomMoney(platform->GetBuildingDataMoney());
                platform->SetRefillToiletPaper(row->tpaper_charge_amount);
            }
        }
    }
}

void WorldManager::RestorePlatforms()
{
    std::vector<std::int32_t> ids;
    for (const auto& [id, handle] : _dic_Platforms) {
        ids.push_back(id);
    }
    // Platforms are restored from the highest id down, whatever order the table iterates in.
    std::sort(ids.begin(), ids.end(), std::greater<>());
    for (const std::int32_t id : ids) {
        BuildingPlatform* platform = GetPlatform(id);
        if (platform == nullptr) {
            continue;
        }
        const STATUS status = platform->GetPlatformStatus();
        if (status == STATUS::OpenedPlatform || status == STATUS::OpenedBoth) {
            // Every level reached is completed again, from the lowest up: a platform at level 3
            // completes the groups of levels 1, 2 and 3. At level 0 the loop does nothing.
            for (int level = 1; level <= platform->GetPlatformLevel(); ++level) {
                _unlockSequencer->Complete(UpgradeData::GetGroupID(id, level));
            }
            Zuzeze::Prisoner::PrisonerManager::LoadPrisoner(_inners, *platform);
        }
        // Toilet stocks are restored whatever the status. Without a saved record the platform
        // keeps its own values.
        if (const auto* inner = SavedInner(_inners, id)) {
            platform->SetToiletPaper(inner->TpaperCount());
            platform->SetToiletPoop(inner->PoopCount());
        }
    }
}

// --- surface ---------------------------------------------------------------------------------------

void WorldManager::UpdateNavMesh()
{
    if (_world) {
        _world->WorldSurface();
    }
}

// The record isn't needed: any building being initialised calls for the same surface update.
void WorldManager::InitBuilding(Record& /*record*/) { UpdateNavMesh(); }

// --- save ---------------------------------------------------------------------------------------------

void WorldManager::SaveAll()
{
    // The sequence index is written only when both the building record and the sequencer exist;
    // the saves below run either way.
    if (_owner != nullptr && _owner->Building() != nullptr && _unlockSequencer != nullptr) {
        _owner->Building()->SetLastSequenceIndex(_unlockSequencer->LastCompleteSequenceIndex());
    }
    SetWorldInnersData();
    // Between a release and the next build the VIPs are back in their pool
    // and the list holds none of the left stage: the file stays as the
    // release's save wrote it.
    if (_world) {
        Zuzeze::Prisoner::PrisonerManager::SaveVipPrisoner();
    }
    Zuzeze::Data::SaveDataManager::SaveAll();
}

void WorldManager::SetWorldInnersData()
{
    auto* inners = Zuzeze::Data::SaveDataManager::GetData<Zuzeze::Data::SaveData_WorldInners>();
    // An empty table means no platforms are registered, as after Release(). Returning here keeps
    // the records of the stage just left from being changed, the warden's train included.
    if (inners == nullptr || _dic_Platforms.empty()) {
        return;
    }
    const std::map<int, int> events = Zuzeze::PrisonEvent::PrisonEventManager::GetCurrentRunEvent();
    for (const auto& [id, handle] : _dic_Platforms) {
        const BuildingPlatform* platform = handle.get();
        if (platform == nullptr) {
            continue;
        }
        const engine::Handle<Zuzeze::Building::BuildingBase> building = platform->Building();
        // A platform without a building is saved with an empty prisoner list, not skipped, so its
        // money and toilet values are still written.
        const std::vector<const Zuzeze::Data::IPrisonerConditions*> prisoners =
            Conditions(building ? building->GetPrisonersInPlatform() : std::vector<engine::Handle<Zuzeze::Prisoner::PrisonerBase>>{});
        // Platforms with no running event are stored with event 0.
        const auto event = events.find(id);
        inners->AddWorldInnerData(id, platform->GetBuildingDataMoney(), prisoners,
                                  event == events.end() ? 0 : event->second, platform->GetToiletPaper(),
                                  platform->GetToiletPoopCount());
    }
    // The warden shares the platforms' record format under PlayerID. Only the prisoners matter
    // there, so the other values are 0.
    if (const auto warden = Zuzeze::Playable::PlayableCharacter::Current()) {
        inners->AddWorldInnerData(PlayerID, 0, Conditions(warden->GetPrisonerBases()), 0, 0, 0);
    }
}

// --- release ----------------------------------------------------------------------------------------------

void WorldManager::Release()
{
    // The stage does its own release while its object still exists. The object is then destroyed
    // at once, not at a later point, so the old stage is gone before the next-stage event can
    // start another build.
    if (_world) {
        _world->ReleaseWorld();
        engine::destroy_immediate(&_world->game_object());
    }
    _world = {};
    _dic_Platforms = PlatformTable{};
    _isBaked = false;
    _worldExpandWithGroupIds.clear();
}

namespace {

void ReturnWardenItems()
{
    // What the warden carries was made by the stage being left: its places
    // take it back now, and what none takes back goes with the stage, or it
    // would ride on the warden into every later stage.
    const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
    if (!warden) {
        return;
    }
    // Copied before RemoveAll(), since the loop below still needs to know what was carried once
    // the stack has been emptied.
    const std::vector<engine::Handle<Zuzeze::Common::StackableBase>> held = warden->StackingSystem().Items();
    warden->StackingSystem().RemoveAll();
    const engine::Handle<engine::GameObject> column = warden->StackingSystem()._parent;
    for (const auto& item : held) {
        // An item still parented to the carrying column was taken back by nobody and is destroyed.
        // One with a new parent belongs to its place now and must be left alone.
        if (item && column && item->transform().parent() == &column->transform()) {
            engine::destroy(item->game_object_handle());
        }
    }
}

}  // namespace

void WorldManager::ReleaseWorld(int stage)
{
    // Saving comes first, while the platform table, the prisoners and the warden's train are all
    // still there to be read.
    SaveAll();
    // The left stage's VIPs stay in the file for their stage, out of the
    // next stage's list.
    Zuzeze::Prisoner::PrisonerManager::ReleaseStageVips(
        Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserData::Stage() : 1);
    // Must run before Release(): the places that take items back belong to the stage and would be
    // destroyed by then.
    ReturnWardenItems();
    Release();
    Zuzeze::Pool::PoolManager::AllReturn();
    Zuzeze::Util::CoroutineUtil::StopAllCoroutine();
    // Fired last, because the handler from InitWorld() calls NewLoadStage(). Any clean-up placed
    // after this line could hit the new stage.
    _eventNextStage.invoke(stage);
}

// --- queries ----------------------------------------------------------------------------------------------

BuildingPlatform* WorldManager::GetPlatform(std::int32_t platformId) const
{
    // Unknown ids and platforms whose object is gone both answer null, so callers need just one
    // check.
    const auto it = _dic_Platforms.find(platformId);
    return it == _dic_Platforms.end() ? nullptr : it->second.get();
}

WorldManager::Transform WorldManager::GetWorldLocation(Zuzeze::Common::ELocation location) const
{
    if (!_world || !_world->_worldInfo) {
        Printer().Warning("GetWorldLocation", "no stage world");
        return {};
    }
    return _world->_worldInfo->GetTryWorldLocation(location);
}

WorldManager::Transform WorldManager::GetOnboardPlatformID(std::int32_t platformId) const
{
    const BuildingPlatform* platform = GetPlatform(platformId);
    return platform != nullptr ? platform->game_object_handle() : Transform{};
}

WorldManager::Transform WorldManager::GetBuildingTransform(std::int32_t platformId) const
{
    const BuildingPlatform* platform = GetPlatform(platformId);
    return platform != nullptr ? platform->TR_Building() : Transform{};
}

bool WorldManager::IsOpenedRoom(std::int32_t groupId) const
{
    // The stage test comes first, so on other stages every group counts as open, even -1. The
    // checks below apply to stage 1 alone.
    if (Zuzeze::Data::UserData::Stage() != 1) {
        return true;
    }
    if (groupId == -1) {
        return false;
    }
    const std::int32_t objectId = UpgradeData::GetObjectID(groupId);
    const BuildingPlatform* platform = GetPlatform(objectId);
    if (platform == nullptr) {
        Printer().Warning("IsOpenedRoom",
                          engine::compat::format("group {0}: no platform of object {1} on this stage", groupId, objectId));
        return false;
    }
    // The building must be showing and the levels must match exactly: a group for room level 2 is
    // open while the platform is at level 2, and no longer once it reaches level 3.
    const Transform building = platform->TR_Building();
    return building && building->active_in_hierarchy() &&
           UpgradeData::GetLevelOfRoomObject(groupId) == platform->GetPlatformLevel();
}

int WorldManager::FindExpensivePlatformCost() const
{
    int highest = 0;
    const int userLevel = Zuzeze::Data::UserStageData::Level();
    for (const auto& [id, handle] : _dic_Platforms) {
        const BuildingPlatform* platform = handle.get();
        // Only platforms that are shown and not yet bought count. With costs of 100 at unlock
        // level 2 and 300 at unlock level 5, a level 4 user gets 100; with no candidate the answer
        // is 0.
        if (platform == nullptr || platform->IsPurchase() || !platform->game_object().active_in_hierarchy()) {
            continue;
        }
        const auto* data = Zuzeze::StaticData::WorldData::GetBuildingData(id);
        if (data != nullptr && data->UnlockLevel <= userLevel) {
            highest = std::max(highest, data->UnlockCost);
        }
    }
    return highest;
}

int WorldManager::FindExpensiveNextPlatformCost() const
{
    int highest = 0;
    const int userLevel = Zuzeze::Data::UserStageData::Level();
    // Unlike FindExpensivePlatformCost(), this asks for every id in the table, bought or hidden
    // ones included, and leaves the level check to the lookup.
    for (const auto& [id, handle] : _dic_Platforms) {
        highest = std::max(highest, Zuzeze::StaticData::WorldData::GetNextLevelBuildingCost(id, userLevel));
    }
    return highest;
}

// A stage starts at expansion level 1, so 0 tells callers that no stage stands.
int WorldManager::GetCurrentExpandedLevel() const { return _world ? _world->WorldExpandLevel() : 0; }

engine::Handle<Zuzeze::Common::FollowZone> WorldManager::FollowZone() const
{
    return _world ? _world->FollowZone() : engine::Handle<Zuzeze::Common::FollowZone>{};
}

// Not a pure query: the stage may hide the no-seat icon while answering. Without a stage the
// answer is true.
bool WorldManager::IsMaximumCounter() const { return _world ? _world->IsMaximumConter() : true; }

void WorldManager::SeatIconActivate(bool active) const
{
    if (_world && _world->OBJ_SeatIcon()) {
        _world->OBJ_SeatIcon()->set_active(active);
    }
}

void WorldManager::SetEventRoom(std::int32_t roomPlatformId, bool isEventRoom, int holeIndex) const
{
    // Recorded before the stage test, so the journal holds the call even when no stage is there to
    // act on it.
    Kavendro::Util::CallJournal::Record("WorldManager.SetEventRoom", std::to_string(roomPlatformId) + ", " +
                                                                          (isEventRoom ? "True" : "False") + ", " +
                                                                          std::to_string(holeIndex));
    if (_world) {
        _world->SetEventRoom(roomPlatformId, isEventRoom, holeIndex);
    }
}

void WorldManager::SetEventBubbleCanvas(std::int32_t roomPlatformId, const std::function<void()>& callback) const
{
    Kavendro::Util::CallJournal::Record("WorldManager.SetEventBubbleCanvas", std::to_string(roomPlatformId));
    if (_world) {
        _world->SetBubbleCanvas(roomPlatformId, callback);
    }
}

void WorldManager::OnGuardJailer(bool on) const
{
    if (_world) {
        _world->OnGuardJailer(on);
    }
}

void WorldManager::SetActiveToiletPaperMaker() const
{
    if (!_world || !_world->_toiletPaperMaker) return;
    // The IsInited() test makes repeated calls harmless: the maker is initialised once, whether
    // the opening or this call gets there first.
    if (!_world->_toiletPaperMaker->IsInited()) _world->_toiletPaperMaker->Init();
}

void WorldManager::OnCleanerJailer(bool on) const
{
    if (_world) {
        _world->OnCleanerJailer(on);
    }
}

WorldManager::Transform WorldManager::GetGuardTargetPos(bool isStart) const
{
    return _world ? _world->GetGuardTargetPos(isStart) : Transform{};
}

// With a stage, the answer can also be the guard route's end when no shown cell turns up within
// the tries; without one it is an empty transform.
WorldManager::Transform WorldManager::GetRandomRoom() const { return _world ? _world->GetRandomRoom() : Transform{}; }

void WorldManager::SpawnVipPrisoner() const
{
    if (_world) {
        _world->SpawnVipPrisoner();
    }
}

}  // namespace Zuzeze

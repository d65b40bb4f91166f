#include "game/world/WorldManager.h"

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
#include "data/sheets/MapData.h"
#include "data/sheets/WorldData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/PrisonEventManager.h"
#include "game/characters/PrisonerManager.h"
#include "game/world/GameInitializer.h"
#include "game/world/GenerateManager.h"
#include "game/world/World.h"
#include "game/world/sequence/WorldSequencer.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("WorldManager", "#3fa0e0");
    return printer;
}

bool RemoteBool(std::string_view key, bool fallback)
{
    return Kavendro::Util::CollectionExtensions::BoolValue(Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(key),
                                                           fallback);
}

}  // namespace

WorldManager& WorldManager::Instance()
{
    static engine::PerRuntime<WorldManager> current;
    return current.get();
}

World* WorldManager::CurrentWorld() const { return _world.get(); }

std::string WorldManager::StagePath() const
{
    const Kavendro::Statics::MapData* row =
        Kavendro::Statics::DataBase::Get<Kavendro::Statics::MapData>(Zuzeze::StaticData::WorldData::Stage());
    if (row == nullptr) {
        return {};
    }
    std::string path = row->stage_path;
    if (Zuzeze::StaticData::WorldData::Stage() == 1 && _useFirstStageVariantAB) {
        path += DARK_SUFFIX;
    }
    return path;
}

void WorldManager::InitWorld(Zuzeze::Common::GameInitializer& initializer,
                             const Zuzeze::Common::OpeningFlowHelper& helper)
{
    Initialize(helper);
    const engine::Handle<Zuzeze::Common::GameInitializer> owner = initializer.self<Zuzeze::Common::GameInitializer>();
    _eventNextStage.add([owner](int stage) {
        if (owner) {
            owner->NewLoadStage(stage);
        }
    });
    if (_world) {
        _world->WorldSurface();
    }
}

void WorldManager::Initialize(const Zuzeze::Common::OpeningFlowHelper& helper)
{
    using Kavendro::Statics::RemoteConfig;
    _owner = Zuzeze::Data::SaveDataManager::GetData<Zuzeze::Data::SaveData_World>();
    _inners = Zuzeze::Data::SaveDataManager::GetData<Zuzeze::Data::SaveData_WorldInners>();
    _useFirstStageVariantAB = RemoteBool(RemoteConfig::S1_COLOR, false);

    _unlockSequencer = std::make_unique<WorldSequencer>();
    const int index = _owner != nullptr && _owner->Building() != nullptr ? _owner->Building()->GetLastSequenceIndex() : 0;
    if (!_unlockSequencer->LoadLastCompleteSequenceIdex(index)) {
        Printer().Log("Initialize", engine::compat::format("LoadLastCompleteSequenceIdex fales, Index : {0}", index));
    }

    const std::string path = StagePath();
    if (path.empty()) {
        Printer().Error("Initialize", engine::compat::format("no MapData row for stage {0}",
                                                             Zuzeze::StaticData::WorldData::Stage()));
    } else {
        _world = GenerateManager::GenerateObject<World>(path, path, {});
    }
    if (_world) {
        _world->Initialize(helper);
        _world->SpawnPrisoner();
    }
    InitPlatformHash_Origin();
    if (!_world) {
        return;
    }
    SaveAll();
    _isBaked = true;
}

void WorldManager::InitPlatformHash_Origin()
{
    if (!_world) {
        Printer().Warning("InitPlatformHash_Origin", "_world is null, Check your \"_world\"");
        return;
    }
    for (const auto& platform : _world->_arrPurchase) {
        if (platform && platform->Id() >= 0) {
            _dic_Platforms.insert_or_assign(platform->Id(), platform);
        }
    }
}

engine::Handle<engine::GameObject> WorldManager::GetWorldLocation(Zuzeze::Common::ELocation location) const
{
    if (!_world || !_world->_worldInfo) {
        Printer().Warning("GetWorldLocation", "no stage world");
        return {};
    }
    return _world->_worldInfo->GetTryWorldLocation(location);
}

void WorldManager::SaveAll()
{
    if (_owner != nullptr && _owner->Building() != nullptr && _unlockSequencer != nullptr) {
        _owner->Building()->SetLastSequenceIndex(_unlockSequencer->LastCompleteSequenceIndex());
    }
    SetWorldInnersData();
    Zuzeze::Prisoner::PrisonerManager::SaveVipPrisoner();
    Zuzeze::Data::SaveDataManager::SaveAll();
}

void WorldManager::SetWorldInnersData()
{
    auto* inners = Zuzeze::Data::SaveDataManager::GetData<Zuzeze::Data::SaveData_WorldInners>();
    if (inners == nullptr || _dic_Platforms.empty()) {
        return;
    }
    const std::map<int, int> events = Zuzeze::PrisonEvent::PrisonEventManager::GetCurrentRunEvent();
    const std::vector<const Zuzeze::Data::IPrisonerConditions*> none;
    for (const auto& [id, platform] : _dic_Platforms) {
        const auto event = events.find(id);
        inners->AddWorldInnerData(id, 0, none, event == events.end() ? 0 : event->second, 0, 0);
    }
}

void WorldManager::Release()
{
    if (_world) {
        _world->ReleaseWorld();
        engine::destroy_immediate(&_world->game_object());
    }
    _world = {};
    _dic_Platforms = PlatformTable{};
    _isBaked = false;
}

void WorldManager::ReleaseWorld(int stage)
{
    SaveAll();
    Release();
    Zuzeze::Pool::PoolManager::AllReturn();
    Zuzeze::Util::CoroutineUtil::StopAllCoroutine();
    _eventNextStage.invoke(stage);
}

}  // namespace Zuzeze

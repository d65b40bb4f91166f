#pragma once
// A stage-less test bed for the prisoner road: the shipped content, the
// object pools, the curves, a walkable floor, and helpers that take
// prisoners of each kind from the pools.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/NavSurface.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/util/Tween.h"
#include "settings/LayerNames.h"
#include "game/world/StageTest.h"

namespace flowtest {

class PrisonerFlowTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        Zuzeze::Data::UserData::LoadData();
        Zuzeze::Data::UserData::Stage(1);
        Zuzeze::Data::UserStageData::LoadDatas();
        Zuzeze::Util::Tween::Init();
        BeforePools();
        Zuzeze::Pool::PoolManager::Initialize();
        engine::Handle<engine::GameObject> floor = Make("Floor");
        engine::Handle<engine::NavSurface> surface = floor->add<engine::NavSurface>();
        surface->set_bounds({-60.0f, -1.0f, -60.0f}, {60.0f, 1.0f, 60.0f});
        surface->build();
    }

    /// Runs before the pools are made from the content.
    virtual void BeforePools() {}

    /// A prisoner of `kind` from its pool at `at`, not yet set up.
    engine::Handle<Zuzeze::Prisoner::PrisonerBase> Take(Zuzeze::Pool::EPool kind, engine::Vector3 at = {})
    {
        return Zuzeze::Pool::PoolManager::SpawnObject<Zuzeze::Prisoner::PrisonerBase>(kind, at);
    }

    /// Frames until `done`, at most `seconds` of play.
    bool RunUntil(const std::function<bool()>& done, double seconds)
    {
        return rt().run_until(done, static_cast<int>(seconds * 60.0));
    }

    [[nodiscard]] int Errors(const std::string& fragment) { return CountLines(engine::LogType::Error, fragment); }

    /// A character of `type` with a train of `capacity` and a body collider.
    engine::Handle<Zuzeze::Character::CharacterBase> Picker(Kavendro::Statics::ECharacterType type, int capacity,
                                                            engine::Vector3 at = {})
    {
        engine::Handle<engine::GameObject> obj = Make("Picker");
        obj->set_layer(type == Kavendro::Statics::ECharacterType::Player ? content::kPlayableLayer
                                                                          : content::kStaffLayer);
        obj->transform().set_position(at);
        engine::Handle<Zuzeze::Character::CharacterBase> c = obj->add<Zuzeze::Character::CharacterBase>();
        c->_characterType = type;
        obj->add<engine::BoxCollider>();
        c->FollowingSystem().Init(3.0f, capacity);
        return c;
    }

    static engine::Collider& BodyOf(const engine::Handle<Zuzeze::Character::CharacterBase>& c)
    {
        return *c->game_object().get<engine::BoxCollider>();
    }

    static bool InTrain(const engine::Handle<Zuzeze::Character::CharacterBase>& c,
                        const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& p)
    {
        const auto& list = c->FollowingSystem().GetPrisoners();
        return std::find(list.begin(), list.end(), p) != list.end();
    }
};

}  // namespace flowtest

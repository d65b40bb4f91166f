#pragma once
// A stage-less test bed for the prisoner road: the shipped content, the
// object pools, the curves, a walkable floor, and helpers that take
// prisoners of each kind from the pools.

#include <gtest/gtest.h>

#include <string>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/world/NavSurface.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/world/util/Tween.h"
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
};

}  // namespace flowtest

#pragma once
// The purchase loop's pieces on small hand-built objects: the shipped
// templates (pools, the warden, the HUD) and sheets written by the test, the
// stage records of the stage played (the pools are made then, as the game
// makes them after the records), and the game tweens.
// The warden is the shipped one, standing where the test puts it; it walks
// while its state says so.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/FacilityData.h"
#include "data/sheets/MapData.h"
#include "engine/Engine.h"
#include "engine/world/BoxCollider.h"
#include "framework/pool/PoolManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/world/StageTest.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/Tween.h"
#include "settings/LayerNames.h"

namespace purchasetest {

class PurchaseLoopTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        rt();
        step();
        Zuzeze::Util::Tween::Init();
    }

    /// The stage's map row (facility and object group 1000 for stage 1),
    /// its records loaded and its user level set.
    void PlayStage(int stage, int level = 1)
    {
        Kavendro::Statics::DataBase::Parse<Kavendro::Statics::MapData>(R"([{"id":"id"},
            {"id":1,"stage_group":1000,"object_data_group":1000,"facility_data_group":1000,"stage_path":"World/Stage_1"},
            {"id":2,"stage_group":2000,"object_data_group":2000,"facility_data_group":2000,"stage_path":"World/Stage_2"}])");
        Zuzeze::Data::UserData::LoadData();
        Zuzeze::Data::UserData::Stage(stage);
        Zuzeze::Data::UserStageData::LoadDatas();
        Zuzeze::Data::UserStageData::Level(level);
        Zuzeze::Pool::PoolManager::Initialize();
    }

    /// The facility rows of stage 1: the counter pays 5 money (15 for a
    /// VIP), the release desk 3 experience, 1000777 names a reward video.
    void FacilityRows()
    {
        Kavendro::Statics::DataBase::Parse<Kavendro::Statics::FacilityData>(R"([{"id":"id"},
            {"id":1001,"object_id":1000101,"map_id":1000,"occupancy":100,"reward_type":1,"reward_value":5,"vip_reward_value":15},
            {"id":1002,"object_id":1000102,"map_id":1000,"occupancy":100,"reward_type":2,"reward_value":3,"vip_reward_value":9},
            {"id":1003,"object_id":1000777,"map_id":1000,"occupancy":30,"reward_type":3,"reward_value":8,"vip_reward_value":24}])");
        Zuzeze::Common::ForFacility::FacilityManager::Initialize();
    }

    /// The shipped warden, made on first use, at `position`.
    engine::Handle<Zuzeze::Playable::PlayableCharacter> Warden(engine::Vector3 position)
    {
        auto warden = Zuzeze::Playable::PlayableCharacter::Instance();
        EXPECT_TRUE(warden);
        warden->transform().set_position(position);
        return warden;
    }

    static void Walking(bool moving)
    {
        using EState = Zuzeze::Character::CharacterBase::EState;
        Zuzeze::Playable::PlayableCharacter::Instance()->CurrentState(moving ? EState::MOVE : EState::IDLE);
    }

    /// A ground trigger that only the warden enters.
    static engine::Handle<engine::BoxCollider> WardenZone(engine::GameObject& obj, float width, float depth)
    {
        auto trigger = obj.add<engine::BoxCollider>();
        trigger->set_is_trigger(true);
        trigger->set_center({0.0f, 1.0f, 0.0f});
        trigger->set_size({width, 2.0f, depth});
        return trigger;
    }

    static engine::LayerMask WardenMask() { return engine::LayerMask::of_layer(content::kPlayableLayer); }

    /// Sound effects of that clip playing now.
    [[nodiscard]] static int SoundsOf(const std::string& clip, float pitch = -1.0f, float volume = -1.0f)
    {
        int n = 0;
        for (const auto& source : Zuzeze::Sound::SoundManager::Instance()->SFX()->Sources()) {
            const bool match = source->is_playing() && source->clip && source->clip->name == clip &&
                               (pitch < 0.0f || source->pitch == pitch) &&
                               (volume < 0.0f || source->volume() == volume);
            n += match ? 1 : 0;
        }
        return n;
    }
};

}  // namespace purchasetest

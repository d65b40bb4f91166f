#pragma once
// Stage 1 played from a fresh install: the warden walks with the thumb on
// the joystick, picks up bills laid on the way and pays them into purchase
// places, and the helpers wait for what the game then does on its own.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "data/save/SaveDataManager.h"
#include "engine/Engine.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/Tracker.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/currency/AcquireableMoney.h"
#include "game/world/platform/BuildingPlatform.h"
#include "support/game/GameTest.h"
#include "support/game/WalkWarden.h"

namespace scenario {

class StageOneScenario : public testsupport::GameTest {
protected:
    static constexpr int kCounter = 1000101;
    static constexpr int kFirstCell = 1000301;
    static constexpr int kBill = 20;

    StageOneScenario() { stage = 1; }

    void SetUp() override
    {
        rt();
        ASSERT_TRUE(Zuzeze::Playable::PlayableCharacter::Instance());
        run_for(8.0);
    }

    [[nodiscard]] static engine::Handle<Zuzeze::Playable::PlayableCharacter> Warden()
    {
        return Zuzeze::Playable::PlayableCharacter::Instance();
    }

    template <class T = Zuzeze::Building::BuildingPlatform>
    [[nodiscard]] static T* Platform(int id)
    {
        return dynamic_cast<T*>(Zuzeze::WorldManager::Instance().GetPlatform(id));
    }

    void WalkTo(engine::Vector3 target, double seconds = 30.0) { testsupport::WalkWardenTo(finger, target, seconds); }

    bool RunUntil(const std::function<bool()>& done, double seconds)
    {
        return engine::runtime().run_until(done, static_cast<int>(seconds * 60.0));
    }

    /// Lays `bills` bills on the way from the warden to the platform's
    /// purchase place, walks there, waits for the purchase and for the
    /// camera to come back.
    void Buy(int id, int bills)
    {
        using engine::Vector3;
        Zuzeze::Building::BuildingPlatform* platform = Platform(id);
        ASSERT_NE(platform, nullptr) << "platform " << id;
        ASSERT_TRUE(RunUntil([platform] { return platform->game_object().active_in_hierarchy(); }, 10.0))
            << "platform " << id << " opens";
        const Vector3 start = Warden()->transform().position();
        const Vector3 place = platform->TR_PurchasePlace()->transform().position();
        const Vector3 way = Vector3{place.x - start.x, 0.0f, place.z - start.z}.normalized();
        for (int k = 1; k <= bills; ++k) {
            const Vector3 at = start + way * (1.5f * static_cast<float>(k));
            ASSERT_TRUE(Zuzeze::Currency::AcquireableMoney::DropCurrency(at + Vector3{0, 1, 0}, at, kBill, {}));
        }
        run_for(1.0);
        WalkTo(place, 60.0);
        ASSERT_TRUE(RunUntil([platform] { return platform->IsPurchase(); }, 10.0)) << "platform " << id << " is bought";
        ASSERT_TRUE(RunUntil([] { return !Zuzeze::Common::Tracker::IsTacking(); }, 30.0));
    }
    /// Writes a sheet into this test's copy of the content (before the start).
    void WriteSheet(const std::string& relative, const std::string& text)
    {
        const std::string path = content_dir() + "/" + relative;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr) << path;
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }

    /// No VIP ever comes by car: the sheet's level gate is out of reach.
    void NoVipByCar()
    {
        WriteSheet("text/statics/VipSpawnData_1.json",
                   "[\n  {\"id\": \"id\", \"map_id\": \"map_id\", \"min_user_level\": \"min_user_level\", \"weight\": "
                   "\"weight\"},\n  {\"id\": \"1\", \"map_id\": \"0\", \"min_user_level\": \"99\", \"weight\": \"10\"}\n]\n");
    }

    /// The save of a player who has built these and nothing else, then a
    /// fresh start on it.
    void PlantBuilt(const std::vector<int>& ids)
    {
        for (const int id : ids) {
            Zuzeze::Building::BuildingPlatform* platform = Platform(id);
            ASSERT_NE(platform, nullptr) << id;
            auto* record = platform->BuildingData();
            ASSERT_NE(record, nullptr) << id;
            record->PurchaseStatus().PurchaseSuccecs();
            record->PurchaseStatus().FirstShowSuccecs();
            record->PurchaseStatus().Status(Zuzeze::Data::PurchaseStatus::STATUS::OpenedPlatform);
            record->SetLevel(1);
            record->SetIndexOfLevel(1);
        }
        ASSERT_TRUE(Zuzeze::Data::SaveDataManager::SaveAll());
        graceful_restart();
        ASSERT_TRUE(game_started());
    }
};

}  // namespace scenario

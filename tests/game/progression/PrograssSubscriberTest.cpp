// The level lock of a purchase place on the shipped stage 1 at user level 3,
// on the first cell's platform put up for sale behind a lock: the sign 6 and
// 5 levels away, the opening with the camera when the level is reached, and
// a level reached while the lock's object is inactive, which opens the place
// when the object first becomes active: with a camera move at an equal
// level, at once at a higher one. While inactive it weighs 9999 on the
// compass.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "game/progression/PrograssSubscriber.h"
#include "game/ui/Navigator.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/Tracker.h"
#include "game/world/platform/BuildingPlatform.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::Building::BuildingPlatform;
using Zuzeze::Progress::PrograssSubscriber;
using Zuzeze::UI::Navigation::ENaviType;
using Zuzeze::UI::Navigation::EWeightType;
using Zuzeze::UI::Navigation::Navigator;
using STATUS = BuildingPlatform::STATUS;

constexpr int kFirstCell = 1000301;

class PrograssSubscriberTest : public testsupport::GameTest {
protected:
    PrograssSubscriberTest() { user_level = 3; }

    void SetUp() override
    {
        rt();
        run_for(0.5);
        cell = Zuzeze::WorldManager::Instance().GetPlatform(kFirstCell);
        ASSERT_NE(cell, nullptr);
        ASSERT_FALSE(cell->game_object().active_self()) << "closed on a fresh stage";
        lock = cell->Subscriber();
        ASSERT_NE(lock, nullptr);
    }

    /// The cell put up for sale behind a lock at `target`.
    void PutUpForSale(int target, bool tracking)
    {
        cell->SetSubscriberLevel(target, tracking);
        cell->SetNewPurchaseStatus(STATUS::OpenedPurchase);
        cell->ApplyStatus();
    }

    bool PlaceShown() const { return cell->TR_PurchasePlace() && cell->TR_PurchasePlace()->active_self(); }
    bool InCompass() const
    {
        const auto targets = Navigator::Targets(ENaviType::LockPurchasePlace);
        return std::find(targets.begin(), targets.end(), lock) != targets.end();
    }
    bool RunUntil(const std::function<bool()>& done, double seconds)
    {
        return rt().run_until(done, static_cast<int>(seconds * 60.0));
    }

    /// Follows a tracked opening: the camera goes, the place scales up
    /// from nothing once it is there, and the lock lets go.
    void ExpectTrackedOpening()
    {
        EXPECT_TRUE(Zuzeze::Common::Tracker::IsTacking()) << "the camera moves to the lock";
        EXPECT_FALSE(PlaceShown()) << "not before the camera is there";
        ASSERT_TRUE(RunUntil([this] { return PlaceShown(); }, 5.0));
        EXPECT_LT(cell->TR_PurchasePlace()->transform().local_scale().x, 1.0f) << "scaling up";
        run_for(0.3);
        EXPECT_FLOAT_EQ(cell->TR_PurchasePlace()->transform().local_scale().x, 1.0f) << "in 0.25 s";
        EXPECT_FALSE(lock->IsSignShown());
        EXPECT_FALSE(lock->IsRegistered()) << "released";
        EXPECT_FALSE(InCompass());
    }

    BuildingPlatform* cell = nullptr;
    PrograssSubscriber* lock = nullptr;
};

TEST_F(PrograssSubscriberTest, TheSignShowsFromFiveLevelsAwayAtThePlace)
{
    ASSERT_EQ(Zuzeze::Data::UserStageData::Level(), 3);
    PutUpForSale(9, false);
    EXPECT_FALSE(lock->IsSignShown()) << "6 levels away";
    EXPECT_TRUE(lock->IsRegistered());
    EXPECT_TRUE(InCompass()) << "a locked place on the compass";
    EXPECT_FALSE(PlaceShown());

    PutUpForSale(8, false);
    ASSERT_TRUE(lock->IsSignShown()) << "5 levels away";
    const auto sign = lock->_lockSign->transform().position();
    const auto place = cell->TR_PurchasePlace()->transform().position();
    EXPECT_FLOAT_EQ(sign.x, place.x);
    EXPECT_FLOAT_EQ(sign.z, place.z);
    EXPECT_EQ(lock->_levelText->text, "Lv 8");
    EXPECT_FLOAT_EQ(lock->GetNaviWeight(EWeightType::Level), 8.0f);
    EXPECT_FLOAT_EQ(lock->GetNaviWeight(EWeightType::NearPlayer), 0.0f);
}

TEST_F(PrograssSubscriberTest, ReachingTheLevelOpensThePlaceAfterACameraMove)
{
    PutUpForSale(4, true);
    ASSERT_TRUE(lock->IsSignShown());
    run_for(3.0);
    lock->Refresh(4);
    ExpectTrackedOpening();
}

struct InactiveCase {
    const char* name;
    int target;
    bool camera;
};

class InactiveOpening : public PrograssSubscriberTest, public ::testing::WithParamInterface<InactiveCase> {};

TEST_P(InactiveOpening, ALevelReachedWhileInactiveOpensWhenTheObjectFirstBecomesActive)
{
    const InactiveCase& c = GetParam();
    lock->game_object().set_active(false);
    run_for(3.0);
    PutUpForSale(c.target, true);
    EXPECT_EQ(lock->SaveLevel(), 3) << "the level it was reached at";
    EXPECT_FALSE(PlaceShown());
    EXPECT_FLOAT_EQ(lock->GetNaviWeight(EWeightType::Level), PrograssSubscriber::INACTIVE_WEIGHT);
    EXPECT_FLOAT_EQ(lock->GetNaviWeight(EWeightType::Cost), PrograssSubscriber::INACTIVE_WEIGHT);
    EXPECT_TRUE(cell->BuildingData()->PurchaseStatus().FirstShow()) << "the first show is marked at once";

    lock->game_object().set_active(true);
    run_frames(1);
    if (c.camera) {
        ExpectTrackedOpening();
    } else {
        EXPECT_TRUE(PlaceShown()) << "at once";
        EXPECT_FALSE(Zuzeze::Common::Tracker::IsTacking());
        EXPECT_FALSE(lock->IsRegistered());
    }
    EXPECT_EQ(lock->SaveLevel(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, InactiveOpening,
                         ::testing::Values(InactiveCase{"AtTheTargetLevel", 3, true},
                                           InactiveCase{"AboveTheTargetLevel", 2, false}),
                         [](const ::testing::TestParamInfo<InactiveCase>& info) { return std::string(info.param.name); });

}  // namespace

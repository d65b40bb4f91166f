// Money and experience piles: the objects laid on the anchors in turn up to
// 50, the total credited at once when the warden steps on and the objects
// flown off one per 0.01 s, the 0.25 s looks while the warden stays, leaving
// mid-pass, the experience kind, and a pile whose building pays in neither.

#include "game/world/currency/CurrencyPlace.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/save/BuildingDataBase.h"
#include "data/save/UserStageData.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/EPrisonerType.h"
#include "game/world/PurchaseLoopTest.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Currency::CurrencyPlace;
using Zuzeze::Data::UserStageData;
using Zuzeze::Data::Building::BuildingDataBase;
using Zuzeze::Data::Building::EBuildingType;
using Zuzeze::Pool::EPool;
using Zuzeze::Pool::PoolManager;

// The two places lie 20 units apart, far more than the size of the warden's zone on the pile, so
// the warden is clearly either on the pile or off it.
constexpr Vector3 kPileAt{10.0f, 0.0f, 0.0f};
constexpr Vector3 kAway{-10.0f, 0.0f, 0.0f};

// 0.01 s frames: a pass flies one object a frame.
class CurrencyPlaceTest : public purchasetest::PurchaseLoopTest {
protected:
    CurrencyPlaceTest() { config.frame_dt = 0.01; }

    // The warden is sent away last, so a pile made later in a test has nobody on it until StepOn()
    // is called.
    void SetUp() override
    {
        PurchaseLoopTest::SetUp();
        PlayStage(1);
        FacilityRows();
        Warden(kAway);
    }

    /// A pile of four anchors bound to a record of `buildingId` holding `saved`.
    Handle<CurrencyPlace> Pile(int buildingId, int saved)
    {
        // The fixture owns the record and the pile gets only a raw pointer to it. A second Pile()
        // call in the same test would destroy the record the first pile still writes to, so each
        // test makes one pile.
        record = std::make_unique<BuildingDataBase>(buildingId, EBuildingType::Default);
        // Saved before SetData binds the record, so that the pile finds the total there when it
        // starts: 120 saved gives a pile that already shows its objects.
        record->SaveMoney(saved);
        auto obj = Make("Pile");
        obj->transform().set_position(kPileAt);
        auto pile = obj->add<CurrencyPlace>();
        pile->_layerMask = WardenMask();
        WardenZone(*obj, 2.0f, 2.0f);
        for (int k = 0; k < 4; ++k) {
            auto anchor = obj->create_child("Line_" + std::to_string(k + 1));
            anchor->transform().set_local_position({static_cast<float>(k) * 0.5f, 0.0f, 0.0f});
            // The order in this list is the order in which objects are laid. The anchors stand at
            // x 0, 0.5, 1.0 and 1.5 from the pile, so a test can tell from x alone which anchor an
            // object is on.
            pile->_defaultPos.push_back(anchor);
        }
        pile->_vfx = obj->create_child("Sparkle")->add<engine::ParticleEmitter>();
        // Comes after the mask, the zone, the anchors and the sparkle are in place, because the
        // step that follows starts the pile with whatever it has been given.
        pile->SetData(record.get());
        step();  // the pile starts
        return pile;
    }

    // Moves the warden only; the pile notices at the next step, so a test has to step before it
    // looks for an effect.
    static void StepOn() { Zuzeze::Playable::PlayableCharacter::Instance()->transform().set_position(kPileAt); }
    static void StepOff() { Zuzeze::Playable::PlayableCharacter::Instance()->transform().set_position(kAway); }

    // Tests read this to see what the pile writes back, without going through the pile.
    std::unique_ptr<BuildingDataBase> record;
};

TEST_F(CurrencyPlaceTest, ASavedTotalOf120Shows50AndIsCreditedAtOnceAsTheObjectsFlyOneBy001s)
{
    const auto pile = Pile(1000101, 120);
    // Of the 120 saved, 50 are shown as objects and the other 70 exist only in the total.
    ASSERT_EQ(pile->CurCurrencyCount(), 50) << "at most 50 shown";
    EXPECT_EQ(pile->TotalCurrency(), 120);
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::Money), 50u);

    StepOn();
    step();  // the contact
    EXPECT_EQ(UserStageData::Money(), 120) << "the whole total, as the pass starts";
    EXPECT_EQ(record->Money(), 0) << "the record follows";
    EXPECT_EQ(SoundsOf("SFX_GetMoney"), 1) << "one sound per pass";
    // The step that makes the contact also flies the first object, so 49 are left and not 50.
    // After 10 more frames it is 39, and 39 frames later none.
    const int first = pile->CurCurrencyCount();
    EXPECT_EQ(first, 49);
    run_frames(10);
    EXPECT_EQ(pile->CurCurrencyCount(), first - 10) << "one object per 0.01 s";
    run_frames(first - 10);
    EXPECT_EQ(pile->CurCurrencyCount(), 0);
    // An object leaves the pile's count when it takes off but reaches the pool only when it lands,
    // so the last ones need this extra time.
    run_for(1.0);
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::Money), 0u) << "every object flew home to its pool";
    EXPECT_EQ(UserStageData::Money(), 120) << "nothing more while nothing new arrives";
}

TEST_F(CurrencyPlaceTest, AnEmptyPileCreditsNothingAndARewardWhileTheWardenStaysComesWithinAQuarterSecond)
{
    const auto pile = Pile(1000101, 0);
    StepOn();
    run_for(0.6);
    EXPECT_EQ(UserStageData::Money(), 0);
    // Either coroutine may be the live one at this moment, depending on where the pile is between
    // two looks, so the test accepts both.
    EXPECT_TRUE(pile->CoTrigger().running() || pile->CoStay().running()) << "it keeps looking";

    pile->AddCurrenecy(static_cast<int>(Zuzeze::Prisoner::EPrisonerType::Vip), 0);
    EXPECT_EQ(pile->CurCurrencyCount(), 15);
    EXPECT_EQ(record->Money(), 15) << "the total is mirrored into the record at once";
    // Steps until the money arrives and counts the time. The limit of one second ends the loop if
    // nothing is ever credited.
    double waited = 0.0;
    while (UserStageData::Money() == 0 && waited < 1.0) {
        step();
        waited += 0.01;
    }
    EXPECT_EQ(UserStageData::Money(), 15);
    // One look interval of 0.25 s, plus one frame of 0.01 s, plus 0.001 s for the rounding of the
    // summed steps.
    EXPECT_LE(waited, 0.25 + 0.011);
}

TEST_F(CurrencyPlaceTest, LeavingMidPassKeepsWhatWasCreditedAndLetsThePassFinish)
{
    const auto pile = Pile(1000101, 30);
    StepOn();
    // Six frames and the step after StepOff fly about 7 of the 30 objects, so the warden leaves
    // with most of them still on the pile although all 30 are already credited.
    run_frames(6);
    StepOff();
    step();
    EXPECT_EQ(UserStageData::Money(), 30);
    EXPECT_EQ(record->Money(), 0);
    EXPECT_GT(pile->CurCurrencyCount(), 0) << "still flying";
    run_for(0.5);
    EXPECT_EQ(pile->CurCurrencyCount(), 0) << "the running pass flew every object";
    EXPECT_FALSE(pile->CoTrigger().running());
    EXPECT_FALSE(pile->CoStay().running()) << "no new look once the warden has gone";

    pile->AddCurrenecy(0, 0);
    // One second is four look intervals, long enough for a look that was wrongly still running to
    // credit the new 5.
    run_for(1.0);
    EXPECT_EQ(UserStageData::Money(), 30) << "nobody on it, nothing credited";
    EXPECT_EQ(record->Money(), 5);
}

TEST_F(CurrencyPlaceTest, ObjectsGoOnTheAnchorsInTurnEachClimbingAndTheSparkleStartsFromFour)
{
    const auto pile = Pile(1000101, 0);
    // Read before the first add, because laying an object raises the anchor itself and the
    // starting height would be lost.
    const float base = pile->_defaultPos[0]->transform().position().y;
    pile->AddCurrenecy(0, 0);
    ASSERT_EQ(pile->CurCurrencyCount(), 5);
    const auto& objects = pile->CurrencyObjects();
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(objects[static_cast<std::size_t>(k)]->transform().position().x,
                  kPileAt.x + static_cast<float>(k) * 0.5f)
            << "object " << k << " on anchor " << k;
    }
    // Each object laid lifts its anchor by 0.12. Five objects on four anchors put two on the
    // first, which ends at 0.24, and one on the second, which ends at 0.12. The fifth object lies
    // at 0.12, where the first one left the anchor.
    EXPECT_NEAR(objects[4]->transform().position().y, base + 0.12f, 1e-5f) << "the fifth on the first, one step up";
    EXPECT_NEAR(pile->_defaultPos[0]->transform().position().y, base + 0.24f, 1e-5f);
    EXPECT_NEAR(pile->_defaultPos[1]->transform().position().y, base + 0.12f, 1e-5f);
    EXPECT_EQ(objects[0]->transform().local_scale().x, 0.0f) << "grown from nothing";
    run_for(0.3);
    EXPECT_EQ(objects[0]->transform().local_scale().x, 1.0f);
    EXPECT_FALSE(pile->_vfx->is_playing()) << "the check comes before the add";

    // This add finds 5 objects already lying there, so the sparkle starts. The one before it found
    // none.
    pile->AddCurrenecy(0, 0);
    EXPECT_TRUE(pile->_vfx->is_playing());
    // Ten adds of 5 on top of the 10 already there bring the total to 60, while the objects stop
    // at 50.
    for (int i = 0; i < 10; ++i) {
        pile->AddCurrenecy(0, 0);
    }
    EXPECT_EQ(pile->CurCurrencyCount(), 50);
    EXPECT_EQ(pile->TotalCurrency(), 60) << "beyond 50 the total grows unseen";
    EXPECT_EQ(record->Money(), 60);
}

TEST_F(CurrencyPlaceTest, AnExperiencePileCreditsExperienceAndItsObjectsGoHomeAtOnce)
{
    const auto pile = Pile(1000102, 0);
    // The same prisoner type that lays 5 money objects lays 3 here: the amount depends on the
    // building as well as on the type.
    pile->AddCurrenecy(0, 0);
    ASSERT_EQ(pile->CurCurrencyCount(), 3);
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::EXP), 3u);
    const int exp = UserStageData::EXP();
    StepOn();
    step();
    EXPECT_EQ(UserStageData::EXP(), exp + 3);
    EXPECT_EQ(UserStageData::Money(), 0);
    EXPECT_EQ(SoundsOf("SFX_GetEXP"), 1);
    // Three frames are enough for three objects at one a frame. The money pile needs further time
    // for its flights before its pool count reaches zero.
    run_frames(3);
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::EXP), 0u) << "no flight";
}

TEST_F(CurrencyPlaceTest, APileWhoseBuildingPaysInNeitherSaysSoOnceAndTakesNothing)
{
    const auto pile = Pile(1000777, 0);
    EXPECT_EQ(pile->HostCurrency(), nullptr);
    EXPECT_EQ(CountLines(engine::LogType::Error, "no currency for building 1000777"), 1);
    pile->AddCurrenecy(0, 0);
    pile->AddCurrenecy(1, 0);
    EXPECT_EQ(pile->CurCurrencyCount(), 0);
    EXPECT_EQ(pile->TotalCurrency(), 0);
    StepOn();
    run_for(0.5);
    EXPECT_FALSE(pile->CoTrigger().running()) << "the visit is ignored";
    // Counts every error that names CurrencyPlace, so neither the two adds nor the visit may log
    // another line after the one from the start.
    EXPECT_EQ(CountLines(engine::LogType::Error, "CurrencyPlace"), 1) << "one line, nothing dereferenced";
    EXPECT_EQ(rt().log().count(engine::LogType::Exception), 0u);
}

}  // namespace

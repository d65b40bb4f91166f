// The coin purchase place: the step (a twenty-fifth of a price over 25),
// single coins below one step, nothing at no money or while the warden
// walks, the refund and the single purchase at the price, the amount paid
// kept when the warden leaves, the money-video offer after the money runs
// out, and the free place of price 0.

#include "game/world/purchase/CoinPurchasePlace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/UserStageData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/world/PurchaseLoopTest.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Kavendro::Util::CallJournal;
using Zuzeze::Data::UserStageData;
using Zuzeze::Purchase::CoinPurchasePlace;

// The two spots are 20 units apart, so a warden standing at one is well clear of a zone around the
// other.
constexpr Vector3 kPlaceAt{10.0f, 0.0f, 0.0f};
constexpr Vector3 kAway{-10.0f, 0.0f, 0.0f};

// Each test sets the money, makes a place, moves the warden on or off it and lets time run. The
// payments arrive as running totals through the Initialize callback, and purchases are counted
// through the event.
class CoinPurchasePlaceTest : public purchasetest::PurchaseLoopTest {
protected:
    // One payment tick is 0.025 s: frames of 0.005 s see every tick alone.
    CoinPurchasePlaceTest() { config.frame_dt = 0.005; }

    void SetUp() override
    {
        // The base set-up comes first; the warden then starts away from the place and standing
        // still, so that paying begins only when a test calls StepOn.
        PurchaseLoopTest::SetUp();
        PlayStage(1);
        Warden(kAway);
        Walking(false);
    }

    /// A place of `price` with `paid` already in, its payments and
    /// purchases recorded.
    Handle<CoinPurchasePlace> Place(int price, int paid = 0)
    {
        auto obj = Make("Place");
        obj->transform().set_position(kPlaceAt);
        auto place = obj->add<CoinPurchasePlace>();
        place->_layerMask = WardenMask();
        WardenZone(*obj, 2.0f, 2.0f);
        place->_countText = obj->create_child("Count")->add<engine::Text>();
        place->_fillImg = obj->create_child("Gauge")->add<engine::Image>();
        // Price and amount paid are set before Initialize, and the callbacks are attached before
        // the first step. A free place completes in that step, so a listener added later would
        // miss its purchase.
        place->BuildingCost(price, paid);
        place->Initialize([this](int amount) { payments.push_back(amount); });
        place->PurchaseEvent().add([this] { ++purchases; });
        // Discards reports made during the set-up, which would otherwise be read as payment ticks.
        payments.clear();
        step();  // the place starts
        return place;
    }

    // Moves the position only; whether the warden counts as walking is set separately through
    // Walking.
    static void StepOn() { Zuzeze::Playable::PlayableCharacter::Instance()->transform().set_position(kPlaceAt); }
    static void StepOff() { Zuzeze::Playable::PlayableCharacter::Instance()->transform().set_position(kAway); }

    /// The amounts paid tick by tick, from the recorded running totals.
    [[nodiscard]] std::vector<int> Ticks() const
    {
        // Each tick is the difference between neighbouring totals. With startPaid 300, the totals
        // 340 and 380 give 40 and 40.
        std::vector<int> ticks;
        int before = startPaid;
        for (int amount : payments) {
            ticks.push_back(amount - before);
            before = amount;
        }
        return ticks;
    }

    std::vector<int> payments;
    int purchases = 0;
    // Must equal the `paid` handed to Place, or the first tick comes out too large by that amount.
    int startPaid = 0;
};

struct PaymentCase {
    const char* name;
    int price;
    int money;
    /// Runs of equal ticks, in order: {count, amount}.
    std::vector<std::pair<int, int>> ticks;
    // The sum of the ticks, which may pass the price: at 51, 26 ticks of 2 make 52. The coin over
    // is refunded to the money, so 100 - 52 + 1 = 49 are left.
    int paid;
    int moneyLeft;
    bool bought;
    std::string text;
};

class PaymentTable : public CoinPurchasePlaceTest, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(PaymentTable, TheWardenStandingStillPaysStepByStep)
{
    const PaymentCase& c = GetParam();
    UserStageData::Money(c.money);
    const auto place = Place(c.price);
    StepOn();
    // The longest case has 32 ticks, 0.8 s at 0.025 s each, so 3 s also shows that nothing is paid
    // after the end.
    run_for(3.0);
    std::vector<int> expected;
    for (const auto& [count, amount] : c.ticks) {
        expected.insert(expected.end(), static_cast<std::size_t>(count), amount);
    }
    EXPECT_EQ(Ticks(), expected);
    EXPECT_EQ(place->CurrentResource(), c.paid);
    EXPECT_EQ(UserStageData::Money(), c.moneyLeft);
    EXPECT_EQ(purchases, c.bought ? 1 : 0) << "once at the price";
    EXPECT_EQ(place->CountText()->text, c.text);
    EXPECT_EQ(place->CoGauge().running(), !c.bought) << "short of the price it keeps waiting for money";
}

// The step is price / 25 in whole numbers: 1000 gives 40, 60 and 51 give 2, 26 gives 1. With 500
// coins, 12 steps of 40 take 480, and the remaining 20 are less than a step, so they go one by
// one.
INSTANTIATE_TEST_SUITE_P(
    Prices, PaymentTable,
    ::testing::Values(PaymentCase{"Price1000With500Money", 1000, 500, {{12, 40}, {20, 1}}, 500, 0, false, "500"},
                      PaymentCase{"Price60", 60, 100, {{30, 2}}, 60, 40, true, "0"},
                      PaymentCase{"Price51RefundsOne", 51, 100, {{26, 2}}, 52, 49, true, "0"},
                      PaymentCase{"Price26StepsOne", 26, 100, {{26, 1}}, 26, 74, true, "0"},
                      PaymentCase{"Price20UsesTheLastStep", 20, 100, {{20, 1}}, 20, 80, true, "0"},
                      PaymentCase{"NoMoneyPaysNothing", 100, 0, {}, 0, 0, false, "100"}),
    [](const ::testing::TestParamInfo<PaymentCase>& info) { return std::string(info.param.name); });

TEST_F(CoinPurchasePlaceTest, WalkingOnThePlacePaysNothingAndStandingAgainResumes)
{
    UserStageData::Money(1000);
    const auto place = Place(1000);
    Walking(true);
    StepOn();
    run_for(0.5);
    EXPECT_EQ(place->CurrentResource(), 0);
    EXPECT_TRUE(place->CoGauge().running()) << "it waits for the warden to stand";
    Walking(false);
    run_for(0.1);
    EXPECT_GT(place->CurrentResource(), 0);
    // The money is ample, so no single coins are mixed in and the total stays a multiple of 40.
    EXPECT_EQ(place->CurrentResource() % 40, 0);
}

TEST_F(CoinPurchasePlaceTest, LeavingKeepsWhatWasPaidAndReenteringContinuesWithTheSameStep)
{
    UserStageData::Money(2000);
    // The step comes from the full price, 1000 / 25 = 40, not from the 700 still owed, which would
    // give 28.
    const auto place = Place(1000, 300);
    startPaid = 300;
    EXPECT_EQ(place->CountText()->text, "700");
    StepOn();
    run_for(0.2);
    StepOff();
    // Gives the place time to notice that the warden has left before the amount is sampled.
    run_for(0.1);
    const int paid = place->CurrentResource();
    EXPECT_GT(paid, 300);
    EXPECT_FALSE(place->CoGauge().running());
    run_for(0.5);
    EXPECT_EQ(place->CurrentResource(), paid) << "nothing paid away from the place";
    StepOn();
    run_for(3.0);
    for (int tick : Ticks()) {
        EXPECT_EQ(tick, 40);
    }
    // 18 steps of 40 add 720 to the 300. The place keeps the 1020, while the money goes from 2000
    // to 1280 and gets 20 back.
    EXPECT_EQ(place->CurrentResource(), 1020) << "steps of 40 from 300 overshoot by 20";
    EXPECT_EQ(UserStageData::Money(), 1300) << "the 20 over came back";
    EXPECT_EQ(purchases, 1);
}

TEST_F(CoinPurchasePlaceTest, WhenTheMoneyRunsOutTheVideoOfferOpensFourTenthsOfASecondAfterTheWardenWalks)
{
    Zuzeze::RV::RVPlatformManager::Start();
    // Marks the money offer as showing before the place is made, which is the state in which this
    // test expects the popup.
    Zuzeze::RV::RVPlatformManager::ScriptShowingPlatform(Zuzeze::RV::EPlatformType::Money, true);
    UserStageData::Money(500);
    const auto place = Place(1000);
    StepOn();
    run_for(2.0);
    ASSERT_EQ(UserStageData::Money(), 0);
    EXPECT_TRUE(place->CoPopup().running());
    run_for(1.0);
    EXPECT_EQ(CallJournal::Count("RVPlatformManager.ShowPopup"), 0) << "not while the warden stands";
    Walking(true);
    // The delay counts from the start of walking, not from the last coin: 0.39 s is just short of
    // 0.4 s and the next 0.02 s passes it.
    run_for(0.39);
    EXPECT_EQ(CallJournal::Count("RVPlatformManager.ShowPopup"), 0);
    run_for(0.02);
    EXPECT_EQ(CallJournal::Count("RVPlatformManager.ShowPopup"), 1) << "0.4 s after the first step";
    EXPECT_FALSE(place->CoPopup().running());
}

TEST_F(CoinPurchasePlaceTest, AFreePlaceOfPriceZeroCompletesAtStartWithoutTheWarden)
{
    // StepOn is never called, so the purchase can only come from the step inside Place.
    const auto place = Place(0);
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(place->IsFree());
    EXPECT_FALSE(place->CoGauge().running());
}

}  // namespace

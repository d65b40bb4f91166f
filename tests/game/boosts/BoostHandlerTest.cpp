// The paid boost handlers the shipped game registers: the money boxes
// taking turns after each reward, the rides' order with the stored index,
// the move that turns the offer to the next ride, the rewards of the single
// kinds, and a handler left inert by a broken template.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/BrightHandler.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/FreeOfferHandlers.h"
#include "game/boosts/MoneyHandler.h"
#include "game/boosts/PlayerCapacityHandler.h"
#include "game/boosts/PrisonCleanerHandler.h"
#include "game/boosts/PrisonEvnetGuardHandler.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/boosts/VipPrisonerHandler.h"
#include "game/boosts/RVPlatformView.h"
#include "game/boosts/VehicleHandler.h"
#include "game/boosts/WorkerSpeedHandler.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Util::CallJournal;
using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::EBuffType;
using Zuzeze::Data::UserStageData;
using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::MoneyHandler;
using Zuzeze::RV::RVPlatformManager;
using Zuzeze::RV::VehicleHandler;

// Yields null both when no handler is registered for the kind and when the registered one has
// another class. The registry keeps ownership of the result.
template <class H>
H* Handler(EPlatformType type)
{
    return dynamic_cast<H*>(RVPlatformManager::GetHandler(type));
}

class BoostHandlerTest : public testsupport::GameTest {
protected:
    // Level and remote default are set in the constructor so that they are in place when SetUp
    // starts the game.
    BoostHandlerTest()
    {
        user_level = 6;
        set_remote_default("RV_P_M_DR_MS", "2000");
    }

    void SetUp() override
    {
        rt();
        // Clearing after the start-up leaves the journal to the test itself, so counts and last
        // arguments can't come from calls made while booting.
        CallJournal::Clear();
    }

    // Builds a handler apart from the registered one. The ride on offer is chosen from the stored
    // index at construction, so a test stores an index first and then calls this.
    static VehicleHandler MakeVehicles() { return VehicleHandler(RVPlatformManager::PopupView()); }
};

TEST_F(BoostHandlerTest, EveryKindHasItsOwnHandler)
{
    // The cast makes this a check of class as well as presence: two kinds registered with each
    // other's handlers would both come back as null.
    EXPECT_NE(Handler<MoneyHandler>(EPlatformType::Money), nullptr);
    EXPECT_NE(Handler<VehicleHandler>(EPlatformType::Vehicle), nullptr);
    EXPECT_NE(Handler<Zuzeze::RV::WorkerSpeedHandler>(EPlatformType::WorkerSpeed), nullptr);
    EXPECT_NE(Handler<Zuzeze::RV::PlayerCapacityHandler>(EPlatformType::PlayerCapacity), nullptr);
    EXPECT_NE(Handler<Zuzeze::RV::PrisonEvnetGuardHandler>(EPlatformType::PrisonEventGuard), nullptr);
    EXPECT_NE(Handler<Zuzeze::RV::PrisonCleanerHandler>(EPlatformType::PrisonCleaner), nullptr);
    EXPECT_NE(Handler<Zuzeze::RV::BrightHandler>(EPlatformType::Bright), nullptr);
    EXPECT_NE(Handler<Zuzeze::RV::FreeVehicleHandler>(EPlatformType::FreeVehicle), nullptr);
    EXPECT_NE(Handler<Zuzeze::RV::FreeCapacityHandler>(EPlatformType::FreeCapacity), nullptr);
    EXPECT_NE(Handler<Zuzeze::RV::FreeWorkerSpeedHandler>(EPlatformType::FreeWorkerSpeed), nullptr);
    EXPECT_NE(Handler<Zuzeze::RV::FreePrisonEvnetGuardHandler>(EPlatformType::FreePrisonerEventGuard), nullptr);
    EXPECT_NE(Handler<Zuzeze::RV::FreeCleanerHandler>(EPlatformType::FreePrisonCleaner), nullptr);
    EXPECT_NE(Handler<Zuzeze::RV::VipPrisonerHandler>(EPlatformType::VipPrisoner), nullptr);
    EXPECT_FALSE(Handler<Zuzeze::RV::VipPrisonerHandler>(EPlatformType::VipPrisoner)->IsBuilt())
        << "no VIP comes on the first stage while its room is shut: nothing of it is made";
    EXPECT_FALSE(Handler<MoneyHandler>(EPlatformType::Money)->IsInert());
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u) << "every template is there";
}

TEST_F(BoostHandlerTest, TheMoneyBoxesTakeTurnsAfterEachReward)
{
    MoneyHandler* money = Handler<MoneyHandler>(EPlatformType::Money);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->MoneyboxId(), 0);
    EXPECT_TRUE(money->Placement(0)->Placement().IsCooling()) << "only the ordinary box runs at first";
    EXPECT_FALSE(money->Placement(1)->Placement().IsCooling());

    // The first pass pays box 0 and expects box 1, the second pays box 1 and expects box 0 again.
    // It takes both passes to show that the turn wraps around.
    for (const int expectedNext : {1, 0}) {
        SCOPED_TRACE(expectedNext);
        // Box, amount and balance are all noted before the reward, because the reward moves the
        // handler on to the other box and changes the money.
        const int paid = money->MoneyboxId();
        const int amount = money->GetRewardMoney();
        EXPECT_EQ(amount, Zuzeze::RVPlatform::Helper::GetRewardMoneyAmount());
        const int before = UserStageData::Money();
        money->OnReceiveReward();
        EXPECT_EQ(UserStageData::Money(), before + amount);
        // The journal holds the arguments as one text, with the new balance ahead of the old. With
        // 500 in hand and a reward of 200 it reads "1, 200, RV_MoneyPack, 700, 500".
        EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendRewardComplete"),
                  "1, " + std::to_string(amount) + ", RV_MoneyPack, " + std::to_string(before + amount) + ", " +
                      std::to_string(before));
        EXPECT_EQ(money->MoneyboxId(), expectedNext);
        EXPECT_EQ(money->CurRv(), money->Placement(expectedNext));
        EXPECT_FALSE(money->Placement(paid)->Placement().IsCooling()) << "the paid box stops";
        EXPECT_FALSE(money->Placement(paid)->Placement().IsUpdating());
        EXPECT_FLOAT_EQ(money->Placement(paid)->GetCoolTime(), 0.0f) << "and waits a full cool-down next time";
        EXPECT_TRUE(money->CurRv()->Placement().IsCooling()) << "the other starts";
        // The handler's own answer has to be that of the box now in turn, not of the one just
        // paid.
        EXPECT_EQ(money->IsCoolTime(), money->CurRv()->IsCool());
    }
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendRewardComplete"), 2);
}

TEST_F(BoostHandlerTest, AMoneyPadThatTimesOutKeepsItsBox)
{
    MoneyHandler* money = Handler<MoneyHandler>(EPlatformType::Money);
    ASSERT_NE(money, nullptr);
    // Forcing the placement puts a pad out without waiting for the cool-down, so the rest of the
    // test can deal with the time-out alone.
    money->ActiveForcePlacement();
    ASSERT_TRUE(money->CurRv()->Controller().IsVisible()) << "forced onto the nearest money spot";
    const auto pad = money->CurRv()->Controller().CurrentPlatform();
    ASSERT_TRUE(pad);
    const int amount = money->GetRewardMoney();
    ASSERT_NE(pad->game_object().find("TMP_Amount"), nullptr);

    // One second beyond the configured duration makes sure that the pad's time is up, whatever the
    // setting is.
    run_for(Zuzeze::RV::CachedVariables::PLATFORM_MONEY_DURATION_S() + 1.0);
    EXPECT_FALSE(money->CurRv()->Controller().IsVisible()) << "timed out";
    EXPECT_EQ(money->MoneyboxId(), 0) << "no reward, same box";
    EXPECT_TRUE(money->Placement(0)->Placement().IsCooling()) << "cooling down again";
    EXPECT_FALSE(money->Placement(1)->Placement().IsCooling());
    EXPECT_EQ(money->GetRewardMoney(), amount);
}

TEST_F(BoostHandlerTest, TheMoneyAmountIsTheMinimumWithNothingToBuy)
{
    MoneyHandler* money = Handler<MoneyHandler>(EPlatformType::Money);
    ASSERT_NE(money, nullptr);
    // The clamp's floor above every cost of the stage gives the floor.
    Zuzeze::RV::CachedVariables::MONEY_AMOUNT_MIN(987654);
    // With the ceiling equal to the floor the range has shrunk to a single value, so the result
    // doesn't depend on what the stage has for sale.
    Zuzeze::RV::CachedVariables::MONEY_AMOUNT_MAX(987654);
    // The handler is refreshed before the popup, as the popup's label is then expected to show the
    // handler's new amount with a plus sign.
    money->Refresh();
    EXPECT_EQ(money->GetRewardMoney(), 987654);
    money->Popup(0)->Refresh();
    EXPECT_EQ(money->Popup(0)->TMP_Effect->text(), "+987654");
}

TEST_F(BoostHandlerTest, TheStoredRideDecidesTheFirstOfferAndOnlyARewardStoresIt)
{
    struct Row {
        int stored;
        int firstOffer;
    };
    // The first offer is the ride after the stored one, wrapping over three rides: 0 gives 1, 1
    // gives 2 and 2 gives 0. The values 7 and -3 lie outside that range and give 1, the same as a
    // stored 0.
    for (const Row row : {Row{2, 0}, Row{7, 1}, Row{-3, 1}, Row{0, 1}, Row{1, 2}}) {
        SCOPED_TRACE(row.stored);
        Zuzeze::Data::UserData::Buff::BuffVehicleIdx(row.stored);
        VehicleHandler rides = MakeVehicles();
        ASSERT_FALSE(rides.IsInert());
        EXPECT_EQ(rides.CurRv(), rides.Placement(row.firstOffer));
        EXPECT_EQ(rides.NextVehicleID(), row.firstOffer);
    }

    Zuzeze::Data::UserData::Buff::BuffVehicleIdx(2);
    VehicleHandler rides = MakeVehicles();
    rides.Start();
    // The duration left is measured first, because the reward adds to it and the registered
    // handlers share the same buff.
    const float before = BuffManager::GetBuffCurrentDuration(EBuffType::Vehicle);
    rides.OnReceiveReward();
    // The stored index is the ride just used, not the one offered next. Stored 2 offered ride 0;
    // after the reward 0 is stored and ride 1 is on offer, so a new handler would offer ride 1
    // too.
    EXPECT_EQ(Zuzeze::Data::UserData::Buff::BuffVehicleIdx(), 0) << "the scooter was used";
    EXPECT_EQ(rides.CurRv(), rides.Placement(1)) << "the skate is offered next";
    EXPECT_TRUE(rides.Placement(1)->Placement().IsCooling());
    EXPECT_FALSE(rides.Placement(0)->Placement().IsCooling());
    EXPECT_NEAR(BuffManager::GetBuffCurrentDuration(EBuffType::Vehicle),
                before + static_cast<float>(Zuzeze::RVPlatform::Helper::GetVehicleDuration()), 0.1f);
}

TEST_F(BoostHandlerTest, AMoveTurnsTheOfferToTheNextRideReadyAndUnstored)
{
    Zuzeze::Data::UserData::Buff::BuffVehicleIdx(0);
    VehicleHandler rides = MakeVehicles();
    rides.Start();
    ASSERT_EQ(rides.CurRv(), rides.Placement(1));
    // False means that the ride is still cooling down. Despite its name, IsCoolTime turns true
    // once the wait is over and the offer is ready, as the check after the move shows.
    EXPECT_FALSE(rides.IsCoolTime());

    rides.UpdatePlatform();
    EXPECT_EQ(rides.CurRv(), rides.Placement(2));
    EXPECT_FALSE(rides.Placement(1)->Placement().IsCooling());
    // A frame has to pass before readiness is checked, so that the newly started placement gets an
    // update.
    step();
    EXPECT_TRUE(rides.IsCoolTime()) << "the next ride is ready at once";
    EXPECT_EQ(Zuzeze::Data::UserData::Buff::BuffVehicleIdx(), 0) << "a move stores nothing";

    // From ride 2 the second move wraps to ride 0. With no reward in between, the offer has
    // drifted from the stored index, which still points to ride 1 as the next.
    rides.UpdatePlatform();
    EXPECT_EQ(rides.CurRv(), rides.Placement(0)) << "after the bike comes the scooter";
}

TEST_F(BoostHandlerTest, TwoGuardRewardsAddChargesWithTheGuardOnDuty)
{
    auto* guard = Handler<Zuzeze::RV::PrisonEvnetGuardHandler>(EPlatformType::PrisonEventGuard);
    ASSERT_NE(guard, nullptr);
    const int charges = Zuzeze::RVPlatform::Helper::GetEventGuardCount();
    ASSERT_GT(charges, 0);
    guard->OnReceiveReward();
    guard->OnReceiveReward();
    // For this kind the buff's duration holds charges, not seconds, so the comparison is exact:
    // with 3 charges a reward, two rewards give 6.
    EXPECT_FLOAT_EQ(BuffManager::GetBuffCurrentDuration(EBuffType::PrisonEventGuard), 2.0f * charges);
    const Zuzeze::World* world = Zuzeze::WorldManager::Instance().CurrentWorld();
    ASSERT_NE(world, nullptr);
    // The guard's handle is asserted before it is followed, since an empty one would leave no
    // object to ask.
    ASSERT_TRUE(world->_guardJailer);
    EXPECT_TRUE(world->_guardJailer->game_object().active_self());
}

TEST_F(BoostHandlerTest, TheTimedSingleKindsGrantTheirBoostsAndAddUp)
{
    using Zuzeze::RVPlatform::Helper;
    struct Row {
        EPlatformType kind;
        EBuffType buff;
        int seconds;
    };
    // The expected seconds come from the same helpers the game uses, so the rows follow the
    // settings. The assertion in the loop rejects a zero, with which adding up would prove
    // nothing.
    for (const Row row : {Row{EPlatformType::PlayerCapacity, EBuffType::PlayerCapacityUp, Helper::GetPlayerCapacityDuration()},
                          Row{EPlatformType::WorkerSpeed, EBuffType::WorkerSpeedUp, Helper::GetWorkerSpeedDuration()},
                          Row{EPlatformType::PrisonCleaner, EBuffType::PrisonCleaner, Helper::GetCleanerDuration()}}) {
        SCOPED_TRACE(Zuzeze::RV::ToString(row.kind));
        ASSERT_GT(row.seconds, 0);
        Zuzeze::RV::IHandler* handler = RVPlatformManager::GetHandler(row.kind);
        ASSERT_NE(handler, nullptr);
        handler->OnReceiveReward();
        const float once = BuffManager::GetBuffCurrentDuration(row.buff);
        EXPECT_NEAR(once, static_cast<float>(row.seconds), 0.1f);
        handler->OnReceiveReward();
        // The second reward is compared with the measured first value, not with twice the setting,
        // so the tolerance of the first check doesn't add to this one. A 300 s boost goes from
        // about 300 to about 600.
        EXPECT_NEAR(BuffManager::GetBuffCurrentDuration(row.buff), once + static_cast<float>(row.seconds), 0.1f);
    }
}

/// Records what the handlers tell the HUD's icon strip.
class RecordingView : public Zuzeze::RV::IRVPlatformView {
public:
    // Holds the arguments of one spawn call except the click callback, which is kept apart because
    // just the latest one is needed.
    struct Spawn {
        bool needRvRefresh;
        EPlatformType type;
        float value;
        int idx;
    };
    void OnSpawnRvPlatform(bool needRvRefresh, EPlatformType type, float rewardValue, std::function<void()> onClickIcon,
                           int idx) override
    {
        spawns.push_back({needRvRefresh, type, rewardValue, idx});
        click = std::move(onClickIcon);
    }
    void OnDisappearRvPlatform(EPlatformType type) override { gone.push_back(type); }
    void OnUpdateData(EPlatformType /*type*/, float /*data*/) override {}
    void Show() override {}
    void Hide() override {}

    std::vector<Spawn> spawns;
    std::vector<EPlatformType> gone;
    std::function<void()> click;
};

TEST_F(BoostHandlerTest, EachKindAnnouncesItsPadToTheIconStripWithItsFigureAndIndex)
{
    using Zuzeze::RVPlatform::Helper;
    struct Row {
        EPlatformType kind;
        float value;
        int idx;
    };
    MoneyHandler* money = Handler<MoneyHandler>(EPlatformType::Money);
    ASSERT_NE(money, nullptr);
    // Money starts on box 0. The ride's index is 1 because a stored ride of 0 puts the next one on
    // offer. The kinds with a single placement report 0.
    const std::vector<Row> rows = {
        {EPlatformType::Money, static_cast<float>(money->GetRewardMoney()), 0},
        {EPlatformType::Vehicle, 250.0f, 1},
        {EPlatformType::WorkerSpeed, 300.0f, 0},
        {EPlatformType::PlayerCapacity, Helper::GetPlayerCapacity(), 0},
        {EPlatformType::PrisonEventGuard, static_cast<float>(Helper::GetEventGuardCount()), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Zuzeze::RV::ToString(row.kind));
        // A new view for each kind keeps the lists apart, so exactly one spawn and one
        // disappearance can be expected below.
        RecordingView view;
        Zuzeze::RV::IHandler* handler = RVPlatformManager::GetHandler(row.kind);
        handler->RegistFloatingView(&view);
        handler->ActiveForcePlacement();
        ASSERT_EQ(view.spawns.size(), 1u) << "a pad at the nearest spot";
        EXPECT_TRUE(view.spawns[0].needRvRefresh) << "shown fresh";
        EXPECT_EQ(view.spawns[0].type, row.kind);
        EXPECT_FLOAT_EQ(view.spawns[0].value, row.value);
        EXPECT_EQ(view.spawns[0].idx, row.idx);

        // Calling an empty std::function throws, so the callback is checked before it is used.
        ASSERT_TRUE(view.click);
        view.click();
        EXPECT_TRUE(RVPlatformManager::PopupView()->CurrentPopup() != nullptr) << "the icon opens the offer";
        EXPECT_TRUE(RVPlatformManager::PopupView()->CurrentPopup()->Root()->active_self());
        RVPlatformManager::PopupView()->CurrentPopup()->Hide();
        // The popup view is told of the closing separately, before the next kind's click opens an
        // offer of its own.
        RVPlatformManager::PopupView()->OnChangeActivation(RVPlatformManager::PopupView()->CurrentPopup(), false);

        handler->InactiveForcePlacement();
        EXPECT_EQ(view.gone, (std::vector<EPlatformType>{row.kind})) << "the icon goes with the pad";
        // The view lives on this pass's stack and the handler was given its bare address.
        // Detaching it here keeps the handler from calling into a destroyed view in a later pass.
        handler->RegistFloatingView(nullptr);
        run_for(0.6);
    }
}

/// A shipped game whose safe pad template lost its pad and whose bike popup
/// template lost its popup.
class BrokenTemplateTest : public testsupport::GameTest {
protected:
    void on_booted(engine::Runtime& runtime) override
    {
        // The builder adds nothing, so the path still resolves but the object lacks the component
        // the handler looks for. Both templates are replaced before the base on_booted, ahead of
        // the handlers being made.
        runtime.resources().register_template(MoneyHandler::PLATFORM_SAFE_PREFAB_PATH, [](engine::GameObject&) {});
        runtime.resources().register_template(VehicleHandler::POPUP_BIKE_PREFAB_PATH, [](engine::GameObject&) {});
        GameTest::on_booted(runtime);
    }

    // Counts error lines that contain the text. A line counts once even if the text occurs in it
    // twice.
    static int Lines(const std::string& text)
    {
        int n = 0;
        for (const std::string& line : engine::runtime().log().lines_of(engine::LogType::Error)) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(BrokenTemplateTest, AHandlerStoppedByAMissingTemplateStaysRegisteredButInert)
{
    rt();
    MoneyHandler* money = Handler<MoneyHandler>(EPlatformType::Money);
    VehicleHandler* rides = Handler<VehicleHandler>(EPlatformType::Vehicle);
    ASSERT_NE(money, nullptr);
    ASSERT_NE(rides, nullptr);
    EXPECT_TRUE(money->IsInert());
    EXPECT_TRUE(rides->IsInert());
    // The expected message says in Korean that the path in brackets is not valid. A count of
    // exactly 1 also rules out a repeated report.
    EXPECT_EQ(Lines("경로(RVPlatform/MoneyPlatform_safe)가 올바르지 않습니다."), 1);
    EXPECT_EQ(Lines("경로(RVPlatform/VehiclePopup_bike)가 올바르지 않습니다."), 1);
    // The start-up's own errors are taken as the baseline, so the comparison at the end shows
    // whether the calls below added any.
    const std::size_t errors = rt().log().count(engine::LogType::Error);

    // Goes through the handler interface as the registry would, reward included. An inert handler
    // has to accept these calls, answer that it is not ready and give the zero vector as its
    // position.
    for (Zuzeze::RV::IHandler* handler : std::vector<Zuzeze::RV::IHandler*>{money, rides}) {
        EXPECT_FALSE(handler->IsCoolTime());
        handler->Start();
        handler->CollectPoints();
        handler->ActiveForcePlacement();
        handler->ShowPopup();
        handler->OnReceiveReward();
        handler->InactiveForcePlacement();
        handler->ResetPoints();
        handler->RegistFloatingView(RVPlatformManager::View());
        EXPECT_EQ(handler->GetDetctAreaPos(), engine::Vector3::zero());
    }
    // A working handler with a stored 0 would have offered ride 1 and stored 1 on its reward. The
    // index still being 0 shows that the reward did nothing.
    EXPECT_EQ(Zuzeze::Data::UserData::Buff::BuffVehicleIdx(), 0);
    EXPECT_FALSE(RVPlatformManager::IsShowingPlatfrom(EPlatformType::Money));
    // Time is left to run so that an error raised by a later update, and not by the calls
    // themselves, would show up in the count.
    run_for(5.0);
    EXPECT_EQ(rt().log().count(engine::LogType::Error), errors) << "the fault is told once";
    // The first placement can still be asked although the handler is inert, and neither the forced
    // placement nor the time since has put its pad out.
    EXPECT_FALSE(money->Placement(0)->Controller().IsVisible());
}

}  // namespace

// A riot on stage 1 at user level 4 (the shipped riot row's level), with a
// save in which the counter, two cells, the release desk, the mine, the ore
// sale and their posts are built and no VIP ever comes. The next riot is
// forced (the developer switch), so the first jailer that comes to take a
// prisoner out of a cell meets a riot instead: it cowers in the cell while
// the leader riots at the cell's riot spot. The warden, steered with the
// thumb on the joystick, stands at the leader until his 3 s gauge is full;
// the riot ends, its money reward is paid 1.5 s later and the jailer goes
// back to work. A second riot is running when the game is paused and
// started again on the same data folder: it comes back, led by the same
// cell's prisoner, with its jailer afraid in the cell.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/save/SaveDataManager.h"
#include "data/save/UserStageData.h"
#include "engine/world/Animator.h"
#include "framework/util/CallJournal.h"
#include "game/characters/JailerBase.h"
#include "game/characters/PrisonEventManager.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/event/IEventState.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/facilities/JailerPost.h"
#include "game/facilities/StageOneScenario.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Jailer::EJailerState;
using Zuzeze::Jailer::JailerBase;
using Zuzeze::PrisonEvent::IEventState;
using Zuzeze::PrisonEvent::PrisonEventManager;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using PrisonerHandle = Handle<PrisonerBase>;
using EType = PrisonEventManager::EPrisonEvnetType;

constexpr int kReleaseDesk = 1000102;
constexpr int kSecondCell = 1000302;
constexpr int kCounterPost = 1000152;
constexpr int kReleasePost = 1000151;
constexpr int kIntakePost = 1000153;
constexpr int kMine = 1000400;
constexpr int kOreSale = 1000401;
constexpr int kMinePost = 1000451;
/// The shipped stage-1 riot row's money reward.
constexpr int kRiotReward = 100;

class RiotScenarioTest : public scenario::StageOneScenario {
protected:
    RiotScenarioTest() { user_level = 4; }

    void SetUp() override
    {
        NoVipByCar();
        StageOneScenario::SetUp();
    }

    [[nodiscard]] static JailerBase* JailerAt(int id)
    {
        auto* platform = Platform(id);
        const auto post = platform != nullptr && platform->Building()
                              ? platform->Building()->self<Zuzeze::Common::Jailer>()
                              : Handle<Zuzeze::Common::Jailer>{};
        return post ? post->_jailer.get() : nullptr;
    }

    /// The working jailer of that name ("Inout", "Mine").
    [[nodiscard]] static JailerBase* JailerNamed(const std::string& name)
    {
        for (const int id : {kIntakePost, kMinePost}) {
            JailerBase* jailer = JailerAt(id);
            if (jailer != nullptr && jailer->GetName() == name) return jailer;
        }
        return nullptr;
    }

    [[nodiscard]] static bool In(const JailerBase& jailer, EJailerState state)
    {
        return jailer.GetFSM() != nullptr && jailer.GetFSM()->CurrentState() == jailer.GetState(state);
    }

    [[nodiscard]] static bool In(const PrisonerBase& p, EPrisonerState state)
    {
        return p.GetFSM() != nullptr && p.GetFSM()->CurrentState() == p.GetState(state);
    }

    /// The one running riot; none while none runs.
    [[nodiscard]] static std::shared_ptr<IEventState> Riot()
    {
        for (const auto& event : PrisonEventManager::RunEventStates()) {
            if (event && event->IsRun() && event->GetEvnetType() == EType::Event_1) return event;
        }
        return nullptr;
    }

    /// The prisoner of the riot's cell that leads it.
    [[nodiscard]] static PrisonerHandle Leader(const IEventState& riot)
    {
        const auto list = PrisonEventManager::Eventers(riot.GetRoomId());
        if (!list) return {};
        for (const PrisonerHandle& p : *list) {
            if (p && p->IsMainTarget()) return p;
        }
        return {};
    }

    [[nodiscard]] static float Flat(Vector3 v) { return Vector3{v.x, 0.0f, v.z}.magnitude(); }

    /// The jailer cowers inside the riot's cell, by its centre.
    static void ExpectCowersInTheCell(const JailerBase& jailer, const PrisonerBase& leader)
    {
        EXPECT_TRUE(In(jailer, EJailerState::Event_Afraid)) << jailer.GetName() << " is afraid";
        const auto centre = leader.GetRoomTransform();
        ASSERT_TRUE(centre);
        EXPECT_LT(Flat(jailer.transform().position() - centre->transform().position()), 1.0f)
            << jailer.GetName() << " stands in the rioting cell";
    }
};

TEST_F(RiotScenarioTest, AJailersPickUpStartsARiotTheWardenClearsItAndASavedRiotComesBackAfterARestart)
{
    PlantBuilt({kCounter, kFirstCell, kReleaseDesk, kSecondCell, kCounterPost, kIntakePost, kMine, kOreSale, kMinePost,
                kReleasePost});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(JailerAt(kIntakePost), nullptr);
    ASSERT_NE(JailerAt(kMinePost), nullptr);

    // --- the first riot, from a jailer's pick-up --------------------------------------------
    PrisonEventManager::Force_Event_1(true);
    ASSERT_TRUE(RunUntil([] { return Riot() != nullptr; }, 400.0)) << "a jailer comes to take a prisoner out of a cell";
    std::shared_ptr<IEventState> riot = Riot();
    const std::string jailerName = riot->GetJailerName();
    JailerBase* jailer = JailerNamed(jailerName);
    ASSERT_NE(jailer, nullptr) << "the riot names the jailer who met it: '" << jailerName << "'";
    PrisonerHandle leader = Leader(*riot);
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->Condition(), EPrisonerCondition::Event_1);
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("AnalyticsHelper.SendBlockerEventStart"), 1);

    // The leader riots at its cell's riot spot; the jailer cowers in the cell.
    ASSERT_TRUE(RunUntil(
        [&] {
            return leader->PrisonerAnimator()->controller() != nullptr &&
                   leader->PrisonerAnimator()->controller()->name == Zuzeze::Prisoner::PrisonerAnimations::RIOT_PATH;
        },
        15.0))
        << "the leader reaches the riot spot";
    ASSERT_TRUE(RunUntil([&] { return In(*jailer, EJailerState::Event_Afraid); }, 10.0));
    run_for(5.0);
    ASSERT_TRUE(Riot()) << "a riot runs until it is cleared";
    ExpectCowersInTheCell(*jailer, *leader);
    EXPECT_TRUE(In(*leader, EPrisonerState::Event_1));

    // The warden walks to the leader and stands there for his gauge.
    const int moneyBefore = Zuzeze::Data::UserStageData::Money();
    WalkTo(leader->transform().position(), 60.0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Riot()) << "not yet: the gauge takes 3 s";
    const int reachedAt = engine::time::frame_count();
    ASSERT_TRUE(RunUntil([] { return Riot() == nullptr; }, 6.0)) << "the warden's gauge clears the riot";
    const double took = static_cast<double>(engine::time::frame_count() - reachedAt) / 60.0;
    EXPECT_GE(took, 2.9) << "the gauge takes 3 s";
    EXPECT_LE(took, 4.2) << "3 s of gauge and at most 1 s until the riot looks";
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("AnalyticsHelper.SendBlockerEventEnd"), 1);
    EXPECT_TRUE(In(*jailer, EJailerState::Search)) << "the jailer goes back to its search";
    EXPECT_FALSE(jailer->game_object().get<engine::Animator>()->get_bool("is_afraid"));
    EXPECT_FALSE(In(*leader, EPrisonerState::Event_1));

    // The reward 1.5 s after the end.
    run_for(1.3);
    const int moneyJustBefore = Zuzeze::Data::UserStageData::Money();
    run_for(0.4);
    EXPECT_EQ(Zuzeze::Data::UserStageData::Money() - moneyJustBefore, kRiotReward) << "paid 1.5 s after the end";
    EXPECT_GE(Zuzeze::Data::UserStageData::Money() - moneyBefore, kRiotReward);

    // The leader goes back to its cell life; the jailer to its work.
    ASSERT_TRUE(RunUntil([&] { return In(*leader, EPrisonerState::Idle); }, 15.0));
    EXPECT_EQ(leader->Condition(), EPrisonerCondition::None);
    EXPECT_FALSE(leader->IsMainTarget());
    const Vector3 cowered = jailer->transform().position();
    ASSERT_TRUE(RunUntil([&] { return Flat(jailer->transform().position() - cowered) > 1.0f; }, 60.0))
        << jailer->GetName() << " walks off to its work";

    // --- a second riot, saved and restored ----------------------------------------------------
    PrisonEventManager::Force_Event_1(true);
    ASSERT_TRUE(RunUntil([] { return Riot() != nullptr; }, 400.0)) << "a second riot";
    riot = Riot();
    const int room = riot->GetRoomId();
    const std::string secondJailer = riot->GetJailerName();
    ASSERT_FALSE(secondJailer.empty());
    ASSERT_TRUE(RunUntil([&] { return JailerNamed(secondJailer) && In(*JailerNamed(secondJailer), EJailerState::Event_Afraid); },
                         15.0));
    run_for(2.0);
    ASSERT_TRUE(Riot());

    graceful_restart();
    ASSERT_TRUE(game_started());
    run_for(2.0);
    riot = Riot();
    ASSERT_TRUE(riot) << "the saved riot runs again";
    EXPECT_EQ(riot->GetRoomId(), room) << "in the same cell";
    EXPECT_EQ(riot->GetJailerName(), secondJailer) << "with the same jailer";
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("AnalyticsHelper.SendBlockerEventStart"), 0)
        << "a restored riot is no new start";
    leader = Leader(*riot);
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->Condition(), EPrisonerCondition::Event_1);
    EXPECT_TRUE(In(*leader, EPrisonerState::Event_1));
    int cellmates = 0;
    for (const PrisonerHandle& p : *PrisonEventManager::Eventers(room)) {
        if (!p || p == leader) continue;
        ++cellmates;
        EXPECT_TRUE(In(*p, EPrisonerState::Event_1_sub)) << p->name() << " riots beside the leader again";
    }
    EXPECT_GT(cellmates, 0) << "the cell holds more than its leader";
    jailer = JailerNamed(secondJailer);
    ASSERT_NE(jailer, nullptr);
    ASSERT_TRUE(RunUntil([&] { return In(*jailer, EJailerState::Event_Afraid); }, 5.0));
    run_for(3.0);
    ASSERT_TRUE(Riot());
    ExpectCowersInTheCell(*jailer, *leader);
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

}  // namespace

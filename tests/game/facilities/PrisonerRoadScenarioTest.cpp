// Stage 1 at user level 3 with a save in which the counter and its post,
// two cells, the release desk and its post, the first intake post, the mine,
// the ore sale and the mine's post are built, no VIP ever comes, and the
// warden stands still. Prisoners walk the whole road on their own: the car,
// the automatic check-in, the intake jailer to a bed, the mine jailer to
// the mine when they need to mine, the rock, the sale, the mine jailer back
// to a bed, and once they are due, the intake jailer to the release desk,
// the stamp, the exit and back to the pool, their experience on the desk's
// pile. A graceful restart while the road runs brings every prisoner back
// where it was, and the road goes on to its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/save/SaveDataManager.h"
#include "game/characters/JailerBase.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/facilities/Counter.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/JailerPost.h"
#include "game/facilities/MineFacility.h"
#include "game/facilities/MineSeat.h"
#include "game/facilities/ReleaseZone.h"
#include "game/facilities/Room.h"
#include "game/facilities/StageOneScenario.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/platform/PlatformKinds.h"

namespace {

using engine::Handle;
using Zuzeze::Common::ForFacility::MineFacility;
using Zuzeze::Jailer::JailerBase;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using PrisonerHandle = Handle<PrisonerBase>;

constexpr int kReleaseDesk = 1000102;
constexpr int kSecondCell = 1000302;
constexpr int kCounterPost = 1000152;
constexpr int kReleasePost = 1000151;
constexpr int kIntakePost = 1000153;
constexpr int kMine = 1000400;
constexpr int kOreSale = 1000401;
constexpr int kMinePost = 1000451;

/// The steps of one prisoner's road, in the order it walks them.
enum Step : int {
    CheckedIn,      // waits in the pick-up zone
    IntakeTrain,    // follows the intake jailer
    FirstBed,       // lies in its cell
    NeedsMining,    // draws the mine
    MineTrain,      // follows the mine jailer
    AtTheRock,      // mines at a seat
    Sold,           // served by the sale
    BackToBed,      // back in a cell after the mine
    Releasing,      // due for release
    DeskTrain,      // follows the intake jailer to the desk
    InDeskLine,     // queues at the desk
    Gone,           // stamped, left and back in the pool
    StepCount,
};

const char* StepName(int s)
{
    static const char* names[] = {"CheckedIn", "IntakeTrain", "FirstBed", "NeedsMining", "MineTrain", "AtTheRock",
                                  "Sold",      "BackToBed",   "Releasing", "DeskTrain",  "InDeskLine", "Gone"};
    return s >= 0 && s < StepCount ? names[s] : "?";
}

class PrisonerRoadScenarioTest : public scenario::StageOneScenario {
protected:
    PrisonerRoadScenarioTest() { user_level = 3; }

    void SetUp() override
    {
        NoVipByCar();
        StageOneScenario::SetUp();
    }

    template <class T>
    [[nodiscard]] static Handle<T> BuildingOf(int id)
    {
        auto* platform = Platform(id);
        return platform != nullptr && platform->Building() ? platform->Building()->self<T>() : Handle<T>{};
    }

    [[nodiscard]] static JailerBase* JailerAt(int id)
    {
        const Handle<Zuzeze::Common::Jailer> post = BuildingOf<Zuzeze::Common::Jailer>(id);
        return post ? post->_jailer.get() : nullptr;
    }

    [[nodiscard]] static bool InTrain(JailerBase* jailer, const PrisonerHandle& p)
    {
        if (jailer == nullptr) return false;
        const auto& list = jailer->FollowingSystem().GetPrisoners();
        return std::find(list.begin(), list.end(), p) != list.end();
    }

    [[nodiscard]] static bool In(const PrisonerBase& p, EPrisonerState state)
    {
        return p.GetFSM() != nullptr && p.GetFSM()->CurrentState() == p.GetState(state);
    }

    [[nodiscard]] static bool InBed(const PrisonerBase& p)
    {
        return p.PrisonRoom() && p.IsAssinged() && In(p, EPrisonerState::Idle);
    }

    [[nodiscard]] static Handle<Zuzeze::Common::FollowZone> PickUpZone()
    {
        auto* desk = Platform<Zuzeze::Building::CounterPlatform>(kCounter);
        return desk != nullptr && desk->GetCounter() ? desk->GetCounter()->PickUpZone()
                                                     : Handle<Zuzeze::Common::FollowZone>{};
    }

    [[nodiscard]] int Experience() const
    {
        const Handle<Zuzeze::Common::ReleaseZone> desk = BuildingOf<Zuzeze::Common::ReleaseZone>(kReleaseDesk);
        return desk && desk->_expPlace ? desk->_expPlace->TotalCurrency() : -1;
    }

    /// Every active prisoner of the stage.
    [[nodiscard]] std::vector<PrisonerHandle> Prisoners()
    {
        std::vector<PrisonerHandle> out;
        for (engine::GameObject* root : rt().root_objects()) {
            if (root == nullptr || !root->active_in_hierarchy()) continue;
            for (PrisonerBase* p : root->get_all_in_children<PrisonerBase>()) out.push_back(p->self<PrisonerBase>());
        }
        return out;
    }

    /// One prisoner's road so far: the frame each step was first seen.
    struct Road {
        std::map<int, int> seen;
        bool done = false;
    };

    /// Notes, for every prisoner, the steps it is on now; a prisoner back in
    /// the pool ends its road (its object may come back as a new prisoner).
    void Observe()
    {
        JailerBase* intake = JailerAt(kIntakePost);
        JailerBase* miner = JailerAt(kMinePost);
        const Handle<Zuzeze::Common::ReleaseZone> desk = BuildingOf<Zuzeze::Common::ReleaseZone>(kReleaseDesk);
        const Handle<Zuzeze::Common::FollowZone> zone = PickUpZone();
        const int frame = engine::time::frame_count();
        const auto note = [&](Road& road, int step) { road.seen.emplace(step, frame); };
        for (auto& [id, road] : roads) {
            if (road.done) continue;
            const PrisonerHandle& p = handles[id];
            if (!p || !p->game_object().active_in_hierarchy()) {
                note(road, Gone);
                road.done = true;
            }
        }
        for (const PrisonerHandle& p : Prisoners()) {
            if (roads.count(p.id()) != 0 && roads[p.id()].done) continue;
            Road& road = roads[p.id()];
            handles[p.id()] = p;
            const auto& waiting = zone ? zone->FollowPrisoner() : std::vector<PrisonerHandle>{};
            if (std::find(waiting.begin(), waiting.end(), p) != waiting.end()) note(road, CheckedIn);
            const bool releasing = p->Condition() == EPrisonerCondition::Release;
            if (InTrain(intake, p)) note(road, releasing ? DeskTrain : IntakeTrain);
            if (InBed(*p)) note(road, road.seen.count(Sold) != 0 ? BackToBed : FirstBed);
            if (p->Condition() == EPrisonerCondition::Mining) note(road, NeedsMining);
            if (InTrain(miner, p)) note(road, MineTrain);
            if (In(*p, EPrisonerState::Mining) && p->FacilitySeat()) note(road, AtTheRock);
            if (p->ReleaseCondition() == EPrisonerCondition::Release_Mining) note(road, Sold);
            if (releasing) note(road, Releasing);
            if (desk && desk->IsContainsInReleasePrisoner(p)) note(road, InDeskLine);
        }
    }

    /// Whether the road walked every step from `from` to `to`, in order.
    static bool Walked(const Road& road, int from, int to)
    {
        int last = -1;
        for (int s = from; s <= to; ++s) {
            const auto it = road.seen.find(s);
            if (it == road.seen.end() || it->second < last) return false;
            last = it->second;
        }
        return true;
    }

    static std::string Describe(const Road& road)
    {
        std::string text;
        for (const auto& [step, frame] : road.seen) text += std::string(StepName(step)) + "@" + std::to_string(frame) + " ";
        return text;
    }

    /// Frames, observing every few, until `done`; at most `seconds` of play.
    bool Watch(const std::function<bool()>& done, double seconds)
    {
        constexpr int kEvery = 4;
        const int limit = static_cast<int>(seconds * 60.0) / kEvery;
        for (int f = 0; f < limit; ++f) {
            Observe();
            if (done()) return true;
            run_frames(kEvery);
        }
        return false;
    }

    /// The number of roads that walked from `from` to `to` in order.
    [[nodiscard]] int RoadsWalked(int from, int to) const
    {
        int n = 0;
        for (const auto& [id, road] : roads) n += Walked(road, from, to) ? 1 : 0;
        return n;
    }

    [[nodiscard]] std::string AllRoads() const
    {
        std::string text;
        for (const auto& [id, road] : roads) text += Describe(road) + "\n";
        return text;
    }

    std::map<std::int32_t, Road> roads;
    std::map<std::int32_t, PrisonerHandle> handles;
};

TEST_F(PrisonerRoadScenarioTest, PrisonersWalkFromTheCarThroughTheMineToTheReleaseDeskOnTheirOwnAcrossARestart)
{
    PlantBuilt({kCounter, kFirstCell, kReleaseDesk, kSecondCell, kCounterPost, kIntakePost, kMine, kOreSale, kMinePost,
                kReleasePost});
    ASSERT_FALSE(HasFatalFailure());
    for (const int id : {kCounter, kFirstCell, kReleaseDesk, kSecondCell, kCounterPost, kIntakePost, kMine, kOreSale,
                         kMinePost, kReleasePost}) {
        ASSERT_NE(Platform(id), nullptr);
        EXPECT_TRUE(Platform(id)->IsPurchase()) << id;
        EXPECT_TRUE(Platform(id)->Building() && Platform(id)->Building()->game_object().active_in_hierarchy()) << id;
    }
    ASSERT_TRUE(BuildingOf<Zuzeze::Common::Counter>(kCounter)->IsAutomatic()) << "the counter's post checks in";
    ASSERT_TRUE(BuildingOf<Zuzeze::Common::ReleaseZone>(kReleaseDesk)->IsAutomatic()) << "the desk's post stamps";
    ASSERT_NE(JailerAt(kIntakePost), nullptr);
    ASSERT_NE(JailerAt(kMinePost), nullptr);
    ASSERT_TRUE(BuildingOf<MineFacility>(kMine));
    const int experience = Experience();
    ASSERT_GE(experience, 0);

    // The first part of the road: checked in, to a bed, to the mine, sold.
    ASSERT_TRUE(Watch([&] { return RoadsWalked(CheckedIn, Sold) >= 1; }, 300.0)) << AllRoads();

    // Saved and started again midway: every prisoner is back.
    const int count = Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount();
    ASSERT_GT(count, 0);
    graceful_restart();
    ASSERT_TRUE(game_started());
    roads.clear();
    handles.clear();
    run_for(1.0);
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), count) << "every prisoner is back";
    const int experienceAtRestart = Experience();
    EXPECT_GE(experienceAtRestart, experience) << "the pile's experience is kept";

    // The road goes on: the sold miner goes back to a bed, a prisoner is
    // due, is led to the desk, stamped and gone; and one that came after
    // the restart walks the whole road.
    ASSERT_TRUE(Watch([&] { return RoadsWalked(Sold, BackToBed) >= 1 && RoadsWalked(Releasing, Gone) >= 1; }, 600.0))
        << AllRoads();
    EXPECT_GT(Experience(), experience) << "the released prisoners' experience lies on the desk's pile";
    ASSERT_TRUE(Watch([&] { return RoadsWalked(CheckedIn, Gone) >= 1; }, 900.0)) << AllRoads();
    // Nobody collects the pile: it holds one reward per prisoner stamped
    // since the restart. A stamped prisoner may still be walking out, so
    // one that queued and has left the line counts, gone or not.
    Observe();
    const Handle<Zuzeze::Common::ReleaseZone> desk = BuildingOf<Zuzeze::Common::ReleaseZone>(kReleaseDesk);
    ASSERT_TRUE(desk);
    int stamped = 0;
    for (const auto& [id, road] : roads) {
        if (road.seen.count(InDeskLine) == 0) continue;
        const bool left = road.done || !desk->IsContainsInReleasePrisoner(handles[id]);
        stamped += left ? 1 : 0;
    }
    const int reward = Zuzeze::Common::ForFacility::FacilityManager::GetFacilityRewardData(
        kReleaseDesk, Zuzeze::Prisoner::EPrisonerType::Common);
    ASSERT_GT(reward, 0);
    EXPECT_EQ(Experience() - experienceAtRestart, stamped * reward) << stamped << " stamped";
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
    // The one error the road may log: a mine jailer whose walk touched a
    // prisoner due for release has no release state of its own; it falls
    // back to its search and takes the prisoner to the desk all the same.
    std::string unexpected;
    for (const std::string& line : log().lines_of(engine::LogType::Error)) {
        if (line.find("딕셔너리에 Release 등록이 안되어있습니다.") == std::string::npos) unexpected += line + "\n";
    }
    EXPECT_TRUE(unexpected.empty()) << unexpected;
}

}  // namespace

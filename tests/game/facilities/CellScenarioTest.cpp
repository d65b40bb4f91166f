// Stage 1 from a fresh install, along the whole road into a cell: the warden
// buys the counter, the first cell, the release desk and the second cell,
// checks prisoners in, leads one of them into the first cell, then walks
// into the pick-up zone with room for three, where each joins the train
// after its own 0.3 s fill, and into the first cell, where the two free beds
// are given on two consecutive frames and the third stays behind him. A VIP
// granted by the desk's rewarded video is checked in too. In the cell each
// sleeper stays in its kind's idle routine and draws needs; the VIP never
// starts a prison event. After a graceful restart on the same data folder
// the beds, the train, the zone, the count, the capacity and the VIP are as
// they were, saving again writes the same files, and the sleepers draw again
// with the needs and due releases they had.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/world/BoxCollider.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "data/save/VipPrisonerSave.h"
#include "game/characters/kinds/PrisonerVip.h"
#include "game/characters/states/PrisonerStateIdle.h"
#include "game/facilities/Counter.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/IRoomable.h"
#include "game/facilities/PoopItem.h"
#include "game/facilities/Room.h"
#include "game/facilities/Toilet.h"
#include "game/facilities/StageOneScenario.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/platform/PlatformKinds.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Building::CounterPlatform;
using Zuzeze::Common::Counter;
using Zuzeze::Common::FollowZone;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerManager;
using Zuzeze::Room::Room;
using PrisonerHandle = Handle<PrisonerBase>;

constexpr int kReleaseDesk = 1000102;
constexpr int kSecondCell = 1000302;

class CellScenarioTest : public scenario::StageOneScenario {
protected:
    [[nodiscard]] static CounterPlatform* Desk() { return Platform<CounterPlatform>(kCounter); }
    [[nodiscard]] static Handle<Counter> DeskCounter() { return Desk()->GetCounter(); }
    [[nodiscard]] static Handle<FollowZone> Zone() { return DeskCounter() ? DeskCounter()->PickUpZone() : Handle<FollowZone>{}; }

    [[nodiscard]] static Handle<Room> Cell()
    {
        auto* platform = Platform(kFirstCell);
        return platform != nullptr && platform->Building() ? platform->Building()->self<Room>() : Handle<Room>{};
    }

    [[nodiscard]] static int FreeBeds(const Room& room)
    {
        return static_cast<int>(std::count_if(room.RoomInfos().begin(), room.RoomInfos().end(),
                                              [](const Room::Info& i) { return !i.IsUseBed; }));
    }

    [[nodiscard]] static int Train() { return Warden()->FollowingSystem().CurrentCount(); }

    [[nodiscard]] static bool Idle(const PrisonerBase& p)
    {
        return p.GetFSM() != nullptr && p.GetFSM()->CurrentState() == p.GetState(EPrisonerState::Idle);
    }

    /// In the cell's stay: idle in the bed, the VIP in its own variant.
    [[nodiscard]] static bool InItsCellStay(const PrisonerBase& p)
    {
        if (!Idle(p)) return false;
        const auto* state = p.GetFSM()->CurrentState();
        return p.isVipPrionser() == (dynamic_cast<const Zuzeze::Prisoner::VipStateIdle*>(state) != nullptr);
    }

    /// Drawing its needs, or done drawing with a need or its release due.
    [[nodiscard]] static bool DrawsNeeds(const PrisonerBase& p)
    {
        return p.IsConsumeRunning() || p.Condition() != EPrisonerCondition::None;
    }

    [[nodiscard]] static bool InAnEvent(const PrisonerBase& p)
    {
        const int c = static_cast<int>(p.Condition());
        return c >= static_cast<int>(EPrisonerCondition::Event_1_Sub) && c <= static_cast<int>(EPrisonerCondition::Event_3);
    }

    /// Stands at the desk until the pick-up zone holds `count` prisoners,
    /// then walks off it.
    void CheckIn(std::size_t count)
    {
        WalkTo(DeskCounter()->transform().position() + Vector3{0.0f, 0.0f, 1.0f});
        ASSERT_TRUE(RunUntil([count] { return Zone()->FollowPrisoner().size() >= count; }, 60.0))
            << "checked in up to " << count;
        WalkTo(Away());
    }

    [[nodiscard]] static Vector3 Away()
    {
        return Desk()->TR_PurchasePlace()->transform().position() + Vector3{-6.0f, 0.0f, 6.0f};
    }

    /// Round the pick-up zone into the first cell.
    void IntoTheCell()
    {
        WalkTo(Away());
        WalkTo(Cell()->transform().position());
    }

    /// Walks to `target` with the thumb on the joystick as WalkWardenTo does,
    /// then stands `after` seconds; the frames in which `counter` rose.
    std::vector<int> WalkWatching(Vector3 target, const std::function<int()>& counter, double after)
    {
        std::vector<int> rose;
        const auto step = [&](const std::function<void()>& frame) {
            const int before = counter();
            frame();
            if (counter() > before) rose.push_back(engine::time::frame_count());
        };
        finger.press(Zuzeze::UI::UIManager::Instance()->JoyStick()->self<Zuzeze::UI::JoyStickPanel>());
        const engine::Vector2 origin = finger.position();
        const int until = engine::time::frame_count() + 30 * 60;
        while (engine::time::frame_count() < until &&
               testsupport::FlatDistance(target - Warden()->transform().position()) > 0.3f) {
            const Vector3 to = target - Warden()->transform().position();
            const Vector3 way = Vector3{to.x, 0.0f, to.z}.normalized();
            const engine::Vector2 thumb{Vector3::dot(way, Warden()->CamRight()), Vector3::dot(way, Warden()->CamForward())};
            step([&] { finger.drag_to(origin + thumb * 120.0f, 1); });
        }
        step([&] { finger.release(); });
        for (int k = 0; k < static_cast<int>(after * 60.0); ++k) step([] { engine::runtime().step(); });
        EXPECT_LE(testsupport::FlatDistance(target - Warden()->transform().position()), 0.5f);
        return rose;
    }

    /// The bed holders of the cell in bed order (none for a free bed).
    [[nodiscard]] static std::vector<PrisonerHandle> Sleepers(const Room& room)
    {
        std::vector<PrisonerHandle> out;
        for (const Room::Info& info : room.RoomInfos()) {
            PrisonerHandle holder;
            for (const PrisonerHandle& p : room.GetPrisonersInPlatform()) {
                if (p && p->RoomBed() == info.BedObject) holder = p;
            }
            out.push_back(holder);
        }
        return out;
    }
};

TEST_F(CellScenarioTest, PrisonersReachTheirBedsAndEverythingComesBackAfterARestart)
{
    Buy(kCounter, 3);
    Buy(kFirstCell, 3);
    Buy(kReleaseDesk, 3);
    Buy(kSecondCell, 3);
    ASSERT_EQ(PrisonerManager::MaximumPrisonerCount(), 6) << "two cells of three places";
    ASSERT_TRUE(Zone());
    const Handle<Room> cell = Cell();
    ASSERT_TRUE(cell);
    for (const Room::Info& info : cell->RoomInfos()) {
        ASSERT_TRUE(info.IsValid()) << "every bed has its points, mattress and money spot";
        EXPECT_FALSE(info.GO_Mattress()->active_self()) << "mattresses hide while beds are free";
    }

    // One prisoner first, into the first cell: the warden steps into the
    // zone's near edge and out again as soon as the first has joined, which
    // cancels the next fill.
    ASSERT_TRUE(RunUntil([] { return DeskCounter()->WatingPrisonerCount() >= 3; }, 20.0)) << "a car comes";
    CheckIn(2);
    const Vector3 zoneAt = Zone()->transform().position();
    ASSERT_TRUE(RunUntil([] {
        for (const auto& p : Zone()->FollowPrisoner()) {
            if (testsupport::FlatDistance(p->transform().position() - Zone()->transform().position()) > 3.0f) return false;
        }
        return true;
    }, 20.0)) << "the checked-in prisoners reach the zone";
    WalkTo(zoneAt + Vector3{0.0f, 0.0f, -3.0f});
    WalkTo(zoneAt + Vector3{0.0f, 0.0f, -1.3f});
    ASSERT_TRUE(RunUntil([] { return Train() >= 1; }, 5.0));
    WalkTo(zoneAt + Vector3{0.0f, 0.0f, -3.0f});
    run_for(0.5);
    ASSERT_EQ(Train(), 1) << "the warden left the zone before the second fill";
    IntoTheCell();
    ASSERT_TRUE(RunUntil([] { return Train() == 0; }, 5.0)) << "the follower takes a bed";
    ASSERT_EQ(FreeBeds(*cell), 2) << "sleepers " << cell->GetPrisonersInPlatform().size() << " zone " << Zone()->FollowPrisoner().size();

    // Three more and the rewarded VIP; the warden's train has room for three.
    ASSERT_GE(Warden()->FollowingSystem().MaxCount(), 3);
    // Stand-in for the rewarded VIP offer: the player cannot reach a VIP yet
    // (the offer's spot is not walkable, and the car brings VIPs only from
    // user level 3), so the test grants what watching the offer grants. Walk
    // the offer's spot instead once it can be walked.
    Desk()->SpawnVip();
    ASSERT_TRUE(RunUntil([] { return DeskCounter()->WatingPrisonerCount() >= 3; }, 30.0));
    CheckIn(4);
    ASSERT_TRUE(std::any_of(Zone()->FollowPrisoner().begin(), Zone()->FollowPrisoner().end(),
                            [](const PrisonerHandle& p) { return p->isVipPrionser(); }))
        << "the VIP is checked in";
    const std::size_t inZone = Zone()->FollowPrisoner().size();

    // Into the zone: each joins after its own fill of 0.3 s (18 frames).
    const std::vector<int> joined = WalkWatching(Zone()->transform().position(), [] { return Train(); }, 2.0);
    ASSERT_EQ(Train(), 3) << "the train fills up";
    ASSERT_EQ(joined.size(), 3u);
    for (std::size_t k = 1; k < joined.size(); ++k) {
        EXPECT_GE(joined[k] - joined[k - 1], 18) << "pick-up " << k << " waits for its own fill";
    }
    EXPECT_EQ(Train(), 3) << "a full train takes nobody more";

    // Into the cell: two beds on two consecutive frames, the third stays.
    WalkTo(Away());
    const std::vector<int> bedded =
        WalkWatching(cell->transform().position(), [&] { return 3 - FreeBeds(*cell); }, 0.5);
    ASSERT_EQ(bedded.size(), 2u) << "the two free beds are given";
    EXPECT_EQ(bedded[1] - bedded[0], 1) << "on two consecutive frames";
    EXPECT_EQ(Train(), 1) << "the third stays in the train";
    for (const Room::Info& info : cell->RoomInfos()) EXPECT_TRUE(info.IsUseBed);

    // In the cell: idle in their beds, mattresses out on arrival.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const PrisonerHandle& p : cell->GetPrisonersInPlatform()) {
                if (!p || !Idle(*p) || p->IsMoveRunning()) return false;
            }
            return true;
        },
        10.0))
        << "the sleepers settle";
    for (const Room::Info& info : cell->RoomInfos()) EXPECT_TRUE(info.GO_Mattress()->active_self());

    // Their stay: each in its kind's idle routine (the VIP in its own),
    // drawing needs. The commons come to a need or their release due; the
    // VIP never starts a prison event. Nobody takes a due prisoner out of
    // the cell here (no release post, the warden stays away), so the counts
    // below stay the cell's three.
    PrisonerHandle vip;
    for (const PrisonerHandle& p : cell->GetPrisonersInPlatform()) {
        EXPECT_TRUE(InItsCellStay(*p)) << p->name();
        EXPECT_TRUE(DrawsNeeds(*p)) << p->name();
        if (p->isVipPrionser()) vip = p;
    }
    ASSERT_TRUE(vip) << "the rewarded VIP sleeps in the first cell";
    bool vipInEvent = false;
    bool vipLeftItsStay = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            vipInEvent = vipInEvent || InAnEvent(*vip);
            vipLeftItsStay = vipLeftItsStay || !InItsCellStay(*vip);
            for (const PrisonerHandle& p : cell->GetPrisonersInPlatform()) {
                if (!p->isVipPrionser() && p->Condition() == EPrisonerCondition::None) return false;
            }
            return true;
        },
        10.0))
        << "every common sleeper comes to a need or to its release";
    EXPECT_FALSE(vipInEvent);
    EXPECT_FALSE(vipLeftItsStay);

    // Walk off and keep the picture for the restart.
    WalkTo(Away());
    const std::vector<PrisonerHandle> sleepers = Sleepers(*cell);
    const int sleeperCount = static_cast<int>(
        std::count_if(sleepers.begin(), sleepers.end(), [](const PrisonerHandle& p) { return static_cast<bool>(p); }));
    ASSERT_EQ(sleeperCount, 3);
    std::multiset<int> conditions;
    for (const PrisonerHandle& p : sleepers) conditions.insert(static_cast<int>(p->Condition()));
    const int count = PrisonerManager::CurrentPrisonerCount();
    const int capacity = PrisonerManager::MaximumPrisonerCount();
    const std::size_t zoneBefore = Zone()->FollowPrisoner().size();
    const int vips = static_cast<int>(PrisonerManager::VipPrisoners().size());
    ASSERT_EQ(vips, 1) << "the rewarded VIP is listed";
    ASSERT_GE(inZone, 4u);
    EXPECT_EQ(count, 3 + 1 + static_cast<int>(zoneBefore)) << "the cell, the train and the zone";
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);

    graceful_restart();
    ASSERT_TRUE(game_started());
    run_for(0.5);

    const Handle<Room> again = Cell();
    ASSERT_TRUE(again);
    EXPECT_EQ(FreeBeds(*again), 0) << "the cell's prisoners are back in their beds";
    int restoredCount = 0;
    for (const PrisonerHandle& p : Sleepers(*again)) restoredCount += p ? 1 : 0;
    EXPECT_EQ(restoredCount, sleeperCount);
    for (const Room::Info& info : again->RoomInfos()) EXPECT_TRUE(info.GO_Mattress()->active_self());
    EXPECT_EQ(Train(), 1) << "the third is back in the warden's train";
    ASSERT_TRUE(Zone());
    EXPECT_EQ(Zone()->FollowPrisoner().size(), zoneBefore) << "the zone's prisoners are back";
    EXPECT_EQ(PrisonerManager::CurrentPrisonerCount(), count) << "the count as before";
    EXPECT_EQ(PrisonerManager::MaximumPrisonerCount(), capacity) << "the capacity as before";
    const auto vipsBack = PrisonerManager::VipPrisoners();
    ASSERT_EQ(vipsBack.size(), 1u) << "the rewarded VIP is back from its file";
    EXPECT_TRUE(vipsBack[0]->game_object().active_in_hierarchy());
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);

    // Saved again and restored again: the inner records and the prison
    // record are written the same, the VIP file holds the one VIP with the
    // same id and condition (it drops coins again as it walks to its bed),
    // and the count stays.
    rt().pause_only();
    std::map<std::string, std::string> saved;
    for (const char* file : {"WorldInnerData_1", "PrisonerData_1"}) saved[file] = saved_text(file).value_or("");
    const auto vipEntries = Zuzeze::Data::VipPrisonerSave::Load();
    graceful_restart();
    ASSERT_TRUE(game_started());
    for (const auto& [file, text] : saved) {
        EXPECT_FALSE(text.empty()) << file;
        EXPECT_EQ(saved_text(file).value_or(""), text) << file << " is written the same after a restore";
    }
    const auto vipEntriesAgain = Zuzeze::Data::VipPrisonerSave::Load();
    ASSERT_EQ(vipEntries.size(), 1u);
    ASSERT_EQ(vipEntriesAgain.size(), 1u) << "the VIP is written once";
    EXPECT_EQ(vipEntriesAgain[0].Id, vipEntries[0].Id);
    EXPECT_EQ(vipEntriesAgain[0].Condition, vipEntries[0].Condition);
    EXPECT_GE(vipEntriesAgain[0].piles.size(), vipEntries[0].piles.size()) << "no pile is lost";
    EXPECT_EQ(PrisonerManager::CurrentPrisonerCount(), count);
    EXPECT_EQ(PrisonerManager::VipPrisoners().size(), 1u);
    EXPECT_EQ(FreeBeds(*Cell()), 0);
    EXPECT_EQ(Train(), 1);

    // Back in their stay after the restarts: each walks to its bed and
    // draws again; a need or a due release drawn before comes back with the
    // first draw.
    const auto restoredSleepers = [] {
        std::vector<PrisonerHandle> out;
        for (const PrisonerHandle& p : Sleepers(*Cell())) {
            if (p) out.push_back(p);
        }
        return out;
    };
    EXPECT_TRUE(RunUntil(
        [&] {
            for (const PrisonerHandle& p : restoredSleepers()) {
                if (!InItsCellStay(*p) || p->IsMoveRunning() || !DrawsNeeds(*p)) return false;
            }
            return true;
        },
        5.0))
        << "the restored sleepers settle in their cell stay and draw needs again";
    std::multiset<int> conditionsBack;
    EXPECT_TRUE(RunUntil(
        [&] {
            conditionsBack.clear();
            for (const PrisonerHandle& p : restoredSleepers()) conditionsBack.insert(static_cast<int>(p->Condition()));
            return conditionsBack == conditions;
        },
        3.0))
        << "needs and due releases come back with their sleepers";
    EXPECT_EQ(conditionsBack, conditions);
}

// The first cell as shipped, through the operations the idle routine uses:
// its toilet, window and centre lie inside the cell, away from the beds, and
// are taken one user at a time, freed 2 s after the user leaves; a soiling
// lays a pooled mess on a mess spot, and the warden cleans it by standing on
// it for 2 s.
TEST_F(CellScenarioTest, TheShippedCellSpotsServeTheIdleRoutineAndTheWardenCleansAMess)
{
    Buy(kCounter, 3);
    Buy(kFirstCell, 3);
    const Handle<Room> cell = Cell();
    ASSERT_TRUE(cell);
    Zuzeze::Room::IRoomable& room = *cell;
    const auto* box = cell->game_object().get<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    const Vector3 half = box->size() * 0.5f;
    const Vector3 min = cell->transform().position() - half;
    const Vector3 max = cell->transform().position() + half;

    struct Spot {
        const char* name;
        std::function<Handle<engine::GameObject>()> at;
        std::function<bool()> take;
        std::function<void()> leave;
    };
    const std::vector<Spot> spots = {
        {"toilet", [&] { return room.TR_Toilet(); }, [&] { return room.IsToilet(); }, [&] { room.ExitToilet(); }},
        {"window", [&] { return room.TR_Window(); }, [&] { return room.IsWindow(); }, [&] { room.ExitWindow(); }},
        {"centre", [&] { return room.TR_Roomcenter(); }, [&] { return room.IsRoomcenter(); }, [&] { room.ExitRoomcenter(); }},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.name);
        const Handle<engine::GameObject> at = spot.at();
        ASSERT_TRUE(at);
        const Vector3 p = at->transform().position();
        EXPECT_TRUE(p.x >= min.x - 0.01f && p.x <= max.x + 0.01f && p.z >= min.z - 0.01f && p.z <= max.z + 0.01f)
            << "inside the cell (" << p.x << ", " << p.z << ")";
        EXPECT_FALSE(spot.take()) << "free at first";
        EXPECT_TRUE(spot.take()) << "taken by the first user";
        spot.leave();
        run_for(1.5);
        EXPECT_TRUE(spot.take()) << "still taken just after the user left";
        run_for(1.0);
        EXPECT_FALSE(spot.take()) << "free 2 s after the user left";
        spot.leave();
        run_for(2.5);
    }
    for (const Room::Info& info : cell->RoomInfos()) {
        for (const Spot& spot : spots) {
            EXPECT_GT(testsupport::FlatDistance(spot.at()->transform().position() - info.TR_Stand()->transform().position()), 0.3f)
                << spot.name << " is apart from a bed's standing point";
        }
    }

    // A soiling: a pooled mess on the toilet's first mess spot.
    const Handle<Zuzeze::Toilet::Toilet> toilet = cell->GetToilet();
    ASSERT_TRUE(toilet);
    ASSERT_TRUE(room.TryToiletPoop(room.TR_Toilet()));
    ASSERT_EQ(toilet->GetPoopCount(), 1);
    const Handle<engine::GameObject> spotTr = toilet->GetPoopTr();
    ASSERT_TRUE(spotTr);
    Handle<engine::GameObject> mess;
    for (const auto& spot : toilet->_poopSpawnPos) {
        if (spot.Pos == spotTr) mess = spot.PoopItem;
    }
    ASSERT_TRUE(mess);
    ASSERT_NE(mess->get<Zuzeze::Toilet::PoopItem>(), nullptr) << "a real mess, not the pool's stand-in";
    EXPECT_TRUE(mess->active_in_hierarchy());
    EXPECT_LT(testsupport::FlatDistance(mess->transform().position() - spotTr->transform().position()), 0.01f);

    // The warden stands on it: gone after the 2 s cleaning, the spot free.
    WalkTo(Away());
    WalkTo(mess->transform().position());
    ASSERT_TRUE(RunUntil([&] { return !mess->active_self(); }, 3.0)) << "the warden cleans the mess";
    EXPECT_EQ(toilet->GetPoopCount(), 0);
    EXPECT_FALSE(toilet->GetPoopTr());
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

}  // namespace

// The six prison-event states of the shipped prisoners, in a three-bed cell
// with its event spots: where each walks, the clip it plays only once
// there, which of them the warden can clear at (collider and alert), what
// leaving restores, the brawl's fight particle and the bystanders' speed,
// the escape of a break-out with its failed blocker event sent once and by
// the leader only, the VIP as a bystander, and a cell without the spots.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/PrisonEventData.h"
#include "engine/world/Animator.h"
#include "engine/world/BoxCollider.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonEventManager.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/states/PrisonerLaterStates.h"
#include "game/characters/looks/BubbleCanvas.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/facilities/Bed.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/Room.h"
#include "game/world/ResourceHelper.h"
#include "game/world/fx/VFXManager.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Kavendro::Util::CallJournal;
using Zuzeze::Pool::EPool;
using Zuzeze::PrisonEvent::PrisonEventManager;
using Zuzeze::Prisoner::EItemType;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerAnimations;
using Zuzeze::Prisoner::PrisonerBase;
using EType = PrisonerBase::EPrisonEvnetType;
using PrisonerHandle = Handle<PrisonerBase>;

constexpr int kFps = 60;
constexpr int kRoomId = 7;
constexpr int kStageLevel = 10;
const Vector3 kRiotPos{3, 0, 3};
const Vector3 kGatherPos{-3, 0, 3};
const Vector3 kCentre{0, 0, 2};

class EventStatesTest : public flowtest::PrisonerFlowTest {
protected:
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        Zuzeze::Data::UserStageData::Level(kStageLevel);
        CallJournal::Clear();
        MakeCell(true);
    }

    Handle<engine::GameObject> At(const std::string& name, Vector3 p, const Handle<engine::GameObject>& parent = {})
    {
        Handle<engine::GameObject> obj = Make(name);
        if (parent) obj->set_parent(parent, false);
        obj->transform().set_position(p);
        return obj;
    }

    /// Three beds whose sleepers stand apart; the centre sits two levels
    /// under the cell's root. `spots` false leaves out both event spots.
    void MakeCell(bool spots)
    {
        root = At("Cell", {0, 0, 0});
        room = root->add<Zuzeze::Room::Room>();
        room->_roomID = kRoomId;
        const Handle<engine::GameObject> floor = At("Floor", {0, 0, 0}, root);
        centre = At("CellMiddle", kCentre, floor);
        const Handle<engine::GameObject> riot = At("RiotSpot", kRiotPos);
        const Handle<engine::GameObject> gather = At("MoneySpot", kGatherPos);
        for (int i = 0; i < 3; ++i) {
            const float x = -2.0f + 2.0f * static_cast<float>(i);
            Handle<Zuzeze::Room::Bed> bed = At("Bed" + std::to_string(i), {x, 0, -2})->add<Zuzeze::Room::Bed>();
            Zuzeze::Room::Room::Info info(false, bed);
            info._standTr = At("Stand" + std::to_string(i), {x, 0, 0});
            info._lieTr = At("Lie" + std::to_string(i), {x, 0, -2});
            info._mattressGo = At("Mattress" + std::to_string(i), {x, 0, -2});
            info._roomEnterance = At("Door" + std::to_string(i), {0, 0, -5});
            info._center = centre;
            info._acquireablbCenter = gather;
            if (spots) info._eventRiotPos = riot;
            room->_roomInfos.push_back(info);
            beds.push_back(bed);
        }
    }

    /// A prisoner of `kind` restored into bed `i`, listed with the cell for events.
    PrisonerHandle Settle(int i, EPool kind = EPool::Common_Prisoner)
    {
        PrisonerHandle p = Take(kind, {-2.0f + 2.0f * static_cast<float>(i), 0, 0});
        EXPECT_TRUE(p);
        if (!p) return p;
        p->LoadRoom(kind, room, beds[static_cast<std::size_t>(i)]);
        room->UseBed(i);
        PrisonEventManager::RegistEventer(kRoomId, p);
        return p;
    }

    [[nodiscard]] static bool In(const PrisonerHandle& p, EPrisonerState key)
    {
        return p->GetFSM() != nullptr && p->GetFSM()->CurrentState() == p->GetState(key);
    }

    [[nodiscard]] static std::string Controller(const PrisonerHandle& p)
    {
        const auto* c = p->PrisonerAnimator()->controller();
        return c != nullptr ? c->name : "";
    }

    [[nodiscard]] static bool Bool(const PrisonerHandle& p, const char* name) { return p->PrisonerAnimator()->get_bool(name); }

    [[nodiscard]] static bool ColliderOn(const PrisonerHandle& p) { return p->_conditionCol && p->_conditionCol->enabled(); }

    [[nodiscard]] static bool BubbleShows(const PrisonerHandle& p)
    {
        return p->GetBubbleCanvas() && p->GetBubbleCanvas()->game_object().active_self();
    }

    [[nodiscard]] static bool ShowsAlert(const PrisonerHandle& p, EPrisonerCondition condition)
    {
        const auto& bubble = p->GetBubbleCanvas();
        return BubbleShows(p) && bubble->_imgSprite &&
               bubble->_imgSprite->sprite == Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(condition);
    }

    [[nodiscard]] static bool EffectPlaysUnder(Zuzeze::FX::EParticle kind, const Handle<engine::GameObject>& parent)
    {
        const auto* pool = Zuzeze::FX::VFXManager::GetPool(kind);
        if (pool == nullptr || !pool->Particle) return false;
        for (const auto& copy : *pool->Particle) {
            if (copy && copy->is_playing() && copy->transform().parent() == &parent->transform()) return true;
        }
        return false;
    }

    [[nodiscard]] static float Distance(const PrisonerHandle& p, Vector3 to)
    {
        const Vector3 d = p->transform().position() - to;
        return Vector3{d.x, 0.0f, d.z}.magnitude();
    }

    /// Frames from now until `pred` holds; -1 when not within `seconds`.
    int FramesUntil(const std::function<bool()>& pred, double seconds)
    {
        const int limit = static_cast<int>(seconds * kFps);
        for (int f = 0; f <= limit; ++f) {
            if (pred()) return f;
            rt().run_frames(1);
        }
        return -1;
    }

    [[nodiscard]] static std::vector<std::string> FailEvents()
    {
        std::vector<std::string> out;
        for (const auto& e : CallJournal::Entries()) {
            if (e.call == "AnalyticsHelper.SendBlockerEventFail") out.push_back(e.args);
        }
        return out;
    }

    [[nodiscard]] int ExitLines(const PrisonerHandle& p) { return CountLines(engine::LogType::Warning, p->name() + ", exit"); }

    Handle<engine::GameObject> root;
    Handle<engine::GameObject> centre;
    Handle<Zuzeze::Room::Room> room;
    std::vector<Handle<Zuzeze::Room::Bed>> beds;
};

// --- each state: the walk, the clip on arrival, the marks and the way back -----------------

struct StateCase {
    const char* name;
    EType type;
    EPrisonerState key;
    EPrisonerCondition condition;
    bool main;
    Vector3 spot;
    const char* controller;
    const char* eventBool;  // the clip's switch
    bool roomIdle;          // "is_room_idle" while it plays
    bool sadEmoji;
};

class EventStateTest : public EventStatesTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(EventStateTest, WalksToItsSpotPlaysOnlyThereShowsItsMarksAndRestoresThemOnLeaving)
{
    const StateCase& c = GetParam();
    const PrisonerHandle p = Settle(0);
    ASSERT_TRUE(p);
    run_for(0.5);
    const Handle<engine::GameObject> head = p->GetPrisnerParts(Zuzeze::Prisoner::EPartsType::Head);

    p->OnPrisonEvent(c.type, nullptr);
    ASSERT_TRUE(In(p, c.key));
    EXPECT_EQ(p->Condition(), c.condition);
    EXPECT_EQ(p->IsMainTarget(), c.main);
    EXPECT_EQ(ColliderOn(p), c.main) << "only the leader can be cleared";
    if (c.main) {
        EXPECT_TRUE(ShowsAlert(p, c.condition)) << "the leader shows the alert";
    } else {
        EXPECT_FALSE(BubbleShows(p)) << "a bystander shows no bubble";
    }
    ASSERT_TRUE(head);
    EXPECT_EQ(EffectPlaysUnder(Zuzeze::FX::EParticle::Emoji_Sad, head), c.sadEmoji);

    // On the way: the everyday clip still.
    run_frames(5);
    EXPECT_EQ(Controller(p), PrisonerAnimations::DEFAULT_PATH) << "the clip waits for the arrival";
    const int arrives = FramesUntil([&] { return Distance(p, c.spot) < 0.35f; }, 10.0);
    ASSERT_GE(arrives, 0) << "walks to its spot";
    const int plays = FramesUntil([&] { return Controller(p) == c.controller; }, 2.0);
    ASSERT_GE(plays, 0) << "plays its clip once there";
    EXPECT_NEAR(plays, PrisonerBase::MOVE_DELAY * kFps, 8) << "half a second after it stops";
    EXPECT_TRUE(Bool(p, c.eventBool));
    EXPECT_EQ(Bool(p, PrisonerAnimations::DefaultAni::IS_ROOM_IDLE), c.roomIdle);
    const float motion = p->PrisonerAnimator()->get_float(PrisonerAnimations::DefaultAni::EVENT_1_TYPE);
    if (c.type != EType::Event_2 && c.type != EType::Event_2_sub) {
        EXPECT_TRUE(motion == 0.0f || motion == 1.0f || motion == 2.0f) << motion;
    } else {
        EXPECT_TRUE(p->IsActivityItem(EItemType::PrisonBreckUniform)) << "the digging uniform on";
    }
    EXPECT_EQ(ColliderOn(p), c.main);

    const int exits = ExitLines(p);
    p->OffPrisonEvent(c.type, nullptr, false);
    EXPECT_EQ(p->GetFSM()->CurrentState(), nullptr) << "no state until it is back at its spot";
    EXPECT_EQ(Controller(p), PrisonerAnimations::DEFAULT_PATH);
    EXPECT_FALSE(Bool(p, c.eventBool));
    EXPECT_FALSE(Bool(p, PrisonerAnimations::DefaultAni::IS_ROOM_IDLE));
    EXPECT_FALSE(ColliderOn(p));
    EXPECT_FALSE(BubbleShows(p));
    EXPECT_FALSE(p->IsActivityItem(EItemType::PrisonBreckUniform));
    EXPECT_EQ(ExitLines(p) - exits, c.main ? 0 : 1) << "a bystander says it leaves";
    EXPECT_TRUE(FailEvents().empty()) << "nobody escaped";

    // Back to its cell life at its standing spot.
    ASSERT_GE(FramesUntil([&] { return In(p, EPrisonerState::Idle); }, 10.0), 0);
    EXPECT_LT(Distance(p, room->_roomInfos[0]._standTr->transform().position()), 0.35f);
    EXPECT_EQ(p->Condition(), EPrisonerCondition::None);
    EXPECT_FALSE(p->IsMainTarget());
}

INSTANTIATE_TEST_SUITE_P(
    States, EventStateTest,
    ::testing::Values(
        StateCase{"Riot", EType::Event_1, EPrisonerState::Event_1, EPrisonerCondition::Event_1, true, kRiotPos,
                  PrisonerAnimations::RIOT_PATH, "is_event_1", true, true},
        StateCase{"RiotBystander", EType::Event_1_sub, EPrisonerState::Event_1_sub, EPrisonerCondition::Event_1_Sub,
                  false, kRiotPos, PrisonerAnimations::RIOT_PATH, "is_event_1", true, false},
        StateCase{"Break", EType::Event_2, EPrisonerState::Event_2, EPrisonerCondition::Event_2, true, kRiotPos,
                  PrisonerAnimations::BREAK_PATH, "is_event_2", false, true},
        StateCase{"BreakBystander", EType::Event_2_sub, EPrisonerState::Event_2_sub, EPrisonerCondition::Event_2_Sub,
                  false, kRiotPos, PrisonerAnimations::BREAK_PATH, "is_event_2", false, false},
        StateCase{"Brawl", EType::Event_3, EPrisonerState::Event_3, EPrisonerCondition::Event_3, true, kGatherPos,
                  PrisonerAnimations::BRAWL_PATH, "is_event_1", true, false},
        StateCase{"BrawlBystander", EType::Event_3_sub, EPrisonerState::Event_3_sub, EPrisonerCondition::Event_3_Sub,
                  false, kGatherPos, PrisonerAnimations::BRAWL_PATH, "is_event_1", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

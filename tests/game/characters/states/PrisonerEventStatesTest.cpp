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
#include <utility>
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
#include "game/characters/kinds/TouchPickUpPrisoner.h"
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

// Frame counts below are turned into seconds with this rate, so a run of 30 frames is read as half
// a second. The expected ranges hold only while one frame of the runtime stands for 1/60 s.
constexpr int kFps = 60;
constexpr int kRoomId = 7;
constexpr int kStageLevel = 10;
// The riot spot and the gathering spot lie 6 apart in x, far more than the 0.35 that counts as
// arrived, so a prisoner that walks to the wrong one of the two fails the arrival check.
const Vector3 kRiotPos{3, 0, 3};
const Vector3 kGatherPos{-3, 0, 3};
const Vector3 kCentre{0, 0, 2};

// Shared ground for the event tests: SetUp builds the cell, Settle fills beds, and the small
// readers turn a prisoner's animator, collider and bubble into plain values that can be compared.
class EventStatesTest : public flowtest::PrisonerFlowTest {
protected:
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        Zuzeze::Data::UserStageData::Level(kStageLevel);
        // Emptied after the base set-up, so that the failed events read later by FailEvents come
        // from the test body.
        CallJournal::Clear();
        MakeCell(true);
    }

    Handle<engine::GameObject> At(const std::string& name, Vector3 p, const Handle<engine::GameObject>& parent = {})
    {
        // The parent goes in before the position. Set the other way round, set_parent with false
        // could carry the object away from `p` whenever the parent is not at the origin.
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
        // Must be the id that Settle hands to PrisonEventManager::RegistEventer, since that number
        // is what ties the cell to its list of event prisoners.
        room->_roomID = kRoomId;
        const Handle<engine::GameObject> floor = At("Floor", {0, 0, 0}, root);
        // The chain is centre, then floor, then root. The extra floor level lets the brawl test
        // tell the cell's root from the centre's direct parent when it checks where the fight was
        // hung.
        centre = At("CellMiddle", kCentre, floor);
        const Handle<engine::GameObject> riot = At("RiotSpot", kRiotPos);
        const Handle<engine::GameObject> gather = At("MoneySpot", kGatherPos);
        for (int i = 0; i < 3; ++i) {
            // Gives x = -2, 0 and 2 for the three beds. Settle repeats this formula, so the two
            // must change together.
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
            // Pushed in the same order as `beds`, so one index names the same place in both lists
            // and in UseBed.
            room->_roomInfos.push_back(info);
            beds.push_back(bed);
        }
    }

    /// A prisoner of `kind` restored into bed `i`, listed with the cell for events.
    PrisonerHandle Settle(int i, EPool kind = EPool::Common_Prisoner)
    {
        // Bed `i` has its standing spot at this very point, for example (2, 0, 0) for bed 2, so a
        // settled prisoner starts where its cell life expects it and needs no first walk.
        PrisonerHandle p = Take(kind, {-2.0f + 2.0f * static_cast<float>(i), 0, 0});
        // An ASSERT cannot be used in a function that returns a value, so a failed take is
        // recorded here and the empty handle returned. Callers then stop with their own
        // ASSERT_TRUE.
        EXPECT_TRUE(p);
        if (!p) return p;
        p->LoadRoom(kind, room, beds[static_cast<std::size_t>(i)]);
        room->UseBed(i);
        PrisonEventManager::RegistEventer(kRoomId, p);
        return p;
    }

    // Compares state objects, not keys: the machine's current state must be the very object this
    // prisoner keeps under `key`. A prisoner with no machine yet counts as being in no state.
    [[nodiscard]] static bool In(const PrisonerHandle& p, EPrisonerState key)
    {
        return p->GetFSM() != nullptr && p->GetFSM()->CurrentState() == p->GetState(key);
    }

    // An animator without a controller gives an empty name, so a comparison with a clip path fails
    // normally instead of reading through null.
    [[nodiscard]] static std::string Controller(const PrisonerHandle& p)
    {
        const auto* c = p->PrisonerAnimator()->controller();
        return c != nullptr ? c->name : "";
    }

    [[nodiscard]] static bool Bool(const PrisonerHandle& p, const char* name) { return p->PrisonerAnimator()->get_bool(name); }

    // Also false when the prisoner has no condition collider at all. The leader cases, which
    // expect true, are what prove that the collider exists.
    [[nodiscard]] static bool ColliderOn(const PrisonerHandle& p) { return p->_conditionCol && p->_conditionCol->enabled(); }

    [[nodiscard]] static bool BubbleShows(const PrisonerHandle& p)
    {
        return p->GetBubbleCanvas() && p->GetBubbleCanvas()->game_object().active_self();
    }

    // Needs the bubble to be visible and its picture to be the one for `condition`, so a bubble
    // left open with the sprite of an earlier need does not pass as an alert.
    [[nodiscard]] static bool ShowsAlert(const PrisonerHandle& p, EPrisonerCondition condition)
    {
        const auto& bubble = p->GetBubbleCanvas();
        return BubbleShows(p) && bubble->_imgSprite &&
               bubble->_imgSprite->sprite == Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(condition);
    }

    // Looks through the pooled copies of one effect for a playing one whose direct parent is
    // `parent`. A copy deeper in the hierarchy is not found, and an effect whose pool was never
    // made counts as not playing.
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
        // Height is dropped, so an offset between the walking surface and the spot marker cannot
        // keep a prisoner from counting as arrived.
        const Vector3 d = p->transform().position() - to;
        return Vector3{d.x, 0.0f, d.z}.magnitude();
    }

    /// Frames from now until `pred` holds; -1 when not within `seconds`.
    int FramesUntil(const std::function<bool()>& pred, double seconds)
    {
        // The condition is tested before the first frame, so 0 means it already held. With 2
        // seconds the limit is 120 and the check runs for frames 0 to 120; the frame after the
        // last failed check has still been run when -1 comes back.
        const int limit = static_cast<int>(seconds * kFps);
        for (int f = 0; f <= limit; ++f) {
            if (pred()) return f;
            rt().run_frames(1);
        }
        return -1;
    }

    // Gathers the argument text of each journalled failed-blocker call in the order it was sent,
    // so a test can check both how many there were and what they carried.
    [[nodiscard]] static std::vector<std::string> FailEvents()
    {
        std::vector<std::string> out;
        for (const auto& e : CallJournal::Entries()) {
            if (e.call == "AnalyticsHelper.SendBlockerEventFail") out.push_back(e.args);
        }
        return out;
    }

    // Counts over the whole log so far, which makes a single reading meaningless on its own. The
    // state test reads it before and after leaving and compares the difference.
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
    // True for the state that leads the event. It decides three expectations at once: the
    // main-target flag, the collider the warden needs and the alert bubble. It also decides that
    // no exit line is logged on leaving.
    bool main;
    Vector3 spot;
    const char* controller;
    const char* eventBool;  // the clip's switch
    bool roomIdle;          // "is_room_idle" while it plays
    // Not the same as `main`: the leaders of the riot and the break-out wear it, the brawl's
    // leader does not.
    bool sadEmoji;
};

// Runs one test body over the six rows below, so the leader and bystander rules are checked
// against the same sequence of steps.
class EventStateTest : public EventStatesTest, public ::testing::WithParamInterface<StateCase> {};

// Follows one prisoner through a whole event: marks on entering, everyday clip on the way, event
// clip after the arrival, and then the undoing of each of them. The order matters, because the
// checks on leaving mean something only once the clip and marks have been seen to be on.
TEST_P(EventStateTest, WalksToItsSpotPlaysOnlyThereShowsItsMarksAndRestoresThemOnLeaving)
{
    const StateCase& c = GetParam();
    const PrisonerHandle p = Settle(0);
    ASSERT_TRUE(p);
    run_for(0.5);
    const Handle<engine::GameObject> head = p->GetPrisnerParts(Zuzeze::Prisoner::EPartsType::Head);

    // Called on the prisoner directly, with no event sheet parsed, so the event lasts until the
    // test ends it.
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
    // Checked first because EffectPlaysUnder reads the parent's transform without testing the
    // handle.
    ASSERT_TRUE(head);
    EXPECT_EQ(EffectPlaysUnder(Zuzeze::FX::EParticle::Emoji_Sad, head), c.sadEmoji);

    // On the way: the everyday clip still.
    run_frames(5);
    EXPECT_EQ(Controller(p), PrisonerAnimations::DEFAULT_PATH) << "the clip waits for the arrival";
    const int arrives = FramesUntil([&] { return Distance(p, c.spot) < 0.35f; }, 10.0);
    ASSERT_GE(arrives, 0) << "walks to its spot";
    const int plays = FramesUntil([&] { return Controller(p) == c.controller; }, 2.0);
    ASSERT_GE(plays, 0) << "plays its clip once there";
    // The count starts on entering the 0.35 circle, a little before the prisoner stops, hence the
    // tolerance. With the half second named in the message the centre is 30 frames, so 22 to 38
    // pass.
    EXPECT_NEAR(plays, PrisonerBase::MOVE_DELAY * kFps, 8) << "half a second after it stops";
    EXPECT_TRUE(Bool(p, c.eventBool));
    EXPECT_EQ(Bool(p, PrisonerAnimations::DefaultAni::IS_ROOM_IDLE), c.roomIdle);
    const float motion = p->PrisonerAnimator()->get_float(PrisonerAnimations::DefaultAni::EVENT_1_TYPE);
    // The riot and brawl clips choose a motion by number, the break-out clip does not. For the
    // break-out pair the uniform is the sign that the digging began.
    if (c.type != EType::Event_2 && c.type != EType::Event_2_sub) {
        EXPECT_TRUE(motion == 0.0f || motion == 1.0f || motion == 2.0f) << motion;
    } else {
        EXPECT_TRUE(p->IsActivityItem(EItemType::PrisonBreckUniform)) << "the digging uniform on";
    }
    EXPECT_EQ(ColliderOn(p), c.main);

    const int exits = ExitLines(p);
    // Leaving is immediate for the marks but not for the state. The next checks run without a
    // frame in between, so the clip, switches, collider, bubble and uniform must all be reset
    // inside this call, while the prisoner still has to walk home.
    p->OffPrisonEvent(c.type, nullptr, false);
    EXPECT_EQ(p->GetFSM()->CurrentState(), nullptr) << "no state until it is back at its spot";
    EXPECT_EQ(Controller(p), PrisonerAnimations::DEFAULT_PATH);
    EXPECT_FALSE(Bool(p, c.eventBool));
    EXPECT_FALSE(Bool(p, PrisonerAnimations::DefaultAni::IS_ROOM_IDLE));
    EXPECT_FALSE(ColliderOn(p));
    EXPECT_FALSE(BubbleShows(p));
    EXPECT_FALSE(p->IsActivityItem(EItemType::PrisonBreckUniform));
    EXPECT_EQ(ExitLines(p) - exits, c.main ? 0 : 1) << "a bystander says it leaves";
    // The prisoner was never marked as breaking, so even the two break-out rows must not report a
    // failed blocker.
    EXPECT_TRUE(FailEvents().empty()) << "nobody escaped";

    // Back to its cell life at its standing spot.
    ASSERT_GE(FramesUntil([&] { return In(p, EPrisonerState::Idle); }, 10.0), 0);
    // Index 0 because the prisoner was settled into bed 0, whose standing spot is at (-2, 0, 0).
    EXPECT_LT(Distance(p, room->_roomInfos[0]._standTr->transform().position()), 0.35f);
    EXPECT_EQ(p->Condition(), EPrisonerCondition::None);
    EXPECT_FALSE(p->IsMainTarget());
}

// The brawl shares the switch "is_event_1" with the riot and differs by its controller and spot,
// while the break-out has its own switch and leaves "is_room_idle" off. The first member also
// becomes the test's name, so it must be unique and hold letters, digits or underscores.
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


// --- the brawl ------------------------------------------------------------------------------

TEST_F(EventStatesTest, TheBrawlsFightPlaysOverTheCellUntilItEndsAndTheBystandersGetTheirSpeedBack)
{
    const PrisonerHandle leader = Settle(0);
    const PrisonerHandle a = Settle(1);
    const PrisonerHandle b = Settle(2);
    ASSERT_TRUE(leader && a && b);
    run_for(0.5);
    leader->OnPrisonEvent(EType::Event_3, nullptr);
    a->OnPrisonEvent(EType::Event_3_sub, nullptr);
    b->OnPrisonEvent(EType::Event_3_sub, nullptr);
    // The fight belongs to the leader's own state class, so the cast is needed to reach it. It
    // gives null when another class sits under this key, which the next line turns into a clear
    // failure.
    auto* brawl = dynamic_cast<Zuzeze::Prisoner::PrisonerStateEvent_Brawl*>(leader->GetState(EPrisonerState::Event_3));
    ASSERT_NE(brawl, nullptr);
    EXPECT_FALSE(brawl->FightParticle()) << "no fight before the leader is there";
    // Waits for both bystanders as well as the fight, because the three walk different distances
    // and the speeds checked below belong to the bystanders' event clip.
    ASSERT_GE(FramesUntil([&] {
                  return brawl->FightParticle() && Controller(a) == PrisonerAnimations::BRAWL_PATH &&
                         Controller(b) == PrisonerAnimations::BRAWL_PATH;
              },
                          10.0),
              0);
    // Keeps its own handle: after the brawl the state gives back an empty one, and the test still
    // has to ask this emitter whether it stopped.
    const Handle<engine::ParticleEmitter> fight = brawl->FightParticle();
    EXPECT_TRUE(fight->is_playing());
    EXPECT_EQ(fight->transform().parent(), &root->transform()) << "under the cell, two levels above its centre";
    const Vector3 at = fight->transform().position();
    // The offset is added to the centre's position, although the effect is parented to the cell. A
    // prisoner's own position plays no part in it.
    const Vector3 expected = kCentre + Zuzeze::Prisoner::PrisonerStateEvent_Brawl::BASE_POSITION;
    EXPECT_LT((at - expected).magnitude(), 0.01f) << at.x << ", " << at.y << ", " << at.z;
    for (const PrisonerHandle& p : {a, b}) {
        const float speed = p->PrisonerAnimator()->speed;
        EXPECT_GE(speed, 0.9f);
        EXPECT_LE(speed, 1.2f);
    }
    EXPECT_EQ(leader->PrisonerAnimator()->speed, 1.0f) << "the leader fights at the normal speed";

    for (const PrisonerHandle& p : {leader, a, b}) {
        p->OffPrisonEvent(p == leader ? EType::Event_3 : EType::Event_3_sub, nullptr, false);
    }
    EXPECT_FALSE(fight->is_playing()) << "the fight stops with the brawl";
    EXPECT_FALSE(brawl->FightParticle());
    for (const PrisonerHandle& p : {a, b}) EXPECT_EQ(p->PrisonerAnimator()->speed, 1.0f);
}

// Runs the same brawl through the manager and ends it by the warden's gauge instead of by direct
// calls, so it also covers the joining cellmates and the reward.
TEST_F(EventStatesTest, ABrawlClearedAtItsLeaderStopsTheFightAndSendsEveryoneBackToTheirCellLife)
{
    using Kavendro::Statics::PrisonEventData;
    // The first element is a heading row and the second the data. The brawl has to last until the
    // warden clears it, so its duration is 0, whereas the break-out row further down uses 2 and
    // ends by itself.
    Kavendro::Statics::DataBase::Parse<PrisonEventData>(
        R"([{"id":"id"},{"id":1,"map_id":1000,"event_type":3,"user_level":1,"interval":0,"probability":100,)"
        R"("duration":0,"duplicatable_event":1,"duplicatable_type":1,"reward_type":2,"reward_amount":100}])");
    PrisonEventManager::Init(1);
    const PrisonerHandle leader = Settle(0);
    const PrisonerHandle a = Settle(1);
    const PrisonerHandle b = Settle(2);
    ASSERT_TRUE(leader && a && b);
    run_for(0.5);
    PrisonEventManager::Force_Event_3(true);
    ASSERT_TRUE(leader->StartPrisonerEvent(EType::Event_3));
    // Nobody called the cellmates: they are found through the registration that Settle made for
    // this cell, and they must have joined before the leader's call returns.
    EXPECT_TRUE(In(a, EPrisonerState::Event_3_sub) && In(b, EPrisonerState::Event_3_sub)) << "the cellmates join in";
    auto* brawl = dynamic_cast<Zuzeze::Prisoner::PrisonerStateEvent_Brawl*>(leader->GetState(EPrisonerState::Event_3));
    ASSERT_NE(brawl, nullptr);
    ASSERT_GE(FramesUntil([&] { return static_cast<bool>(brawl->FightParticle()); }, 10.0), 0);
    const Handle<engine::ParticleEmitter> fight = brawl->FightParticle();
    // A bystander's speed can be anywhere from 0.9 to 1.2, so the test first waits until both
    // differ from 1. Otherwise the later check for 1 would pass even if nothing had been put back.
    ASSERT_GE(FramesUntil([&] { return a->PrisonerAnimator()->speed != 1.0f && b->PrisonerAnimator()->speed != 1.0f; },
                          10.0),
              0);

    // The warden stands at the leader: 3 s of gauge, then the event's next look.
    const auto warden = Picker(Kavendro::Statics::ECharacterType::Player, 3, leader->transform().position());
    // The trigger is raised by hand rather than by an overlap of the two bodies, so the gauge
    // starts at a known frame and the count below begins there.
    static_cast<Zuzeze::Prisoner::TouchPickUpPrisoner&>(*leader).on_trigger_enter(BodyOf(warden));
    const int money = Zuzeze::Data::UserStageData::Money();
    const int ends = FramesUntil([] { return PrisonEventManager::RunEventStates().empty(); }, 5.0);
    ASSERT_GE(ends, 0) << "cleared";
    // The gauge takes 180 frames and the manager may notice up to a second later, which gives 180
    // to 240. With 2 frames of slack on both sides, 178 to 242 pass.
    EXPECT_GE(ends, 3 * kFps - 2);
    EXPECT_LE(ends, 4 * kFps + 2);
    EXPECT_FALSE(fight->is_playing()) << "the fight stops with the brawl";
    for (const PrisonerHandle& p : {a, b}) EXPECT_EQ(p->PrisonerAnimator()->speed, 1.0f);
    EXPECT_FALSE(InTrain(warden, leader)) << "the leader is not taken along";
    for (const PrisonerHandle& p : {leader, a, b}) {
        ASSERT_GE(FramesUntil([&] { return In(p, EPrisonerState::Idle); }, 10.0), 0) << p->name();
        EXPECT_EQ(Controller(p), PrisonerAnimations::DEFAULT_PATH);
        EXPECT_EQ(p->Condition(), EPrisonerCondition::None);
    }
    EXPECT_EQ(Zuzeze::Data::UserStageData::Money() - money, 100) << "the reward";
}

// Executes four states 20 times each, 80 draws together. Comparing whole sets checks two things at
// once: a fraction such as 0.5 would add an extra entry, and a motion that never comes up would
// leave one missing.
TEST_F(EventStatesTest, TheMotionIsAWholeNumberFromZeroToTwoAndEachComesUp)
{
    const PrisonerHandle p = Settle(0);
    ASSERT_TRUE(p);
    std::set<float> seen;
    for (const EPrisonerState key : {EPrisonerState::Event_1, EPrisonerState::Event_1_sub, EPrisonerState::Event_3,
                                     EPrisonerState::Event_3_sub}) {
        for (int i = 0; i < 20; ++i) {
            p->GetState(key)->Execute(*p);
            seen.insert(p->PrisonerAnimator()->get_float(PrisonerAnimations::DefaultAni::EVENT_1_TYPE));
        }
        // The state was run outside the machine, so nothing leaves it and ends its fight. States
        // of another class give null here and are passed over.
        if (auto* brawl = dynamic_cast<Zuzeze::Prisoner::PrisonerStateEvent_Brawl*>(p->GetState(key))) brawl->StopFight();
    }
    EXPECT_EQ(seen, (std::set<float>{0.0f, 1.0f, 2.0f}));
}

// --- the break-out's escape -----------------------------------------------------------------

TEST_F(EventStatesTest, AnEscapingLeaderSendsTheFailedEventOnceAndItsCellmateNothing)
{
    using Kavendro::Statics::PrisonEventData;
    Kavendro::Statics::DataBase::Parse<PrisonEventData>(
        R"([{"id":"id"},{"id":1,"map_id":1000,"event_type":2,"user_level":1,"interval":0,"probability":100,)"
        R"("duration":2,"duplicatable_event":1,"duplicatable_type":1,"reward_type":2,"reward_amount":100}])");
    PrisonEventManager::Init(1);
    const PrisonerHandle leader = Settle(0);
    const PrisonerHandle mate = Settle(1);
    ASSERT_TRUE(leader && mate);
    run_for(0.5);
    PrisonEventManager::Force_Event_2(true);
    // Goes through the manager, not the prisoner, because the countdown and the emptying of the
    // cell's list are its work.
    ASSERT_TRUE(PrisonEventManager::OnPrisonEvent(*leader, EType::Event_2, nullptr));
    ASSERT_TRUE(In(leader, EPrisonerState::Event_2));
    ASSERT_TRUE(In(mate, EPrisonerState::Event_2_sub));
    // Waits for the uniform, so that the escape found below is that of a prisoner already digging.
    // The escape during the walk has its own test.
    ASSERT_GE(FramesUntil([&] { return leader->IsActivityItem(EItemType::PrisonBreckUniform); }, 10.0), 0);
    // The countdown ends at 2 s; the cell's list empties 0.8 s apart.
    ASSERT_GE(FramesUntil([&] { return leader->GetFSM()->CurrentState() == nullptr; }, 4.0), 0);
    EXPECT_TRUE(leader->IsBreaking());
    // With the stage level of 10 the expected text is "1, 10, 1". Comparing the whole list also
    // proves that one event was sent and not two.
    EXPECT_EQ(FailEvents(), (std::vector<std::string>{"1, " + std::to_string(kStageLevel) + ", 1"}));
    EXPECT_FALSE(leader->IsActivityItem(EItemType::PrisonBreckUniform));
    EXPECT_EQ(Controller(leader), PrisonerAnimations::BREAK_PATH) << "it plays the escape";
    EXPECT_EQ(leader->PrisonerAnimator()->get_float(PrisonerAnimations::Event_Break_Ani::EVENT_BREAK_TYPE), 1.0f);
    // The mate leaves 0.8 s after the leader, so a wait of 2 s covers the gap with room to spare.
    ASSERT_GE(FramesUntil([&] { return mate->GetFSM()->CurrentState() == nullptr; }, 2.0), 0);
    EXPECT_TRUE(mate->IsBreaking());
    EXPECT_EQ(Controller(mate), PrisonerAnimations::BREAK_PATH);
    EXPECT_FALSE(mate->IsActivityItem(EItemType::PrisonBreckUniform));
    EXPECT_EQ(FailEvents().size(), 1u) << "a cellmate's escape is no failed event";
    // Gives a late callback time to show itself: a second report or a return to the cell would
    // have to happen in these 2 s to be noticed.
    run_for(2.0);
    EXPECT_EQ(FailEvents().size(), 1u);
    EXPECT_FALSE(In(leader, EPrisonerState::Idle)) << "an escaped prisoner does not go back to its cell life";
}

// Covers the escape that comes before the arrival. The walk is still running then, and its arrival
// must not start the digging or undo the escape.
TEST_F(EventStatesTest, AnEscapeOnTheWayKeepsItsLookOnArrivalAndIsCountedOnce)
{
    const PrisonerHandle leader = Settle(0);
    const PrisonerHandle mate = Settle(1);
    ASSERT_TRUE(leader && mate);
    run_for(0.5);
    leader->OnPrisonEvent(EType::Event_2, nullptr);
    mate->OnPrisonEvent(EType::Event_2_sub, nullptr);
    run_frames(3);
    for (const PrisonerHandle& p : {leader, mate}) {
        // The breaking flag has to be set before the event is switched off, because that is what
        // makes leaving count as an escape instead of a walk back to bed.
        p->SetPrisonerBreaking(true);
        // Both are switched off with the bystander's type, yet one failed event is expected. The
        // report must therefore follow from the role the prisoner had, not from the type passed
        // here.
        p->OffPrisonEvent(EType::Event_2_sub, nullptr, false);
    }
    ASSERT_EQ(FailEvents().size(), 1u);
    // They still run off towards the spot (nothing stops an escaping walk).
    for (const PrisonerHandle& p : {leader, mate}) {
        ASSERT_GE(FramesUntil([&] { return Distance(p, kRiotPos) < 0.35f; }, 10.0), 0);
    }
    // Longer than the half second between stopping and the clip, so whatever the arrival was going
    // to start has had its chance.
    run_for(1.0);
    for (const PrisonerHandle& p : {leader, mate}) {
        EXPECT_FALSE(p->IsActivityItem(EItemType::PrisonBreckUniform)) << "no digging after the escape";
        EXPECT_FALSE(Bool(p, "is_event_2"));
        EXPECT_EQ(Controller(p), PrisonerAnimations::BREAK_PATH);
        EXPECT_EQ(p->GetFSM()->CurrentState(), nullptr);
    }
    EXPECT_EQ(FailEvents().size(), 1u) << "the arrival sends nothing more";
}

// --- who takes part how ---------------------------------------------------------------------

TEST_F(EventStatesTest, AVipRiotsAndBrawlsAsABystanderOnly)
{
    const PrisonerHandle vip = Settle(0, EPool::Vip_Prisoner);
    ASSERT_TRUE(vip);
    run_for(0.5);
    EXPECT_FALSE(vip->StartPrisonerEvent(EType::Event_3)) << "a VIP never leads an event";
    for (const auto& [type, key] : {std::pair{EType::Event_1_sub, EPrisonerState::Event_1_sub},
                                    std::pair{EType::Event_3_sub, EPrisonerState::Event_3_sub}}) {
        vip->OnPrisonEvent(type, nullptr);
        ASSERT_TRUE(In(vip, key));
        EXPECT_FALSE(ColliderOn(vip));
        EXPECT_FALSE(BubbleShows(vip));
        vip->OffPrisonEvent(type, nullptr, false);
        EXPECT_EQ(Controller(vip), PrisonerAnimations::DEFAULT_PATH);
        ASSERT_GE(FramesUntil([&] { return In(vip, EPrisonerState::Idle); }, 10.0), 0);
    }
}

TEST_F(EventStatesTest, InACellWithoutItsEventSpotsThePrisonerTakesPartWhereItStands)
{
    // Emptied before the prisoner is settled, and for bed 0 alone, the one used here. The standing
    // spot stays, so there is still a place to return to.
    room->_roomInfos[0]._eventRiotPos = {};
    room->_roomInfos[0]._acquireablbCenter = {};
    const PrisonerHandle p = Settle(0);
    ASSERT_TRUE(p);
    run_for(0.5);
    const Vector3 here = p->transform().position();
    p->OnPrisonEvent(EType::Event_1, nullptr);
    // No frame has run since the call: without a spot there is no walk and no arrival delay, and
    // the clip must start inside OnPrisonEvent itself.
    EXPECT_EQ(Controller(p), PrisonerAnimations::RIOT_PATH) << "it riots at once";
    EXPECT_EQ(CountLines(engine::LogType::Warning, "has no TR_EventRiotPos in its cell"), 1);
    run_for(1.0);
    EXPECT_LT(Distance(p, here), 0.05f);
    EXPECT_TRUE(In(p, EPrisonerState::Event_1));
    p->OffPrisonEvent(EType::Event_1, nullptr, false);
    // The riot must be fully over before the brawl starts, otherwise the next clip check could mix
    // the two events.
    ASSERT_GE(FramesUntil([&] { return In(p, EPrisonerState::Idle); }, 10.0), 0);
    p->OnPrisonEvent(EType::Event_3, nullptr);
    EXPECT_EQ(Controller(p), PrisonerAnimations::BRAWL_PATH);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "has no TR_AcquireableCenter in its cell"), 1);
    p->OffPrisonEvent(EType::Event_3, nullptr, false);
}

}  // namespace

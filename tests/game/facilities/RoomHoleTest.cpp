// The cell's break-out hole as the break-out drives it: the countdown view
// by step, and the warden's repair at 60 frames a second with its dummy,
// dust and completion after the event's own action.

#include "game/facilities/RoomHoleUpdater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "engine/world/BoxCollider.h"
#include "framework/util/CallJournal.h"
#include "game/characters/looks/BubbleCanvas.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/world/StageTest.h"
#include "game/world/character/CharacterBase.h"
#include "settings/LayerNames.h"
#include "world/CellHoleContent.h"

namespace {

using engine::Handle;
using Kavendro::Statics::ECharacterType;
using Kavendro::Util::CallJournal;
using Zuzeze::Room::RoomHoleUpdater;

/// A character whose body shows or hides, as the warden's does.
class SeenCharacter : public Zuzeze::Character::CharacterBase {
public:
    // It starts as true, so a character the hole never touches reads as visible, and false can
    // come only from a call to Visible.
    bool shown = true;
    void Visible(bool isVisible) override { shown = isVisible; }
};

// The hole is driven by direct calls: SetHoleUpdate sets the countdown step, SetBubbleCanvas
// offers the repair, and Enter and Leave stand in for the trigger. A repair then runs on frames,
// 60 to the second, so its 5 s are 300 frames. The tests stop a few frames before or after that
// mark, since the exact frame of completion is not fixed here.
class RoomHoleTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // The user data is loaded up front because the repair test reads the stage from it to
        // build the arguments it expects.
        Zuzeze::Data::UserData::LoadData();
        Handle<engine::GameObject> cell = Make("Cell");
        hole = content::BuildCellHole(*cell, {6.0f, 3.0f, 6.0f});
        hole->Init();
        // Both characters stand 40 units away, far outside a cell of 6 by 6, so the hole meets
        // them through Enter and Leave and not by chance overlap.
        warden = Character(ECharacterType::Player, {40.0f, 0.0f, 0.0f});
        jailer = Character(ECharacterType::Jailer, {-40.0f, 0.0f, 0.0f});
    }

    Handle<SeenCharacter> Character(ECharacterType type, engine::Vector3 at)
    {
        Handle<engine::GameObject> obj = Make(type == ECharacterType::Player ? "Warden" : "Jailer");
        obj->set_layer(type == ECharacterType::Player ? content::kPlayableLayer : content::kStaffLayer);
        obj->transform().set_position(at);
        Handle<SeenCharacter> c = obj->add<SeenCharacter>();
        c->_characterType = type;
        obj->add<engine::BoxCollider>();
        return c;
    }

    // The collider can be dereferenced unchecked because Character adds one to every character it
    // makes.
    static engine::Collider& Body(const Handle<SeenCharacter>& c) { return *c->game_object().get<engine::BoxCollider>(); }
    void Enter(const Handle<SeenCharacter>& c) { hole->on_trigger_enter(Body(c)); }
    void Leave(const Handle<SeenCharacter>& c) { hole->on_trigger_exit(Body(c)); }

    /// The hole at the end of a break-out's countdown with the repair
    /// offered; the event's action closes the hole as the break-out does.
    void OfferRepair(bool closesHole = true)
    {
        hole->SetHoleUpdate(0);
        // The flag is captured by value because the action runs seconds later, when OfferRepair
        // has long returned. With the flag set, the action closes the hole from inside the hole's
        // own completion, so the hole must cope with being hidden at that point.
        hole->SetBubbleCanvas([this, closesHole] {
            ++repaired;
            CallJournal::Record("Test.BreakOutFixed");
            if (closesHole) hole->SetHoleUpdate(-1);
        });
    }

    // Returns the index of the visible model, or -1 if none is shown. It walks the whole list
    // instead of stopping at the first hit, so a second visible model is reported.
    [[nodiscard]] int ShownModel() const
    {
        int shown = -1;
        for (std::size_t i = 0; i < hole->_breakerHole.size(); ++i) {
            if (hole->_breakerHole[i]->active_self()) {
                EXPECT_EQ(shown, -1) << "two hole models at once";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }

    [[nodiscard]] bool DustRuns() const { return hole->_dust && hole->_dust->is_playing(); }

    Handle<RoomHoleUpdater> hole;
    Handle<SeenCharacter> warden;
    Handle<SeenCharacter> jailer;
    // A counter and not a flag, so a repair that completes twice is seen as 2.
    int repaired = 0;
};

// The gauge is 140 wide and the cylinder has scale 1.5 at step 30, and both shrink in proportion:
// step 21 gives 140 * 21 / 30 = 98 and 1.5 * 21 / 30 = 1.05. The model changes in stages instead,
// and steps 21 and 20 sit on either side of the first change.
struct StepCase {
    int step;
    float gauge;
    float cylinder;
    int model;
};

class RoomHoleStepTest : public RoomHoleTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(RoomHoleStepTest, TheGaugeCylinderAndModelFollowTheStep)
{
    const StepCase c = GetParam();
    hole->SetHoleUpdate(c.step);
    EXPECT_TRUE(hole->game_object().active_self());
    EXPECT_TRUE(hole->_exitAnimator->game_object().active_self()) << "the escape route shows";
    EXPECT_NEAR(hole->_fillGauge->rect().width, c.gauge, 0.01f);
    EXPECT_FLOAT_EQ(hole->_fillGauge->rect().height, 20.0f) << "the height stays";
    ASSERT_TRUE(hole->_trCylinder->active_self());
    const engine::Vector3 scale = hole->_trCylinder->transform().local_scale();
    EXPECT_NEAR(scale.x, c.cylinder, 1e-4f);
    EXPECT_NEAR(scale.y, c.cylinder, 1e-4f);
    EXPECT_NEAR(scale.z, c.cylinder, 1e-4f);
    EXPECT_EQ(ShownModel(), c.model);
}

INSTANTIATE_TEST_SUITE_P(Steps, RoomHoleStepTest,
                         ::testing::Values(StepCase{30, 140.0f, 1.5f, 0}, StepCase{21, 98.0f, 1.05f, 0},
                                           StepCase{20, 140.0f * 20.0f / 30.0f, 1.0f, 1},
                                           StepCase{10, 140.0f * 10.0f / 30.0f, 0.5f, 2},
                                           StepCase{0, 0.0f, 0.0f, 2}));

TEST_F(RoomHoleTest, MinusOneAfterABreakOutHidesTheWholeViewAndDropsTheRepair)
{
    hole->SetHoleUpdate(29);
    // The action is told not to close the hole, so the hiding checked below comes from the step of
    // -1 alone.
    OfferRepair(false);
    ASSERT_TRUE(hole->_bubbleCanvas->game_object().active_self());
    hole->SetHoleUpdate(-1);
    EXPECT_FALSE(hole->game_object().active_self());
    EXPECT_FALSE(hole->_trCylinder->active_self());
    EXPECT_FALSE(hole->_bubbleCanvas->game_object().active_self());
    EXPECT_FALSE(hole->IsRepairOffered());
    Enter(warden);
    EXPECT_FALSE(hole->IsRepairing()) << "a closed hole repairs nothing";
    EXPECT_TRUE(warden->shown);
}

TEST_F(RoomHoleTest, TheInitialViewIsHiddenAndTurnedToItsDefaultRotations)
{
    EXPECT_FALSE(hole->game_object().active_self());
    EXPECT_FALSE(hole->_trCylinder->active_self());
    EXPECT_FALSE(hole->_exitAnimator->game_object().active_self());
    EXPECT_FALSE(hole->_exitAnimator->enabled());
    EXPECT_FALSE(hole->_bubbleCanvas->game_object().active_self());
    const engine::Vector3 holeAngles = hole->_holeCanvas->transform().local_euler_angles();
    const engine::Vector3 gaugeAngles = hole->_fillCanvas->transform().local_euler_angles();
    // Rotations are compared by the angle between them because different Euler angles can mean the
    // same turn, such as -90 and 270 degrees.
    const auto same = [](engine::Vector3 a, engine::Vector3 b) {
        return engine::Quaternion::angle(engine::Quaternion::from_euler(a), engine::Quaternion::from_euler(b)) < 0.1f;
    };
    EXPECT_TRUE(same(holeAngles, RoomHoleUpdater::HOLE_DEFAULT_ROTATION));
    EXPECT_TRUE(same(gaugeAngles, RoomHoleUpdater::GAUGE_DEFAULT_ROTATION));
}

TEST_F(RoomHoleTest, OfferingTheRepairShowsTheFixIconAndHidesTheGauge)
{
    hole->SetHoleUpdate(0);
    // The gauge must be visible before the offer, or finding it hidden afterwards would say
    // nothing about the offer.
    ASSERT_TRUE(hole->_fillCanvas->active_self());
    OfferRepair();
    EXPECT_TRUE(hole->IsRepairOffered());
    EXPECT_TRUE(hole->_bubbleCanvas->game_object().active_self());
    EXPECT_TRUE(hole->_bubbleCanvas->_imgSprite->sprite) << "the room-repair icon";
    EXPECT_FALSE(hole->_fillCanvas->active_self());
    EXPECT_FALSE(hole->IsRepairing()) << "nobody repairs before the warden steps in";
}

TEST_F(RoomHoleTest, TheWardenRepairsInFiveSecondsAndTheEventsActionRunsFirst)
{
    OfferRepair();
    // Stage and level are read before the repair starts, so the expected arguments do not depend
    // on anything the completion may change.
    const std::string stage = std::to_string(Zuzeze::Data::UserData::Stage());
    const std::string level = std::to_string(Zuzeze::Progress::PlayablePrograssController::GetCurLevel());
    Enter(warden);
    ASSERT_TRUE(hole->IsRepairing());
    EXPECT_FALSE(warden->shown) << "the dummy repairs in his place";
    EXPECT_TRUE(hole->_playerDummy->active_self());
    EXPECT_FALSE(hole->_trCylinder->active_self());
    ASSERT_TRUE(DustRuns());
    EXPECT_EQ(hole->_dust->game_object().parent(), hole->_holeCanvas.get()) << "the dust sits on the hole canvas";
    const engine::Vector3 dustAt = hole->_dust->transform().position();
    const engine::Vector3 canvasAt = hole->_holeCanvas->transform().position();
    EXPECT_NEAR(dustAt.x - canvasAt.x, 1.0f, 1e-4f);
    EXPECT_NEAR(dustAt.y - canvasAt.y, 1.0f, 1e-4f);

    // 294 frames are 4.9 s, just short of the end; the 12 that follow make 306, or 5.1 s. The
    // completion must fall in this window of 0.2 s.
    run_frames(60 * 5 - 6);
    EXPECT_EQ(repaired, 0) << "not before 5 s";
    EXPECT_FALSE(warden->shown);
    run_frames(12);
    ASSERT_EQ(repaired, 1) << "done at 5 s";
    EXPECT_TRUE(warden->shown);
    EXPECT_FALSE(hole->_playerDummy->active_self());
    EXPECT_FALSE(DustRuns());
    EXPECT_FALSE(hole->IsRepairing());
    EXPECT_FALSE(hole->game_object().active_self()) << "the break-out closed the hole";
    ASSERT_EQ(CallJournal::Count("AnalyticsHelper.SendBlockerEventFail"), 1);
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendBlockerEventFail"), stage + ", " + level + ", 2");
    EXPECT_LT(CallJournal::IndexOf("Test.BreakOutFixed"), CallJournal::IndexOf("AnalyticsHelper.SendBlockerEventFail"))
        << "the event's own action comes first";

    // Another 6 s would be enough for a second full repair, so the count staying at 1 rules out a
    // repeat.
    run_frames(60 * 6);
    EXPECT_EQ(repaired, 1) << "once";
}

TEST_F(RoomHoleTest, AJailerInTheHoleDoesNothingAndDoesNotDisturbTheWardensRepair)
{
    OfferRepair();
    Enter(jailer);
    EXPECT_FALSE(hole->IsRepairing());
    EXPECT_FALSE(hole->_playerDummy->active_self());
    EXPECT_TRUE(jailer->shown);
    // Six seconds are longer than a whole repair, so a fill started by the jailer would have
    // completed.
    run_frames(60 * 6);
    EXPECT_EQ(repaired, 0) << "a jailer never repairs";

    Enter(warden);
    run_frames(60 * 2);
    // The jailer walks in and out while the warden works: he is still the repairer.
    Enter(jailer);
    Leave(jailer);
    EXPECT_TRUE(hole->IsRepairing());
    EXPECT_FALSE(warden->shown);
    // The warden's time adds up to 120 + 186 = 306 frames. It completes only if the jailer's visit
    // neither stopped the fill nor sent it back to 0.
    run_frames(60 * 3 + 6);
    ASSERT_EQ(repaired, 1);
    EXPECT_TRUE(warden->shown) << "the warden, not the jailer who entered last, comes back";
}

TEST_F(RoomHoleTest, TheWardenLeavingEarlyStopsTheRepairAndReturningStartsTheFillAfresh)
{
    OfferRepair();
    Enter(warden);
    run_frames(60 * 3);
    Leave(warden);
    EXPECT_FALSE(hole->IsRepairing());
    EXPECT_TRUE(warden->shown);
    EXPECT_FALSE(hole->_playerDummy->active_self());
    EXPECT_FALSE(DustRuns());
    EXPECT_FALSE(hole->_bubbleCanvas->IsFilling());
    run_frames(60 * 4);
    EXPECT_EQ(repaired, 0) << "leaving early never completes";
    EXPECT_TRUE(hole->IsRepairOffered());

    Enter(warden);
    // Before and after the break the warden has worked 180 + 180 = 360 frames, more than the 300
    // needed. Still no completion means that the first part was thrown away; the next 126 frames
    // bring the second visit alone to 306.
    run_frames(60 * 3);
    EXPECT_EQ(repaired, 0) << "the stopped fill went back to 0";
    run_frames(60 * 2 + 6);
    EXPECT_EQ(repaired, 1);
}

TEST_F(RoomHoleTest, ARepairIsSpentOnceEvenWhenTheEventLeavesTheHoleShown)
{
    // The hole stays visible after the repair, so the second visit is turned down because the
    // offer is used up and not because the hole is hidden.
    OfferRepair(false);
    Enter(warden);
    run_frames(60 * 5 + 6);
    ASSERT_EQ(repaired, 1);
    Leave(warden);
    Enter(warden);
    run_frames(60 * 6);
    EXPECT_EQ(repaired, 1) << "a second visit repairs nothing";
    EXPECT_TRUE(warden->shown);
}

TEST_F(RoomHoleTest, TheHoleClosedOrResetMidRepairGivesTheWardenBackWithoutCompleting)
{
    // Both ways of ending a repair run on the same hole, so the second pass also shows that a
    // repair can be offered and begun again after the first was cut off.
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "closed");
        OfferRepair();
        Enter(warden);
        run_frames(60);
        if (reset) {
            hole->Init();
        } else {
            hole->SetHoleUpdate(-1);
        }
        EXPECT_TRUE(warden->shown);
        EXPECT_FALSE(hole->_playerDummy->active_self());
        EXPECT_FALSE(DustRuns());
        // With the 60 frames before, this makes 360, so a fill that kept running unseen would have
        // completed by now.
        run_frames(60 * 5);
        EXPECT_EQ(repaired, 0);
        // The warden steps out at the end of each pass, so the next Enter is a fresh entry.
        Leave(warden);
    }
}

TEST_F(RoomHoleTest, AnEmptyRepairActionWithdrawsTheOffer)
{
    OfferRepair();
    // An empty function in place of an action takes the offer back, and the warden's entry
    // afterwards must not start anything that has no action to run.
    hole->SetBubbleCanvas({});
    EXPECT_FALSE(hole->IsRepairOffered());
    EXPECT_FALSE(hole->_bubbleCanvas->game_object().active_self());
    Enter(warden);
    EXPECT_FALSE(hole->IsRepairing());
}

}  // namespace

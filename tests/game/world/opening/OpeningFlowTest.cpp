// The first prison's opening on a fresh install: without the narrated
// timeline the warden is free as the reveal starts, the pieces come one
// every 0.1 s with the guards' salute after the fifth, and the welcome
// dialog waits for the player's tap before the HUD comes back; a narrated
// timeline of 20 s hands over at 19 s or when it stops; the guards wait for
// a fifth piece; a quit during the reveal plays it all again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/TimelineDirector.h"
#include "framework/util/CallJournal.h"
#include "game/ui/DialogManager.h"
#include "game/ui/DialogView.h"
#include "game/ui/UIManager.h"
#include "game/world/GameInitializer.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/opening/OpeningFlowController.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Util::CallJournal;
using Zuzeze::Opening::OpeningFlowController;
using Zuzeze::UI::DialogManager;

class OpeningFlowTest : public testsupport::GameTest {
protected:
    // Set in the constructor because the game starts with the test's first rt() call, and the flag
    // has to be there by then.
    OpeningFlowTest() { keep_opening = true; }

    // Looked up through the current world on each call, so after a restart it answers the new
    // world's controller and not a stale one.
    [[nodiscard]] static OpeningFlowController& Opening()
    {
        return *Zuzeze::WorldManager::Instance().CurrentWorld()->_openingFlowController;
    }
    [[nodiscard]] static int Shown()
    {
        int n = 0;
        // Counts each piece's own active flag, whatever the state of its parents.
        for (const auto& obj : Opening()._openingObject) n += obj->active_self() ? 1 : 0;
        return n;
    }
    [[nodiscard]] static bool GuardsOut()
    {
        // True only when every guard is out, so one guard coming late moves the frame the reveal
        // test records.
        for (const auto& guard : Opening()._decoGuards) {
            if (!guard->game_object().active_self()) return false;
        }
        return true;
    }
    // The HUD is hidden by scale and not by its active flag: 0 is hidden, 1 is fully back.
    [[nodiscard]] static float HudScale()
    {
        return Zuzeze::UI::UIManager::Instance()->RtfFull()->transform().local_scale().x;
    }
    [[nodiscard]] static bool WardenFree() { return Zuzeze::Playable::PlayableCharacter::Instance()->IsEnableMovement(); }
    [[nodiscard]] static Zuzeze::Common::OpeningFlowHelper& Helper()
    {
        return engine::find_first_of_type<Zuzeze::Common::GameInitializer>()->_openingFlowHelper;
    }
};

TEST_F(OpeningFlowTest, WithoutTheTimelineTheRevealFreesTheWardenAndTheDialogWaitsForATap)
{
    rt();
    ASSERT_TRUE(Opening().IsPlaying());
    step();
    EXPECT_FALSE(Opening().OpenNarrative()) << "\"OP_NT_AB\" is shipped false";
    EXPECT_TRUE(WardenFree()) << "free as soon as the reveal starts";
    EXPECT_TRUE(Opening()._backgroundOrigin->active_self());
    EXPECT_FALSE(Helper()._playableDirector->game_object().active_self());
    EXPECT_EQ(HudScale(), 0.0f) << "the HUD waits for the dialog";
    // The first piece is out after a single step, with no wait before it, so the current frame is
    // the start of the spacing measured below.
    ASSERT_EQ(Shown(), 1);
    // One piece every 0.1 s; the guards come out with the fifth.
    std::vector<int> at{engine::time::frame_count()};
    int guardsFrame = -1;
    // Five gaps of 0.1 s need about 30 frames. The limit of 120 ends the loop if the reveal
    // stalls, and the size check then fails instead of the test hanging.
    while (Shown() < 6 && engine::time::frame_count() < at.front() + 120) {
        step();
        if (Shown() > static_cast<int>(at.size())) at.push_back(engine::time::frame_count());
        // Keeps the first frame only; later frames, with the guards still out, must not overwrite
        // it.
        if (guardsFrame < 0 && GuardsOut()) guardsFrame = engine::time::frame_count();
    }
    ASSERT_EQ(at.size(), 6u);
    for (std::size_t k = 1; k < at.size(); ++k) {
        // At 60 frames a second 0.1 s is 6 frames. The tolerance of 1.5 frames lets gaps of 5 to 7
        // pass and fails 4 or 8.
        EXPECT_NEAR((at[k] - at[k - 1]) / 60.0, 0.1, 1.5 / 60.0) << "piece " << k + 1;
    }
    // Index 4 is the fifth piece, so the guards must appear in that very frame and not one step
    // later.
    EXPECT_EQ(guardsFrame, at[4]) << "the salute right after the fifth piece";
    const auto& left = *Opening()._decoGuards[0];
    const auto& right = *Opening()._decoGuards[1];
    // back() on an empty list is undefined, so the writes are checked before the last one is read.
    ASSERT_FALSE(left.parameter_writes().empty());
    EXPECT_EQ(left.parameter_writes().back().name, OpeningFlowController::LEFT_START);
    ASSERT_FALSE(right.parameter_writes().empty());
    EXPECT_EQ(right.parameter_writes().back().name, OpeningFlowController::RIGHT_START);
    EXPECT_EQ(left.transform().local_scale(), engine::Vector3::zero());

    // The welcome dialog: only the tap on its close button ends it.
    run_for(0.2);
    EXPECT_FALSE(DialogManager::IsDone());
    EXPECT_EQ(CallJournal::LastArgs("DialogManager.ShowDialog"), "6");
    const auto view = DialogManager::View();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->_textFiled->text(), DialogManager::DialogText(DialogManager::BasicDialog::FirstAppOpen));
    // Far longer than the other waits here, so a dialog that closed itself on a timer would be
    // caught.
    run_for(30.0);
    EXPECT_FALSE(DialogManager::IsDone()) << "nothing closes it but a tap";
    EXPECT_TRUE(Opening().IsPlaying());
    EXPECT_EQ(HudScale(), 0.0f);
    // The dialog is done as soon as the tap returns; no frame is needed in between.
    tap(view->BTN_Close);
    EXPECT_TRUE(DialogManager::IsDone());
    // The two waits stand on either side of the half second: at 0.45 s the HUD is still hidden, at
    // 0.55 s it is back.
    run_for(0.45);
    EXPECT_EQ(HudScale(), 0.0f) << "half a second after the dialog";
    run_for(0.1);
    EXPECT_EQ(HudScale(), 1.0f);
    EXPECT_FALSE(Opening().IsPlaying());
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendCloseNarrative"), 1);
    // The opening is recorded as seen by the time it has ended; the quit test below finds the
    // record still unset during the reveal.
    EXPECT_TRUE(Zuzeze::Data::UserData::WorldMapNarrative::FirstOpening());
    EXPECT_FALSE(Helper()._actors->active_self());
    EXPECT_TRUE(WardenFree());
}

struct Timeline {
    const char* name;
    double stopAt;     ///< seconds into the timeline the director stops; 0: never
    double revealAt;   ///< seconds after the start the reveal begins
};

class OpeningTimelineTest : public OpeningFlowTest, public ::testing::WithParamInterface<Timeline> {
protected:
    // Overrides the shipped false. Like keep_opening, it must be in place before rt() starts the
    // game.
    OpeningTimelineTest() { set_remote_default("OP_NT_AB", "true"); }
};

TEST_P(OpeningTimelineTest, TheNarratedTimelineHandsOverAtNineteenTwentiethsOrWhenItStops)
{
    const Timeline& c = GetParam();
    rt();
    step();
    ASSERT_TRUE(Opening().OpenNarrative());
    const auto director = Helper()._playableDirector;
    EXPECT_DOUBLE_EQ(director->duration, 20.0);
    EXPECT_TRUE(director->is_playing());
    EXPECT_FALSE(WardenFree()) << "held through the timeline";
    // A stopAt of 0 leaves the director alone, so the handover has to come from the timeline's own
    // time.
    if (c.stopAt > 0.0) {
        run_for(c.stopAt);
        director->stop();
    }
    // For the timeline left to play this is 19 - 0 - 0.1 = 18.9 s, just short of the handover. The
    // 0.2 s that follow carry it to 19.1 s.
    run_for(c.revealAt - c.stopAt - 0.1);
    EXPECT_EQ(Shown(), 0) << "still the timeline";
    run_for(0.2);
    // At least one and not exactly one, since a second piece can follow within the same 0.2 s.
    EXPECT_GE(Shown(), 1) << "the reveal has begun";
    EXPECT_FALSE(Helper()._directorCamera->active_self());
}

INSTANTIATE_TEST_SUITE_P(Timelines, OpeningTimelineTest,
                         ::testing::Values(Timeline{"PlayedOut", 0.0, 19.0}, Timeline{"StoppedAtFive", 5.0, 5.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpeningFlowTest, FourPiecesNeverCallTheGuards)
{
    rt();
    run_for(0.1);
    // A second opening beside the stage's, with four pieces.
    const engine::Handle<engine::GameObject> obj = rt().create_object("FourPieces");
    const engine::Handle<OpeningFlowController> four = obj->add<OpeningFlowController>();
    for (int k = 0; k < 4; ++k) four->_openingObject.push_back(obj->create_child("Piece_" + std::to_string(k)));
    for (int k = 0; k < 2; ++k) four->_decoGuards.push_back(obj->create_child("Guard_" + std::to_string(k))->add<engine::Animator>());
    four->_backgroundOrigin = obj->create_child("Background");
    // Init comes after the pieces, guards and background are filled in, because the reveal works
    // from these lists.
    four->Init(Helper());
    // Four pieces 0.1 s apart are out after about 0.3 s, and a fifth would be due at 0.4 s. The
    // rest of the second gives a wrong call to the guards time to show.
    run_for(1.0);
    for (const auto& piece : four->_openingObject) EXPECT_TRUE(piece->active_self());
    for (const auto& guard : four->_decoGuards) {
        EXPECT_FALSE(guard->game_object().active_self());
        // No write to the animator means that no salute was sent, not even to a hidden guard.
        EXPECT_TRUE(guard->parameter_writes().empty());
    }
}

TEST_F(OpeningFlowTest, AQuitDuringTheRevealPlaysTheWholeOpeningAgain)
{
    rt();
    run_for(0.2);
    ASSERT_TRUE(Opening().IsPlaying());
    // Makes sure the quit falls inside the reveal; with all six pieces out the test would prove
    // nothing about an interrupted one.
    ASSERT_LT(Shown(), 6);
    graceful_restart();
    ASSERT_TRUE(game_started());
    EXPECT_FALSE(Zuzeze::Data::UserData::OnBoard::IsFirstCounterOnBoard());
    EXPECT_TRUE(Opening().IsPlaying());
    step();
    // Exactly one piece: how far the reveal had come is not kept over the restart.
    EXPECT_EQ(Shown(), 1) << "from the first piece again";
    EXPECT_FALSE(Zuzeze::Data::UserData::WorldMapNarrative::FirstOpening());
}

TEST_F(OpeningFlowTest, APrisonWhoseCounterIsBoughtStartsWithItsBackgroundAndAFreeWarden)
{
    rt();
    // The setter takes the stored value and the getter answers its opposite, so writing false here
    // makes the next line read true.
    Zuzeze::Data::UserData::OnBoard::IsFirstCounterOnBoard(false);  // stored 0: done
    ASSERT_TRUE(Zuzeze::Data::UserData::OnBoard::IsFirstCounterOnBoard());
    // Init runs again on the stage's own opening so that it sees the changed record. No step
    // follows, so the results below come from Init itself.
    Opening().Init(Helper());
    EXPECT_TRUE(Opening()._backgroundOrigin->active_self());
    EXPECT_FALSE(Helper()._playableDirector->game_object().active_self());
    EXPECT_TRUE(WardenFree());
}

}  // namespace

/*
 * Plays named clips on a ClipPlayer and measures them in stepped frames, at different time scales
 * and when started from an update. It also checks looping, stopping, lookup by name and the log of
 * calls that the player keeps.
 */
#include <gtest/gtest.h>

#include "engine/world/ClipPlayer.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class ClipPlayerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        rt();
        obj = create_object("Popup");
        player = obj->add<ClipPlayer>();
        player->add_clip({"Popup_Show", 0.5f, false});
        player->add_clip({"Popup_Hide", 0.25f, false});
        player->add_clip({"Idle", 0.1f, true});
    }
    /// Frames stepped until the clip stops, at most `limit`.
    int frames_playing(int limit) {
        int n = 0;
        while (player->is_playing() && n < limit) {
            step();
            ++n;
        }
        return n;
    }
    Handle<GameObject> obj;
    Handle<ClipPlayer> player;
};

struct Case {
    const char* clip;
    double time_scale;
    int frames;
};

TEST_F(ClipPlayerTest, AClipPlaysForItsLengthInScaledTime) {
    // At 60 frames a second, 0.5 s takes 30 frames. At scale 0.5 each frame adds only half as much
    // clip time, so the same clip takes 60.
    const Case cases[] = {{"Popup_Show", 1.0, 30}, {"Popup_Hide", 1.0, 15}, {"Popup_Show", 0.5, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clip << " at scale " << c.time_scale);
        time::set_time_scale(c.time_scale);
        ASSERT_TRUE(player->play(c.clip));
        EXPECT_TRUE(player->is_playing(c.clip));
        EXPECT_EQ(frames_playing(200), c.frames);
        EXPECT_FALSE(player->is_playing(c.clip));
    }
}

TEST_F(ClipPlayerTest, PlayFromUpdateCountsFromThatFramesClock) {
    struct Starter : Behaviour {
        Handle<ClipPlayer> target;
        bool fired = false;
        void update() override {
            // Fires on the first update only, so the frames counted afterwards belong to one
            // start.
            if (!fired) target->play("Popup_Hide");
            fired = true;
        }
        void visit_refs(RefVisitor& v) override { v(target); }
    };
    obj->add<Starter>()->target = player;
    step();  // plays in update, before this frame's simulation phase
    EXPECT_TRUE(player->is_playing());
    // The starting step uses up none of the clip: all 15 frames of its 0.25 s are still to come.
    EXPECT_EQ(frames_playing(100), 15);
}

TEST_F(ClipPlayerTest, LoopsUntilStoppedAndUnknownClipsAreRefused) {
    ASSERT_TRUE(player->play("Idle"));
    run_frames(60);
    EXPECT_TRUE(player->is_playing("Idle"));
    EXPECT_FALSE(player->is_playing("Popup_Show"));
    player->stop();
    EXPECT_FALSE(player->is_playing());

    EXPECT_FALSE(player->play("Missing"));
    EXPECT_EQ(player->get_clip("Missing"), nullptr);
    ASSERT_NE(player->get_clip("Popup_Hide"), nullptr);
    EXPECT_EQ(player->get_clip("Popup_Hide")->length, 0.25f);
    EXPECT_TRUE(player->play()) << "the first clip added is the default";
    EXPECT_EQ(player->current_clip(), "Popup_Show");
    // Plays and stops leave an entry, the refused play included, while lookups and is_playing
    // leave none. The play() without a name is logged under the clip it chose.
    EXPECT_EQ(player->calls(), (std::vector<std::string>{"play:Idle", "stop", "play-missing:Missing", "play:Popup_Show"}));
}

}  // namespace

/*
 * Scripts the config service to initialise after ten frames and to answer an update after seven
 * seconds, then steps time past both points. The update is requested while initialisation is still
 * pending.
 */
#include "services/AbConfigService.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;
using services::Outcome;

namespace {

class AbConfigServiceTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(AbConfigServiceTest, AbConfigInitialisesLateAndMayAnswerAfterTheBudget) {
    services::AbConfigService ab;
    ab.then("initialize", Outcome::succeed().after_frames(10));
    ab.then("UpdateRemoveConfig", Outcome::succeed({{"changed", true}}).after_seconds(7.0));
    ab.set_remote_config("ad_gap", "45");
    ab.initialize();
    // Stays at -1 until the callback runs, so it tells no answer from an answer of false.
    int answered_at = -1;
    bool changed = false;
    ab.update_remove_config([&](bool c) {
        changed = c;
        answered_at = time::frame_count();
    });
    // Nine frames are one short of the scripted ten; the single step after them completes it.
    run_frames(9);
    EXPECT_FALSE(ab.is_initialized());
    step();
    EXPECT_TRUE(ab.is_initialized());
    run_for(5.0);
    EXPECT_EQ(answered_at, -1) << "still unanswered at the 5 s budget";
    // Together with the 5 s before, this passes the scripted 7 s.
    run_for(2.1);
    EXPECT_TRUE(changed) << "a late answer still arrives";
    // A stored value wins over the default passed in; an unknown key gives that default back.
    EXPECT_EQ(ab.get_remote_config_for_key("ad_gap", "60"), "45");
    EXPECT_EQ(ab.get_remote_config_for_key("missing", "d"), "d");
}

}  // namespace

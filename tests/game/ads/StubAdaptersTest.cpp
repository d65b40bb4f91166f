// The two adapters without an ad service: answers one second of game time
// after each show, every request on its own, none while time stands still.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/User.h"
#include "engine/Engine.h"
#include "engine/compat/TimeSpan.h"
#include "game/ads/AdManager.h"
#include "game/ads/StubAdapters.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Ads::Code;
using namespace Kavendro::Ads::Adapter;

// Sends show requests to the dummy and the editor adapter and collects their answers through
// callbacks while the game clock is moved by hand. The checks sit just before and just after each
// request's one-second mark, so the order and the size of the time steps matter.
class StubAdaptersTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(StubAdaptersTest, ShowsAnswerAfterOneSecondAndOnlyTheRewardedOnesMoveTheLastAdTime)
{
    DummyAdapter dummy;
    EditorAdapter editor;
    EXPECT_FALSE(dummy.IsInterstitialReady());
    EXPECT_FALSE(dummy.IsRewardedVideoReady());
    EXPECT_TRUE(editor.IsInterstitialReady());
    EXPECT_TRUE(editor.IsRewardedVideoReady());
    EXPECT_FALSE(editor.IsMRECReady());
    for (IAdapter* adapter : {static_cast<IAdapter*>(&dummy), static_cast<IAdapter*>(&editor)}) {
        // Put back for each adapter, otherwise the time left by the first would hide a missing
        // update by the second.
        Kavendro::Core::User::LastAdTime() = engine::compat::DateTime::min_value();
        std::vector<std::string> answers;
        adapter->ShowInterstitial([&](bool s) { answers.push_back(s ? "is true" : "is false"); }, "", false, 0.0f);
        adapter->ShowRewardedVideo([&](Code c) { answers.push_back("rv " + std::string(Kavendro::Ads::ToString(c))); },
                                   "", false, 0.0f);
        run_for(0.5);
        // Sent at 0.5 s while the first two are still waiting. Nothing has answered at 0.95 s, the
        // first two have at 1.05 s, and this one has by 1.55 s.
        adapter->ShowRewardedVideo([&](Code c) { answers.push_back("rv2 " + std::string(Kavendro::Ads::ToString(c))); },
                                   "", false, 0.0f);
        run_for(0.45);
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(Kavendro::Core::User::LastAdTime(), engine::compat::DateTime::min_value());
        run_for(0.1);
        EXPECT_EQ(answers, (std::vector<std::string>{"is true", "rv REWARED"}));
        EXPECT_NE(Kavendro::Core::User::LastAdTime(), engine::compat::DateTime::min_value());
        run_for(0.5);
        EXPECT_EQ(answers.back(), "rv2 REWARED") << "each request answered a second after its own call";
    }
}

TEST_F(StubAdaptersTest, NothingIsAnsweredWhileTimeStandsStill)
{
    EditorAdapter editor;
    int answers = 0;
    // With the scale at zero, frames go by but game time does not.
    rt().clock().time_scale = 0.0;
    editor.ShowInterstitial([&](bool) { ++answers; }, "", false, 0.0f);
    editor.ShowHighestRevenueAd([&](Code) { ++answers; }, "", false, 0.0f);
    run_frames(300);
    EXPECT_EQ(answers, 0);
    rt().clock().time_scale = 1.0;
    // The requests were held, not dropped: both answer once a second of game time has passed.
    run_for(1.1);
    EXPECT_EQ(answers, 2);
}

}  // namespace

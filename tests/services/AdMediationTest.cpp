// The ad-mediation and header-bidding stand-ins: the consent flags and the
// key as recorded, loads counted per unit, and the notices of a show.

#include "services/AdMediation.h"
#include "services/HeaderBidding.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using services::AdCallbacks;
using services::AdError;
using services::AdInfo;
using services::Outcome;

namespace {

// Writes each notice of the mediation service as a line into one list, so a test can compare what
// was called, and in what order, in a single check.
class AdMediationTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        // The same set of callbacks serves rewarded and interstitial ads, and each lambda holds
        // the fixture to reach its list.
        AdCallbacks cb;
        cb.loaded = [this](const AdInfo& i) { notices.push_back("loaded " + i.unit); };
        cb.load_failed = [this](const std::string& u, const AdError& e) {
            notices.push_back("load_failed " + u + " " + std::to_string(e.code));
        };
        cb.displayed = [this](const AdInfo& i) { notices.push_back("displayed " + i.placement); };
        cb.display_failed = [this](const AdInfo&, const AdError& e) { notices.push_back("display_failed " + e.message); };
        cb.reward_received = [this](const AdInfo&) { notices.push_back("reward"); };
        cb.hidden = [this](const AdInfo&) { notices.push_back("hidden"); };
        cb.clicked = [this](const AdInfo& i) { notices.push_back("clicked " + i.unit); };
        mediation.set_rewarded_callbacks(cb);
        mediation.set_interstitial_callbacks(cb);
    }
    services::AdMediation mediation;
    std::vector<std::string> notices;
};

TEST_F(AdMediationTest, TheKeyIsRedactedAndTheConsentFlagsAreRecorded)
{
    // Consent has three states: nullopt means it was not set yet, which is not the same as a
    // refusal.
    EXPECT_EQ(mediation.has_user_consent(), std::nullopt);
    mediation.set_sdk_key("secret-key-123");
    mediation.set_has_user_consent(false);
    mediation.set_do_not_sell(true);
    EXPECT_EQ(mediation.has_user_consent(), std::optional<bool>(false));
    EXPECT_EQ(mediation.do_not_sell(), std::optional<bool>(true));
    // The log is searched for the key's own text, so the call may be recorded but not with its
    // value.
    EXPECT_TRUE(mediation.call_log().never_saw("secret-key-123"));
    EXPECT_EQ(mediation.call_log().last("set_has_user_consent").args["consent"], false);
}

TEST_F(AdMediationTest, LoadsAreCountedAndAnsweredByTheirScript)
{
    // One scripted outcome answers one call: the first load of this unit fails with 204, and the
    // second has no script left and succeeds.
    mediation.then("load_rewarded", Outcome::fail(204, "no fill"));
    mediation.load_rewarded("rv");
    mediation.load_rewarded("rv");
    mediation.load_interstitial("is");
    // Loads are counted when they are asked for, a failing one included, before any answer has
    // come.
    EXPECT_EQ(mediation.loads("rv"), 2);
    EXPECT_EQ(mediation.loads("is"), 1);
    EXPECT_EQ(mediation.loads("other"), 0);
    // Answers arrive in later frames, so the unit is not ready yet although two loads are under
    // way.
    EXPECT_FALSE(mediation.is_rewarded_ready("rv"));
    run_frames(2);
    EXPECT_EQ(notices, (std::vector<std::string>{"load_failed rv 204", "loaded rv", "loaded is"}));
    EXPECT_TRUE(mediation.is_rewarded_ready("rv"));
}

TEST_F(AdMediationTest, AShowDisplaysRewardsAndClosesOrStaysUpOrFails)
{
    struct Case {
        const char* name;
        Outcome outcome;
        std::vector<std::string> notices;
        // Whether the ad is still on screen after the two frames.
        bool up;
    };
    // A plain success pays the reward before the ad closes. With rewarded set to false the reward
    // is left out, with stay_open the ad waits for a close, and a failure gives one notice and
    // shows nothing.
    const Case cases[] = {
        {"watched", Outcome::succeed(), {"displayed p", "reward", "hidden"}, false},
        {"closed early", Outcome::succeed({{"rewarded", false}}), {"displayed p", "hidden"}, false},
        {"stays up", Outcome::succeed({{"stay_open", true}}), {"displayed p"}, true},
        {"fails", Outcome::fail(5, "display failed"), {"display_failed display failed"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        // The show uses up the unit, so every case has to make it ready again.
        mediation.set_ready("rv", true);
        mediation.then("show_rewarded", c.outcome);
        mediation.show_rewarded("rv", "p");
        // Checked before a frame has passed: the unit stops being ready inside the show call, even
        // for the case that then fails.
        EXPECT_FALSE(mediation.is_rewarded_ready("rv")) << "a shown ad is used up";
        run_frames(2);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(mediation.showing(), c.up);
        // Taking the count first separates what close_shown adds: two notices for the ad left up,
        // none for the others. The close also leaves nothing on screen for the next case.
        const std::size_t before = notices.size();
        mediation.close_shown(true);
        EXPECT_EQ(notices.size() - before, c.up ? 2u : 0u) << "close_shown ends only an ad left up";
        EXPECT_FALSE(mediation.showing());
    }
}

TEST_F(AdMediationTest, HeaderBiddingAnswersWithABidOrAnError)
{
    services::HeaderBidding bidding;
    bidding.initialize("app-id-9");
    EXPECT_TRUE(bidding.call_log().never_saw("app-id-9"));
    // Scripts the first request alone; the second gets the default answer, a bid named after its
    // slot.
    bidding.then("request_bid", Outcome::fail(1, "no bid"));
    std::vector<std::string> answers;
    // An answer carries either a response or an error. The word in front comes from here, so a
    // response of bid-slot is listed as "bid bid-slot".
    auto collect = [&](const services::BidAnswer& a) {
        answers.push_back(a.response ? "bid " + *a.response : "error " + a.error.value_or(""));
    };
    bidding.request_bid("slot", 320, 480, "mediation", collect);
    bidding.request_bid("slot", 320, 480, "mediation", collect);
    run_frames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"error no bid", "bid bid-slot"}));
    // The request that failed counts as well.
    EXPECT_EQ(bidding.requests(), 2);
}

}  // namespace

/*
 * Runs the review flow twice against a queue of two outcomes, a slow success and then an error,
 * and checks the order in which the callbacks report.
 */
#include "services/StoreReview.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;
using services::Outcome;

namespace {

class StoreReviewTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(StoreReviewTest, StoreReviewFlowErrorsAndLatency) {
    services::StoreReview review;
    review.then("request_review_flow", Outcome::succeed().after_seconds(1.0));
    review.then("request_review_flow", Outcome::fail(2, "play store missing"));
    std::vector<std::string> seen;
    auto collect = [&](int error, std::optional<services::ReviewInfo> info) {
        seen.push_back(std::to_string(error) + (info ? "+info" : ""));
        // Launching needs the info from the request, so an error, which comes without it, ends the
        // flow here.
        if (info) review.launch_review_flow(*info, [&](int e) { seen.push_back("launched " + std::to_string(e)); });
    };
    review.request_review_flow(collect);
    // 0.9 seconds stay below the one second delay; the next 0.2 bring the total to 1.1 and let the
    // answer through.
    run_for(0.9);
    EXPECT_TRUE(seen.empty());
    run_for(0.2);
    review.request_review_flow(collect);
    run_frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"0+info", "launched 0", "2"}));
}

}  // namespace

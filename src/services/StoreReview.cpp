/*
 * Plays the two review steps, turning each scripted outcome into the error number passed to done.
 */
#include "services/StoreReview.h"

namespace services {

namespace {

// Zero is kept for success: failure code 2 stays 2, while 0 or 7 becomes 3.
int error_code(const Outcome& o) {
    if (o.ok()) return 0;
    return o.code() >= 1 && o.code() <= 3 ? o.code() : 3;
}

}  // namespace

void StoreReview::request_review_flow(std::function<void(int, std::optional<ReviewInfo>)> done) {
    record("request_review_flow");
    // The id is taken before the answer is known, so a failed request uses one up too.
    const ReviewInfo info{next_info_++};
    answer("request_review_flow", [info, done = std::move(done)](const Outcome& o) {
        if (o.ok()) done(0, info);
        else done(error_code(o), std::nullopt);
    });
}

void StoreReview::launch_review_flow(const ReviewInfo& info, std::function<void(int)> done) {
    record("launch_review_flow", CallArgs().add("info", info.id));
    answer("launch_review_flow", [done = std::move(done)](const Outcome& o) { done(error_code(o)); });
}

}  // namespace services

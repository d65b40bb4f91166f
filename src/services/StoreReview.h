#pragma once
// The in-app store review flow. Scripted calls "request_review_flow" (a
// failure answers its code, 1-3, and no info) and "launch_review_flow".

#include "services/FakeService.h"

#include <functional>
#include <optional>

namespace services {

struct ReviewInfo {
    int id = 0;
};

class StoreReview : public FakeService {
public:
    StoreReview() : FakeService("StoreReview") {}

    void request_review_flow(std::function<void(int error, std::optional<ReviewInfo>)> done);
    void launch_review_flow(const ReviewInfo& info, std::function<void(int error)> done);

private:
    int next_info_ = 1;
};

}  // namespace services

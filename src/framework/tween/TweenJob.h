#pragma once
// The tween routine: reads its clock each step, turns it into a ratio,
// applies yoyo and ease and hands the ratio to the value job.

#include <cmath>
#include <memory>

#include "framework/tween/ITweenJob.h"
#include "framework/tween/TweenUtil.h"
#include "framework/tween/UpdateService.h"

namespace Kavendro::Util {

class TweenJob final : public UpdateJob {
public:
    TweenJob(bool isLoop, std::shared_ptr<ITweenJob> job, TweenUtil::Params args);

    bool MoveNext() override;

    [[nodiscard]] static float Yoyo(float t) { return 1.0f - std::fabs(2.0f * t - 1.0f); }

private:
    [[nodiscard]] float Ease(float ratio) const;

    bool isLoop_;
    std::shared_ptr<ITweenJob> job_;
    TweenUtil::Params args_;
    TweenUtil::Timer timer_ = nullptr;
    double secDone_ = 0.0;
    bool started_ = false;
};

}  // namespace Kavendro::Util

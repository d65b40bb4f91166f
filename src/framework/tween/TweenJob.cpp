#include "framework/tween/TweenJob.h"

#include <cmath>
#include <utility>

namespace Kavendro::Util {

TweenJob::TweenJob(bool isLoop, std::shared_ptr<ITweenJob> job, TweenUtil::Params args)
    : isLoop_(isLoop), job_(std::move(job)), args_(std::move(args))
{
}

float TweenJob::Ease(float ratio) const
{
    if (args_.isYoyo) {
        ratio = Yoyo(ratio);
    }
    return args_.timeModular ? args_.timeModular(ratio) : ratio;
}

bool TweenJob::MoveNext()
{
    double now = 0.0;
    if (!started_) {
        started_ = true;
        timer_ = args_.GetTimer();
        // The first step works from the begin time itself, so it always
        // writes the raw ratio 0 however old the parameters are.
        now = args_.secBegin;
        if (!isLoop_) {
            secDone_ = args_.secBegin + args_.secDuration;
        }
    } else {
        now = timer_();
    }

    if (isLoop_) {
        if (job_->IsInvalid()) {
            return false;
        }
        const float ratio = static_cast<float>(std::fmod(now - args_.secBegin, args_.secDuration) / args_.secDuration);
        job_->Set(Ease(ratio));
        return true;
    }

    const bool invalid = job_->IsInvalid();
    if (now >= secDone_) {
        if (!invalid) {
            // A yoyo has come back to its start by the end of its duration.
            if (args_.isYoyo) {
                job_->SetStart();
            } else {
                job_->SetEnd();
            }
        }
        return false;
    }
    if (invalid) {
        return false;
    }
    const float ratio = static_cast<float>((now - args_.secBegin) / args_.secDuration);
    job_->Set(Ease(ratio));
    return true;
}

}  // namespace Kavendro::Util

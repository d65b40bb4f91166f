/*
 * Runs a coroutine that looks up a clip, plays it, waits out its length plus one frame and then
 * calls back if a callback was given.
 */
#include "game/boosts/AnimationExtensions.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/GameObject.h"
#include "framework/util/CoroutineUtil.h"

namespace Zuzeze::RV {

namespace {

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("AnimationExtensions", "#124584");
    return printer;
}

}  // namespace

engine::Routine AnimationExtensions::Co_Play(engine::Handle<engine::ClipPlayer> animation, std::string clipName,
                                             std::function<void()> onComplete)
{
    // A missing player and an unknown clip name both end as null, so one check covers them.
    const engine::AnimationClip* clip = animation ? animation->get_clip(clipName) : nullptr;
    if (clip == nullptr) {
        const std::string owner = animation ? animation->name() : std::string();
        Printer().Error("Co_Play", "컴포넌트(" + owner + ")에 (" + clipName + ") 클립이 존재하지 않습니다.");
        co_return;
    }
    // Read before the first wait: past it, neither the clip pointer nor the player is touched.
    const double length = clip->length;
    animation->play(clipName);
    engine::Routine wait = Kavendro::Util::CoroutineUtil::WaitForSeconds(length);
    co_await wait;
    co_await engine::next_frame();
    if (onComplete) {
        onComplete();
    }
}

}  // namespace Zuzeze::RV

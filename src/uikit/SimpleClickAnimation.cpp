#include "uikit/SimpleClickAnimation.h"

#include "engine/Engine.h"

namespace Kavendro::UIv2 {

const engine::AnimationCurve& SimpleClickAnimation::BasicCurve()
{
    static const engine::AnimationCurve curve(std::vector<engine::Keyframe>{
        engine::Keyframe(0.0f, 1.0f, 1.485121f, 1.485121f, 0.0f, 0.1287549f),
        engine::Keyframe(0.2984212f, 1.200003f, 0.01557483f, 0.01557483f, 0.3333333f, 0.05951206f),
        engine::Keyframe(1.0f, 1.0f, -0.5665656f, -0.5665656f, 0.09043368f, 0.0f),
    });
    return curve;
}

void SimpleClickAnimation::on_create() { _restScale = transform().local_scale(); }

void SimpleClickAnimation::on_enable() { transform().set_local_scale(_restScale); }

void SimpleClickAnimation::on_disable()
{
    engine::stop(_routine);
    _routine = {};
}

void SimpleClickAnimation::OnClickButton(engine::Button& /*button*/)
{
    if (!game_object().active_in_hierarchy() || _animationStyle != EAnimationStyle::Bounce) {
        return;
    }
    engine::stop(_routine);
    _routine = start_routine(Co_PlayBounce());
}

engine::Routine SimpleClickAnimation::Co_PlayBounce()
{
    float timer = 0.0f;
    const float limit = _duration;
    while (timer < limit) {
        transform().set_local_scale(_restScale * _curve.evaluate(timer / limit));
        co_await engine::next_frame();
        timer += engine::time::delta_time();
    }
    transform().set_local_scale(_restScale);
    _routine = {};
}

}  // namespace Kavendro::UIv2

#pragma once
// A press bounce for a button: a click scales the object by a curve over a
// short time (by default up to about 1.2 at 30 % and back to 1), from the
// local scale the object had when it was created. A click restarts a
// running bounce; disabling cuts it short and the next enable restores the
// rest scale.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
}

namespace Kavendro::UIv2 {

class SimpleClickAnimation : public engine::Behaviour {
public:
    enum class EAnimationStyle : int { Bounce = 0 };

    /// The shared curve every new component starts from.
    [[nodiscard]] static const engine::AnimationCurve& BasicCurve();

    SimpleClickAnimation() : _curve(BasicCurve()) {}

    /// Bound to the button's click in the template; the argument is not used.
    void OnClickButton(engine::Button& button);

    void on_create() override;
    void on_enable() override;
    void on_disable() override;

    [[nodiscard]] engine::Vector3 RestScale() const { return _restScale; }
    [[nodiscard]] bool IsPlaying() const { return _routine.running(); }

    EAnimationStyle _animationStyle = EAnimationStyle::Bounce;
    float _duration = 0.25f;
    engine::AnimationCurve _curve;

private:
    engine::Routine Co_PlayBounce();

    engine::RoutineHandle _routine;
    engine::Vector3 _restScale{};
};

}  // namespace Kavendro::UIv2

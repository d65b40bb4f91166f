#pragma once
// A curve asset: one animation curve whose time runs from 0 to 1 and whose
// value is the eased ratio. The tweens load three of them from "CurveData/".

#include "engine/math/AnimationCurve.h"

namespace Zuzeze::Util {

class AnimationCurveData {
public:
    AnimationCurveData() = default;
    explicit AnimationCurveData(engine::AnimationCurve curve) : _curve(std::move(curve)) {}

    [[nodiscard]] const engine::AnimationCurve& AnimationCurve() const { return _curve; }

private:
    engine::AnimationCurve _curve;
};

}  // namespace Zuzeze::Util

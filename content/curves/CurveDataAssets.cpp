/*
 * Builds the three shared tween curves, each inside a factory, from a straight line or from two
 * Hermite keys whose facing slopes set the shape.
 */
#include "curves/CurveDataAssets.h"

#include <memory>

#include "engine/Resources.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Keyframe.h"
#include "game/world/util/AnimationCurveData.h"

using Zuzeze::Util::AnimationCurveData;

void register_curve_data_assets(engine::Resources& resources)
{
    resources.register_asset<AnimationCurveData>("CurveData/Linear", [] {
        return std::make_shared<AnimationCurveData>(engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f));
    });
    // Hermite keys: slopes 0 and 2 give t², slopes 2 and 0 give 1 - (1 - t)².
    resources.register_asset<AnimationCurveData>("CurveData/EaseIn", [] {
        // Only the slopes facing each other across the segment count: 0 leaving the first key and
        // 2 entering the second. At t = 0.5 this gives 0.25.
        return std::make_shared<AnimationCurveData>(
            engine::AnimationCurve({engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f), engine::Keyframe(1.0f, 1.0f, 2.0f, 0.0f)}));
    });
    resources.register_asset<AnimationCurveData>("CurveData/EaseOut", [] {
        // Here the slopes are 2 and 0, so t = 0.5 gives 0.75.
        return std::make_shared<AnimationCurveData>(
            engine::AnimationCurve({engine::Keyframe(0.0f, 0.0f, 0.0f, 2.0f), engine::Keyframe(1.0f, 1.0f, 0.0f, 0.0f)}));
    });
}

/*
 * Computes the yaw from a transform to a point on the x-z plane, and turns the transform to that
 * yaw.
 */
#include "framework/util/TransformExtensions.h"

#include <cmath>

#include "engine/math/Quaternion.h"

namespace Kavendro::Util {

float TransformExtensions::LookAngle_OnlyYAxis(const engine::Transform& tf, engine::Vector3 lookTarget)
{
    const engine::Vector3 from = tf.position();
    // x comes first so that 0 lies along +z: an offset of x 1, z 1 gives 45 degrees.
    return std::atan2(lookTarget.x - from.x, lookTarget.z - from.z) * 57.29578f;
}

void TransformExtensions::LookAt_OnlyYAxis(engine::Transform& tf, engine::Vector3 lookTarget)
{
    // A quaternion takes half the angle, in radians: 90 degrees gives about 0.785.
    const float half = LookAngle_OnlyYAxis(tf, lookTarget) * 0.017453292f * 0.5f;
    tf.set_rotation(engine::Quaternion{0.0f, std::sin(half), 0.0f, std::cos(half)});
}

}  // namespace Kavendro::Util

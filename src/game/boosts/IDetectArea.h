#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Zuzeze::RV {

/// Where a boost kind looks for its spots: a cone of `HalfAngle` degrees
/// around `Forward`, `Radius` long, from `Position`.
class IDetectArea {
public:
    virtual ~IDetectArea() = default;
    [[nodiscard]] virtual engine::Vector3 Forward() const = 0;
    [[nodiscard]] virtual engine::Vector3 Position() const = 0;
    [[nodiscard]] virtual engine::Quaternion Rotation() const = 0;
    [[nodiscard]] virtual float Radius() const = 0;
    [[nodiscard]] virtual float HalfAngle() const = 0;
};

}  // namespace Zuzeze::RV

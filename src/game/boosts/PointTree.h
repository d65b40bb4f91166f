#pragma once
// The spots of one boost kind in the current stage world, in the order they
// were added. A plain list: a kind has a handful of spots.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"

namespace Zuzeze::RVPlatform {

class PointTree {
public:
    using Transform = engine::Handle<engine::GameObject>;

    void Add(const Transform& point);
    /// The first occurrence only.
    void Remove(const Transform& point);
    void Clear();

    /// Positions of the spots that still exist, are active themselves and lie
    /// within `radius` of `center` (inclusive), in list order.
    [[nodiscard]] std::vector<engine::Vector3> OverlapCircle(engine::Vector3 center, float radius) const;
    /// The nearest spot, active or not; the first of equally near spots wins.
    /// Zero for an empty list.
    [[nodiscard]] engine::Vector3 GetNearCircle(engine::Vector3 center) const;
    /// Whether any listed spot lies within `radius`, activity not tested.
    [[nodiscard]] bool CheckOverlapCircle(engine::Vector3 center, float radius) const;

    [[nodiscard]] const std::vector<Transform>& Points() const { return _points; }

private:
    std::vector<Transform> _points;
};

}  // namespace Zuzeze::RVPlatform

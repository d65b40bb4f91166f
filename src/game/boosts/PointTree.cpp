/*
 * Keeps the list of spots and answers distance queries by walking all of it. Handles may go empty
 * after they were added, so each query tests them again and reads positions fresh.
 */
#include "game/boosts/PointTree.h"

#include <algorithm>
#include <limits>

namespace Zuzeze::RVPlatform {

void PointTree::Add(const Transform& point) { _points.push_back(point); }

void PointTree::Remove(const Transform& point)
{
    const auto it = std::find(_points.begin(), _points.end(), point);
    if (it != _points.end()) {
        _points.erase(it);
    }
}

void PointTree::Clear() { _points.clear(); }

std::vector<engine::Vector3> PointTree::OverlapCircle(engine::Vector3 center, float radius) const
{
    std::vector<engine::Vector3> found;
    for (const Transform& point : _points) {
        if (!point || !point->active_self()) {
            continue;
        }
        const engine::Vector3 p = point->transform().position();
        // Height counts as well, so this is a sphere: from the origin with radius 5, a spot at
        // (3,0,4) is exactly 5 away and is included, while (3,4,4) is not.
        if ((p - center).magnitude() <= radius) {
            found.push_back(p);
        }
    }
    return found;
}

engine::Vector3 PointTree::GetNearCircle(engine::Vector3 center) const
{
    engine::Vector3 best = engine::Vector3::zero();
    // Starting at infinity lets the first existing spot win at any finite distance.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Transform& point : _points) {
        if (!point) {
            continue;
        }
        const engine::Vector3 p = point->transform().position();
        const float d = (p - center).magnitude();
        // Strictly less, so a later spot at the same distance does not replace the earlier one.
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

bool PointTree::CheckOverlapCircle(engine::Vector3 center, float radius) const
{
    return std::any_of(_points.begin(), _points.end(), [center, radius](const Transform& point) {
        return point && (point->transform().position() - center).magnitude() <= radius;
    });
}

}  // namespace Zuzeze::RVPlatform

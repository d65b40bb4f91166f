/*
 * Collects the spots of one tag from the current world and works out which of them lie in the
 * detection area. CollectPoints fills the tree, Detect narrows it first by radius and then by
 * angle, and GetPoints serves the result. The area must be set before Detect can find anything.
 */
#include "game/boosts/PointLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "game/boosts/IDetectArea.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"

namespace Zuzeze::RV {

namespace {

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("PointLayer", "#316789");
    return printer;
}

constexpr float kRadToDeg = 57.29578f;

}  // namespace

PointLayer::PointLayer(std::string pointTag) : _pointTag(std::move(pointTag)) {}

// Call ResetPoints first when collecting again, or spots already in the tree are listed twice.
void PointLayer::CollectPoints()
{
    Zuzeze::World* world = Zuzeze::WorldManager::Instance().CurrentWorld();
    if (world == nullptr) {
        Printer().Error("CollectPoints", "no stage world to collect " + _pointTag + " from");
        return;
    }
    try {
        for (const RVPlatform::PointTree::Transform& point : world->GetRvPlatformWithTag(_pointTag)) {
            if (point) {
                _pointTree.Add(point);
            }
        }
    } catch (const Zuzeze::TagMisuse& e) {
        Printer().Error("CollectPoints", e.what());
    }
}

void PointLayer::ResetPoints()
{
    _pointTree.Clear();
    _cachedPoints.clear();
}

void PointLayer::Detect()
{
    const int frame = engine::time::frame_count();
    if (_cachedFrameCount == frame) {
        return;
    }
    if (_detectArea == nullptr) {
        Printer().Warning("Detect", "현재 등록된 감지영역이 존재하지 않습니다. " + _pointTag);
        _cachedPoints.clear();
        // The frame is marked even without an area, so an area set later in this frame takes
        // effect from the next frame on.
        _cachedFrameCount = frame;
        return;
    }
    _cachedPoints.clear();
    _cachedFrameCount = frame;
    const engine::Vector3 origin = _detectArea->Position();
    const std::vector<engine::Vector3> candidates = _pointTree.OverlapCircle(origin, _detectArea->Radius());
    const engine::Vector3 f = _detectArea->Forward();
    const float halfAngle = _detectArea->HalfAngle();
    for (const engine::Vector3& p : candidates) {
        const engine::Vector3 d = p - origin;
        // Product of both lengths, taken under one root, so neither vector needs to be normalized.
        const double n = std::sqrt(static_cast<double>(d.sqr_magnitude()) * static_cast<double>(f.sqr_magnitude()));
        float angle = 0.0f;
        // A spot right at the area's position, or a zero forward, has no direction to compare; the
        // angle stays 0, which also avoids dividing by zero.
        if (n >= 1e-15) {
            // Rounding can push the cosine slightly past 1, where acos gives NaN and a spot
            // straight ahead would be dropped. For d (1,0,1) and f (0,0,1), 1 / 1.414 gives 45
            // degrees: inside a half-angle of 60, outside one of 30.
            const double c = std::clamp(static_cast<double>(engine::Vector3::dot(d, f)) / n, -1.0, 1.0);
            angle = static_cast<float>(std::acos(c)) * kRadToDeg;
        }
        if (angle <= halfAngle) {
            Printer().Log("Detect", engine::compat::format("PointTag({0}), Area HalfAngle({1}), Angle({2}) | 포인트 감지.",
                                                           _pointTag, halfAngle, angle));
            _cachedPoints.push_back(p);
        }
    }
}

// An empty tree also gives zero, so a zero result does not prove that a spot was found.
engine::Vector3 PointLayer::GetNearPoint() const
{
    if (_detectArea == nullptr) {
        Printer().Warning("GetNearPoint", "현재 등록된 감지영역이 존재하지 않습니다.");
        return engine::Vector3::zero();
    }
    return _pointTree.GetNearCircle(_detectArea->Position());
}

}  // namespace Zuzeze::RV

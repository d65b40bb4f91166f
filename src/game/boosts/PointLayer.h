#pragma once
// The spots of one boost kind's tag and the detection that decides which of
// them may take the kind's pad now. A spot qualifies when it is active,
// within the area's radius and within its half-angle around the area's
// forward direction (in three dimensions). One detection per frame: a second
// call in the same frame answers the cached list.
//
// Without an area nothing qualifies and the cached list is emptied, so a
// withdrawn area (or a stage switch) never leaves old spots on offer.

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/boosts/PointTree.h"

namespace Zuzeze::RV {

class IDetectArea;

class PointLayer {
public:
    explicit PointLayer(std::string pointTag);

    /// Adds the current world's spots of the tag; does not clear first. A tag
    /// the world does not serve logs an error and adds nothing.
    void CollectPoints();
    /// Forgets the spots and the cached detection.
    void ResetPoints();
    void SetDetectArea(IDetectArea* area) { _detectArea = area; }
    [[nodiscard]] IDetectArea* DetectArea() const { return _detectArea; }

    void Detect();
    [[nodiscard]] const std::vector<engine::Vector3>& GetPoints() const { return _cachedPoints; }
    /// The collected spot nearest the area, ignoring radius, angle and
    /// activity; zero, with a warning, without an area.
    [[nodiscard]] engine::Vector3 GetNearPoint() const;

    [[nodiscard]] const std::string& PointTag() const { return _pointTag; }
    [[nodiscard]] RVPlatform::PointTree& Tree() { return _pointTree; }

private:
    std::string _pointTag;
    RVPlatform::PointTree _pointTree;
    IDetectArea* _detectArea = nullptr;
    std::vector<engine::Vector3> _cachedPoints;
    /// The frame of the last detection; -1 before the first.
    int _cachedFrameCount = -1;
};

}  // namespace Zuzeze::RV

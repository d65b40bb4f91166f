#pragma once
// A scene-authoring tool that lays guide paths on the ground: it creates
// paths (DrawPoint, from the template at PATH) and appends straight or
// curved segments to the one it is bound to, one grid step at a time in the
// four ground directions. Its operations are driven by hand from the
// editor; the paths it leaves are ordinary scene objects.
//
// Every edit of the bound path needs one holding a segment; without it the
// edit logs NO_POINT and does nothing.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "uikit/drawline/DrawPoint.h"

namespace Kavendro::UI::DrawLine {

class CreatorDrawLine : public engine::Behaviour {
public:
    static constexpr const char* PATH = "DrawLine/DrawPointOriginal";
    /// One segment's length in world units; half of it is the half step.
    static constexpr float DEFAULT_SIZE = 1.28f;
    static constexpr const char* NO_POINT = "연결된 포인트가 없습니다";

    [[nodiscard]] float RendererScale() const { return _rendererScale; }
    void SetRendererScale(float scale) { _rendererScale = scale; }
    [[nodiscard]] DrawPoint* BindDrawPoint() const { return _bindDrawPoint.get(); }
    [[nodiscard]] const std::vector<engine::Handle<DrawPoint>>& DrawPoints() const { return _drawPointList; }
    [[nodiscard]] engine::Vector3 CurrentRotate() const { return _currentRotate; }
    /// The current segment's footprint, as measured at the last frame.
    [[nodiscard]] float CurrentSize() const { return _size; }
    [[nodiscard]] EDirection CurrentDirection() const { return _dir; }
    [[nodiscard]] bool CurrentFlip() const { return _flip; }

    /// Keep the current segment's rotation forced to the rotation chosen for the next one.
    bool _en = false;

    void NewDrawPoint(engine::Color32 color);
    void NextDrawLine(engine::Color32 color);
    void RemoveLine();
    void RemoveDrawPoint();
    void ChangeShape();
    void RotateLine();
    void ChangeRendererScale(float x);
    void ChangeLineColor(engine::Color32 color);
    void FlipSprite() {}

    void update() override;
    void visit_refs(engine::RefVisitor& v) override
    {
        v(_bindDrawPoint);
        for (auto& p : _drawPointList) {
            v(p);
        }
    }

private:
    /// The bound path's current segment, or null after logging NO_POINT.
    [[nodiscard]] engine::SpriteRenderer* CurrentOrLog() const;

    float _rendererScale = 1.0f;
    engine::Handle<DrawPoint> _bindDrawPoint;
    engine::Vector3 _currentRotate{};
    EDirection _dir = EDirection::Forward;
    bool _flip = false;
    float _size = 0.0f;
    std::vector<engine::Handle<DrawPoint>> _drawPointList;
};

}  // namespace Kavendro::UI::DrawLine

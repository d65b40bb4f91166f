#pragma once
// One guide path laid on the ground out of flat sprite segments, as the
// path-drawing tool builds it. Segments are children named "Line", kept in
// the order they were added; the last one added (or the one left after a
// removal) is the current segment the tool edits.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "engine/world/SpriteRenderer.h"

namespace Kavendro::UI::DrawLine {

enum class EShape : int { Linear = 0, Curve = 1 };
/// Forward and Back run along world +z and -z, Right and Left along +x and -x.
enum class EDirection : int { Forward = 0, Back = 1, Right = 2, Left = 3 };

class DrawPoint : public engine::Behaviour {
public:
    struct Point {
        EShape Shape = EShape::Linear;
        bool IsFlip = false;
        EDirection Direction = EDirection::Forward;
        engine::Handle<engine::SpriteRenderer> SpriteRenderer;
    };

    std::shared_ptr<engine::Sprite> _sprite_forward;
    std::shared_ptr<engine::Sprite> _sprite_curve;

    /// Read-outs of the current segment; defaults when the path is empty.
    [[nodiscard]] EDirection Direction() const;
    void SetDirection(EDirection direction);
    [[nodiscard]] bool IsFlip() const;
    void SetIsFlip(bool flip);
    [[nodiscard]] EShape Shape() const;
    [[nodiscard]] engine::SpriteRenderer* CurrentRenderer() const { return _currentRenderer.get(); }
    [[nodiscard]] engine::Vector2 StartSize() const;
    void SetStartSize(engine::Vector2 size);
    /// The number of segments.
    [[nodiscard]] int Size() const { return static_cast<int>(_points.size()); }
    [[nodiscard]] const std::vector<Point>& Points() const { return _points; }

    /// A straight segment at the world position and rotation (degrees); it
    /// becomes the current segment.
    void AddLine(EDirection direction, bool flip, engine::Vector3 position, engine::Vector3 rotation,
                 engine::Color32 color);
    /// Destroys the current segment at once and makes the last one left
    /// current; the only segment of a path is kept.
    void RemoveLine();
    /// Toggles the current segment between straight and curved, sprite included.
    void ChangeShape();
    /// A straight current segment takes (x, 1, 1) as its scale, a curve (1, 1, 1).
    void ChangeScale(float x);
    /// Every segment of this path takes the colour.
    void ChangeRendererColor(engine::Color32 color);

    void visit_refs(engine::RefVisitor& v) override
    {
        for (Point& p : _points) {
            v(p.SpriteRenderer);
        }
        v(_currentRenderer);
    }

private:
    [[nodiscard]] Point* Current();
    [[nodiscard]] const Point* Current() const;
    void SetCurrent(int index);

    std::vector<Point> _points;
    int _currentPoint = -1;
    engine::Handle<engine::SpriteRenderer> _currentRenderer;
};

}  // namespace Kavendro::UI::DrawLine

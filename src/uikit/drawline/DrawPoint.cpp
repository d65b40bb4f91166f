/*
 * Builds and edits a path held as a vector of segments plus the index of the current one.
 * Single-segment edits go through that index or through a cached renderer handle, and SetCurrent
 * updates both together, so whatever adds or removes a segment has to end with it. Colour changes
 * ignore the current segment and walk the whole path.
 */
#include "uikit/drawline/DrawPoint.h"

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"

namespace Kavendro::UI::DrawLine {

namespace {
// A sprite drawn in simple mode takes its pixel size at its pixels per unit.
void UseSprite(engine::SpriteRenderer& renderer, const std::shared_ptr<engine::Sprite>& sprite)
{
    renderer.sprite = sprite;
    // A rect of 128 by 64 pixels at 100 pixels per unit gives a size of 1.28 by 0.64. With no
    // sprite or a density of zero the previous size stays, which also avoids dividing by zero.
    if (sprite != nullptr && sprite->pixels_per_unit > 0.0f) {
        renderer.size = {sprite->rect.width / sprite->pixels_per_unit, sprite->rect.height / sprite->pixels_per_unit};
    }
}
}  // namespace

DrawPoint::Point* DrawPoint::Current()
{
    // The range test also covers the -1 of a path without segments. The pointer leads into the
    // vector, so it must not be kept across a push_back or an erase.
    return _currentPoint >= 0 && _currentPoint < Size() ? &_points[static_cast<std::size_t>(_currentPoint)] : nullptr;
}

const DrawPoint::Point* DrawPoint::Current() const
{
    return _currentPoint >= 0 && _currentPoint < Size() ? &_points[static_cast<std::size_t>(_currentPoint)] : nullptr;
}

void DrawPoint::SetCurrent(int index)
{
    // The index is stored first because Current() reads it; an index out of range leaves the
    // cached renderer empty.
    _currentPoint = index;
    const Point* p = Current();
    _currentRenderer = p != nullptr ? p->SpriteRenderer : engine::Handle<engine::SpriteRenderer>{};
}

EDirection DrawPoint::Direction() const
{
    const Point* p = Current();
    return p != nullptr ? p->Direction : EDirection::Forward;
}

void DrawPoint::SetDirection(EDirection direction)
{
    if (Point* p = Current()) {
        p->Direction = direction;
    }
}

bool DrawPoint::IsFlip() const
{
    const Point* p = Current();
    return p != nullptr && p->IsFlip;
}

void DrawPoint::SetIsFlip(bool flip)
{
    if (Point* p = Current()) {
        p->IsFlip = flip;
    }
}

EShape DrawPoint::Shape() const
{
    const Point* p = Current();
    return p != nullptr ? p->Shape : EShape::Linear;
}

engine::Vector2 DrawPoint::StartSize() const
{
    const engine::SpriteRenderer* r = CurrentRenderer();
    return r != nullptr ? r->size : engine::Vector2{};
}

void DrawPoint::SetStartSize(engine::Vector2 size)
{
    if (engine::SpriteRenderer* r = CurrentRenderer()) {
        r->size = size;
    }
}

void DrawPoint::AddLine(EDirection direction, bool flip, engine::Vector3 position, engine::Vector3 rotation,
                        engine::Color32 color)
{
    engine::Handle<engine::GameObject> line = engine::create_object("Line");
    line->set_parent(&game_object());
    line->transform().set_position_and_rotation(position, engine::Quaternion::from_euler(rotation));
    engine::Handle<engine::SpriteRenderer> renderer = line->add<engine::SpriteRenderer>();
    UseSprite(*renderer, _sprite_forward);
    renderer->set_color(color.to_color());
    _points.push_back({EShape::Linear, flip, direction, renderer});
    // With three segments already there, Size() is now 4 and index 3 becomes current.
    SetCurrent(Size() - 1);
}

void DrawPoint::RemoveLine()
{
    if (Size() < 2 || Current() == nullptr) {
        return;
    }
    // Copied before the erase, which destroys the Point holding it; the handle is still needed to
    // reach the segment's object.
    const engine::Handle<engine::SpriteRenderer> renderer = Current()->SpriteRenderer;
    _points.erase(_points.begin() + _currentPoint);
    if (renderer) {
        engine::destroy_immediate(&renderer->game_object());
    }
    // Removing index 2 of three segments leaves two, so the old index would point past the end;
    // index 1 becomes current and the cached renderer follows.
    SetCurrent(Size() - 1);
}

void DrawPoint::ChangeShape()
{
    Point* p = Current();
    if (p == nullptr) {
        return;
    }
    p->Shape = p->Shape == EShape::Linear ? EShape::Curve : EShape::Linear;
    if (engine::SpriteRenderer* r = CurrentRenderer()) {
        // The shape was toggled above, so this picks the sprite of the new shape; UseSprite also
        // replaces a size set through SetStartSize.
        UseSprite(*r, p->Shape == EShape::Linear ? _sprite_forward : _sprite_curve);
    }
}

void DrawPoint::ChangeScale(float x)
{
    const Point* p = Current();
    engine::SpriteRenderer* r = CurrentRenderer();
    if (p == nullptr || r == nullptr) {
        return;
    }
    r->transform().set_local_scale(p->Shape == EShape::Linear ? engine::Vector3{x, 1.0f, 1.0f} : engine::Vector3::one());
}

void DrawPoint::ChangeRendererColor(engine::Color32 color)
{
    for (Point& p : _points) {
        if (p.SpriteRenderer) {
            p.SpriteRenderer->set_color(color.to_color());
        }
    }
}

}  // namespace Kavendro::UI::DrawLine

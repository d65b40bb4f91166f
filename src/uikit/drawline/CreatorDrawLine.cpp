#include "uikit/drawline/CreatorDrawLine.h"

#include <algorithm>

#include "engine/Engine.h"

namespace Kavendro::UI::DrawLine {

namespace {
constexpr float kHalfStep = CreatorDrawLine::DEFAULT_SIZE * 0.5f;

void SetRotation(engine::SpriteRenderer& r, engine::Vector3 euler)
{
    r.transform().set_rotation(engine::Quaternion::from_euler(euler));
}
}  // namespace

engine::SpriteRenderer* CreatorDrawLine::CurrentOrLog() const
{
    engine::SpriteRenderer* r = _bindDrawPoint ? _bindDrawPoint->CurrentRenderer() : nullptr;
    if (r == nullptr) {
        engine::log(engine::LogType::Error, NO_POINT);
    }
    return r;
}

void CreatorDrawLine::update()
{
    DrawPoint* path = _bindDrawPoint.get();
    engine::SpriteRenderer* r = path != nullptr ? path->CurrentRenderer() : nullptr;
    if (r == nullptr) {
        return;
    }
    _dir = path->Direction();
    _flip = path->IsFlip();
    if (_en) {
        SetRotation(*r, _currentRotate);
    }
    const engine::Vector3 extents = r->bounds().extents;
    _size = 2.0f * std::max(extents.x, extents.z);
}

void CreatorDrawLine::NewDrawPoint(engine::Color32 color)
{
    const engine::Handle<engine::GameObject> source = engine::resources().load_template(PATH);
    if (!source || source->get<DrawPoint>() == nullptr) {
        engine::log(engine::LogType::Error, std::string("CreatorDrawLine: no path template with a DrawPoint at ") + PATH);
        return;
    }
    const engine::Handle<engine::GameObject> made = engine::instantiate(source, game_object().handle());
    const engine::Vector3 here = transform().position();
    made->transform().set_position_and_rotation(here, engine::Quaternion::identity());
    made->set_name("DrawPoint");
    _bindDrawPoint = made->get_handle<DrawPoint>();
    _drawPointList.push_back(_bindDrawPoint);
    _bindDrawPoint->AddLine(EDirection::Left, false, here, {90.0f, 0.0f, 0.0f}, color);
}

void CreatorDrawLine::NextDrawLine(engine::Color32 color)
{
    engine::SpriteRenderer* r = CurrentOrLog();
    if (r == nullptr) {
        return;
    }
    DrawPoint& path = *_bindDrawPoint;
    const engine::Vector3 p = r->transform().position();
    const float w = 2.0f * r->bounds().extents.x;
    const float s = _rendererScale;
    float e = 0.0f;
    if (_size > DEFAULT_SIZE) {
        e = s * kHalfStep;
        if (s > 2.0f) {
            e += kHalfStep;
        }
    }
    const engine::Vector3 kept = r->transform().euler_angles();
    const bool flip = path.IsFlip();
    engine::Vector3 next = p;
    engine::Vector3 rotation = kept;
    EDirection dir = path.Direction();
    if (path.Shape() == EShape::Linear) {
        switch (dir) {
        case EDirection::Forward: next.z = p.z + w + e; break;
        case EDirection::Back: next.z = flip ? p.z + 2.0f * w + e : p.z - w - e; break;
        case EDirection::Right: next.x = p.x + w; break;
        case EDirection::Left: next.x = p.x - w; break;
        }
        _currentRotate = kept;
    } else {
        switch (dir) {
        case EDirection::Forward:
            next.x = flip ? p.x + w / 2.0f : p.x - w / 2.0f;
            rotation = flip ? engine::Vector3{90.0f, 0.0f, 180.0f} : engine::Vector3{90.0f, 0.0f, 0.0f};
            dir = flip ? EDirection::Right : EDirection::Left;
            break;
        case EDirection::Back:
            if (flip) {
                next.x = p.x - w - w / 2.0f;
                if (s > 2.0f) {
                    next.x -= w / 2.0f + kHalfStep;
                }
                rotation = {90.0f, 0.0f, 180.0f};
                dir = EDirection::Left;
            } else {
                next.x = p.x + w + w / 2.0f;
                if (s > 1.0f) {
                    next.x += _size;
                }
                if (s > 2.0f) {
                    next.x += w / 2.0f + kHalfStep;
                }
                rotation = {90.0f, 0.0f, 0.0f};
                dir = EDirection::Right;
            }
            break;
        case EDirection::Right:
            next.z = flip ? p.z - w / 2.0f : p.z + w / 2.0f;
            rotation = flip ? engine::Vector3{90.0f, 0.0f, 90.0f} : engine::Vector3{90.0f, 0.0f, -90.0f};
            dir = flip ? EDirection::Back : EDirection::Forward;
            break;
        case EDirection::Left:
            next.z = flip ? p.z + w / 2.0f : p.z - w / 2.0f;
            rotation = flip ? engine::Vector3{90.0f, 0.0f, -90.0f} : engine::Vector3{90.0f, 0.0f, 90.0f};
            dir = flip ? EDirection::Forward : EDirection::Back;
            break;
        }
        _currentRotate = rotation;
    }
    path.AddLine(dir, false, next, rotation, color);
}

void CreatorDrawLine::RotateLine()
{
    engine::SpriteRenderer* r = CurrentOrLog();
    if (r == nullptr) {
        return;
    }
    DrawPoint& path = *_bindDrawPoint;
    const bool flip = path.IsFlip();
    if (path.Shape() == EShape::Curve) {
        engine::Vector3 euler;
        switch (path.Direction()) {
        case EDirection::Forward: euler = flip ? engine::Vector3{90, 180, 90} : engine::Vector3{90, 0, 0}; break;
        case EDirection::Back: euler = flip ? engine::Vector3{90, 0, 90} : engine::Vector3{90, 90, 270}; break;
        case EDirection::Right: euler = flip ? engine::Vector3{90, 0, 180} : engine::Vector3{90, 0, 270}; break;
        case EDirection::Left: euler = flip ? engine::Vector3{90, 0, 0} : engine::Vector3{90, 0, 90}; break;
        }
        SetRotation(*r, euler);
        path.SetIsFlip(!flip);
        return;
    }
    if (path.Size() >= 2) {
        return;
    }
    engine::Transform& t = r->transform();
    t.set_rotation(t.rotation() * engine::Quaternion::angle_axis(90.0f, engine::Vector3::forward()));
    _currentRotate = t.euler_angles();
    switch (path.Direction()) {
    case EDirection::Forward: path.SetDirection(EDirection::Left); break;
    case EDirection::Left: path.SetDirection(EDirection::Back); break;
    case EDirection::Back: path.SetDirection(EDirection::Right); break;
    case EDirection::Right: path.SetDirection(EDirection::Forward); break;
    }
}

void CreatorDrawLine::ChangeShape()
{
    engine::SpriteRenderer* r = CurrentOrLog();
    if (r == nullptr) {
        return;
    }
    DrawPoint& path = *_bindDrawPoint;
    path.ChangeShape();
    const float a = _size;
    const float s = _rendererScale;
    const float f = s * kHalfStep;
    const float g = f - DEFAULT_SIZE;
    engine::Vector3 p = r->transform().position();
    const bool flip = path.IsFlip();
    if (path.Shape() == EShape::Curve) {
        const float h = s > 1.0f ? g + kHalfStep : 0.0f;
        const float m = p.x - a / 2.0f + h;
        switch (path.Direction()) {
        case EDirection::Forward: p.z = p.z + a / 2.0f - h; break;
        case EDirection::Back: p.z = p.z - a / 2.0f + h; break;
        case EDirection::Left: p.x = m; break;
        case EDirection::Right:
            if (flip) {
                p.x = p.x - a / 2.0f + a - h;
                if (s > 1.0f) p.x += f;
                if (s > 2.0f) p.x -= g;
            } else {
                SetRotation(*r, {90.0f, 0.0f, 180.0f});
                p.x = m;
                if (s > 1.0f) p.x -= f;
                if (s > 2.0f) p.x -= f - DEFAULT_SIZE;
            }
            break;
        }
    } else {
        const float h = p.x + a / 2.0f;
        switch (path.Direction()) {
        case EDirection::Forward: p.z = p.z - a / 2.0f; break;
        case EDirection::Back: p.z = p.z + a / 2.0f; break;
        case EDirection::Left: p.x = h; break;
        case EDirection::Right:
            if (flip) {
                p.x = h - a;
                if (s > 1.0f) p.x += f;
                if (s > 2.0f) p.x += g;
            } else {
                SetRotation(*r, {90.0f, 0.0f, 0.0f});
                p.x = h;
                if (s > 1.0f) p.x += f;
                if (s > 2.0f) p.x += f - DEFAULT_SIZE;
            }
            break;
        }
    }
    r->transform().set_position(p);
}

void CreatorDrawLine::RemoveLine()
{
    if (CurrentOrLog() != nullptr) {
        _bindDrawPoint->RemoveLine();
    }
}

void CreatorDrawLine::RemoveDrawPoint()
{
    if (!_bindDrawPoint) {
        engine::log(engine::LogType::Error, NO_POINT);
        return;
    }
    const engine::Handle<DrawPoint> gone = _bindDrawPoint;
    std::erase(_drawPointList, gone);
    engine::destroy_immediate(&gone->game_object());
    std::erase_if(_drawPointList, [](const engine::Handle<DrawPoint>& p) { return !p; });
    _bindDrawPoint = _drawPointList.empty() ? engine::Handle<DrawPoint>{} : _drawPointList.back();
}

void CreatorDrawLine::ChangeRendererScale(float x)
{
    if (CurrentOrLog() != nullptr) {
        _bindDrawPoint->ChangeScale(x);
    }
}

void CreatorDrawLine::ChangeLineColor(engine::Color32 color)
{
    for (const engine::Handle<DrawPoint>& p : _drawPointList) {
        if (p) {
            p->ChangeRendererColor(color);
        }
    }
}

}  // namespace Kavendro::UI::DrawLine

/*
 * Places, scales, scrolls and spins UI elements, and tells when an element overlaps its viewport.
 * Safe-area fitting is the one part with shared state: the first fitter to update in a frame
 * compares the screen with the last reading, and time stamps tell each fitter whether its anchors
 * are older than the last change. The other widgets keep their state to themselves.
 */
#include "uikit/widgets/LayoutWidgets.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/ui/Screen.h"

namespace Kavendro::UI::Util {

namespace {
// One reading for all fitters: stampUpdate is when the screen was last looked at, stampCalc when
// it last differed. Both start at -1, so a first frame at time 0 still counts as newer.
struct SafeAreaState {
    double stampUpdate = -1.0;
    double stampCalc = -1.0;
    engine::Rect safeArea{};
    float width = 0.0f;
    float height = 0.0f;
    engine::Vector2 ratioMin{};
    engine::Vector2 ratioMax{};
};

SafeAreaState& Shared()
{
    static engine::PerRuntime<SafeAreaState> state;
    return state.get();
}

void Calculate(SafeAreaState& s, double now)
{
    const engine::Rect area = engine::Screen::safe_area();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (area.x == s.safeArea.x && area.y == s.safeArea.y && area.width == s.safeArea.width &&
        area.height == s.safeArea.height && width == s.width && height == s.height) {
        return;
    }
    s.stampCalc = now;
    s.safeArea = area;
    s.width = width;
    s.height = height;
    if (width <= 0.0f || height <= 0.0f) {
        s.ratioMin = {0.0f, 0.0f};
        s.ratioMax = {1.0f, 1.0f};
        return;
    }
    s.ratioMin = {area.x / width, area.y / height};
    s.ratioMax = {(area.x + area.width) / width, (area.y + area.height) / height};
}
}  // namespace

engine::Vector2 SafeAreaFitter::RatioMin() { return Shared().ratioMin; }
engine::Vector2 SafeAreaFitter::RatioMax() { return Shared().ratioMax; }

void SafeAreaFitter::on_create() { _rtf = game_object().get_handle<engine::UiRect>(); }

void SafeAreaFitter::late_update()
{
    SafeAreaState& s = Shared();
    const double now = engine::time::unscaled_time_as_double();
    if (now > s.stampUpdate) {
        s.stampUpdate = now;
        Calculate(s, now);
    }
    // A new fitter holds -1 and so fits at once. After a change at 5.0 a fitter stamped 3.0 refits
    // and takes 5.0, and 5.0 < 5.0 then keeps it still.
    if (stampSet < s.stampCalc) {
        stampSet = now;
        Fit();
    }
}

void SafeAreaFitter::Fit()
{
    engine::UiRect* rect = _rtf.get();
    if (rect == nullptr) {
        return;
    }
    const SafeAreaState& s = Shared();
    engine::Vector2 min, max;
    if (!isOuter) {
        min = {Has(AreaType::Left) ? s.ratioMin.x : 0.0f, Has(AreaType::Bottom) ? s.ratioMin.y : 0.0f};
        max = {Has(AreaType::Right) ? s.ratioMax.x : 1.0f, Has(AreaType::Top) ? s.ratioMax.y : 1.0f};
    } else {
        // The band lies between the screen's edge and the safe area: with ratios 0.05 and 0.95,
        // Top gives y 0.95 to 1 and Bottom 0 to 0.05. Naming both sides of an axis gives the safe
        // span itself, naming neither the full axis.
        const bool left = Has(AreaType::Left), right = Has(AreaType::Right);
        const bool top = Has(AreaType::Top), bottom = Has(AreaType::Bottom);
        if (left && right) {
            min.x = s.ratioMin.x, max.x = s.ratioMax.x;
        } else if (left) {
            min.x = 0.0f, max.x = s.ratioMin.x;
        } else if (right) {
            min.x = s.ratioMax.x, max.x = 1.0f;
        } else {
            min.x = 0.0f, max.x = 1.0f;
        }
        if (top && bottom) {
            min.y = s.ratioMin.y, max.y = s.ratioMax.y;
        } else if (bottom) {
            min.y = 0.0f, max.y = s.ratioMin.y;
        } else if (top) {
            min.y = s.ratioMax.y, max.y = 1.0f;
        } else {
            min.y = 0.0f, max.y = 1.0f;
        }
    }
    rect->set_anchor_min(min);
    rect->set_anchor_max(max);
}

void FlowingRawImage::on_start()
{
    // Only the starting rectangle comes from the image; update writes this copy back each frame,
    // over any later change to the image's uv_rect.
    if (const engine::RawImage* raw = _rawImage.get()) {
        _uvRect = raw->uv_rect;
    }
}

void FlowingRawImage::update()
{
    engine::RawImage* raw = _rawImage.get();
    if (raw == nullptr) {
        return;
    }
    const float dt = engine::time::delta_time();
    _uvRect.x += _flowingSpeed_X * dt;
    _uvRect.y += _flowingSpeed_Y * dt;
    raw->uv_rect = _uvRect;
}

}  // namespace Kavendro::UI::Util

namespace Kavendro::UI {

// Expand compares differences in units, not ratios: for a parent of 300 by 200 and an element of
// 100 by 100, -200 < -100 picks the height and gives 2. Equal differences pick the width, and an
// element side of 0 gives 1.
float UISimpleRectMatchScaler::Factor(EMatchMode mode, engine::Vector2 parent, engine::Vector2 own)
{
    const auto ratio = [](float a, float b) { return b != 0.0f ? a / b : 1.0f; };
    switch (mode) {
    case EMatchMode::Width: return ratio(parent.x, own.x);
    case EMatchMode::Height: return ratio(parent.y, own.y);
    case EMatchMode::Expand:
        return (own.x - parent.x) < (own.y - parent.y) ? ratio(parent.y, own.y) : ratio(parent.x, own.x);
    }
    return 1.0f;
}

void UISimpleRectMatchScaler::on_start()
{
    engine::GameObject* parent = game_object().parent();
    if (parent == nullptr) {
        engine::log(engine::LogType::Error, "[UISimpleRectMatchScaler.Start] 부모를 찾을 수 없습니다. name: " + name());
        return;
    }
    const engine::UiRect* parentRect = parent->get<engine::UiRect>();
    if (parentRect == nullptr) {
        engine::log(engine::LogType::Error,
                    "[UISimpleRectMatchScaler.Start] 부모가 RectTransform 을 가지고 있지 않습니다. name: " + name());
        return;
    }
    const engine::UiRect* own = game_object().get<engine::UiRect>();
    if (own == nullptr) {
        engine::log(engine::LogType::Error,
                    "[UISimpleRectMatchScaler.Start] 이 오브젝트가 RectTransform 을 가지고 있지 않습니다. name: " + name());
        return;
    }
    const float f = Factor(_matchMode, parentRect->size(), own->size());
    transform().set_local_scale({f, f, f});
}

// One turn is added or taken per frame, enough while a frame's step stays within 360 degrees: 350
// plus 20 becomes 10.
void UISimpleRotation::update()
{
    _rot += engine::time::delta_time() * _rotationSpeed;
    if (_rot < 0.0f) {
        _rot += 360.0f;
    } else if (_rot > 360.0f) {
        _rot -= 360.0f;
    }
    transform().set_local_euler_angles({0.0f, 0.0f, _rot});
}

}  // namespace Kavendro::UI

namespace Kavendro::UI::Culling {

engine::Rect UICullingHelper::GetWorldRect(const engine::UiRect& rect)
{
    const auto c = rect.world_corners();
    return engine::Rect::min_max(c[0].x, c[0].y, c[2].x, c[2].y);
}

bool UICullingHelper::CalculateVisibility(const engine::UiRect* element, const engine::UiRect* viewport)
{
    if (element == nullptr || viewport == nullptr) {
        return false;
    }
    const engine::Rect a = GetWorldRect(*element), b = GetWorldRect(*viewport);
    if (a.width <= 0.0f || a.height <= 0.0f || b.width <= 0.0f || b.height <= 0.0f) {
        return false;
    }
    // The comparisons are strict: spans 0 to 100 and 100 to 200 only touch and do not count.
    return a.x_min() < b.x_max() && b.x_min() < a.x_max() && a.y_min() < b.y_max() && b.y_min() < a.y_max();
}

// The new state is stored before the callback, so IsVisible already agrees inside OnChangeVisible.
// OnLateUpdate runs each frame, visible or not.
void UICuller::late_update()
{
    const bool visible = UICullingHelper::CalculateVisibility(RTF(), Viewport());
    if (visible != _isVisible) {
        _isVisible = visible;
        OnChangeVisible(visible);
    }
    OnLateUpdate();
}

}  // namespace Kavendro::UI::Culling

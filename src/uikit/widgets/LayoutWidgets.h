#pragma once
// Small widgets the screen templates attach to UI elements; each works on
// its own once attached.
//
// SafeAreaFitter fits its rect to the device's safe area (inner) or to the
// unsafe band beside it (outer), by the sides its flags name. The screen is
// read once per frame, shared by every fitter, and a fitter refits on its
// first frame and after every change of the safe area or screen size.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiRect.h"

namespace Kavendro::UI::Util {

enum class AreaType : int { None = 0, Top = 1, Bottom = 2, Vertical = 3, Left = 4, Right = 8, Horizontal = 12 };

class SafeAreaFitter : public engine::Behaviour {
public:
    bool isOuter = false;
    AreaType type = AreaType::Vertical;

    void on_create() override;
    void late_update() override;
    void visit_refs(engine::RefVisitor& v) override { v(_rtf); }

    /// The safe area's corners as fractions of the screen, as last read.
    [[nodiscard]] static engine::Vector2 RatioMin();
    [[nodiscard]] static engine::Vector2 RatioMax();

private:
    void Fit();
    [[nodiscard]] bool Has(AreaType flag) const { return (static_cast<int>(type) & static_cast<int>(flag)) != 0; }

    engine::Handle<engine::UiRect> _rtf;
    double stampSet = -1.0;
};


/// Scrolls a raw image's texture rectangle, without wrapping.
class FlowingRawImage : public engine::Behaviour {
public:
    engine::Handle<engine::RawImage> _rawImage;
    float _flowingSpeed_X = -0.1f;
    float _flowingSpeed_Y = 0.1f;

    void on_start() override;
    void update() override;
    void visit_refs(engine::RefVisitor& v) override { v(_rawImage); }

private:
    engine::Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Kavendro::UI::Util

namespace Kavendro::UI {

enum class EMatchMode : int { Width = 0, Height = 1, Expand = 2 };

/// Scales its element once at start so it matches its parent by width,
/// height or the side that needs it (Expand).
class UISimpleRectMatchScaler : public engine::Behaviour {
public:
    EMatchMode _matchMode = EMatchMode::Expand;
    /// The factor for a parent of (pw, ph) and an element of (w, h); 1 for an unknown mode.
    [[nodiscard]] static float Factor(EMatchMode mode, engine::Vector2 parent, engine::Vector2 own);
    void on_start() override;
};

/// Spins its element about z by RotationSpeed degrees a second, the angle kept in 0..360.
class UISimpleRotation : public engine::Behaviour {
public:
    float _rotationSpeed = 0.0f;
    [[nodiscard]] float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float v) { _rotationSpeed = v; }
    [[nodiscard]] float Angle() const { return _rot; }
    void update() override;

private:
    float _rot = 0.0f;
};

}  // namespace Kavendro::UI

namespace Kavendro::UI::Culling {

class UICullingHelper {
public:
    UICullingHelper() = delete;
    /// Lower-left to upper-right of the rect's world corners.
    [[nodiscard]] static engine::Rect GetWorldRect(const engine::UiRect& rect);
    /// True when both exist, have positive sizes and overlap with a positive area.
    [[nodiscard]] static bool CalculateVisibility(const engine::UiRect* element, const engine::UiRect* viewport);
    template <class F>
    static void CheckVisibility(const engine::UiRect* element, const engine::UiRect* viewport, F&& callback)
    {
        callback(CalculateVisibility(element, viewport));
    }
};

/// Reports when its element enters or leaves its viewport, checked after
/// each frame's updates; an element invisible from the start is never reported.
class UICuller : public engine::Behaviour {
public:
    [[nodiscard]] virtual engine::UiRect* RTF() const = 0;
    [[nodiscard]] virtual engine::UiRect* Viewport() const = 0;
    virtual void OnChangeVisible(bool visible) = 0;
    virtual void OnLateUpdate() {}
    [[nodiscard]] bool IsVisible() const { return _isVisible; }

    void late_update() override;

private:
    bool _isVisible = false;
};

}  // namespace Kavendro::UI::Culling

#pragma once
// A marker at the screen edge for a target outside the view: a thumbnail,
// an arrow turned towards the target and a button that flies the camera
// there and back to the warden. IndicatorView carries one indicator with a
// number label and places it again after every frame's updates.
//
// On screen means a viewport x strictly between 0 and 1 and a viewport y
// strictly between 0 and 0.8 (the top fifth counts as off screen), in front
// of the camera; a target behind the camera always gets the marker, placed
// from its mirrored viewport position.

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/util/BehaviourBase.h"
#include "game/characters/EPrisonerCondition.h"

namespace engine {
class Button;
class Camera;
class Image;
class RichLabel;
class UiRect;
struct Sprite;
}  // namespace engine

namespace Zuzeze::UI::IndicatorSystem {

class Indicator : public Kavendro::Util::BehaviourBase {
public:
    using Transform = engine::Handle<engine::GameObject>;

    static constexpr float VISIBLE_MAX_Y = 0.8f;

    /// On screen for the marker's purposes (see the file comment).
    [[nodiscard]] static bool VisibleToCamera(engine::Vector3 viewport);

    void Show(std::shared_ptr<engine::Sprite> thumnail, const Transform& targetTR, const Transform& playerTR,
              const engine::Handle<engine::UiRect>& rtf, const Transform& arrow);
    /// Places the indicator again inside `rtf`.
    void Refresh(const engine::Handle<engine::UiRect>& rtf);
    void Hide();
    void SetVisible(bool visible);
    /// Places the marker (nothing while the target or the warden is missing).
    void _Show();

    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    /// The marker shows: the target is off screen.
    [[nodiscard]] bool IsMarkerShown() const;

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::UiRect> _rtf;
    engine::Handle<engine::UiRect> _arrowPivotRTF;
    engine::Handle<engine::Image> _thumnail;
    engine::Handle<engine::Button> _actionBTN;
    engine::Handle<engine::GameObject> _indicatorOBJ;

private:
    void OnAction();

    Transform _targetTR;
    Transform _playerTR;
    Transform _arrow;
    engine::Handle<engine::UiRect> _canvasRect;
    engine::Handle<engine::Camera> _camera;
    bool _isVisible = false;
};

class IndicatorView : public Kavendro::Util::BehaviourBase {
public:
    void ShowIndicator(Zuzeze::Prisoner::EPrisonerCondition condition, std::shared_ptr<engine::Sprite> thumnail,
                       const Indicator::Transform& targetTR, const Indicator::Transform& playerTR,
                       const Indicator::Transform& arrow, engine::Vector2 screenSize);
    void HideIndicator();

    [[nodiscard]] bool IsShowing() const { return _isShowing; }
    [[nodiscard]] int WaitCount() const { return _waitCount; }
    void WaitCount(int count) { _waitCount = count; }
    [[nodiscard]] Zuzeze::Prisoner::EPrisonerCondition CurrentFacilityCondition() const { return _condition; }

    void late_update() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::UiRect> _rtf;
    engine::Handle<engine::RichLabel> _waitCountTMP;
    engine::Handle<Indicator> _indicator;

private:
    bool _isShowing = false;
    int _waitCount = 0;
    Zuzeze::Prisoner::EPrisonerCondition _condition{};
};

}  // namespace Zuzeze::UI::IndicatorSystem

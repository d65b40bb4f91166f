/*
 * Places a marker for a world target on a canvas, held at the canvas edge while the target is off
 * screen, and turns its arrow pivot towards the target. IndicatorView is the outer part:
 * ShowIndicator hands the target to Indicator::Show, and late_update repeats the placement each
 * frame until HideIndicator. Indicator keeps the target, player, arrow and canvas handles between
 * those calls, and _Show does nothing while one it needs is empty.
 */
#include "game/ui/Indicator.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Camera.h"
#include "framework/util/TransformExtensions.h"
#include "game/world/camera/CameraController.h"

namespace Zuzeze::UI::IndicatorSystem {

bool Indicator::VisibleToCamera(engine::Vector3 viewport)
{
    // Behind the camera nothing is on screen, whatever the mirrored x and y say.
    return viewport.z >= 0.0f && viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f &&
           viewport.y < VISIBLE_MAX_Y;
}

void Indicator::Show(std::shared_ptr<engine::Sprite> thumnail, const Transform& targetTR, const Transform& playerTR,
                     const engine::Handle<engine::UiRect>& rtf, const Transform& arrow)
{
    // The camera is kept between calls and fetched again only when the handle is empty.
    if (!_camera) {
        _camera = Zuzeze::CameraController::MainCam();
    }
    if (engine::UiRect* canvas = rtf.get()) {
        // Centred, to match the centre-based x and y that _Show works out.
        canvas->set_anchor_min({0.5f, 0.5f});
        canvas->set_anchor_max({0.5f, 0.5f});
        canvas->set_anchored_position({0.0f, 0.0f});
    }
    _isVisible = true;
    if (engine::Image* image = _thumnail.get()) {
        image->sprite = std::move(thumnail);
    }
    // Replaces the former arrow without switching it off, so Hide has to run between two targets.
    _arrow = arrow;
    if (_arrow) {
        _arrow->set_active(true);
    }
    _targetTR = targetTR;
    _playerTR = playerTR;
    _canvasRect = rtf;
    if (engine::Button* button = _actionBTN.get()) {
        // Show runs again for each new target on the same button; without this, one click would
        // call OnAction once for every earlier Show.
        button->on_click.remove_all();
        const engine::Handle<Indicator> me = self<Indicator>();
        button->on_click.add([me] {
            if (me) me->OnAction();
        });
    }
    _Show();
}

void Indicator::Refresh(const engine::Handle<engine::UiRect>& rtf)
{
    _canvasRect = rtf;
    _Show();
}

void Indicator::_Show()
{
    if (!_targetTR || !_playerTR) {
        return;
    }
    const engine::Camera* camera = _camera.get();
    const engine::UiRect* canvas = _canvasRect.get();
    if (camera == nullptr || canvas == nullptr) {
        return;
    }
    engine::Vector3 viewport = camera->world_to_viewport(_targetTR->transform().position());
    const bool onScreen = VisibleToCamera(viewport);
    if (viewport.z < 0.0f) {
        viewport.x = -viewport.x;
        viewport.y = -viewport.y;
    }
    const engine::Vector2 size = canvas->size();
    // Turns the viewport's 0 to 1 range into an offset from the canvas centre: on a 1080 wide
    // canvas, 0.75 gives 810 - 540 = 270.
    float x = viewport.x * size.x - size.x * 0.5f;
    float y = viewport.y * size.y - size.y * 0.5f;

    const Transform lookCenter = Zuzeze::CameraController::GetLookCenterTransform();
    // The heading is taken from the camera's look centre, and from the player only when there is
    // none.
    const Transform& towards = lookCenter ? lookCenter : _playerTR;
    const float heading =
        Kavendro::Util::TransformExtensions::LookAngle_OnlyYAxis(_targetTR->transform(), towards->transform());

    if (engine::GameObject* marker = _indicatorOBJ.get()) {
        marker->set_active(!onScreen);
    }
    // Only an off-screen marker is held at the edge: on a 1080 wide canvas a viewport x of 1.5
    // gives 1080, which becomes 540. On screen the marker is off, but the rect still follows the
    // target.
    if (!onScreen) {
        // The canvas rect is as wide and high as its size.
        x = std::clamp(x, -size.x * 0.5f, size.x * 0.5f);
        y = std::clamp(y, -size.y * 0.5f, size.y * 0.5f);
    }
    if (engine::UiRect* own = _rtf.get()) {
        own->set_anchored_position({x, y});
    }
    if (engine::UiRect* pivot = _arrowPivotRTF.get()) {
        // A heading of 0 turns the pivot to -90 degrees, a heading of 90 to -180.
        pivot->set_local_euler_z(-90.0f - heading);
    }
}

bool Indicator::IsMarkerShown() const
{
    const engine::GameObject* marker = _indicatorOBJ.get();
    return marker != nullptr && marker->active_self();
}

void Indicator::OnAction()
{
    engine::Button* button = _actionBTN.get();
    if (button != nullptr) {
        // Off until the camera's callback runs, so a second click cannot start another camera move
        // meanwhile. The callback sends the camera back to the player and holds the button by
        // handle, as it may be gone by then.
        button->set_interactable(false);
    }
    const engine::Handle<engine::Button> handle = button != nullptr ? button->self<engine::Button>() : engine::Handle<engine::Button>{};
    Zuzeze::CameraController::ChangeTarget(_targetTR, 0.0f,
                                           [handle] {
                                               Zuzeze::CameraController::SetTargetPlayer();
                                               if (engine::Button* b = handle.get()) b->set_interactable(true);
                                           },
                                           false);
}

void Indicator::Hide()
{
    _isVisible = false;
    // The arrow was handed in by the caller and is a separate object, so switching off this object
    // is not relied on to hide it.
    if (_arrow) {
        _arrow->set_active(false);
    }
    if (engine::GameObject* marker = _indicatorOBJ.get()) {
        marker->set_active(false);
    }
    game_object().set_active(false);
}

// While the view is showing this lasts only until its next late_update, which sets the active
// state again from IsVisible().
void Indicator::SetVisible(bool visible) { game_object().set_active(visible); }

void Indicator::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_rtf);
    v(_arrowPivotRTF);
    v(_thumnail);
    v(_actionBTN);
    v(_indicatorOBJ);
    v(_targetTR);
    v(_playerTR);
    v(_arrow);
    v(_canvasRect);
    v(_camera);
}

// --- the view -----------------------------------------------------------------------------------

void IndicatorView::ShowIndicator(Zuzeze::Prisoner::EPrisonerCondition condition,
                                  std::shared_ptr<engine::Sprite> thumnail, const Indicator::Transform& targetTR,
                                  const Indicator::Transform& playerTR, const Indicator::Transform& arrow,
                                  engine::Vector2 screenSize)
{
    _isShowing = true;
    _condition = condition;
    if (Indicator* indicator = _indicator.get()) {
        indicator->game_object().set_active(true);
        indicator->Show(std::move(thumnail), targetTR, playerTR, _rtf, arrow);
    }
    if (engine::UiRect* rect = _rtf.get()) {
        // Show has already placed the marker with the former size; late_update places it again
        // with this one.
        rect->set_size_delta(screenSize);
    }
}

void IndicatorView::HideIndicator()
{
    // FacilityView's routines read this state through IsShowing() and end at once while it is
    // true, so it must be cleared before a new check starts.
    _isShowing = false;
    if (Indicator* indicator = _indicator.get()) {
        indicator->Hide();
    }
}

void IndicatorView::late_update()
{
    Indicator* indicator = _indicator.get();
    if (!_isShowing || indicator == nullptr) {
        return;
    }
    if (engine::RichLabel* label = _waitCountTMP.get()) {
        // The count is only written to the label here, so a WaitCount call while hidden appears
        // once the view shows.
        label->set_text(std::to_string(_waitCount));
    }
    indicator->_Show();
    indicator->game_object().set_active(indicator->IsVisible());
}

void IndicatorView::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_rtf);
    v(_waitCountTMP);
    v(_indicator);
}

}  // namespace Zuzeze::UI::IndicatorSystem

/*
 * Turns pointer events into a direction vector and moves the pad and knob to match. Touch-down
 * puts both under the finger and stores the touch point, a drag recomputes the vector from the
 * pad's present position, and lifting clears it and returns both to the resting place taken in
 * ReadPad. The three handlers do nothing until a playable is set.
 */
#include "game/ui/JoyStickPanel.h"

#include <algorithm>

#include "data/save/UserData.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/world/character/IPlayableMovement.h"

namespace Zuzeze::UI {

void JoyStickPanel::SetPlayer(Playable::IPlayableMovement* playable) { _playable.Set(playable); }

void JoyStickPanel::on_start() { ReadPad(); }

void JoyStickPanel::ReadPad()
{
    if (engine::UiRect* pad = _pad.get()) {
        _stickRadius = pad->size_delta().y * 0.5f;
        _firstJoyStickPosition = pad->position();
    }
    SetAlpha(0.0f);
}

void JoyStickPanel::SetAlpha(float alpha) const
{
    if (engine::UiGroup* group = _joyPadGroup.get()) {
        group->alpha = alpha;
    }
}

void JoyStickPanel::MovePad(engine::Vector3 position) const
{
    if (engine::UiRect* pad = _pad.get()) {
        pad->set_position(position);
    }
    if (engine::UiRect* stick = _stick.get()) {
        stick->set_position(position);
    }
}

void JoyStickPanel::on_pointer_down(engine::PointerEventData& e)
{
    Playable::IPlayableMovement* playable = _playable.get();
    if (playable == nullptr) {
        return;
    }
    playable->FinishMoveFactor();
    const engine::Vector3 touch{e.position.x, e.position.y, 0.0f};
    MovePad(touch);
    _firstInputPosition = touch;
    SetAlpha(1.0f);
    // The action is copied before the call, so it can clear or replace _firstTouchAction, for
    // instance through Release, without destroying the function that is still running.
    if (!Zuzeze::Data::UserData::OnBoard::IsFirstCounterOnBoard() && _firstTouchAction) {
        const Action action = _firstTouchAction;
        action();
    }
}

void JoyStickPanel::on_drag(engine::PointerEventData& e)
{
    Playable::IPlayableMovement* playable = _playable.get();
    if (playable == nullptr) {
        return;
    }
    playable->MoveFactor();
    engine::UiRect* pad = _pad.get();
    if (pad == nullptr) {
        return;
    }
    // On a pad 200 wide and high, a drag of 50 to the right gives a vector of 0.25 and a knob
    // offset of 0.25 * 50 = 12.5. A drag of 300 gives 1.5, shortened to 1, and the offset stops at
    // the radius of 100.
    const engine::Vector3 padPosition = pad->position();
    const engine::Vector3 d{e.position.x - padPosition.x, e.position.y - padPosition.y, 0.0f};
    const float w = pad->size_delta().x;
    // A pad without width gives a zero vector instead of a division by zero.
    _joystickVector = w != 0.0f ? engine::Vector3{d.x / w, d.y / w, 0.0f} : engine::Vector3{};
    if (_joystickVector.magnitude() > 1.0f) {
        _joystickVector = _joystickVector.normalized();
    }
    const float len = std::min(d.magnitude(), _stickRadius);
    if (engine::UiRect* stick = _stick.get()) {
        engine::Vector3 knob = _firstInputPosition + _joystickVector * len;
        knob.z = _firstInputPosition.z;
        stick->set_position(knob);
    }
}

void JoyStickPanel::on_pointer_up(engine::PointerEventData&)
{
    Playable::IPlayableMovement* playable = _playable.get();
    if (playable == nullptr) {
        return;
    }
    playable->FinishMoveFactor();
    _joystickVector = {};
    MovePad(_firstJoyStickPosition);
    SetAlpha(0.0f);
}

void JoyStickPanel::ReleaseJoystick()
{
    // The radius and the resting place are re-read and kept: zeroing them
    // would park the pad at the canvas origin and pin the knob to the touch
    // point for the rest of the run.
    ReadPad();
    _firstInputPosition = {};
    _joystickVector = {};
}

void JoyStickPanel::visit_refs(engine::RefVisitor& v)
{
    v(_pad);
    v(_stick);
    v(_joyPadGroup);
    v(_playable.ComponentHandle());
}

}  // namespace Zuzeze::UI

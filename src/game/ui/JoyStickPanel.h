#pragma once
// The floating joystick with which the player walks the warden. It covers
// the lower part of the HUD; wherever a finger goes down the pad and its
// knob jump under it and show, a drag gives the direction the warden reads
// each frame (drag / pad width, shortened to length 1 when longer), and
// lifting the finger hides the pad at its resting place. Until a character
// is set every pointer event is ignored.
//
// The touch-down action (the HUD hides its guide line with it) runs on every
// touch-down while the first counter onboarding is not done.

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerHandler.h"
#include "framework/util/InterfaceRef.h"
#include "game/ui/IJoyStick.h"

namespace engine {
class UiGroup;
class UiRect;
}  // namespace engine

namespace Zuzeze::Playable {
class IPlayableMovement;
}

namespace Zuzeze::UI {

class JoyStickPanel : public engine::Behaviour, public engine::PointerHandler, public IJoyStick {
public:
    using Action = std::function<void()>;

    void Init(Action touchAction) { _firstTouchAction = std::move(touchAction); }
    void Release() { _firstTouchAction = nullptr; }
    /// The character the panel drives. A component is held by handle, so a
    /// destroyed warden is simply no character.
    void SetPlayer(Playable::IPlayableMovement* playable);
    /// Cancels the current input at once: hidden, direction zero. The
    /// character is not told; with the direction at zero it stops until the
    /// next drag event.
    void ReleaseJoystick();

    [[nodiscard]] engine::Vector3 Direction() const override { return _joystickVector; }

    void on_pointer_down(engine::PointerEventData& e) override;
    void on_drag(engine::PointerEventData& e) override;
    void on_pointer_up(engine::PointerEventData& e) override;
    void on_start() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::UiRect> _pad;
    engine::Handle<engine::UiRect> _stick;
    engine::Handle<engine::UiGroup> _joyPadGroup;

    /// Run at touch-down (see the class comment).
    Action _firstTouchAction;

    [[nodiscard]] float StickRadius() const { return _stickRadius; }
    [[nodiscard]] engine::Vector3 FirstInputPosition() const { return _firstInputPosition; }
    [[nodiscard]] engine::Vector3 RestingPosition() const { return _firstJoyStickPosition; }

private:
    /// Radius and resting position from the pad; alpha 0.
    void ReadPad();
    void SetAlpha(float alpha) const;
    void MovePad(engine::Vector3 position) const;

    Kavendro::Util::InterfaceRef<Playable::IPlayableMovement> _playable;
    engine::Vector3 _firstInputPosition{};
    engine::Vector3 _firstJoyStickPosition{};
    engine::Vector3 _joystickVector{};
    float _stickRadius = 0.0f;
};

}  // namespace Zuzeze::UI

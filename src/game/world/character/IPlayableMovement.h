#pragma once
// What the HUD joystick drives: the warden. A drag event asks it to move
// (MoveFactor); a touch that begins or ends asks it to stop
// (FinishMoveFactor). The warden reads the joystick's direction itself each
// frame.

namespace Zuzeze::Playable {

class IPlayableMovement {
public:
    virtual ~IPlayableMovement() = default;

    /// Enters the moving state while movement is enabled.
    virtual void MoveFactor() = 0;
    /// Leaves the moving state.
    virtual void FinishMoveFactor() = 0;
};

}  // namespace Zuzeze::Playable

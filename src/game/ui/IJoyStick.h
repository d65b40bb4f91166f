#pragma once
// The joystick as the warden reads it: the current direction, x right and y
// up on the screen, z always 0, never longer than 1.

#include "engine/math/Vector3.h"

namespace Zuzeze::UI {

class IJoyStick {
public:
    virtual ~IJoyStick() = default;

    [[nodiscard]] virtual engine::Vector3 Direction() const = 0;
};

}  // namespace Zuzeze::UI

#pragma once
// Binds the button on its object to one of the main HUD's handlers, as the
// HUD template wires them: the binding is made when the object comes to
// life, so every copy of the template calls its own HUD. The listener holds
// the HUD by handle and does nothing once it is gone.

#include "engine/Component.h"

namespace Zuzeze::UI {

class HudButtonEvent : public engine::Behaviour {
public:
    enum class EHandler : int {
        OpenWorldMap = 0,
        TrackingEventPosition = 1,
        OnClickButtonEmptyTolietPaper = 2,
        PlayButtonSfx = 3,
    };

    void on_create() override;

    EHandler _handler = EHandler::PlayButtonSfx;
};

}  // namespace Zuzeze::UI

#pragma once
// The break-out hole of a cell as its platform drives it: a countdown step
// shown (or -1 hidden) and the repair offered with its completion action.
// The view's gauge, models and the warden's repair come with the break-out
// event; until then the view keeps what it was told.

#include <functional>

#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Room {

class RoomHoleUpdater : public Zuzeze::Trigger::TriggerBase {
public:
    using Action = std::function<void()>;

    /// The view is reset: hidden, no step, no repair offered.
    void Init();
    /// The countdown step; a negative step hides the hole.
    void SetHoleUpdate(int step);
    /// Offers the repair; `callback` runs when it completes.
    void SetBubbleCanvas(Action callback);

    [[nodiscard]] int Step() const { return _step; }
    [[nodiscard]] bool IsRepairOffered() const { return static_cast<bool>(_bubbleCallback); }

    void EnterEvent() override {}
    void ExitEvent() override {}

private:
    int _step = -1;
    Action _bubbleCallback;
};

}  // namespace Zuzeze::Room

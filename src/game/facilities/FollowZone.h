#pragma once
// The pick-up zone where checked-in prisoners wait to be led to a cell. Its
// lines and the hand-over come with the prisoner flow; entering and leaving
// do nothing yet.

#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Common {

class FollowZone : public Zuzeze::Trigger::TriggerBase {
public:
    void EnterEvent() override {}
    void ExitEvent() override {}
};

}  // namespace Zuzeze::Common

#pragma once
// The release desk, as far as the prisoners know it yet: the zone that
// registers itself with PrisonerHelper when it starts. Its queue, stamp and
// experience come with the desk.

#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Common {

class ReleaseZone : public Zuzeze::Trigger::TriggerBase {
public:
    void EnterEvent() override {}
    void ExitEvent() override {}
};

}  // namespace Zuzeze::Common

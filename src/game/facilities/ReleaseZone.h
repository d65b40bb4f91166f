#pragma once
// The release desk, as far as the prisoners know it yet: the zone that
// registers itself with PrisonerHelper when it starts. Its queue, stamp and
// experience come with the desk; moving the line on is recorded.

#include "framework/util/CallJournal.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Common {

class ReleaseZone : public Zuzeze::Trigger::TriggerBase {
public:
    void EnterEvent() override {}
    void ExitEvent() override {}
    /// The line moves one place forward.
    void UpdateLine() { Kavendro::Util::CallJournal::Record("ReleaseZone.UpdateLine"); }
};

}  // namespace Zuzeze::Common

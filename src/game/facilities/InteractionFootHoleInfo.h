#pragma once
// The coloured foot circle under an interactive spot, as far as the upgrade
// room and the upgrade zone use it: it is highlighted while someone stands
// in it, marked while the spot works and reset when they leave. The circle's
// growth and colours come with the pick-up zone; each call is recorded.

#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Common {

class InteractionFootHoleInfo : public Kavendro::Util::BehaviourBase {
public:
    void EnterFootHole();
    void Interaction();
    void ExitFootHole();

    [[nodiscard]] bool IsEntered() const { return _isEntered; }

private:
    bool _isEntered = false;
};

}  // namespace Zuzeze::Common

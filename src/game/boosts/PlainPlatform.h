#pragma once
// A pad with nothing of its own to display: the gauge, the clips and the
// interaction of every pad, and a Refresh that changes nothing.

#include "game/boosts/PlatformBase.h"

namespace Zuzeze::RV {

class PlainPlatform : public PlatformBase {
public:
    void Refresh() override {}
};

}  // namespace Zuzeze::RV

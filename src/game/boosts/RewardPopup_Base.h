#pragma once
// The base of the boost reward popups. A popup overrides the one Init form
// that matches its value function; the others stay empty, so an owner may
// call any form on any popup.

#include <functional>

#include "uikit/UIBase.h"

namespace Zuzeze::RV {

class RewardPopup_Base : public Kavendro::UIv2::UIBase {
public:
    using IntValue = std::function<int()>;
    using FloatValue = std::function<float()>;
    using Receive = std::function<void(int)>;
    using Counted = std::function<void(float)>;

    virtual void Init(IntValue /*getValue*/, Receive /*onReceive*/) {}
    virtual void Init(IntValue /*getValue*/, Receive /*onReceive*/, Counted /*onCount*/) {}
    virtual void Init(FloatValue /*getValue*/, Receive /*onReceive*/) {}
    virtual void Init(FloatValue /*getValue*/, Receive /*onReceive*/, Counted /*onCount*/) {}
};

}  // namespace Zuzeze::RV

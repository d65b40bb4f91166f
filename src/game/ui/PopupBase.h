#pragma once
// The base of every popup the popup manager keeps: set up once after it is
// made, then shown (Pop) and hidden (Push) on request. A popup decides for
// itself whether it starts hidden.

#include "framework/util/BehaviourBase.h"

namespace Zuzeze::UI::Popup {

class PopupBase : public Kavendro::Util::BehaviourBase {
public:
    virtual void Initialize() = 0;
    virtual void Pop() = 0;
    virtual void Push() = 0;
};

}  // namespace Zuzeze::UI::Popup

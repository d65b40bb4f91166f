#pragma once
// One side of a visiting-room talk: it shows the interaction the seat drew
// for the pair (0 to 3), or -1 when the talk is over and it should leave.

namespace Zuzeze::Common {

class IInteractionable {
public:
    virtual ~IInteractionable() = default;
    virtual void ShowInteraction(int value) = 0;

protected:
    IInteractionable() = default;
    IInteractionable(const IInteractionable&) = default;
    IInteractionable& operator=(const IInteractionable&) = default;
};

}  // namespace Zuzeze::Common

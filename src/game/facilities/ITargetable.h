#pragma once
// A queue a jailer takes prisoners from directly.

#include "engine/Handle.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Common {

class ITargetable {
public:
    virtual ~ITargetable() = default;
    /// The next prisoner to take, which leaves the queue; none when nobody
    /// can be taken.
    virtual engine::Handle<Zuzeze::Prisoner::PrisonerBase> TargetPrisner() = 0;
    /// Every waiting prisoner walks to the spot of its place in the queue.
    virtual void RearRangeLine() = 0;

protected:
    ITargetable() = default;
    ITargetable(const ITargetable&) = default;
    ITargetable& operator=(const ITargetable&) = default;
};

}  // namespace Zuzeze::Common

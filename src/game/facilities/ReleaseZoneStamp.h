#pragma once
// The release desk's stamp. The stamp animation calls EnterStampAnimation
// when the stamp comes down; whoever wants to know adds itself to
// ReleaseZoneEvent.

#include <functional>

#include "engine/compat/Event.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Common {

class ReleaseZoneStamp : public Kavendro::Util::BehaviourBase {
public:
    /// The animation event's name on the stamp's animator.
    static constexpr const char* STAMP_EVENT = "EnterStampAnimation";

    engine::compat::EventToken AddReleaseZoneEvent(std::function<void()> action)
    {
        return _releaseZoneEvent.add(std::move(action));
    }
    bool RemoveReleaseZoneEvent(engine::compat::EventToken token) { return _releaseZoneEvent.remove(token); }
    [[nodiscard]] engine::compat::Event<>& ReleaseZoneEvent() { return _releaseZoneEvent; }

    void EnterStampAnimation() { _releaseZoneEvent.invoke(); }

    void on_create() override { register_call(STAMP_EVENT, &ReleaseZoneStamp::EnterStampAnimation); }

private:
    engine::compat::Event<> _releaseZoneEvent;
};

}  // namespace Zuzeze::Common

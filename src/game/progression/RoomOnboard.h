#pragma once
// A cell's onboarding: played when its platform opens, it queues the cell's
// guide step and keeps the done action, which runs when the step finishes.
// The guide's steps come with the onboarding sequencer; until then playing
// is recorded and Finish ends the step.

#include <functional>

#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Onboard {

class RoomOnboard : public Kavendro::Util::BehaviourBase {
public:
    using Action = std::function<void()>;

    void Play(Action done);
    /// The step is over: the done action runs once.
    void Finish();
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

private:
    Action _done;
    bool _isPlaying = false;
};

}  // namespace Zuzeze::Onboard

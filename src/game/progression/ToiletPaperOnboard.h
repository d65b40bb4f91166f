#pragma once
// The toilet-paper tutorial of a stage, at the toilet-paper maker: played
// when the maker first starts, it shows the player, once per stage, where
// the paper is made, which toilet lacks it and where rolls are taken. The
// guide's step queue comes with the onboarding sequencer; until then the
// step starts as soon as it is played. The done action kept by Play runs
// when the step ends, and the stage's tutorial mark is stored then.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Common {
class StackPlace;
}

namespace Zuzeze::Onboard {

class ToiletPaperOnboard : public Kavendro::Util::BehaviourBase {
public:
    using Action = std::function<void()>;

    /// Nothing when the tutorial is done on this stage; otherwise the step
    /// is registered (and, for now, started) and `done` kept.
    void Play(Action done);
    /// The step's tour: the camera's onboarding tour over the toilets.
    void StartOnboard();
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

    void visit_refs(engine::RefVisitor& v) override;

    // Set in the scene.
    engine::Handle<engine::GameObject> _toilerPaperMakerTR;
    engine::Handle<Zuzeze::Common::StackPlace> _stackZone;

private:
    /// The tour is over: the mark is stored and the done action runs once.
    void Finish();

    Action _donecallback;
    bool _isPlaying = false;
};

}  // namespace Zuzeze::Onboard

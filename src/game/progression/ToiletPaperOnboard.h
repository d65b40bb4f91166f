#pragma once
// The toilet-paper tutorial of a stage, at the toilet-paper maker: a guide
// step that, once per stage, tours the camera over the empty toilets, points
// at the maker until the warden takes paper from its stack, then at a toilet
// out of paper until it is refilled. The stage's mark is stored when the
// step starts (a restart during it does not repeat it) and again at its end.
//
// A step shown again after another step went ahead of it keeps its routine
// and only points its arrow where it pointed, so it still reaches the refill
// and closes.

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "framework/util/BehaviourBase.h"
#include "game/progression/IOnboard.h"

namespace Zuzeze::Common {
class StackPlace;
}

namespace Zuzeze::Onboard {

class ToiletPaperOnboard : public Kavendro::Util::BehaviourBase, public IOnboard {
public:
    using Action = std::function<void()>;
    static constexpr int CHECK_MINIMUM_STAGE = 1;
    /// How often the refill asks for a toilet out of paper, and whether it
    /// was refilled.
    static constexpr float REFILL_CHECK_TIME = 0.5f;

    /// Nothing when the tutorial is done on this stage; otherwise the step
    /// is registered and `done` kept.
    void Play(Action done);
    /// The warden took paper from the maker's stack.
    void SetStackDone() { _doneStack = true; }
    /// The step's turn (see the file comment).
    void StartOnboard();
    /// Registered and not yet closed.
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    [[nodiscard]] bool IsRoutineRunning() const { return _coOnBoard.running(); }

    [[nodiscard]] EOnboardType OnboardType() const override { return EOnboardType::Tracking; }
    [[nodiscard]] std::string Name() const override { return "RoomOnboard"; }
    [[nodiscard]] int PurchaseCost() const override { return 0; }
    [[nodiscard]] bool IsPriority() const override { return true; }
    [[nodiscard]] bool IsMostPriority() const override { return false; }
    void Show() override;
    void Release() override;
    [[nodiscard]] engine::compat::Event<>& TryShowEvent() override { return _tryShowEvent; }

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // Set in the scene.
    engine::Handle<engine::GameObject> _toilerPaperMakerTR;
    engine::Handle<Zuzeze::Common::StackPlace> _stackZone;

private:
    engine::Routine Co_PickUp();
    engine::Routine Co_Refill();
    void PointAt(const engine::Handle<engine::GameObject>& location);

    Action _donecallback;
    bool _isPlaying = false;
    bool _isStarted = false;
    bool _doneStack = false;
    engine::Handle<engine::GameObject> _pointed;
    engine::RoutineHandle _coOnBoard;
    engine::compat::Event<> _tryShowEvent;
};

}  // namespace Zuzeze::Onboard

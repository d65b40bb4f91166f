#pragma once
// A cell's guide step: played when its platform opens, it leads the first
// prisoner into the new cell. It points at the cell until it is bought,
// then at the check-in counter, at the pick-up zone once a prisoner waits
// there, and at the cell while the warden leads a prisoner bound for a
// cell; when the train is empty again the step closes and the platform's
// done action runs.

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "framework/util/BehaviourBase.h"
#include "game/progression/IOnboard.h"

namespace Zuzeze::Character {
class FollowingSystem;
}
namespace Zuzeze::Common {
class FollowZone;
}

namespace Zuzeze::Onboard {

class RoomOnboard : public Kavendro::Util::BehaviourBase, public IOnboard {
public:
    using Action = std::function<void()>;
    static constexpr int CHECK_MINIMUM_STAGE = 1;

    /// Registers the step and keeps `donecallback` for its end.
    void Play(Action donecallback);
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
    /// The cell's building object, active once bought.
    engine::Handle<engine::GameObject> _targetRoom;
    /// The point of the cell the arrow shows.
    engine::Handle<engine::GameObject> _roomTR;
    /// The pick-up zone.
    engine::Handle<Zuzeze::Common::FollowZone> _followZone;

private:
    void StartBeginning();
    engine::Routine Co_Beginning();
    engine::Routine Co_PickUp();
    engine::Routine Co_Cell();

    const Zuzeze::Character::FollowingSystem* _followable = nullptr;
    engine::RoutineHandle _coOnBoard;
    Action _donecallback;
    bool _isPlaying = false;
    engine::compat::Event<> _tryShowEvent;
};

}  // namespace Zuzeze::Onboard

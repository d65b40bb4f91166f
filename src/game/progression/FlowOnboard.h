#pragma once
// The tutorial of a stage's first loop: buy the first cell, check a prisoner
// in at the counter, pick him up at the pick-up zone, put him into the cell,
// then pick up a prisoner who is due for release and stamp him out at the
// release desk. The loop is played twice; after the second stamped release
// the stage's first-flow mark is stored and the step closes for good.
//
// It sits on the first cell's platform, so it registers with the guide when
// that platform first opens (or at once when the stage is built with it
// open), unless the stage's first flow is done. Where it stands is kept in
// the preferences: a restart resumes at the check-in or the pick-up, and the
// pass counter carries on.
//
// One routine at a time runs the phases one after the other; a phase that
// hands over names the next one. Shown again while it runs (the guide gives
// it back the head after another step went ahead), it only puts its arrow
// and text back.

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
class ReleaseZone;
}
namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Onboard {

class FlowOnboard : public Kavendro::Util::BehaviourBase, public IOnboard {
public:
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;
    using Transform = engine::Handle<engine::GameObject>;

    static constexpr float Wait_Time = 8.0f;
    static constexpr float Release_Search_Duration = 0.5f;
    static constexpr int CHECK_MINIMUM_STAGE = 1;

    static constexpr const char* OB_CHECK_IN = "Check in the prisoner";
    static constexpr const char* OB_PICK_UP = "Pick up the prisoner";
    static constexpr const char* OB_PUT_CELL = "Put the prisoner in the cell";
    static constexpr const char* OB_PICK_UP_RELEASE = "Pick up the prisoner for release";
    static constexpr const char* OB_STAMP = "Stamp to release the prisoner";

    /// Where the script stands; `Done` once the routine has nothing left.
    enum class EPhase { Beginning, CheckIn, PickUp, Cell, ReleaseSearch, Release, Done };

    [[nodiscard]] EOnboardType OnboardType() const override { return EOnboardType::Tracking; }
    [[nodiscard]] std::string Name() const override { return "Flow Onboard"; }
    [[nodiscard]] int PurchaseCost() const override { return 0; }
    [[nodiscard]] bool IsPriority() const override { return true; }
    [[nodiscard]] bool IsMostPriority() const override { return false; }
    void Show() override;
    void Release() override;
    [[nodiscard]] engine::compat::Event<>& TryShowEvent() override { return _tryShowEvent; }

    /// Starts the script at the saved phase; nothing while it runs.
    void StartOnboard();
    /// Whether the warden's first follower is due for release (the pointed
    /// prisoner or another one). When it is another one, the pointed
    /// prisoner goes back to the registry so that a jailer can take him.
    [[nodiscard]] bool CheckFollowPrisoner(const PrisonerHandle& targetPrisoner) const;
    /// Whether the warden's train holds a prisoner due for release.
    [[nodiscard]] bool IsFollowingPrisoner() const;

    [[nodiscard]] bool IsRoutineRunning() const { return _coOnBoard.running(); }
    [[nodiscard]] EPhase Phase() const { return _phase; }
    [[nodiscard]] float WaitTime() const { return _waitTime; }
    /// The prisoner the release phase points at; none outside it.
    [[nodiscard]] const PrisonerHandle& ReleaseTarget() const { return _releaseTarget; }

    void on_start() override;
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // Set in the scene.
    /// The first cell's building object, active once bought.
    Transform _targetRoom;
    /// The point of the cell the arrow shows.
    Transform _roomTR;
    engine::Handle<Zuzeze::Common::ReleaseZone> _releaseZone;
    engine::Handle<Zuzeze::Common::FollowZone> _followZone;

private:
    engine::Routine Co_Run(EPhase first);
    engine::Routine Co_FirstPrisonerCheckInOnBoard();
    engine::Routine Co_FollowPrisonerOnBoard();
    engine::Routine Co_PrisonerInRoom();
    engine::Routine Co_AfterPrisonerInRoom();
    engine::Routine Co_ReleasePrisonerSearchOnboard();
    engine::Routine Co_ReleaseOnBoard();

    /// Points the arrow (which hides the text) and remembers where.
    void Point(const Transform& location);
    void Say(const std::string& text);
    /// The warden's train; none without a warden.
    [[nodiscard]] static const Zuzeze::Character::FollowingSystem* Train();
    [[nodiscard]] static bool TrainHolds();
    [[nodiscard]] static Transform WorldLocation(int location);
    [[nodiscard]] static Transform OnboardPoint(const PrisonerHandle& prisoner);

    engine::RoutineHandle _coOnBoard;
    float _waitTime = Wait_Time;
    EPhase _phase = EPhase::Done;
    EPhase _next = EPhase::Done;
    PrisonerHandle _releaseTarget;
    Transform _lastLocation;
    std::string _lastText;
    bool _textShown = false;
    engine::compat::Event<> _tryShowEvent;
};

}  // namespace Zuzeze::Onboard

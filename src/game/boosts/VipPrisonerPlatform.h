#pragma once
// The VIP spot's pad: a small scene instead of a plain pad. A car drives
// from the stage's start point to its parking point (2 s a leg, an L-shaped
// path with a turn before each leg when the two points lie apart across
// the road), the VIP and the escort step out beside it and walk to their
// marks; once the escort has arrived the spot is ready (hold display on,
// the VIP idling with random motions). Leaving, both walk back (only the
// escort when the VIP was taken in), the car drives to the end point and
// the pad goes back to its pool. A stage switch removes it at once.
//
// The scene's routines run on the game's stage routine host; each holds the
// pad by handle and checks it after every wait.

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/RichLabel.h"
#include "engine/world/Collider.h"
#include "game/boosts/PlatformBase.h"

namespace Zuzeze::Prisoner {
class SimpleMover;
}

namespace Zuzeze::RV {

class VipPrisonerPlatform : public PlatformBase {
public:
    /// Every leg of the car's drive.
    static constexpr float DRIVE_SECONDS = 2.0f;
    /// Points further apart than this across the road take the L-shaped path.
    static constexpr float STRAIGHT_TOLERANCE = 0.1f;
    static constexpr float IDLE_PERIOD = 2.2f;
    /// The idle motion is drawn anew every this many periods.
    static constexpr int IDLE_REDRAW_PERIODS = 4;

    using Transform = engine::Handle<engine::GameObject>;

    // --- set in the template ---------------------------------------------
    engine::Handle<engine::RichLabel> _tmpAmount;
    engine::Handle<engine::Collider> _collider;
    std::vector<Transform> _rvMoneyBoxs;
    Transform _car;
    Transform _spawnPos;
    engine::AnimationCurve _changeCurve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Handle<Zuzeze::Prisoner::SimpleMover> _vipModel;
    engine::Handle<Zuzeze::Prisoner::SimpleMover> _JailerModel;
    Transform _trVipEnd;
    Transform _trJailerEnd;
    Transform _fillCanvas;

    // --- set at run time ---------------------------------------------------
    Transform _start;
    Transform _stay;
    Transform _stop;

    void SetMoneyEvent(std::function<int()> onGetMoneyAmount) { _onGetMoneyAmount = std::move(onGetMoneyAmount); }

    /// Trigger on, the car's points from the world, and the arrival unless
    /// one is under way.
    void Refresh() override;
    void Hide() override { Hide(false); }
    /// Leaves: the VIP figure vanishes at once when rewarded (the real VIP
    /// takes its place), the others walk back and the car drives off.
    void Hide(bool isRewarded) override;
    /// Back to the pool at once, without the departure (the stage switch).
    void ForceHide();
    void ReturnRv();
    void AllCorutineStopAndReturn();
    void PlayVipRandomIdle();
    void StopVipRandomIdle();

    [[nodiscard]] bool IsArrivalRunning() const { return _coSpawner.running(); }
    [[nodiscard]] bool IsIdleRunning() const { return _coIdleLooper.running(); }

    void visit_refs(engine::RefVisitor& v) override;

private:
    static engine::Routine SpawnRV(engine::Handle<VipPrisonerPlatform> self);
    static engine::Routine Co_ReturnRV(engine::Handle<VipPrisonerPlatform> self);
    static engine::Routine Co_PlayVipRandomIdle(engine::Handle<VipPrisonerPlatform> self);
    /// One leg: the car from `from` to `to` in DRIVE_SECONDS on the curve.
    static engine::Routine Co_Drive(engine::Handle<VipPrisonerPlatform> self, engine::Vector3 from, engine::Vector3 to);

    void FaceCar(engine::Vector3 target);
    void BackToPool();
    void OnEscortArrived();

    std::function<int()> _onGetMoneyAmount;
    engine::RoutineHandle _coSpawner;
    engine::RoutineHandle _coIdleLooper;
    int _idleCount = 0;
};

}  // namespace Zuzeze::RV

#pragma once
// A sick prisoner on a hospital bed: it walks there, turns to the bed and
// lies down, and its bubble's gauge fills over the bed's service time; 0.2 s
// after the gauge is full it is healed, listed for the pick-up, ready to be
// taken (its collider on, 2 x 0.25 x 2) and the bed pays. It stays lying
// until the warden or a jailer takes it; getting up frees the bed.
//
// A healed prisoner restored from the save into a bed (no need and no
// release need) lies down healed at once, without gauge or pay.
//
// The 0.2 s finish runs on App, which outlives a stage switch; it ends
// without touching the prisoner when the prisoner has since started another
// life (released, taken back, set up anew) or left this state.

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/characters/state/StateBase.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateSick : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    static constexpr float TURN_TIME = 1.0f;
    static constexpr float FINISH_DELAY = 0.2f;
    static constexpr float STAND_TIME = 0.25f;
    static constexpr engine::Vector3 HEALED_COLLIDER_SIZE{2.0f, 0.25f, 2.0f};
    /// "upper_value" of the arms while walking there.
    static constexpr int UPPER_WALK_VALUE = 3;
    /// "state_type" of lying.
    static constexpr float STATE_TYPE_LIE = 2.0f;

    explicit PrisonerStateSick(PrisonerBase& prisoner) : StateBase(prisoner), _prisoner(&prisoner) {}
    PrisonerStateSick(const PrisonerStateSick&) = delete;
    PrisonerStateSick& operator=(const PrisonerStateSick&) = delete;
    ~PrisonerStateSick() override;

    void Enter(PrisonerBase& entity) override;
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

    [[nodiscard]] bool IsFinishing() const { return _coFinish.running(); }

private:
    static engine::Routine Co_FinishExecuteCallback(engine::Handle<PrisonerBase> prisoner, unsigned life,
                                                    PrisonerStateSick* state);
    /// The prisoner is still in the life `life` and in this state.
    [[nodiscard]] bool IsSameStay(const engine::Handle<PrisonerBase>& prisoner, unsigned life) const;
    /// A healed prisoner restored into the bed: neither a need nor a release need.
    [[nodiscard]] static bool IsRestored(const PrisonerBase& entity);
    void LieDown(PrisonerBase& entity);
    /// Healed, listed under its release need, ready to be taken.
    void Heal(PrisonerBase& entity);
    void StopFinish();

    PrisonerBase* _prisoner;
    engine::Vector3 _pos{};
    engine::Quaternion _rot = engine::Quaternion::identity();
    engine::RoutineHandle _coFinish;
};

}  // namespace Zuzeze::Prisoner

#pragma once
// The four playground exercises, as routines hosted on the prisoner's
// animator (so that they end with the prisoner's object): each starts
// 0.3 s after it is called and calls its end callback once when done.
//
// - pull-up: the bar's effect for the seat's duration;
// - barbell: the barbell jumps onto the shoulder, is held for the seat's
//   duration and goes back to its rack;
// - basketball and football: the ball jumps to the hand or the foot, the
//   shot animation plays, 2 s later the ball flies off; while the seat's
//   number of shots is greater than the shots done, the next shot follows
//   2 s later.
//
// A routine whose prisoner has left its station (the prisoner no longer
// holds the seat) stops without its end callback.

#include <functional>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/Animator.h"
#include "game/facilities/PlayGroundItem.h"
#include "game/facilities/PlayGroundSeat.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class StateHelathInfo {
public:
    enum class EHealthType { PullUp = 0, BasketBall = 1, Barbell = 2, Soccer = 3 };

    using Action = std::function<void()>;
    using AnimatorHandle = engine::Handle<engine::Animator>;
    using ItemHandle = engine::Handle<Zuzeze::Common::PlayGroundItem>;
    using SeatHandle = engine::Handle<Zuzeze::Common::ForFacility::PlayGroundSeat>;
    using PrisonerHandle = engine::Handle<PrisonerBase>;

    using PullupDelegate = std::function<void(AnimatorHandle, ItemHandle, SeatHandle, Action)>;
    using BarbellDelegate = std::function<void(AnimatorHandle, ItemHandle, SeatHandle, PrisonerHandle, Action)>;
    using ShotDelegate = std::function<void(AnimatorHandle, ItemHandle, SeatHandle, int, PrisonerHandle, Action)>;

    static constexpr float _startDelay = 0.3f;
    static constexpr float _basketBallDelay = 2.0f;
    static constexpr float _soccerShootDelay = 2.0f;
    /// The animation's cycle position under which its motion is over.
    static constexpr float ANIM_DONE_TIME = 0.1f;

    /// Binds the four exercises; once per runtime.
    static void Init();

    [[nodiscard]] static const PullupDelegate& OnPrisonerPullupDelegate();
    [[nodiscard]] static const ShotDelegate& OnPrisonerBasketballDelegate();
    [[nodiscard]] static const BarbellDelegate& OnPrisonerBarbellDelegate();
    [[nodiscard]] static const ShotDelegate& OnPrisonerSoccerDelegate();

    static void WeightPullUp(AnimatorHandle animator, ItemHandle item, SeatHandle seat, Action end);
    /// Shot number `count` (the first is 1).
    static void WeightBasketBall(AnimatorHandle animator, ItemHandle item, SeatHandle seat, int count,
                                 PrisonerHandle prisoner, Action end);
    static void WeightBarbell(AnimatorHandle animator, ItemHandle item, SeatHandle seat, PrisonerHandle prisoner,
                              Action end);
    static void WeightSoccerBall(AnimatorHandle animator, ItemHandle item, SeatHandle seat, int count,
                                 PrisonerHandle prisoner, Action end);

    StateHelathInfo() = delete;

private:
    static engine::Routine Co_DoPullUp(AnimatorHandle animator, ItemHandle item, SeatHandle seat, Action end);
    static engine::Routine Co_DoBarbell(AnimatorHandle animator, ItemHandle item, SeatHandle seat,
                                        PrisonerHandle prisoner, Action end);
};

}  // namespace Zuzeze::Prisoner

/*
 * Plays the playground exercises as coroutines started on the prisoner's animator. Callers fetch
 * an exercise through a delegate getter, which binds the table on first use. Each exercise sets
 * the animator's type and on flag, brings its item over if it has one, and then runs a timed
 * routine that ends in the caller's callback. The two ball games share StartShot and Co_Shot,
 * which call each other through a function pointer until the shots are used up. Handles are tested
 * again after every wait, because the animator, seat or prisoner may have gone meanwhile.
 */
#include "game/characters/states/StateHelathInfo.h"

#include <cmath>
#include <utility>

#include "engine/PerRuntime.h"
#include "game/characters/EPartsType.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/looks/PrisonerAnimator.h"

namespace Zuzeze::Prisoner {

namespace {

using HealthAni = PrisonerAnimations::HealthAni;

// The bound exercises of one runtime. _isInit keeps Init from binding them again.
struct State {
    bool _isInit = false;
    StateHelathInfo::PullupDelegate pullup;
    StateHelathInfo::ShotDelegate basketball;
    StateHelathInfo::BarbellDelegate barbell;
    StateHelathInfo::ShotDelegate soccer;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

// Wraps the bare handle so that the parameter helpers of PrisonerAnimator can be used on it. The
// wrapper is a temporary and holds no other set-up.
PrisonerAnimator Anim(const StateHelathInfo::AnimatorHandle& animator)
{
    PrisonerAnimator wrapper;
    wrapper._animator = animator;
    return wrapper;
}

/// Where the current motion is within its cycle: a looping clip's
/// normalised time runs on past 1.
float Cycle(const StateHelathInfo::AnimatorHandle& animator)
{
    // A missing animator counts as cycle position 0, which is under ANIM_DONE_TIME, so a loop
    // waiting on it ends.
    if (!animator) return 0.0f;
    const float time = Anim(animator).GetAnimatorStateInfo_NomalizedTime();
    // Only the fraction is kept: a time of 3.95 gives 0.95, still in motion, and 4.05 gives 0.05,
    // which counts as done.
    return time - std::floor(time);
}

/// The prisoner still holds that station.
bool AtSeat(const StateHelathInfo::PrisonerHandle& prisoner, const StateHelathInfo::SeatHandle& seat)
{
    // Both handles must be alive before the seats are compared, so two empty handles do not count
    // as a match.
    return prisoner && seat && prisoner->FacilitySeat() == seat;
}

using Animator = StateHelathInfo::AnimatorHandle;
using Item = StateHelathInfo::ItemHandle;
using Seat = StateHelathInfo::SeatHandle;
using Prisoner = StateHelathInfo::PrisonerHandle;
using Action = StateHelathInfo::Action;

/// One shot of a ball station (basketball or football); `next` starts the
/// shot after it.
engine::Routine Co_Shot(Animator animator, Item item, Seat seat, int count, Prisoner prisoner, Action end,
                        EPartsType part, float shootDelay,
                        void (*next)(Animator, Item, Seat, int, Prisoner, Action))
{
    // The item is optional and is tested at each use, while a lost animator or station ends the
    // shot without calling `end`.
    if (!animator || !AtSeat(prisoner, seat)) co_return;
    if (item) item->Parent(prisoner->GetPrisnerParts(part));
    co_await engine::wait_seconds(StateHelathInfo::_startDelay);
    if (!animator || !AtSeat(prisoner, seat)) co_return;
    Anim(animator).AnimatorSetTrigger(HealthAni::HASH_HEALTH_IS_ACTION);
    // The on flag drops right after the trigger, so the shot is played once. StartShot raises it
    // again for the next one.
    Anim(animator).AnimatorSetBool(HealthAni::HASH_HEALTH_IS_ON, false);
    co_await engine::wait_seconds(shootDelay);
    if (!animator || !AtSeat(prisoner, seat)) co_return;
    if (item) item->Show();
    // Waits frame by frame until the clip has wrapped round to the first tenth of its cycle, so
    // the next shot or the end callback does not cut into the motion.
    while (Cycle(animator) >= StateHelathInfo::ANIM_DONE_TIME) {
        co_await engine::next_frame();
        if (!animator || !AtSeat(prisoner, seat)) co_return;
    }
    // For ball stations the seat's ActionDelay is a number of shots, not seconds. With 3, shots 1
    // and 2 each start another, and after shot 3 the test 3 < 3 fails and `end` is called. The
    // first shot is played even when the value is 0.
    if (static_cast<float>(count) < seat->ActionDelay()) {
        co_await engine::wait_seconds(shootDelay);
        if (!animator || !AtSeat(prisoner, seat)) co_return;
        // The next shot gets a routine of its own and this one finishes. `end` travels along, so
        // only the last shot calls it.
        next(animator, item, seat, count + 1, prisoner, end);
        co_return;
    }
    if (end) end();
}

/// The ball comes to the prisoner's `part`, then the shot's routine runs.
void StartShot(Animator animator, Item item, Seat seat, int count, Prisoner prisoner, Action end, int healthType,
               EPartsType part, float shootDelay, void (*next)(Animator, Item, Seat, int, Prisoner, Action))
{
    if (!animator || !AtSeat(prisoner, seat)) return;
    Anim(animator).AnimatorSetBool(HealthAni::HASH_HEALTH_IS_ON, true);
    Anim(animator).SetAnimatorParam_Float(HealthAni::HASH_HEALTH_TYPE, static_cast<float>(healthType));
    // Captures by value because the ball may land long after StartShot has returned. The station
    // is tested again on landing, since the prisoner can leave while the ball is in the air.
    auto run = [animator, item, seat, count, prisoner, end, part, shootDelay, next] {
        if (!animator || !AtSeat(prisoner, seat)) return;
        animator->start_routine(Co_Shot(animator, item, seat, count, prisoner, end, part, shootDelay, next));
    };
    if (!item) {
        run();
        return;
    }
    // From the second shot on, the ball is still parented to the body part by the previous
    // routine, so it is released before it moves again.
    item->Release();
    item->Move(prisoner->GetPrisnerParts(part), run);
}

}  // namespace

void StateHelathInfo::Init()
{
    State& s = state();
    // Later calls return here, so the getters can call Init each time.
    if (s._isInit) return;
    s._isInit = true;
    s.pullup = &WeightPullUp;
    s.basketball = &WeightBasketBall;
    s.barbell = &WeightBarbell;
    s.soccer = &WeightSoccerBall;
}

// Binds on demand, so callers need not call Init first. The reference points into the current
// runtime's table and should not be kept beyond it.
const StateHelathInfo::PullupDelegate& StateHelathInfo::OnPrisonerPullupDelegate()
{
    Init();
    return state().pullup;
}

const StateHelathInfo::ShotDelegate& StateHelathInfo::OnPrisonerBasketballDelegate()
{
    Init();
    return state().basketball;
}

const StateHelathInfo::BarbellDelegate& StateHelathInfo::OnPrisonerBarbellDelegate()
{
    Init();
    return state().barbell;
}

const StateHelathInfo::ShotDelegate& StateHelathInfo::OnPrisonerSoccerDelegate()
{
    Init();
    return state().soccer;
}

// --- pull-up -------------------------------------------------------------------------------

void StateHelathInfo::WeightPullUp(AnimatorHandle animator, ItemHandle item, SeatHandle seat, Action end)
{
    // No prisoner is passed in here, so the routine can test only that the animator and the seat
    // still exist, not that the seat is still held.
    if (!animator) return;
    Anim(animator).SetAnimatorParam_Float(HealthAni::HASH_HEALTH_TYPE, static_cast<float>(HealthAni::PULL_UP));
    Anim(animator).AnimatorSetBool(HealthAni::HASH_HEALTH_IS_ON, true);
    animator->start_routine(Co_DoPullUp(animator, std::move(item), std::move(seat), std::move(end)));
}

engine::Routine StateHelathInfo::Co_DoPullUp(AnimatorHandle animator, ItemHandle item, SeatHandle seat, Action end)
{
    co_await engine::wait_seconds(_startDelay);
    if (!animator || !seat) co_return;
    Anim(animator).AnimatorSetTrigger(HealthAni::HASH_HEALTH_IS_ACTION);
    if (item) item->Show();
    // Here ActionDelay is a time in seconds, unlike in Co_Shot.
    co_await engine::wait_seconds(seat->ActionDelay());
    if (!animator || !seat) co_return;
    Anim(animator).AnimatorSetBool(HealthAni::HASH_HEALTH_IS_ON, false);
    // The bar's item is released as soon as the time is up, before the motion ends. From here on
    // the seat is no longer read, so the loop below tests only the animator.
    if (item) item->Release();
    while (Cycle(animator) >= ANIM_DONE_TIME) {
        co_await engine::next_frame();
        if (!animator) co_return;
    }
    if (end) end();
}

// --- barbell -------------------------------------------------------------------------------

void StateHelathInfo::WeightBarbell(AnimatorHandle animator, ItemHandle item, SeatHandle seat, PrisonerHandle prisoner,
                                    Action end)
{
    if (!animator || !AtSeat(prisoner, seat)) return;
    Anim(animator).AnimatorSetBool(HealthAni::HASH_HEALTH_IS_ON, true);
    Anim(animator).SetAnimatorParam_Float(HealthAni::HASH_HEALTH_TYPE, static_cast<float>(HealthAni::BARBELL_SQUT));
    // Runs when the barbell reaches the shoulder, or at once if there is no item. The prisoner may
    // have left by then, hence the second test.
    auto run = [animator, item, seat, prisoner, end] {
        if (!animator || !AtSeat(prisoner, seat)) return;
        animator->start_routine(Co_DoBarbell(animator, item, seat, prisoner, end));
    };
    if (!item) {
        run();
        return;
    }
    item->Move(prisoner->GetPrisnerParts(EPartsType::Shoulder), run);
}

engine::Routine StateHelathInfo::Co_DoBarbell(AnimatorHandle animator, ItemHandle item, SeatHandle seat,
                                              PrisonerHandle prisoner, Action end)
{
    if (!animator || !AtSeat(prisoner, seat)) co_return;
    if (item) item->Parent(prisoner->GetPrisnerParts(EPartsType::Shoulder));
    co_await engine::wait_seconds(_startDelay);
    if (!animator || !AtSeat(prisoner, seat)) co_return;
    Anim(animator).AnimatorSetTrigger(HealthAni::HASH_HEALTH_IS_ACTION);
    if (item) item->Show();
    co_await engine::wait_seconds(seat->ActionDelay());
    if (!animator || !AtSeat(prisoner, seat)) co_return;
    Anim(animator).AnimatorSetBool(HealthAni::HASH_HEALTH_IS_ON, false);
    while (Cycle(animator) >= ANIM_DONE_TIME) {
        co_await engine::next_frame();
        if (!animator || !AtSeat(prisoner, seat)) co_return;
    }
    // Released only after the squat's motion has ended, so the barbell stays on the shoulder until
    // then.
    if (item) item->Release();
    if (end) end();
}

// --- balls ---------------------------------------------------------------------------------

void StateHelathInfo::WeightBasketBall(AnimatorHandle animator, ItemHandle item, SeatHandle seat, int count,
                                       PrisonerHandle prisoner, Action end)
{
    // Passes its own address as `next`, which is how Co_Shot comes back here with count + 1.
    StartShot(std::move(animator), std::move(item), std::move(seat), count, std::move(prisoner), std::move(end),
              HealthAni::BASKET_BALL, EPartsType::Hand, _basketBallDelay, &WeightBasketBall);
}

void StateHelathInfo::WeightSoccerBall(AnimatorHandle animator, ItemHandle item, SeatHandle seat, int count,
                                       PrisonerHandle prisoner, Action end)
{
    StartShot(std::move(animator), std::move(item), std::move(seat), count, std::move(prisoner), std::move(end),
              HealthAni::SOCCER, EPartsType::Foot, _soccerShootDelay, &WeightSoccerBall);
}

}  // namespace Zuzeze::Prisoner

/*
 * Walks a visitor to its seat, plays a timed visit there and sends it to the exit. StateVisit's
 * Enter does the walk and the sitting down; Execute then starts Co_Visit, which runs the emoji
 * routine beside it and ends by switching to the exit state. Both routines work on the raw state
 * pointer, so they must be stopped before the state is destroyed, while the visitor is held by
 * handle and checked after each wait.
 */
#include "game/characters/visitor/VisitorStates.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/math/Random.h"
#include "game/facilities/VisitationRoomSeat.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::State::Visit {

namespace {

using Anim = Zuzeze::Visit::VisitorAnimationController;
using Zuzeze::Visit::EVisitState;

void StopOnHost(engine::RoutineHandle& handle)
{
    Zuzeze::Util::CoroutineUtil::CoroutineStop(handle);
    handle = {};
}

}  // namespace

// --- visit -------------------------------------------------------------------------------------

StateVisit::StateVisit(Visitor& entity)
    : StateBase(entity), _visitor(&entity), _headTR(entity.TR_Head()), _animationController(&entity.AnimationController())
{
}

StateVisit::~StateVisit() { StopRoutines(); }

void StateVisit::Enter(Visitor& entity)
{
    // The callback runs after the walk, when the visitor may be gone, so it holds a handle and not
    // the reference.
    const engine::Handle<Visitor> visitor = entity.self<Visitor>();
    entity.Move([visitor] {
        if (!visitor) return;
        if (visitor->Agent()) visitor->Agent()->set_enabled(false);
        if (auto* seat = visitor->VisitorSeatInfo()) seat->Info().SetInteractionVisitor(true);
        visitor->AnimationController().AnimatorSetBool(Anim::HASH_SIT, true);
    });
}

void StateVisit::Execute(Visitor& entity)
{
    // One visit at a time: a second talk restarts it.
    StopRoutines();
    _emojiCount = 0;
    _coVisit = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Visit(this, entity.self<Visitor>()));
    ShowEmoji();
}

void StateVisit::Exit(Visitor& entity)
{
    // The whole visit ends with the state: a visitor sent away early must not
    // be sent away again, maybe from another seat, when its time is up.
    StopRoutines();
    entity.VisitorSeatInfo({});
}

void StateVisit::StopRoutines()
{
    StopOnHost(_coRandomCoolTimeEmoji);
    StopOnHost(_coVisit);
}

void StateVisit::ShowEmoji()
{
    ++_emojiCount;
    if (_headTR) Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::Emoji_Sad, _headTR->transform().position(), _headTR);
}

engine::Routine StateVisit::Co_Visit(StateVisit* state, engine::Handle<Visitor> visitor)
{
    // The two routines run side by side: the emoji pauses add up to at most 5 + 5 = 10 seconds,
    // within the visit's 14.
    state->_coRandomCoolTimeEmoji =
        Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_RandomCoolTimeEmoji(state, visitor));
    co_await engine::wait_seconds(_interactionTime);
    if (!visitor) co_return;
    state->_animationController->AnimatorSetBool(Anim::HASH_ISINTERACTION, false);
    state->_animationController->AnimatorSetBool(Anim::HASH_SIT, false);
    // The stand-up: until the animator is back near the start of a cycle (a
    // looping clip's time runs on past 1, so the place within the cycle counts).
    while (visitor) {
        // A time of 2.05 gives 0.05 and ends the wait, 1.6 gives 0.6 and waits another frame;
        // without an animator the time is 0 and the wait ends at once.
        const float time = state->_animationController->GetAnimatorStateInfo_NomalizedTime();
        if (time - std::floor(time) <= STAND_UP_TIME) break;
        co_await engine::next_frame();
    }
    if (!visitor) co_return;
    // Exit stops whatever this handle holds, so it is emptied first to keep the routine from
    // stopping itself during the state change.
    state->_coVisit = {};
    const engine::Handle<engine::GameObject> exit = Visitor::ExitPoint();
    visitor->ChangeFSM(EVisitState::Exit, exit, exit ? exit->transform().position() : visitor->transform().position());
}

engine::Routine StateVisit::Co_RandomCoolTimeEmoji(StateVisit* state, engine::Handle<Visitor> visitor)
{
    for (int round = 0;; ++round) {
        // The limit is drawn anew each round, 1 or 2 since the upper bound is exclusive: round 0
        // always passes, round 1 ends on a drawn 1 and round 2 always ends, so one or two further
        // emojis follow.
        if (round >= engine::random().range_int(1, 3)) break;
        const double wait = _randomTimer[static_cast<std::size_t>(engine::random().range_int(0, 3))];
        co_await engine::wait_seconds(wait);
        if (!visitor) co_return;
        state->ShowEmoji();
    }
    state->_coRandomCoolTimeEmoji = {};
}

// --- exit --------------------------------------------------------------------------------------

void StateExit::Enter(Visitor& entity)
{
    const engine::Handle<Visitor> visitor = entity.self<Visitor>();
    entity.Move([visitor] {
        if (visitor) visitor->Release();
    });
}

}  // namespace Zuzeze::State::Visit

/*
 * Implements the jailer's states as a cycle driven by `ChangeFSM`: Search finds a prisoner,
 * Following or FindPrisner adds it to the train, and Take picks the delivery from the first
 * prisoner's condition. The delivery states lead back to Search, which carries on with whoever is
 * still in the train. States pass data through the jailer (target prisoner, job condition, train),
 * so it has to be set before the change to the state that reads it. Walks and bubble fills end in
 * callbacks that may come late, so they check the jailer and, where it matters, the current state.
 */
#include "game/characters/states/JailerStates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "game/characters/EPrisonerState.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/facilities/FollowZone.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::Jailer {

namespace {

using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerStateHelper;
using Zuzeze::Util::CoroutineUtil;
using PrisonerHandle = JailerBase::PrisonerHandle;

[[nodiscard]] engine::Vector3 PositionOr(const JailerBase::Transform& target, const JailerBase& jailer)
{
    // Falling back on the jailer's own position gives a walk that is over at once, so a state
    // without a target still reaches its `Execute`.
    return target ? target->transform().position() : jailer.transform().position();
}

/// Sets the agent off towards `destination`; false without an agent on a surface.
bool WalkTo(JailerBase& jailer, engine::Vector3 destination)
{
    const engine::Handle<engine::NavAgent>& agent = jailer.Agent();
    if (!agent) return false;
    agent->set_is_stopped(false);
    agent->set_destination(destination);
    jailer.AnimationSetBool(JailerAnimations::ANIM_MOVE, true);
    return true;
}

[[nodiscard]] bool Arrived(const JailerBase& jailer, float distance)
{
    const engine::Handle<engine::NavAgent>& agent = jailer.Agent();
    // No agent counts as arrived, so a patrol leg cannot wait forever for an agent that is gone.
    return !agent || (agent->destination() - jailer.transform().position()).magnitude() <= distance;
}

}  // namespace

void JailerStateBase::StopRoutine(engine::RoutineHandle& handle)
{
    // A routine that goes on to code which may call this on its own handle must empty that handle
    // first, or it is stopped in the middle of that code. The routines below do so before
    // `ChangeFSM`, whose `Exit` stops the state's handles.
    CoroutineUtil::CoroutineStop(handle);
    handle = {};
}

bool JailerStateBase::IsCurrent(const JailerBase& jailer) const
{
    const JailerBase::FSM* fsm = jailer.GetFSM();
    // A jailer without a machine has no current state, so late callbacks are dropped for it.
    return fsm != nullptr && fsm->CurrentState() == this;
}

void JailerStateBase::WalkThenExecute(JailerBase& jailer, float minimumDistance, bool isLookAt)
{
    const engine::Handle<JailerBase> me = Owner();
    jailer.Move(minimumDistance, isLookAt, [me, this] {
        // The walk can end after the jailer is gone or has changed state. The handle is tested
        // before anything of this state is touched, and `IsCurrent` keeps an old walk from running
        // `Execute` for a state already left.
        if (me && IsCurrent(*me)) Execute(*me);
    });
}

// --- Search -----------------------------------------------------------------------------

JailerSearchPrisoner::~JailerSearchPrisoner()
{
    StopRoutine(_coSearch);
    StopRoutine(_coSearchMove);
}

void JailerSearchPrisoner::Enter(JailerBase& jailer)
{
    Zuzeze::Character::FollowingSystem& train = jailer.FollowingSystem();
    // An empty train searches by the jailer's own search condition. If nobody is found, the jailer
    // stays in this state, and `Execute` keeps patrolling and polling.
    if (train.CurrentCount() == 0) {
        const PrisonerHandle found = PrisonerStateHelper::SearchPrisoner(jailer.SearchCondition());
        if (found) {
            GetSearchPrisoner(jailer, found);
        } else {
            jailer.SetCondition(EPrisonerCondition::None);
            Execute(jailer);
        }
        return;
    }
    const PrisonerHandle first = train.FirstPrisoner();
    // A train with room left takes the jailer's target if there is one, else someone with the
    // first prisoner's condition, so that one delivery suits them all. If nobody fits, the jailer
    // does not wait for a full train but leaves for Take with those it has.
    if (!train.IsMaximumFollow()) {
        PrisonerHandle candidate = jailer.TargetPrisoner();
        if (!candidate && first) candidate = PrisonerStateHelper::SearchPrisoner(first->Condition());
        if (candidate) {
            GetSearchPrisoner(jailer, candidate);
            return;
        }
    }
    const JailerBase::Transform target =
        first ? PrisonerStateHelper::GetWorldLocation(first->Condition()) : JailerBase::Transform{};
    jailer.ChangeFSM(EJailerState::Take, target, PositionOr(target, jailer));
}

void JailerSearchPrisoner::GetSearchPrisoner(JailerBase& jailer, const PrisonerHandle& prisoner)
{
    StopRoutine(_coSearch);
    // Set before the change of state, because `JailerFollowPrisoner::Enter` reads the target and
    // returns to Search without one. The prisoner passed in must not be null; all callers test it.
    jailer.SetTargetPrisoner(prisoner);
    jailer.ChangeFSM(EJailerState::Following, prisoner->Prisoner_TR(), prisoner->transform().position());
}

void JailerSearchPrisoner::Execute(JailerBase& jailer)
{
    jailer.AnimatorSetParam_Float(JailerAnimations::ANIM_MOVE_VALUE, JailerAnimations::MOVE_VALUE_WALK);
    if (!_coSearchMove.running()) _coSearchMove = CoroutineUtil::CoroutineStart(Co_Patrol(Owner(), this));
    if (!_coSearch.running()) _coSearch = CoroutineUtil::CoroutineStart(Co_Poll(Owner(), this));
}

engine::Routine JailerSearchPrisoner::Co_Patrol(engine::Handle<JailerBase> jailer, JailerSearchPrisoner* self)
{
    while (jailer) {
        const engine::Vector3 end = self->_track == ETrack::Start ? jailer->FinishVector() : jailer->SpawnVector();
        // The track flips when the leg is chosen: first to `FinishVector`, then to `SpawnVector`,
        // and so on in turn.
        self->_track = self->_track == ETrack::Start ? ETrack::End : ETrack::Start;
        if (!WalkTo(*jailer, end)) co_return;
        while (jailer && !Arrived(*jailer, ARRIVE_DISTANCE)) {
            co_await engine::next_frame();
        }
        if (!jailer) co_return;
        jailer->AnimationSetBool(JailerAnimations::ANIM_MOVE, false);
        co_await engine::wait_seconds(_idleDelay);
    }
}

engine::Routine JailerSearchPrisoner::Co_Poll(engine::Handle<JailerBase> jailer, JailerSearchPrisoner* self)
{
    while (jailer) {
        const PrisonerHandle found = PrisonerStateHelper::SearchPrisoner(jailer->SearchCondition());
        // A search takes its prisoner out of the registry, so during the wait nobody else can find
        // it. `_polled` remembers it for `Exit`, which puts it back if the state is left before
        // the handover.
        self->_polled = found;
        co_await engine::wait_seconds(_searchDelay);
        if (!jailer) co_return;
        // Cleared before the handover. Otherwise the `Exit` that the change of state brings would
        // register the prisoner again while this jailer is already walking to it.
        self->_polled = {};
        if (found) {
            StopRoutine(self->_coSearchMove);
            // `GetSearchPrisoner` stops `_coSearch`, so the handle is emptied first; the handover
            // would otherwise end with this routine before the state changes.
            self->_coSearch = {};
            self->GetSearchPrisoner(*jailer, found);
            co_return;
        }
    }
}

void JailerSearchPrisoner::Exit(JailerBase& jailer)
{
    // A prisoner the poll took out of the registry but had not yet handed
    // over would be waited for by nobody: it goes back in.
    if (const PrisonerHandle polled = _polled) {
        // Registered under both its need and its release condition, so that a search for either
        // can find it again.
        PrisonerStateHelper::AddPrisoner(polled->Condition(), polled);
        PrisonerStateHelper::AddPrisoner(polled->ReleaseCondition(), polled);
    }
    _polled = {};
    StopRoutine(_coSearch);
    StopRoutine(_coSearchMove);
    _track = ETrack::Start;
    jailer.AnimatorSetParam_Float(JailerAnimations::ANIM_MOVE_VALUE, JailerAnimations::MOVE_VALUE_RUN);
}

// --- Following --------------------------------------------------------------------------

JailerFollowPrisoner::~JailerFollowPrisoner()
{
    StopCorutineConditionChecker();
    StopCorutineTimeOutChecker();
}

bool JailerFollowPrisoner::IsPrisonEventCondition(EPrisonerCondition condition)
{
    const int value = static_cast<int>(condition);
    // True for the values 9 to 14; 8 and 15 are outside. The test relies on the enum's numbering,
    // so a condition added in the middle would shift what it covers.
    return value > 8 && value < 15;
}

void JailerFollowPrisoner::Enter(JailerBase& jailer)
{
    _targetPrisoner = jailer.TargetPrisoner();
    if (!_targetPrisoner) {
        jailer.SetCondition(EPrisonerCondition::None);
        jailer.ChangeFSM(EJailerState::Search, {}, jailer.transform().position());
        return;
    }
    // A prisoner standing in a zone's line is not fetched directly. FindPrisner walks to the zone
    // and serves the line in the order the zone gives.
    if (const auto& zone = _targetPrisoner->GetFollowZone()) {
        const JailerBase::Transform location = zone->GetLocation();
        jailer.ChangeFSM(EJailerState::FindPrisner, location, PositionOr(location, jailer));
        return;
    }
    WalkThenExecute(jailer, MIN_DISTANCE, false);
    StopCorutineConditionChecker();
    // Runs beside the walk and the bubble fill. It gives the prisoner up in the frame in which it
    // disappears or gets an event condition, so the jailer does not finish a walk to someone it
    // can no longer take.
    _coPrisonerChecker = CoroutineUtil::CoroutineStart(Co_ConditionChecker(Owner(), this));
}

engine::Routine JailerFollowPrisoner::Co_ConditionChecker(engine::Handle<JailerBase> jailer, JailerFollowPrisoner* self)
{
    while (jailer && self->_targetPrisoner && !IsPrisonEventCondition(self->_targetPrisoner->Condition())) {
        co_await engine::next_frame();
    }
    if (!jailer) co_return;
    // Emptied first, because the change to Search below calls this state's `Exit`, which stops the
    // checker. Stopped there, the routine would never show the sad emoji that follows.
    self->_coPrisonerChecker = {};
    jailer->Stop();
    jailer->SetTargetPrisoner({});
    jailer->SetCondition(EPrisonerCondition::None);
    jailer->ChangeFSM(EJailerState::Search, {}, jailer->transform().position());
    if (const JailerBase::Transform head = jailer->GetJailerParts(Zuzeze::Prisoner::EPartsType::Head)) {
        Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::Emoji_Sad, head->transform().position(), head);
    }
}

void JailerFollowPrisoner::Execute(JailerBase& jailer)
{
    const PrisonerHandle target = _targetPrisoner;
    // Only a prisoner within reach that follows nobody gets a bubble. In the other cases the
    // jailer goes straight to `CheckMaximumPrisoner`, which sends it to Take or back to Search.
    if (target && (target->transform().position() - jailer.transform().position()).magnitude() <= KEY_DISTANCE &&
        !target->IsFollowing) {
        StopCorutineTimeOutChecker();
        // Limits the wait for the bubble. If the fill never reports, `Co_TimeOut` puts the
        // prisoner back and moves the jailer on.
        _coTimeOutCorutine = CoroutineUtil::CoroutineStart(Co_TimeOut(Owner(), this));
        const engine::Handle<JailerBase> me = Owner();
        const bool riot = target->StartBubbleCanvasFill(
            WAIT_BLOCKING,
            [me, this] {
                // A fill that ends after the jailer left this state is not its business any more.
                if (me && IsCurrent(*me)) OnFilled(*me);
            },
            true, &jailer);
        // A riot takes the jailer out of the normal course, so both watches are stopped before the
        // event is set. Left running, either could send the jailer to Search in the middle of it.
        if (riot) {
            StopCorutineConditionChecker();
            StopCorutineTimeOutChecker();
            jailer.SetEvent(*target);
        }
        return;
    }
    CheckMaximumPrisoner(jailer);
}

void JailerFollowPrisoner::OnFilled(JailerBase& jailer)
{
    const PrisonerHandle target = _targetPrisoner;
    if (!target) {
        StopCorutineConditionChecker();
        StopCorutineTimeOutChecker();
        CheckMaximumPrisoner(jailer);
        return;
    }
    // The prisoner joined a train while the bubble was filling, so it is not added a second time.
    if (target->IsFollowing) {
        StopCorutineTimeOutChecker();
        CheckMaximumPrisoner(jailer);
        return;
    }
    if (!target->game_object().active_self()) {
        // The time-out watch ends the wait.
        engine::log(engine::LogType::Error, "해당 죄수는 액티브가 꺼져있는 죄수입니다 타겟이 올바르지 않습니다.");
        return;
    }
    target->ChangeFSM(EPrisonerState::Follow, jailer.game_object_handle(), jailer.transform().position());
    jailer.FollowingSystem().Follow(target);
    StopCorutineConditionChecker();
    StopCorutineTimeOutChecker();
    // The train fills by going round through Search. With room for two, the first prisoner leads
    // to Search, which finds a second of the same condition and returns to Following; after that
    // the train is full and the jailer changes to Take.
    CheckMaximumPrisoner(jailer);
}

engine::Routine JailerFollowPrisoner::Co_TimeOut(engine::Handle<JailerBase> jailer, JailerFollowPrisoner* self)
{
    int count = WAIT_TIME;
    // The count includes zero, so the wait is one second longer than `WAIT_TIME`: a value of 5
    // gives the rounds 5, 4, 3, 2, 1, 0, which is six seconds.
    while (count >= 0) {
        co_await engine::wait_seconds(1.0);
        if (!jailer) co_return;
        --count;
    }
    self->_coTimeOutCorutine = {};
    if (const PrisonerHandle target = self->_targetPrisoner) {
        // The search that found this prisoner took it out of the registry. Without these two calls
        // no jailer could find it again after the time-out.
        PrisonerStateHelper::AddPrisoner(target->Condition(), target);
        PrisonerStateHelper::AddPrisoner(target->ReleaseCondition(), target);
    }
    self->CheckMaximumPrisoner(*jailer);
}

void JailerFollowPrisoner::CheckMaximumPrisoner(JailerBase& jailer)
{
    const PrisonerHandle target = _targetPrisoner;
    // The target is needed as well, since the destination is worked out from it. A full train
    // without a target goes to Search, whose `Enter` finds no room left and changes to Take by the
    // first prisoner's condition.
    if (jailer.FollowingSystem().IsMaximumFollow() && target) {
        const JailerBase::Transform location = PrisonerStateHelper::GetPrisonerStatusWorldLocation(target);
        jailer.ChangeFSM(EJailerState::Take, location, PositionOr(location, jailer));
        return;
    }
    jailer.SetTargetPrisoner({});
    jailer.SetCondition(EPrisonerCondition::None);
    jailer.ChangeFSM(EJailerState::Search, {}, jailer.transform().position());
}

void JailerFollowPrisoner::StopCorutineConditionChecker() { StopRoutine(_coPrisonerChecker); }

void JailerFollowPrisoner::StopCorutineTimeOutChecker() { StopRoutine(_coTimeOutCorutine); }

void JailerFollowPrisoner::Exit(JailerBase& /*jailer*/)
{
    // Drops the target before the watches are stopped, so nothing from this visit is carried into
    // the next one.
    _targetPrisoner = {};
    StopCorutineConditionChecker();
    StopCorutineTimeOutChecker();
}

// --- FindPrisner ------------------------------------------------------------------------

void JailerPrisonerFinder::Enter(JailerBase& jailer)
{
    _isExit = false;
    _followZone = jailer.TargetPrisoner() ? jailer.TargetPrisoner()->GetFollowZone()
                                          : engine::Handle<Zuzeze::Common::FollowZone>{};
    WalkThenExecute(jailer, DEFALUT_DISTANCE, true);
}

void JailerPrisonerFinder::Execute(JailerBase& jailer)
{
    if (_isExit) return;
    const PrisonerHandle next = _followZone ? _followZone->TargetPrisner() : PrisonerHandle{};
    // The line is empty. Prisoners already collected are taken to beds; with none collected the
    // jailer looks for other work.
    if (!next) {
        if (jailer.FollowingSystem().CurrentCount() > 0) {
            jailer.ChangeFSM(EJailerState::FindEmptyRoom, jailer.game_object_handle(), jailer.transform().position());
        } else {
            jailer.ChangeFSM(EJailerState::Search, {}, jailer.transform().position());
        }
        return;
    }
    if (next->IsFollowing) {
        jailer.ChangeFSM(EJailerState::Search, {}, jailer.transform().position());
        return;
    }
    // Marks the prisoner as taken before the bubble starts. Other jailers test this flag, so
    // nobody else begins a fill on it during the wait.
    next->IsFollowing = true;
    const engine::Handle<JailerBase> me = Owner();
    next->StartBubbleCanvasFill(FILL_TIME, [me, this, next] {
        if (!me) return;
        // A prisoner already taken from the line follows even when the
        // jailer has moved on meanwhile; it would be stranded otherwise.
        if (next) me->FollowingSystem().Follow(next);
        // Goes on with the next in line through `PrisonerNewRoom` and `Execute`, one prisoner per
        // fill, until the train is full or the line is empty. After `Exit` the chain stops here.
        if (!_isExit) PrisonerNewRoom(*me);
    });
}

void JailerPrisonerFinder::PrisonerNewRoom(JailerBase& jailer)
{
    if (!jailer.FollowingSystem().IsMaximumFollow()) {
        Execute(jailer);
        return;
    }
    jailer.ChangeFSM(EJailerState::FindEmptyRoom, jailer.game_object_handle(), jailer.transform().position());
}

void JailerPrisonerFinder::Exit(JailerBase& jailer)
{
    _isExit = true;
    jailer.Stop();
    jailer.SetTargetPrisoner({});
    // The line closes up once, when the jailer leaves, rather than after each prisoner taken from
    // it. The zone is dropped only after that call.
    if (_followZone) _followZone->RearRangeLine();
    _followZone = {};
}

// --- Take -------------------------------------------------------------------------------

EJailerState JailerTransportPrisoner::NextState(EPrisonerCondition condition)
{
    // Release and Room have deliveries of their own, the five plain needs go to Support, and their
    // `Release_` counterparts need a bed again. `None`, which `Enter` sets for an empty train,
    // falls through to the default and ends in Search.
    switch (condition) {
    case EPrisonerCondition::Release: return EJailerState::Release;
    case EPrisonerCondition::Room: return EJailerState::FindEmptyRoom;
    case EPrisonerCondition::Hungry:
    case EPrisonerCondition::Mining:
    case EPrisonerCondition::Sick:
    case EPrisonerCondition::Health:
    case EPrisonerCondition::Visit: return EJailerState::Support;
    case EPrisonerCondition::Release_Hungry:
    case EPrisonerCondition::Release_Mining:
    case EPrisonerCondition::Release_Sick:
    case EPrisonerCondition::Release_Health:
    case EPrisonerCondition::Release_Visit: return EJailerState::FindEmptyRoom;
    default: break;
    }
    // No delivery serves it: look for work again rather than stand still.
    engine::log(engine::LogType::Error,
                engine::compat::format("[JailerTransportPrisoner] no delivery for the condition {0}; back to Search",
                                       static_cast<int>(condition)));
    return EJailerState::Search;
}

void JailerTransportPrisoner::Enter(JailerBase& jailer)
{
    const PrisonerHandle first = jailer.FollowingSystem().FirstPrisoner();
    jailer.SetCondition(first ? first->Condition() : EPrisonerCondition::None);
    WalkThenExecute(jailer, DEFALUT_DISTANCE, true);
}

void JailerTransportPrisoner::Execute(JailerBase& jailer)
{
    // The next state is worked out from the job condition before `ChangeFSM` runs. That order
    // matters, because `Exit` sets the condition back to `None`.
    jailer.ChangeFSM(NextState(jailer.CurrentJobCondition()), {}, jailer.SpawnVector());
}

void JailerTransportPrisoner::Exit(JailerBase& jailer)
{
    jailer.SetTargetPrisoner({});
    // `JailerRoomFinder::Exit` makes the same call, so a trip through Take and then FindEmptyRoom
    // reverses the search condition twice.
    jailer.ReverseSearchCondition();
    jailer.SetCondition(EPrisonerCondition::None);
}

// --- FindEmptyRoom ----------------------------------------------------------------------

JailerRoomFinder::~JailerRoomFinder()
{
    StopRoutine(_coCheck);
    StopRoutine(_coSearchMove);
}

void JailerRoomFinder::Enter(JailerBase& jailer)
{
    const JailerBase::Transform bed = PrisonerStateHelper::SearchEmptyRoom();
    if (bed) {
        // Only the machine's target changes, not the state. A change of state would run `Exit` and
        // reverse the search condition for each bed.
        jailer.ChangeFsmTarget(bed, bed->transform().position());
        WalkThenExecute(jailer, DEFALUT_DISTANCE, false);
        return;
    }
    StopRoutine(_coSearchMove);
    _coSearchMove = CoroutineUtil::CoroutineStart(Co_Patrol(Owner(), this));
}

engine::Routine JailerRoomFinder::Co_Patrol(engine::Handle<JailerBase> jailer, JailerRoomFinder* self)
{
    const engine::Vector3 end = self->_track == ETrack::Start ? jailer->FinishVector() : jailer->SpawnVector();
    // Each call walks a single leg and then looks for a bed again through `Enter`. The track is
    // kept between calls, so the legs still alternate between the two ends.
    self->_track = self->_track == ETrack::Start ? ETrack::End : ETrack::Start;
    if (!WalkTo(*jailer, end)) co_return;
    while (jailer && !Arrived(*jailer, DEFALUT_DISTANCE)) {
        co_await engine::next_frame();
    }
    if (!jailer) co_return;
    jailer->AnimationSetBool(JailerAnimations::ANIM_MOVE, false);
    co_await engine::wait_seconds(_idleDelay);
    if (!jailer) co_return;
    // Emptied before `Enter`, which stops `_coSearchMove` when there is still no bed and would end
    // this routine before the next leg is started.
    self->_coSearchMove = {};
    // The bed search goes on only while the jailer still looks for a bed.
    if (self->IsCurrent(*jailer)) self->Enter(*jailer);
}

void JailerRoomFinder::Execute(JailerBase& /*jailer*/)
{
    StopRoutine(_coCheck);
    _coCheck = CoroutineUtil::CoroutineStart(Co_Check(Owner(), this));
}

engine::Routine JailerRoomFinder::Co_Check(engine::Handle<JailerBase> jailer, JailerRoomFinder* self)
{
    co_await engine::wait_seconds(_delay);
    if (!jailer) co_return;
    self->_coCheck = {};
    // The jailer goes from bed to bed until nobody is left. With two in the train, it walks to a
    // bed, waits `_delay`, still counts one, looks for the next bed, and returns to Search when
    // the count is 0.
    if (jailer->FollowingSystem().CurrentCount() == 0) {
        jailer->ChangeFSM(EJailerState::Search, {}, {});
    } else {
        self->Enter(*jailer);
    }
}

void JailerRoomFinder::Exit(JailerBase& jailer)
{
    StopRoutine(_coCheck);
    jailer.ReverseSearchCondition();
}

// --- Support ----------------------------------------------------------------------------

void JailerSupportPrisonerState::Enter(JailerBase& jailer) { WalkThenExecute(jailer, DEFALUT_DISTANCE, true); }

void JailerSupportPrisonerState::Execute(JailerBase& jailer)
{
    // The state ends on arrival. If prisoners are still in the train,
    // `JailerSearchPrisoner::Enter` sees them and either adds to the train or goes to Take again.
    jailer.ChangeFSM(EJailerState::Search, {}, jailer.SpawnVector());
}

// --- Release ----------------------------------------------------------------------------

JailerReleasePrisoner::~JailerReleasePrisoner() { StopRoutine(_coStart); }

void JailerReleasePrisoner::Enter(JailerBase& /*jailer*/)
{
    StopRoutine(_coStart);
    // The lambda takes its data as parameters, not captures. Parameters are kept in the
    // coroutine's frame, while captures would live in the lambda object, which is gone at the end
    // of this statement, before the routine resumes.
    _coStart = CoroutineUtil::CoroutineStart([](engine::Handle<JailerBase> jailer,
                                                JailerReleasePrisoner* self) -> engine::Routine {
        co_await engine::next_frame();
        if (!jailer) co_return;
        self->_coStart = {};
        jailer->ColliderEnabled(true);
        self->Execute(*jailer);
    }(Owner(), this));
}

void JailerReleasePrisoner::Execute(JailerBase& jailer)
{
    jailer.AnimatorSetParam_Float(JailerAnimations::ANIM_MOVE_VALUE, JailerAnimations::MOVE_VALUE_WALK);
    const engine::Handle<JailerBase> me = Owner();
    jailer.Move(0.0f, false, [me, this] {
        // The jailer returns to Search only if it is still in this state when the walk ends; an
        // event that interrupts the walk keeps the jailer.
        if (me && IsCurrent(*me)) me->ChangeFSM(EJailerState::Search, {}, me->SpawnVector());
    });
}

// --- Event_Afraid -----------------------------------------------------------------------

JailerPrisonerEvent::~JailerPrisonerEvent() { StopRoutine(_coCallHelp); }

void JailerPrisonerEvent::Enter(JailerBase& jailer)
{
    jailer.AnimationSetBool(JailerAnimations::ANIM_MOVE, false);
    jailer.AnimationSetBool(JailerAnimations::ANIM_AFRAID, true);
    Execute(jailer);
}

void JailerPrisonerEvent::Execute(JailerBase& /*jailer*/)
{
    // Replaces a loop that is still running, so a second call does not show the effects twice in
    // each round.
    StopRoutine(_coCallHelp);
    _coCallHelp = CoroutineUtil::CoroutineStart(Co_CallHelp(Owner(), this));
}

engine::Routine JailerPrisonerEvent::Co_CallHelp(engine::Handle<JailerBase> jailer, JailerPrisonerEvent* self)
{
    using Zuzeze::FX::EParticle;
    using Zuzeze::FX::VFXManager;
    const JailerBase::Transform head = jailer ? jailer->GetJailerParts(Zuzeze::Prisoner::EPartsType::Head)
                                              : JailerBase::Transform{};
    if (!head) {
        self->_coCallHelp = {};
        co_return;
    }
    // The loop has no end of its own while the jailer and its head exist. `Exit` stops it through
    // `_coCallHelp`, so that handle must stay set as long as the loop runs.
    while (jailer && head) {
        const engine::Vector3 at = head->transform().position();
        VFXManager::Show(EParticle::Text_Help, at, head);
        VFXManager::Show(EParticle::FX_Hit, at, head);
        co_await engine::wait_seconds(WAIT_EMOJI_LOOP);
    }
}

void JailerPrisonerEvent::Exit(JailerBase& jailer)
{
    // Stopped before the tired emoji is shown, so no further call for help appears after it.
    StopRoutine(_coCallHelp);
    if (const JailerBase::Transform head = jailer.GetJailerParts(Zuzeze::Prisoner::EPartsType::Head)) {
        Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::Emoji_Tired, head->transform().position(), head);
    }
    jailer.AnimationSetBool(JailerAnimations::ANIM_AFRAID, false);
}

}  // namespace Zuzeze::Jailer

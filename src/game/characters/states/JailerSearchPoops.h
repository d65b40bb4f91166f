#pragma once
// The cleaner's only state: it patrols between the guard's start point and
// random cells, pausing 1 s at each end, and looks for mess on the cell
// toilets every 0.25 s beside it. A mess found stops both: the cleaner walks
// onto it, turns to it and waits for the mess to report the cleaning done,
// then rests 2 s and works on. A watchdog of 7 s gives up a wait that never
// ends (the mess was cleaned by someone else, or missed). Once the boost is
// over (`IsFinish`) the next check walks the cleaner to the prison exit,
// where it leaves and hides.
//
// Every routine runs on the stage-wide host and is stopped by handle; a
// routine never stops itself through a call that stops its own handle.

#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/world/Animator.h"
#include "game/characters/states/JailerStates.h"

namespace Zuzeze::Jailer::State {

class JailerSearchPoops final : public Zuzeze::Jailer::JailerStateBase {
public:
    enum class ETrack : int { Start = 0, End = 1, Exit = 2 };

    static constexpr float _searchDelay = 0.25f;
    static constexpr float _idleDelay = 1.0f;
    static constexpr float _eventClearDelay = 2.0f;
    static constexpr float _blockingDelay = 7.0f;
    /// The start-up animation counts as played from this part of its cycle on.
    static constexpr float INIT_DONE_TIME = 0.95f;
    static constexpr float ARRIVE_DISTANCE = 0.1f;
    static constexpr float POOP_DISTANCE = 1.0f;
    static constexpr float EXIT_DISTANCE = 1.0f;
    static inline const int HASH_IS_INIT = engine::Animator::string_to_hash("IsInit");

    using JailerStateBase::JailerStateBase;
    ~JailerSearchPoops() override;

    /// Nothing while entered (but a cleaner granted again on its way out
    /// goes back to work); otherwise the start-up animation, then work.
    void Enter(JailerBase& jailer) override;
    /// Work: the walk-out once finished, else the patrol and the search.
    void Execute(JailerBase& jailer) override;
    /// Every routine stops; the cleaner hides.
    void Exit(JailerBase& jailer) override;

    /// Go to the mess at `position`.
    void GetSearchPoop(engine::Vector3 position);
    /// Turn to the mess, then wait for its cleaning.
    void WaitClearPrisonEvent(engine::Vector3 position);

    [[nodiscard]] bool IsEntered() const { return _isEnter; }
    [[nodiscard]] bool IsStartingUp() const { return _coInit.running(); }
    [[nodiscard]] bool IsPatrolling() const { return _coSearchMove.running() && !_isGoingToPoop; }
    [[nodiscard]] bool IsSearching() const { return _coSearch.running(); }
    /// The last poll found a mess; the search acts on it once its 0.25 s wait is over.
    [[nodiscard]] bool HasFoundPoop() const { return _isFound; }
    [[nodiscard]] bool IsGoingToPoop() const { return _isGoingToPoop; }
    [[nodiscard]] bool IsWaitingClean() const { return _coWait.running(); }
    [[nodiscard]] bool IsWatchdogArmed() const { return _coBlockingWaiter.running(); }
    [[nodiscard]] bool IsWalkingOut() const { return _isExiting; }
    [[nodiscard]] ETrack Track() const { return _track; }

private:
    void StopAll();
    void WalkOut();
    static engine::Routine Co_Init(engine::Handle<JailerBase> jailer, JailerSearchPoops* self);
    static engine::Routine Co_Patrol(engine::Handle<JailerBase> jailer, JailerSearchPoops* self);
    static engine::Routine Co_Search(engine::Handle<JailerBase> jailer, JailerSearchPoops* self);
    static engine::Routine Co_MoveToPoop(engine::Handle<JailerBase> jailer, JailerSearchPoops* self,
                                         engine::Vector3 position);
    static engine::Routine Co_Wait(engine::Handle<JailerBase> jailer, JailerSearchPoops* self);
    static engine::Routine Co_Blocking(engine::Handle<JailerBase> jailer, JailerSearchPoops* self);

    bool _isEnter = false;
    bool _isGoingToPoop = false;
    bool _isFound = false;
    bool _isExiting = false;
    ETrack _track = ETrack::Start;
    engine::RoutineHandle _coInit;
    engine::RoutineHandle _coSearch;
    engine::RoutineHandle _coSearchMove;
    engine::RoutineHandle _coWait;
    engine::RoutineHandle _coBlockingWaiter;
    engine::RoutineHandle _coExitMove;
};

}  // namespace Zuzeze::Jailer::State

#pragma once
// A prisoner's life in its cell. Execute chooses one small act by weight
// (stand, stroll, sleep, toilet, lie sick, window, exercise, sit with a
// letter, soil the floor when the toilet has no paper); every act ends by
// choosing the next. The need draw runs only during the stand and stroll
// acts; when it sets a need (StopState) the prisoner walks to its standing
// spot, the break-out and then the brawl gate get their chance, and
// otherwise it waits there in a loop of idle motions, collider on and need
// icon shown, until the warden or a jailer takes it.
//
// Exit stops the need draw, the waiting loop and the held act (stand,
// stroll, sleep, sick; a prisoner leaving one of those stands up and slides
// to its standing spot). The toilet, window, exercise, sit and soiling acts
// are not held: once begun they run to their end, so the spot they took is
// always given back; their closing choice of a next act is skipped when the
// prisoner has left this stay in the cell. A spot taken for an act that has
// not begun is given back when the prisoner leaves the state or is released.
//
// Early in a stage (no more prisoners sent to release than "MAX_QRS_CT")
// the only act is standing for 1 s.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "game/characters/state/StateBase.h"

namespace Zuzeze::Room {
class IRoomable;
class Room;
}  // namespace Zuzeze::Room

namespace Zuzeze::Prisoner {

class PrisonerAnimator;
class PrisonerBase;
class PrisonerVip;

class PrisonerStateIdle : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    /// The acts, by their index in RANDOM_ELEMENT; Poop is the soiling act.
    enum class EAct : int { None = -1, Idle = 0, RandomMove, Sleep, Toilet, Sick, Window, Health, Sit, Poop };

    /// Weights of the acts chosen by Execute.
    static constexpr std::array<int, 8> RANDOM_ELEMENT{50, 75, 18, 30, 12, 13, 18, 10};
    /// Weights of the six standing idle motions ("idle_type" 0 to 5).
    static constexpr std::array<int, 6> IDLE_MOTION_RESULT{25, 25, 25, 25, 25, 25};
    /// Index 0: no soiling, 1: soiling.
    static constexpr std::array<int, 2> POOP_RESULT{50, 50};
    /// Which of the three letters the sitting prisoner reads.
    static constexpr std::array<int, 3> LETTER_RESULT{5, 15, 30};

    static constexpr float _idleTime = 1.0f;
    static constexpr float _useToiltTime = 4.0f;
    static constexpr float _sleepTime = 10.0f;
    /// Also the length of the sit act.
    static constexpr float _sickTime = 15.0f;
    /// Each half of one round of the waiting loop.
    static constexpr float WAIT_MOTION_TIME = 4.0f;
    static constexpr float POOP_TIME = 1.0f;
    static constexpr float SLIDE_TIME = 0.25f;
    /// A spot act waits for the standing animation to start again: until
    /// the animation's normalised time is at most this.
    static constexpr float STAND_NORMALIZED_TIME = 0.1f;
    static constexpr float STAND_WAIT_LIMIT = 2.0f;
    static constexpr float MOVE_SPEED = 3.0f;

    static constexpr const char* NO_RANDOM_RESULT = "랜덤 결과값이 존재하지 않습니다.";
    static constexpr const char* LEFT_COUNT_EMPTY = "Left Count Empty";
    static constexpr const char* NULL_PRISONER = "StopState : Prisoner 가 Null 입니다.";
    static constexpr const char* MOTION_SICK = ", Motion Sick";
    static constexpr const char* NO_ROOM = "{0} 해당 인스턴스 프리펩이 참조하고있는 룸 인터페이스가 없습니다";

    explicit PrisonerStateIdle(PrisonerBase& prisoner);
    ~PrisonerStateIdle() override;
    PrisonerStateIdle(const PrisonerStateIdle&) = delete;
    PrisonerStateIdle& operator=(const PrisonerStateIdle&) = delete;

    /// Prepares walking and the stand release; chooses no act (the caller
    /// runs Execute once the prisoner stands at its spot).
    void Enter(PrisonerBase& entity) override;
    /// Chooses and starts the next act.
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

    /// Stops the waiting loop (a jailer begins to take the prisoner).
    void RealeseStandAnim();
    /// The need draw has set a need.
    void StopState();

    // --- the acts (each ends by choosing the next) -------------------------------------
    void IdleMotion(PrisonerBase& entity);
    virtual void RandomMoveMotion(PrisonerBase& entity);
    void SleepMotion(PrisonerBase& entity);
    void TryMoveToilet(PrisonerBase& entity);
    void SickMotion(PrisonerBase& entity);
    void TryPrayMotion(PrisonerBase& entity);
    void TryHealthMotion(PrisonerBase& entity);
    void SitMotion(PrisonerBase& entity);
    void TryPoop(PrisonerBase& entity);
    /// One round of the waiting loop.
    void WaitMotion();
    void TryWaitPoop();

    /// Soiling is allowed ("TP_IS_P_P", read by every constructor).
    [[nodiscard]] static bool IsPoopAble();
    [[nodiscard]] bool IsReturn() const { return _isReturn; }
    /// `_coState` holds a handle (it may belong to an act that has ended).
    [[nodiscard]] bool HoldsState() const { return !_coState.empty(); }
    [[nodiscard]] bool IsWaitMotion() const { return _isWaitLoop; }
    /// The act last begun.
    [[nodiscard]] EAct LastAct() const { return _lastAct; }

protected:
    virtual void _Enter() {}
    virtual void _Exit() {}
    /// The stroll: the need draw runs; after `delay` seconds the prisoner
    /// walks to its machine's destination.
    void StartRandomMove(PrisonerBase& entity, float delay);

    engine::Handle<PrisonerBase> _prisoner;
    PrisonerAnimator* _animatorController = nullptr;

private:
    /// What a routine or callback of this state keeps: it acts only while
    /// the state object lives, and only for the stay in the cell it began in.
    struct Guard {
        engine::Handle<PrisonerBase> prisoner;
        std::weak_ptr<const int> life;
        PrisonerStateIdle* state = nullptr;
        std::uint32_t serial = 0;
        /// The state, while it and its prisoner exist.
        [[nodiscard]] PrisonerStateIdle* Get() const;
        /// The state, while the prisoner is active, still in this state in
        /// the same stay, and has not left it.
        [[nodiscard]] PrisonerStateIdle* Current() const;
        /// The same, with the waiting loop on.
        [[nodiscard]] PrisonerStateIdle* Waiting() const;
    };
    enum class ESpot { None, Toilet, Window, Center };

    [[nodiscard]] Guard MakeGuard();
    [[nodiscard]] std::function<void()> StopStateCallback();
    void StartHeld(engine::Routine routine);
    /// Sets the machine's target and destination to `spot` and walks there.
    void WalkTo(PrisonerBase& entity, const engine::Handle<engine::GameObject>& spot, bool upperWalk,
                std::function<void(PrisonerStateIdle&, PrisonerBase&)> arrived);
    void OnStandSpot(PrisonerBase& entity);
    void ShowNeed(PrisonerBase& entity, bool withWaitLoop);
    void StopWaitMotion();
    /// Gives back a spot taken for an act that has not begun.
    void ReleasePendingSpot();
    void SetStandingUpper(PrisonerBase& entity);

    enum class ESpotAct { Toilet, Window, Health, Sit };
    static engine::Routine Co_Idle(Guard g);
    static engine::Routine Co_RandomMove(Guard g, float delay);
    static engine::Routine Co_Sleep(Guard g);
    static engine::Routine Co_Sick(Guard g);
    static engine::Routine Co_Lie(Guard g, bool isSick);
    static engine::Routine Co_Toilet(Guard g, ESpotAct act, engine::Handle<Zuzeze::Room::Room> room);
    static engine::Routine Co_Poop(Guard g, bool isWaiting, engine::Handle<Zuzeze::Room::Room> room);
    static engine::Routine Co_WaitMotion(Guard g);
    /// Frames until the prisoner's animation has started again; at once
    /// when the prisoner has left this stay or its animator does not run,
    /// and at most STAND_WAIT_LIMIT.
    static engine::Routine Co_WaitStand(Guard g);

    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
    std::uint32_t _serial = 0;
    engine::RoutineHandle _coState;
    engine::RoutineHandle _coWaitMotion;
    bool _isReturn = false;
    bool _isWaitLoop = false;
    bool _startFollowAdded = false;
    EAct _lastAct = EAct::None;
    ESpot _pendingSpot = ESpot::None;
    engine::Handle<Zuzeze::Room::Room> _pendingRoom;
    engine::compat::EventToken _releaseToken{};
};

/// The VIP's stay in its cell: the common life with the VIP's enter and
/// exit hooks and a 20 s stroll; it never starts a prison event.
class VipStateIdle : public PrisonerStateIdle {
public:
    explicit VipStateIdle(PrisonerVip& vip);

    void RandomMoveMotion(PrisonerBase& entity) override;

protected:
    void _Enter() override;
    void _Exit() override;

private:
    PrisonerVip* _vipPrisoner;
};

}  // namespace Zuzeze::Prisoner

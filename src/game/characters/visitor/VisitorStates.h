#pragma once
// The visitor's three states: walk to a seat and visit, a middle state that
// does nothing, and leave.

#include <array>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "game/characters/state/StateBase.h"
#include "game/characters/visitor/Visitor.h"

namespace Zuzeze::State::Visit {

using Zuzeze::Visit::Visitor;

class StateVisit : public Zuzeze::State::StateBase<Visitor> {
public:
    /// How long a visit lasts once the talk started.
    static constexpr double _interactionTime = 14.0;
    /// The pauses before each further sad emoji, drawn with equal weights.
    static constexpr std::array<double, 3> _randomTimer{2.0, 5.0, 5.0};
    /// The stand-up is over once the animator's time is at most this.
    static constexpr float STAND_UP_TIME = 0.1f;

    explicit StateVisit(Visitor& entity);
    ~StateVisit() override;
    StateVisit(const StateVisit&) = delete;
    StateVisit& operator=(const StateVisit&) = delete;

    /// Walks to the seat; there it sits (and marks a room seat's visitor side seated).
    void Enter(Visitor& entity) override;
    /// The talk: the visit routine and the first sad emoji.
    void Execute(Visitor& entity) override;
    void Exit(Visitor& entity) override;

    /// Ends the visit's routines (the visitor goes back to the pool).
    void Stop() { StopRoutines(); }
    [[nodiscard]] bool IsVisiting() const { return _coVisit.running(); }
    /// The sad emojis shown since the last Execute.
    [[nodiscard]] int EmojiCount() const { return _emojiCount; }

private:
    static engine::Routine Co_Visit(StateVisit* state, engine::Handle<Visitor> visitor);
    static engine::Routine Co_RandomCoolTimeEmoji(StateVisit* state, engine::Handle<Visitor> visitor);
    void ShowEmoji();
    void StopRoutines();

    Visitor* _visitor;
    engine::Handle<engine::GameObject> _headTR;
    Zuzeze::Visit::VisitorAnimationController* _animationController;
    engine::RoutineHandle _coVisit;
    engine::RoutineHandle _coRandomCoolTimeEmoji;
    int _emojiCount = 0;
};

class StatePrograss : public Zuzeze::State::StateBase<Visitor> {
public:
    explicit StatePrograss(Visitor& entity) : StateBase(entity) {}
    void Enter(Visitor& /*entity*/) override {}
    void Execute(Visitor& /*entity*/) override {}
    void Exit(Visitor& /*entity*/) override {}
};

class StateExit : public Zuzeze::State::StateBase<Visitor> {
public:
    explicit StateExit(Visitor& entity) : StateBase(entity), _visitor(&entity) {}
    /// Walks to the exit point and is released there.
    void Enter(Visitor& entity) override;
    void Execute(Visitor& /*entity*/) override {}
    void Exit(Visitor& /*entity*/) override {}

private:
    Visitor* _visitor;
};

}  // namespace Zuzeze::State::Visit

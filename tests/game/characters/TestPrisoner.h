#pragma once
// A small prisoner kind for the tests: every state key maps to a state that
// counts its calls and keeps a note, on the shipped prisoner body, set up as
// the pool's common-prisoner template.

#include <memory>
#include <string>

#include "characters/PrisonerTemplates.h"
#include "engine/Resources.h"
#include "framework/pool/EPool.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/state/StateBase.h"

namespace chartest {

using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;

class CountingState final : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    explicit CountingState(PrisonerBase& owner) : StateBase(owner) {}
    void Enter(PrisonerBase& /*owner*/) override { ++enters; }
    void Execute(PrisonerBase& /*owner*/) override { ++executes; }
    void Exit(PrisonerBase& /*owner*/) override { ++exits; }
    int enters = 0;
    int executes = 0;
    int exits = 0;
    /// Something a state learns during a life, to see whether it outlives it.
    std::string note;
};

class TestPrisoner final : public PrisonerBase {
public:
    [[nodiscard]] CountingState* Counting(EPrisonerState key) const { return dynamic_cast<CountingState*>(GetState(key)); }
    int initializes = 0;
    int tables = 0;

protected:
    void Initialize() override { ++initializes; }
    void AddState(StateTable& table) override
    {
        ++tables;
        for (int key = 0; key <= static_cast<int>(EPrisonerState::Event_3_sub); ++key) {
            table[static_cast<EPrisonerState>(key)] = std::make_unique<CountingState>(*this);
        }
    }
};

inline constexpr Zuzeze::Pool::EPool kTestPool = Zuzeze::Pool::EPool::Common_Prisoner;

/// The test kind in place of the shipped common prisoner's template.
inline void RegisterTestPrisoner(engine::Resources& resources)
{
    resources.register_template("ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(kTestPool)),
                                [&resources](engine::GameObject& root) {
                                    content::BuildPrisoner<TestPrisoner>(resources, root);
                                });
}

}  // namespace chartest

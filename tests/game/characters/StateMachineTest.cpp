// The character state machine: what ChangeState, both SetCurrentState forms
// and ChangeTarget run and keep.

#include "game/characters/state/FiniteStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/characters/state/PrisonEventStateBase.h"
#include "game/characters/state/StateBase.h"
#include "game/world/StageTest.h"

namespace {

using engine::Handle;
using engine::Vector3;

// Runs a state machine on a plain owner and compares a log of strings with the expected calls.
// Each Recording state appends to the owner's list and looks up target and destination through the
// owner's fsm pointer at that moment, which shows whether they change before or after a call.
// SetUp has to set that pointer before the first ChangeState, since Where reads through it.
struct Owner {
    std::vector<std::string> calls;
    Zuzeze::State::FiniteStateMachine<Owner>* fsm = nullptr;
};

/// Records each call with the target and destination it sees.
class Recording final : public Zuzeze::State::StateBase<Owner> {
public:
    Recording(Owner& owner, std::string name) : StateBase(owner), _name(std::move(name)) {}
    void Enter(Owner& o) override { o.calls.push_back(_name + ".Enter@" + Where(o)); }
    void Execute(Owner& o) override { o.calls.push_back(_name + ".Execute"); }
    void Exit(Owner& o) override { o.calls.push_back(_name + ".Exit@" + Where(o)); }

private:
    static std::string Where(const Owner& o)
    {
        // Only x is logged, cut to a whole number, so the tests tell destinations apart by whole x
        // values: {2, 0, 0} with target B reads "B,2".
        const auto& t = o.fsm->Target();
        return (t ? t->name() : std::string("none")) + "," + std::to_string(static_cast<int>(o.fsm->Destination().x));
    }
    std::string _name;
};

struct EventRow {};
// Two templates share the name StateBase in different namespaces; this stops the build if the
// prison events' one becomes a character state.
static_assert(!std::is_base_of_v<Zuzeze::State::IState<EventRow>, Zuzeze::PrisonEvent::StateBase<EventRow>>,
              "the prison events' StateBase is no character state");

class StateMachineTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        owner.fsm = &fsm;
        a = Make("A");
        b = Make("B");
    }
    // Declared first because the machine and both states take a reference to it, and members are
    // built in this order.
    Owner owner;
    Zuzeze::State::FiniteStateMachine<Owner> fsm{owner};
    Recording s1{owner, "S1"};
    Recording s2{owner, "S2"};
    Handle<engine::GameObject> a;
    Handle<engine::GameObject> b;
};

TEST_F(StateMachineTest, ChangeStateExitsWithTheOldTargetAndEntersWithTheNew)
{
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    fsm.ChangeState(&s1, a, {1, 0, 0});
    fsm.ChangeState(&s2, b, {2, 0, 0});
    // S2.Exit still sees B and 2 here, and S2.Enter sees none and 3: the machine stores the new
    // values between the two calls.
    fsm.ChangeState(&s2, {}, {3, 0, 0});
    const std::vector<std::string> expected{"S1.Enter@A,1", "S1.Exit@A,1", "S2.Enter@B,2", "S2.Exit@B,2",
                                            "S2.Enter@none,3"};
    EXPECT_EQ(owner.calls, expected) << "a change to the current state runs its Exit and Enter; none is a target too";
}

TEST_F(StateMachineTest, SetCurrentStateRunsNeitherExitNorEnter)
{
    fsm.ChangeState(&s1, a, {1, 0, 0});
    // With no current state the next change has nothing to exit, hence no S1.Exit in the log.
    fsm.SetCurrentState(nullptr);
    fsm.ChangeState(&s2, b, {2, 0, 0});
    fsm.SetCurrentState(&s1, a, {5, 0, 0});
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"S1.Enter@A,1", "S2.Enter@B,2"}));
    EXPECT_EQ(fsm.CurrentState(), &s1);
    EXPECT_EQ(fsm.Target(), a);
    EXPECT_EQ(fsm.Destination(), (Vector3{5, 0, 0}));
}

TEST_F(StateMachineTest, ChangeTargetKeepsTheOldTargetForNoneOrADestroyedOneButAlwaysMovesTheDestination)
{
    fsm.ChangeState(&s1, a, {1, 0, 0});
    fsm.ChangeTarget({}, {2, 0, 0});
    EXPECT_EQ(fsm.Target(), a);
    EXPECT_EQ(fsm.Destination(), (Vector3{2, 0, 0}));
    const Handle<engine::GameObject> gone = Make("Gone");
    engine::destroy(gone);
    // The destroy has to take effect before the handle is used; a live Gone would become the
    // target.
    run_frames(1);
    fsm.ChangeTarget(gone, {3, 0, 0});
    EXPECT_EQ(fsm.Target(), a) << "a destroyed transform counts as none";
    EXPECT_EQ(fsm.Destination(), (Vector3{3, 0, 0}));
    fsm.ChangeTarget(b, {4, 0, 0});
    EXPECT_EQ(fsm.Target(), b);
    EXPECT_EQ(owner.calls.size(), 1u) << "retargeting runs no state";
}

}  // namespace

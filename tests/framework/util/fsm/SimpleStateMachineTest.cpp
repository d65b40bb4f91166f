/*
 * Drives SimpleStateMachine with states that write each callback they receive into one shared
 * journal, then compares that journal with the expected order of calls. The fixture builds the
 * state map and keeps its own pointers to the same states, so a test can still reach a state after
 * the machine has emptied the map. The usual path is Init, a Take that drains the setup entries,
 * an action on the machine, and a second Take that holds only what the action caused. Misuse is
 * checked through the captured log, and the last test follows routines that a state runs on the
 * machine's owner.
 */
#include "framework/util/fsm/SimpleStateMachine.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Util::SimpleFSM {
namespace {

// None is the key the machine reports while no state is current. Broken gets a map entry whose
// state is null, while the value 9 used further down has no entry, so the two kinds of failed
// lookup can be told apart.
enum class EStep { None = 0, Idle = 1, Walk = 2, Work = 3, Broken = 4 };

/// Everything the states did, in order, across states.
using Journal = std::vector<std::string>;

std::string Name(EStep key)
{
    switch (key) {
    case EStep::None:
        return "None";
    case EStep::Idle:
        return "Idle";
    case EStep::Walk:
        return "Walk";
    case EStep::Work:
        return "Work";
    default:
        return "Broken";
    }
}

// Turns each callback into text such as "Walk.start(Idle,x)": the state's own key, the callback,
// then its arguments, with "-" where no parameter was given. The journal is shared between states,
// so the entries also show the order across them.
class RecordingState : public SimpleState<EStep> {
public:
    RecordingState(EStep key, std::shared_ptr<Journal> journal) : _key(key), _journal(std::move(journal)) {}

    [[nodiscard]] EStep StateKey() const override { return _key; }

    // The state's own code may ask for a change and run routines.
    using SimpleState::ChangeState;
    using SimpleState::ReleaseCoroutine;
    using SimpleState::StartCoroutine;
    using SimpleState::StopCoroutine;
    using SimpleState::SwapCoroutine;

    // Runs after the start entry is written, so whatever it triggers comes later in the journal.
    // It is empty by default, and calling an empty std::function throws, hence the test in _Start.
    std::function<void()> onStart;

protected:
    void _Init(std::any initParam) override
    {
        // any_cast needs the exact type held. A bare literal would be stored as const char* and
        // throw std::bad_any_cast, which is why the tests wrap their parameters in std::string.
        Note("init", initParam.has_value() ? std::any_cast<std::string>(initParam) : "-");
    }
    void _Release() override { Note("release", "-"); }
    void _Start(EStep preStateKey, std::any startParam) override
    {
        Note("start", Name(preStateKey) + "," + (startParam.has_value() ? std::any_cast<std::string>(startParam) : "-"));
        if (onStart) {
            onStart();
        }
    }
    void _Finish(EStep nextStateKey) override { Note("finish", Name(nextStateKey)); }
    void _Update() override { Note("update", "-"); }

private:
    void Note(const char* what, const std::string& arg) { _journal->push_back(Name(_key) + "." + what + "(" + arg + ")"); }

    EStep _key;
    std::shared_ptr<Journal> _journal;
};

class Owner : public engine::Behaviour {};

class SimpleStateMachineTest : public testsupport::RuntimeTest {
protected:
    using Machine = SimpleStateMachine<EStep>;

    void SetUp() override
    {
        rt();
        owner = engine::create_object("Owner")->add<Owner>();
        journal = std::make_shared<Journal>();
        states = std::make_shared<Machine::StateSet>();
        for (EStep key : {EStep::Idle, EStep::Walk, EStep::Work}) {
            // The map and byKey share ownership of the state, so it outlives the clearing of the
            // map.
            auto state = std::make_shared<RecordingState>(key, journal);
            (*states)[key] = state;
            byKey[static_cast<int>(key)] = state;
        }
        (*states)[EStep::Broken] = nullptr;
    }

    /// The journal since the last call.
    Journal Take()
    {
        // Copies before clearing, so consecutive calls return disjoint parts of the journal.
        Journal out = *journal;
        journal->clear();
        return out;
    }

    RecordingState& State(EStep key) { return *byKey[static_cast<int>(key)]; }

    engine::Handle<Owner> owner;
    std::shared_ptr<Journal> journal;
    std::shared_ptr<Machine::StateSet> states;
    // Indexed by the key's number, 0 to 4. The slots of None and Broken stay null, so State() may
    // only be called with Idle, Walk or Work.
    std::shared_ptr<RecordingState> byKey[5];
};

TEST_F(SimpleStateMachineTest, InitReleasesFirstAndInitialisesEveryStateInOrder)
{
    Machine machine;
    machine.Init(states, owner, std::string("p"));
    EXPECT_EQ(Take(), (Journal{"Idle.release(-)", "Idle.init(p)", "Walk.release(-)", "Walk.init(p)",
                               "Work.release(-)", "Work.init(p)"}))
        << "every _Init follows a _Release; the empty entry is skipped";
    EXPECT_EQ(machine.CurrentState(), nullptr) << "no state is entered by Init";
    EXPECT_EQ(machine.CurrentStateKey(), EStep::None);
    EXPECT_FALSE(machine.IsInited()) << "Init leaves the flag to derived machines";
    machine.Update();
    EXPECT_TRUE(Take().empty()) << "Update without a state does nothing";
}

TEST_F(SimpleStateMachineTest, ChangesFinishTheOldStateThenStartTheNew)
{
    Machine machine;
    machine.Init(states, owner);
    Take();
    // The steps run on one machine and build on each other: None to Idle, Idle to Walk, then Walk
    // to Walk. The last shows that a change to the current state is not skipped; it finishes and
    // starts again.
    struct Step {
        EStep to;
        Journal expected;
    } steps[] = {
        {EStep::Idle, {"Idle.start(None,x)"}},
        {EStep::Walk, {"Idle.finish(Walk)", "Walk.start(Idle,x)"}},
        {EStep::Walk, {"Walk.finish(Walk)", "Walk.start(Walk,x)"}},
    };
    for (const Step& s : steps) {
        machine.ChangeState(s.to, std::string("x"));
        EXPECT_EQ(Take(), s.expected) << "to " << Name(s.to);
        EXPECT_EQ(machine.CurrentStateKey(), s.to);
    }
    machine.Update();
    EXPECT_EQ(Take(), Journal{"Walk.update(-)"});
}

TEST_F(SimpleStateMachineTest, MisusesAreLoggedAndChangeNothing)
{
    Machine machine;
    machine.ChangeState(EStep::Idle);
    EXPECT_TRUE(logged("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다."));

    machine.Init(nullptr, owner);
    EXPECT_TRUE(logged("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다."));

    // The map is valid here and only the owner is missing, so the refusal can come from nothing
    // but the owner check.
    machine.Init(states, engine::Handle<engine::Behaviour>());
    EXPECT_TRUE(logged("[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 사용하지 "
                       "못할 수 있습니다."));
    EXPECT_EQ(states->size(), 4u) << "a refused Init does not take the map";
    // The next check expects the same text that was already logged at the top of the test. Without
    // clearing the capture, that earlier line would satisfy it.
    log().clear_capture();
    machine.ChangeState(EStep::Idle);
    EXPECT_TRUE(logged("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다."));

    machine.Init(states, owner);
    machine.ChangeState(EStep::Idle);
    Take();
    // A key without an entry and a key with a null entry give different messages. Both are
    // rejected before the current state is finished, as the empty journal shows.
    machine.ChangeState(static_cast<EStep>(9));
    EXPECT_TRUE(logged("[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: 9"));
    machine.ChangeState(EStep::Broken);
    EXPECT_TRUE(logged("[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: 4"));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(machine.CurrentStateKey(), EStep::Idle) << "the current state stays";
}

TEST_F(SimpleStateMachineTest, ReleaseEmptiesTheCallersMapWithoutFinishing)
{
    Machine machine;
    machine.Init(states, owner);
    machine.ChangeState(EStep::Work);
    Take();
    machine.Release();
    EXPECT_EQ(Take(), (Journal{"Idle.release(-)", "Walk.release(-)", "Work.release(-)"})) << "no _Finish";
    EXPECT_EQ(states->size(), 0u) << "the caller's own map is emptied";
    EXPECT_EQ(machine.CurrentState(), nullptr);
    machine.ChangeState(EStep::Idle);
    EXPECT_TRUE(logged("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다."));
}

TEST_F(SimpleStateMachineTest, InitAgainWithTheHeldMapFindsItEmptied)
{
    Machine machine;
    machine.Init(states, owner);
    Take();
    // The machine still shares this map, so releasing the old states empties the very map being
    // passed in. No init entry follows, and the next ChangeState reports a missing state rather
    // than no states at all: the machine does hold a map, but an empty one.
    machine.Init(states, owner);
    EXPECT_EQ(Take(), (Journal{"Idle.release(-)", "Walk.release(-)", "Work.release(-)"}));
    machine.ChangeState(EStep::Idle);
    EXPECT_TRUE(logged_fragment("변경할 상태를 찾을 수 없습니다. 변경할 상태: 1"));
}

TEST_F(SimpleStateMachineTest, AStateChangesStateFromInsideItsStart)
{
    Machine machine;
    machine.Init(states, owner);
    // Asks for the next change while the machine is still inside the outer ChangeState(Idle).
    State(EStep::Idle).onStart = [this] { State(EStep::Idle).ChangeState(EStep::Walk, std::string("auto")); };
    Take();
    machine.ChangeState(EStep::Idle);
    EXPECT_EQ(Take(), (Journal{"Idle.start(None,-)", "Idle.finish(Walk)", "Walk.start(Idle,auto)"}))
        << "the change runs at once, inside the call";
    // The outer call returns after the nested one, so it must not write Idle back as the current
    // key.
    EXPECT_EQ(machine.CurrentStateKey(), EStep::Walk);

    // A state kept past its machine asks into nothing.
    auto survivor = byKey[static_cast<int>(EStep::Work)];
    {
        auto own = std::make_shared<Machine::StateSet>();
        (*own)[EStep::Work] = survivor;
        // Destroyed at the closing brace, while byKey and the local pointer keep the state alive.
        // The state must not reach for that machine afterwards; the call below has no expectation
        // beyond returning normally.
        Machine shortLived;
        shortLived.Init(own, owner);
    }
    survivor->ChangeState(EStep::Idle);
}

// Counts once before its first suspension and once per resumed frame, without end. The counter is
// taken by value, so the coroutine frame holds its own share of it.
engine::Routine Co_Tick(std::shared_ptr<int> ticks)
{
    while (true) {
        ++*ticks;
        co_await engine::next_frame();
    }
}

TEST_F(SimpleStateMachineTest, StatesRunRoutinesOnTheOwner)
{
    RecordingState& state = State(EStep::Idle);
    auto ticks = std::make_shared<int>(0);
    // No machine has initialised the state yet, so it has no owner to run on. The handle comes
    // back empty, and the counter still at 0 below shows that the body never began.
    EXPECT_TRUE(state.StartCoroutine(Co_Tick(ticks)).empty());
    EXPECT_TRUE(logged("[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다."));
    engine::RoutineHandle slot;
    state.SwapCoroutine(slot, Co_Tick(ticks));
    EXPECT_TRUE(logged("[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다."));
    EXPECT_TRUE(slot.empty());
    EXPECT_EQ(*ticks, 0);

    Machine machine;
    machine.Init(states, owner);
    state.SwapCoroutine(slot, Co_Tick(ticks));
    // A copy of the handle, needed to watch the first routine after the slot has been overwritten.
    const engine::RoutineHandle first = slot;
    EXPECT_TRUE(first.running());
    state.SwapCoroutine(slot, Co_Tick(ticks));
    EXPECT_FALSE(first.running()) << "the swap stops the routine in the slot";
    EXPECT_TRUE(slot.running());
    state.SwapCoroutine(slot, engine::Routine());
    EXPECT_TRUE(slot.empty()) << "no routine given: the slot is emptied";

    engine::RoutineHandle other = state.StartCoroutine(Co_Tick(ticks));
    run_frames(2);
    EXPECT_TRUE(other.running()) << "the machine does not stop a state's routines";
    state.ReleaseCoroutine(other);
    EXPECT_TRUE(other.empty());
    // ReleaseCoroutine must stop the routine as well as empty the handle: a routine still alive
    // would raise the count during the next two frames.
    const int seen = *ticks;
    run_frames(2);
    EXPECT_EQ(*ticks, seen);
}

}  // namespace
}  // namespace Kavendro::Util::SimpleFSM

/*
 * Pins down the contract of Event, a list of handlers that invoke runs in the order they were
 * added. Handlers append to the shared calls vector, and the tests read the run order from it. An
 * entry is removed by the token that add returned, or by an object address paired with a member
 * key. Invoke works on a snapshot, so a handler that adds, removes or even destroys the event does
 * not change the call in progress.
 */
#include "engine/compat/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::compat {
namespace {

class EventTest : public ::testing::Test {
protected:
    // Builds a handler that appends its label to calls. The label is copied into the closure, but
    // this is captured as a pointer, so the handler must not run after the fixture is gone.
    std::function<void()> logger(std::string label)
    {
        return [this, label] { calls.push_back(label); };
    }

    Event<> event;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// Target for member binding. An entry such as left.open7 shows which object and member ran, and
// with what argument.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void on_open(int n) { calls->push_back(name + ".open" + std::to_string(n)); }
    void on_close(int n) { calls->push_back(name + ".close" + std::to_string(n)); }
};

TEST_F(EventTest, RunsInOrderAddedAndDuplicatesRunTwice)
{
    auto a = logger("a");
    event.add(a);
    event.add(logger("b"));
    event.add(a);
    event.invoke();
    EXPECT_EQ(calls, (Calls{"a", "b", "a"}));
    EXPECT_EQ(event.size(), 3u);
}

TEST_F(EventTest, EmptyInvokeDoesNothing)
{
    EXPECT_TRUE(event.empty());
    event.invoke();
    event.add(nullptr);
    EXPECT_TRUE(event.empty()) << "a null handler is not added";
    Event<int, const std::string&> typed;
    typed.invoke(1, "x");
}

TEST_F(EventTest, RemoveByTokenRemovesThatEntryOnly)
{
    auto a = logger("a");
    const EventToken first = event.add(a);
    event.add(logger("b"));
    const EventToken third = event.add(a);
    EXPECT_TRUE(event.remove(first));
    EXPECT_FALSE(event.remove(first)) << "a second removal finds nothing";
    // A default token belongs to no entry, so removing it reports false.
    EXPECT_FALSE(event.remove(EventToken{}));
    event.invoke();
    EXPECT_EQ(calls, (Calls{"b", "a"}));
    EXPECT_TRUE(event.remove(third));
    EXPECT_EQ(event.size(), 1u);
}

// Identity removal takes the last match, like removing a delegate added twice.
TEST_F(EventTest, RemoveByIdentityTakesLastMatch)
{
    int owner = 0;
    const void* key = member_key<&Listener::on_open>();
    event.add(&owner, key, logger("a1"));
    event.add(logger("anonymous"));
    event.add(&owner, key, logger("a2"));
    event.add(&owner, member_key<&Listener::on_close>(), logger("other member"));

    // Takes a2, the later of the two entries with this owner and key. The on_close entry came
    // later still, but its key differs, so it stays.
    EXPECT_TRUE(event.remove(&owner, key));
    event.invoke();
    EXPECT_EQ(calls, (Calls{"a1", "anonymous", "other member"}));

    calls.clear();
    EXPECT_TRUE(event.remove(&owner, key));
    EXPECT_FALSE(event.remove(&owner, key)) << "removing an absent handler does nothing";
    EXPECT_FALSE(event.remove(nullptr, nullptr)) << "anonymous handlers have no identity";
    event.invoke();
    EXPECT_EQ(calls, (Calls{"anonymous", "other member"}));
}

TEST_F(EventTest, MemberBindingIdentifiesObjectAndMember)
{
    Event<int> opened;
    Listener left{&calls, "left"};
    Listener right{&calls, "right"};
    opened.add<&Listener::on_open>(&left);
    opened.add<&Listener::on_open>(&right);
    opened.add<&Listener::on_close>(&left);
    EXPECT_TRUE(opened.contains(&left, member_key<&Listener::on_open>()));

    EXPECT_TRUE(opened.remove<&Listener::on_open>(&left));
    EXPECT_FALSE(opened.contains(&left, member_key<&Listener::on_open>()));
    opened.invoke(7);
    EXPECT_EQ(calls, (Calls{"right.open7", "left.close7"}));
    EXPECT_NE(member_key<&Listener::on_open>(), member_key<&Listener::on_close>());
}

TEST_F(EventTest, HandlerAddedDuringCallWaitsForNextCall)
{
    // Every run adds another late entry. The first invoke logs adder alone; the second also runs
    // the entry from the first, while its own addition waits again.
    event.add([this] {
        calls.push_back("adder");
        event.add(logger("late"));
    });
    event.invoke();
    EXPECT_EQ(calls, (Calls{"adder"}));
    calls.clear();
    event.invoke();
    EXPECT_EQ(calls, (Calls{"adder", "late"}));
}

TEST_F(EventTest, HandlerRemovedDuringCallStillRunsThisTime)
{
    // Declared first because the remover captures it by reference before the victim has a token.
    // The second add fills it in before invoke reads it.
    EventToken victim;
    event.add([this, &victim] {
        calls.push_back("remover");
        event.remove(victim);
    });
    victim = event.add(logger("victim"));
    event.invoke();
    EXPECT_EQ(calls, (Calls{"remover", "victim"}));
    calls.clear();
    event.invoke();
    EXPECT_EQ(calls, (Calls{"remover"}));
}

// An onboarding step that unsubscribes itself while it runs.
TEST_F(EventTest, HandlerRemovingItselfRunsOnceAndLeavesOthers)
{
    int owner = 0;
    const void* key = member_key<&Listener::on_open>();
    // The entry leaves the event while its function is still running. The snapshot keeps the
    // closure, and so its captures, alive until the call ends.
    event.add(&owner, key, [&] {
        calls.push_back("once");
        event.remove(&owner, key);
    });
    event.add(logger("after"));
    event.invoke();
    event.invoke();
    EXPECT_EQ(calls, (Calls{"once", "after", "after"}));
}

TEST_F(EventTest, RemoveAllDuringCallStillFinishesSnapshot)
{
    event.add([this] {
        calls.push_back("clear");
        event.remove_all();
    });
    event.add(logger("b"));
    event.invoke();
    EXPECT_EQ(calls, (Calls{"clear", "b"}));
    EXPECT_TRUE(event.empty());
}

TEST_F(EventTest, ThrowingHandlerStopsCallAndPropagates)
{
    event.add(logger("a"));
    event.add([] { throw std::runtime_error("boom"); });
    event.add(logger("c"));
    // The exception leaves invoke directly, so c is skipped this time but stays registered.
    EXPECT_THROW(event.invoke(), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"a"}));
    EXPECT_EQ(event.size(), 3u) << "a throw removes nothing";
}

// The snapshot owns the handlers, so a handler may destroy the event.
TEST_F(EventTest, HandlerMayDestroyTheEvent)
{
    auto owned = std::make_unique<Event<>>();
    // owned is captured by reference so that the handler can reset it during invoke. The log lives
    // in the fixture, so the second handler can still write once the event is gone.
    owned->add([&] {
        calls.push_back("destroy");
        owned.reset();
    });
    owned->add(logger("still runs"));
    owned->invoke();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(calls, (Calls{"destroy", "still runs"}));
}

TEST_F(EventTest, ArgumentsReachEveryHandler)
{
    Event<int, const std::string&> typed;
    typed.add([this](int n, const std::string& s) { calls.push_back(s + std::to_string(n)); });
    typed.add([this](int n, const std::string& s) { calls.push_back(std::to_string(n) + s); });
    typed(4, "x");
    EXPECT_EQ(calls, (Calls{"x4", "4x"}));
}

TEST_F(EventTest, CopyIsIndependent)
{
    event.add(logger("a"));
    // Taken while a is the sole entry. Later changes must not cross over: the copy runs a and b,
    // and the emptied original adds nothing.
    Event<> copy = event;
    copy.add(logger("b"));
    event.remove_all();
    copy.invoke();
    event.invoke();
    EXPECT_EQ(calls, (Calls{"a", "b"}));
}

} // namespace
} // namespace engine::compat

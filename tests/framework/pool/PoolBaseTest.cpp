/*
 * Checks the generic pool with plain shared items instead of engine objects. The items and a
 * derived pool write each hook they hear into one shared event list, so the tests can compare
 * exact orders of calls. Serial numbers are given in order of creation, which makes it visible
 * which item a Get hands out. The tests follow items through creation, Get, Return and Terminate,
 * and then cover the capacity rules, failing generators and refused arguments.
 */
#include "framework/pool/PoolBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

using Events = std::vector<std::string>;

// Holds a plain pointer to the event list, so the list must outlive the widget.
struct Widget : IPoolObject {
    Widget(int serial_, Events* events_) : serial(serial_), events(events_) {}
    void SetOwnPool(IPoolBase* pool) override { own = pool; }
    [[nodiscard]] IPoolBase* OwnPool() const override { return own; }
    void OnGenerate() override { note("generate"); }
    void OnGet() override { note("get"); }
    void OnReturn() override { note("return"); }
    void OnTerminate() override { note("terminate"); }
    void note(const std::string& what) { events->push_back(what + " " + std::to_string(serial)); }

    int serial;
    Events* events;
    IPoolBase* own = nullptr;
};
using Item = std::shared_ptr<Widget>;

class PoolBaseTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    // The origin has serial 0 and the generated items count up from 1. The pool is filled to its
    // capacity before Create returns.
    std::unique_ptr<PoolBase<Item>> make(int capacity)
    {
        return PoolBase<Item>::Create(
            std::make_shared<Widget>(0, &events),
            [this](const Item&) -> Item {
                // Counted before the failure check, so a failed generation uses up a serial too.
                ++made;
                // Fails once and resets itself, so the next generation works again.
                if (fail_next) {
                    fail_next = false;
                    return nullptr;
                }
                return std::make_shared<Widget>(made, &events);
            },
            [this](const Item& item) { terminated.push_back(item->serial); }, capacity);
    }

    Events events;
    std::vector<int> terminated;
    int made = 0;
    bool fail_next = false;
};

// Idle items are taken from the end: after 1, 2, 3 have been made, Get gives 3, 2, 1. With all of
// them out and the capacity reached, a plain Get gives null instead of growing.
TEST_F(PoolBaseTest, ANewPoolIsFullAndHandsOutTheLastMadeFirst)
{
    auto pool = make(3);
    EXPECT_EQ(pool->InactiveCount(), 3);
    // Each item is generated and returned before the next one is made.
    EXPECT_EQ(events, (Events{"generate 1", "return 1", "generate 2", "return 2", "generate 3", "return 3"}));
    EXPECT_EQ(pool->Get()->serial, 3);
    EXPECT_EQ(pool->Get()->serial, 2);
    EXPECT_EQ(pool->Get()->serial, 1);
    EXPECT_EQ(pool->Get(), nullptr);
    EXPECT_EQ(pool->Capacity(), 3);

    events.clear();
    // Passing true lets a dry pool grow, here from 3 to 4.
    const Item grown = pool->Get(true);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(pool->Capacity(), 4);
    EXPECT_EQ(events, (Events{"generate 4", "get 4"})) << "a fresh item is never returned before it is out";
}

// A pool class of its own that notes what its overrides hear.
class HearingPool : public PoolBase<Item> {
public:
    // The base is built with no origin and a terminator that does nothing, because an empty
    // terminator is refused. heard is set only after the base constructor has run, so no hook may
    // need it before then.
    HearingPool(Creation creation, Events* heard_, Generator generator, std::int32_t capacity)
        : PoolBase(creation, nullptr, std::move(generator), [](const Item&) {}, capacity), heard(heard_)
    {
    }
    void Resize(std::int32_t capacity, bool trimExcess) override
    {
        // Noted before the base is called, so a capacity that the base then refuses is heard as
        // well.
        heard->push_back("pool resize " + std::to_string(capacity));
        PoolBase::Resize(capacity, trimExcess);
    }

protected:
    // Neither hook calls the base, yet the items' own events still appear in the list: the pool
    // calls the item's hook separately, right after its own.
    void OnGenerate(const Item& item) override { heard->push_back("pool generate " + std::to_string(item->serial)); }
    void OnReturn(const Item& item) override { heard->push_back("pool return " + std::to_string(item->serial)); }

private:
    Events* heard;
};

// Pool and widgets write to the same list, so the expected order also proves that each pool hook
// comes before the item's hook.
TEST_F(PoolBaseTest, ADerivedPoolHearsItsOwnCreation)
{
    const auto pool = PoolBase<Item>::Create<HearingPool>(
        &events, [this](const Item&) { return std::make_shared<Widget>(++made, &events); }, 2);
    EXPECT_EQ(events, (Events{"pool resize 2", "pool generate 1", "generate 1", "pool return 1", "return 1",
                              "pool generate 2", "generate 2", "pool return 2", "return 2"}));
    EXPECT_EQ(pool->InactiveCount(), 2);

    events.clear();
    // Limit + 1 still fits in 32 bits, so it arrives as a large positive number and not as a
    // negative one.
    const auto oversized = PoolBase<Item>::Create<HearingPool>(
        &events, [](const Item&) { return Item{}; }, PoolBase<Item>::Limit + 1);
    EXPECT_EQ(oversized->Capacity(), 0) << "a capacity past the limit leaves the pool empty";
    EXPECT_EQ(events.front(), "pool resize 2147483592") << "the override hears the refused capacity too";
}

// Only the first return counts. The repeated one, the unknown widget and the null leave the pool
// at 2 idle and 0 active.
TEST_F(PoolBaseTest, ReturningTwiceOrAForeignItemIsIgnored)
{
    auto pool = make(2);
    const Item item = pool->Get();
    pool->Return(item);
    pool->Return(item);
    pool->Return(std::make_shared<Widget>(99, &events));
    pool->Return(nullptr);
    EXPECT_EQ(pool->InactiveCount(), 2);
    EXPECT_EQ(pool->ActiveCount(), 0);
}

// The item knows its pool only through the untyped interface and passes a raw pointer, from which
// the pool must find its own shared item.
TEST_F(PoolBaseTest, AnItemGivesItselfBackThroughItsOwnPool)
{
    auto pool = make(1);
    const Item item = pool->Get();
    ASSERT_EQ(item->OwnPool(), pool.get());
    EXPECT_TRUE(item->OwnPool()->Contains(item.get()));
    item->OwnPool()->Return(item.get());
    EXPECT_EQ(pool->InactiveCount(), 1);
    Widget stranger(5, &events);
    EXPECT_FALSE(pool->Contains(static_cast<const IPoolObject*>(&stranger)));
}

// The return hook runs although the item does not go back to the idle ones; then come its
// terminate hook and the terminator. The item loses its link to the pool.
TEST_F(PoolBaseTest, TerminateRunsReturnThenTerminateAndKeepsTheCapacity)
{
    auto pool = make(2);
    const Item item = pool->Get();
    // Drops the events of creation and Get, so the list below holds only what Terminate causes.
    events.clear();
    pool->Terminate(item);
    EXPECT_EQ(events, (Events{"return 2", "terminate 2"}));
    EXPECT_EQ(terminated, std::vector<int>{2});
    EXPECT_EQ(item->OwnPool(), nullptr);
    EXPECT_EQ(pool->Capacity(), 2);
    EXPECT_EQ(pool->Get()->serial, 1);
    // One item is left against a capacity of 2, so after the idle item 1 the pool generates a
    // third.
    EXPECT_EQ(pool->Get()->serial, 3) << "the freed room makes a new item";
}

// Covers both kinds at once: item 2 is out and item 1 is idle when Clear runs, and both reach the
// terminator. The next Get has to make item 3.
TEST_F(PoolBaseTest, ClearEndsEveryItemAndThePoolRefills)
{
    auto pool = make(2);
    (void)pool->Get();
    pool->Clear(false);
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(terminated.size(), 2u);
    EXPECT_NE(pool->Get(), nullptr);
    EXPECT_EQ(made, 3);
}

TEST_F(PoolBaseTest, AFailedGenerationStillKeepsTheRaisedCapacity)
{
    auto pool = make(1);
    (void)pool->Get();
    // Set after make(1), since filling the pool would otherwise use up the failure.
    fail_next = true;
    // The capacity is raised from 1 to 2 for the new item and is not taken back when the generator
    // gives null.
    EXPECT_EQ(pool->Get(true), nullptr);
    EXPECT_EQ(pool->Capacity(), 2);
}

// Three outcomes: below the item count leaves the capacity alone, above the limit also logs an
// error line, and a negative value throws.
TEST_F(PoolBaseTest, ResizeRefusesTooSmallAndTooLargeValues)
{
    auto pool = make(2);
    (void)pool->Get();
    (void)pool->Get();
    pool->Resize(1, false);
    EXPECT_EQ(pool->Capacity(), 2);
    rt().log().clear_capture();
    pool->Resize(2147483592, false);
    EXPECT_EQ(pool->Capacity(), 2);
    EXPECT_TRUE(logged("Resize : capacity greater than Limit(2147483592/2147483591)"));
    EXPECT_THROW(pool->Resize(-1, false), std::out_of_range);
}

// Idle items 1 to 4 shrink to 1 and 2. The surplus is ended in ascending order, 3 then 4, and the
// next Get takes the new last one, 2.
TEST_F(PoolBaseTest, ShrinkingTerminatesIdleItemsFromTheEnd)
{
    auto pool = make(4);
    pool->Resize(2, true);
    EXPECT_EQ(terminated, (std::vector<int>{3, 4}));
    EXPECT_EQ(pool->InactiveCount(), 2);
    EXPECT_EQ(pool->Get()->serial, 2);
}

// With 4 items and a capacity of 8 there is room for 4, so asking for 5 makes none at all. When
// growth is allowed the capacity rises by the full 5 to 13, not just by the missing one, and the
// count goes from 4 to 9.
TEST_F(PoolBaseTest, PrepareFillsAllOrNothing)
{
    auto pool = make(4);
    pool->Resize(8, false);
    (void)pool->Get();  // Count stays 4: EmptyCount is 4
    pool->Prepare(5, false);
    EXPECT_EQ(pool->Count(), 4);
    pool->Prepare(5, true);
    EXPECT_EQ(pool->Capacity(), 13);
    EXPECT_EQ(pool->Count(), 9);
}

TEST_F(PoolBaseTest, ReturnAllBringsEveryActiveItemBack)
{
    auto pool = make(3);
    (void)pool->Get();
    (void)pool->Get();
    const int count = pool->Count();
    pool->ReturnAll();
    EXPECT_EQ(pool->InactiveCount(), count);
    EXPECT_EQ(pool->ActiveCount(), 0);
}

// The first generation throws and is logged, leaving only the second attempt's item. Clearing then
// runs the throwing terminator once, which makes two logged exceptions; neither reaches the test.
TEST_F(PoolBaseTest, ThrowingHooksAreLoggedWhereTheyMaySwallow)
{
    int attempts = 0;
    const auto pool = PoolBase<Item>::Create(
        nullptr,
        [&](const Item&) -> Item {
            if (++attempts == 1) {
                throw std::runtime_error("no item");
            }
            return std::make_shared<Widget>(attempts, &events);
        },
        [](const Item&) { throw std::runtime_error("cannot end"); }, 2);
    EXPECT_EQ(pool->InactiveCount(), 1) << "the failed attempt counts as one of the two";
    pool->Clear(false);
    EXPECT_EQ(rt().log().count(engine::LogType::Exception), 2u);
}

// The first call lacks both functions and must complain about the generator, so that one is
// checked first.
TEST_F(PoolBaseTest, MissingGeneratorOrTerminatorIsRefused)
{
    try {
        (void)PoolBase<Item>::Create(nullptr, PoolBase<Item>::Generator{}, PoolBase<Item>::Terminator{}, 1);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "PoolBase : generator is null");
    }
    try {
        (void)PoolBase<Item>::Create(nullptr, PoolBase<Item>::Generator([](const Item&) { return Item{}; }),
                                     PoolBase<Item>::Terminator{}, 1);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "PoolBase : terminator is null");
    }
}

// The result is the next power of two, with 4 as the least: 5 gives 8, 9 gives 16, 1000 gives
// 1024. At the limit the next power would be 2147483648, which does not fit in 32 bits, so the
// limit itself is returned.
TEST(PoolBaseCapacityTest, OptimalCapacityRule)
{
    const std::pair<std::int64_t, std::int32_t> cases[] = {{0, 4},  {3, 4},     {4, 4},      {5, 8},
                                                           {8, 8},  {9, 16},    {1000, 1024}, {2147483591, 2147483591}};
    for (const auto& [count, expected] : cases) {
        SCOPED_TRACE(count);
        EXPECT_EQ(PoolBase<Item>::GetOptimalCapacity(count), expected);
    }
}

}  // namespace
}  // namespace Kavendro::Util

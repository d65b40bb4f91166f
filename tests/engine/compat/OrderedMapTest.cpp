/*
 * Checks a map that iterates in the order its keys were inserted and also looks entries up by key.
 * Overwriting keeps a key's place, while erasing and inserting it again sends it to the end.
 * Lookup must stay in step with the sequence, so copied and moved maps are changed after the
 * transfer, not just read.
 */
#include "engine/compat/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::compat {
namespace {

using Map = OrderedMap<std::string, int>;

std::vector<std::string> keys(const Map& m)
{
    std::vector<std::string> out;
    for (const auto& [k, v] : m)
        out.push_back(k);
    return out;
}

using Keys = std::vector<std::string>;

TEST(OrderedMapTest, IteratesInInsertionOrderNotKeyOrder)
{
    Map m;
    for (const char* k : {"zeta", "alpha", "mid", "beta"})
        m[k] = 1;
    EXPECT_EQ(keys(m), (Keys{"zeta", "alpha", "mid", "beta"}));
}

TEST(OrderedMapTest, AssigningExistingKeyKeepsItsPlace)
{
    Map m{{"a", 1}, {"b", 2}, {"c", 3}};
    m["a"] = 10;
    m.insert_or_assign("b", 20);
    EXPECT_FALSE(m.try_emplace("c", 30).second);
    EXPECT_EQ(keys(m), (Keys{"a", "b", "c"}));
    EXPECT_EQ(m.at("a"), 10);
    EXPECT_EQ(m.at("b"), 20);
    EXPECT_EQ(m.at("c"), 3) << "try_emplace must not overwrite";
}

TEST(OrderedMapTest, EraseKeepsOthersAndReinsertGoesToEnd)
{
    Map m{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    EXPECT_EQ(m.erase("b"), 1u);
    EXPECT_EQ(m.erase("missing"), 0u);
    EXPECT_EQ(keys(m), (Keys{"a", "c", "d"}));
    // After the erase b counts as new, so operator[] appends it; insert_or_assign does the same
    // for a below.
    m["b"] = 5;
    EXPECT_EQ(keys(m), (Keys{"a", "c", "d", "b"}));
    m.erase("a");
    m.insert_or_assign("a", 6);
    EXPECT_EQ(keys(m), (Keys{"c", "d", "b", "a"}));
    EXPECT_EQ(m.size(), 4u);
}

TEST(OrderedMapTest, EraseByIteratorReturnsNextSoFilteringWorks)
{
    Map m{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}};
    // The erased iterator can no longer be advanced, so the loop goes on from the one erase
    // returns and uses std::next when the entry stays.
    for (auto it = m.begin(); it != m.end();)
        it = (it->second % 2 == 0) ? m.erase(it) : std::next(it);
    EXPECT_EQ(keys(m), (Keys{"a", "c", "e"}));
    EXPECT_FALSE(m.contains("b"));
    EXPECT_EQ(m.find("d"), m.end());
}

TEST(OrderedMapTest, LookupAnswers)
{
    Map m{{"a", 1}};
    EXPECT_TRUE(m.contains("a"));
    EXPECT_FALSE(m.contains("b"));
    // ASSERT ends the test on a null pointer, because the next check dereferences it.
    ASSERT_NE(m.get("a"), nullptr);
    EXPECT_EQ(*m.get("a"), 1);
    // A missing key is met in three ways: get returns null, at throws, and operator[] inserts a
    // zero, which is why b appears among the keys below.
    EXPECT_EQ(m.get("b"), nullptr);
    EXPECT_THROW(m.at("b"), std::out_of_range);
    EXPECT_EQ(m["b"], 0) << "operator[] value-initialises a new entry";
    EXPECT_EQ(keys(m), (Keys{"a", "b"}));
    m.clear();
    EXPECT_TRUE(m.empty());
    m["x"] = 1;
    EXPECT_EQ(keys(m), (Keys{"x"}));
}

// A copy whose index still pointed into the original would corrupt both.
TEST(OrderedMapTest, CopyIsIndependentAndKeepsOrder)
{
    Map original{{"a", 1}, {"b", 2}, {"c", 3}};
    Map copy = original;
    copy.erase("a");
    copy["b"] = 20;
    copy["d"] = 4;
    EXPECT_EQ(keys(original), (Keys{"a", "b", "c"}));
    EXPECT_EQ(original.at("b"), 2);
    EXPECT_EQ(keys(copy), (Keys{"b", "c", "d"}));

    Map assigned;
    assigned["z"] = 0;
    // Assignment replaces z outright. Clearing copy and then erasing from assigned shows that
    // assigned finds entries in its own storage.
    assigned = copy;
    copy.clear();
    EXPECT_EQ(keys(assigned), (Keys{"b", "c", "d"}));
    assigned.erase("c");
    EXPECT_EQ(keys(assigned), (Keys{"b", "d"}));
}

TEST(OrderedMapTest, MovedMapStillFindsItsEntries)
{
    Map source{{"a", 1}, {"b", 2}};
    // The checks use moved alone; the state left in source is not part of the test.
    Map moved = std::move(source);
    EXPECT_EQ(moved.at("b"), 2);
    moved.erase("a");
    moved["c"] = 3;
    EXPECT_EQ(keys(moved), (Keys{"b", "c"}));
}

TEST(OrderedMapTest, EqualityIsOrderSensitive)
{
    Map a{{"x", 1}, {"y", 2}};
    Map b{{"y", 2}, {"x", 1}};
    Map c{{"x", 1}, {"y", 2}};
    // Same pairs in another order, so the maps differ; two std::map objects with these pairs would
    // be equal.
    EXPECT_NE(a, b);
    EXPECT_EQ(a, c);
}

TEST(OrderedMapTest, ManyKeysKeepOrderThroughChurn)
{
    OrderedMap<int, int> m;
    for (int i = 0; i < 1000; ++i)
        m[i] = i;
    // Erases the 334 multiples of 3, which the next loop adds back with new values. They must then
    // follow the 666 untouched keys, and both groups stay in rising order.
    for (int i = 0; i < 1000; i += 3)
        m.erase(i);
    for (int i = 0; i < 1000; i += 3)
        m[i] = -i;
    std::vector<int> expected;
    for (int i = 0; i < 1000; ++i)
        if (i % 3 != 0)
            expected.push_back(i);
    for (int i = 0; i < 1000; i += 3)
        expected.push_back(i);
    std::vector<int> seen;
    for (const auto& [k, v] : m)
        seen.push_back(k);
    EXPECT_EQ(seen, expected);
}

} // namespace
} // namespace engine::compat

/*
 * Kills objects and restarts the runtime, then checks that handles still compare, hash and resolve
 * correctly. Two questions are kept apart throughout: whether the target is alive, asked by
 * comparing with nullptr, and whether two handles name the same object, asked by comparing them
 * with each other. The container test builds on both, since a key's hash and equality must not
 * change when its target dies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

struct Marker : Behaviour {};

class HandleTest : public testsupport::RuntimeTest {};

TEST_F(HandleTest, EqualityNamesTheObjectAliveOrDeadAndNullMeansGone) {
    rt();
    Handle<GameObject> a = create_object("a");
    Handle<GameObject> b = create_object("b");
    const Handle<GameObject> a_copy = a;
    Handle<Marker> m = a->add<Marker>();
    const Handle<Component> m_as_component = m;
    // Both targets die before any comparison. Comparing resolved pointers alone would find null on
    // both sides and call a and b equal.
    destroy_immediate(a);
    destroy_immediate(b);

    EXPECT_TRUE(a == nullptr);
    EXPECT_TRUE(b == nullptr);
    EXPECT_FALSE(a == b) << "two dead handles to different objects";
    EXPECT_TRUE(a == a_copy);
    EXPECT_FALSE(a == Handle<GameObject>{}) << "dead is not the same as never set";
    EXPECT_TRUE(m == m_as_component);
    EXPECT_EQ(std::hash<Handle<Marker>>{}(m), std::hash<Handle<Component>>{}(m_as_component));
    EXPECT_EQ(std::hash<Handle<GameObject>>{}(a), std::hash<Handle<GameObject>>{}(a_copy));
}

TEST_F(HandleTest, HandlesFromAnotherRuntimeAreOtherObjects) {
    rt();
    const Handle<GameObject> first = create_object("first");
    restart();
    const Handle<GameObject> second = create_object("second");
    // Equal ids are the precondition here: equality then has to rest on more than the id.
    ASSERT_EQ(first.id(), second.id()) << "the new runtime hands out the same ids";
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first == nullptr);
}

// Few buckets for many keys, so that dead members share buckets: a lookup
// then has to tell them apart by equality, not by the bucket.
TEST_F(HandleTest, SetsAndMapsKeyedByHandlesStaySoundWhenTheirMembersDie) {
    rt();
    std::vector<Handle<GameObject>> objects;
    std::unordered_map<Handle<GameObject>, int> index;
    std::unordered_set<Handle<GameObject>> members;
    // Set before the inserts: under the default limit of 1.0, rehash(3) could not go below 24
    // buckets for 24 keys.
    index.max_load_factor(100.0f);
    members.max_load_factor(100.0f);
    for (int i = 0; i < 24; ++i) {
        objects.push_back(create_object("o" + std::to_string(i)));
        index.emplace(objects.back(), i);
        members.insert(objects.back());
    }
    index.rehash(3);
    members.rehash(3);
    // The 12 even objects die and the 12 odd ones live, which gives the final size of 12 after the
    // dead are erased.
    for (int i = 0; i < 24; i += 2) destroy_immediate(objects[static_cast<std::size_t>(i)]);

    for (int i = 0; i < 24; ++i) {
        const auto& h = objects[static_cast<std::size_t>(i)];
        ASSERT_EQ(index.count(h), 1u) << i;
        EXPECT_EQ(index.at(h), i) << "object " << i << (i % 2 == 0 ? " (dead)" : "");
    }
    EXPECT_FALSE(members.insert(objects[0]).second) << "a dead member is still a member";
    for (int i = 0; i < 24; i += 2) EXPECT_EQ(members.erase(objects[static_cast<std::size_t>(i)]), 1u) << i;
    EXPECT_EQ(members.size(), 12u);
    for (int i = 1; i < 24; i += 2) EXPECT_EQ(members.count(objects[static_cast<std::size_t>(i)]), 1u) << i;
}

}  // namespace

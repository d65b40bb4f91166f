/*
 * Checks a point quadtree by building small trees around the origin, adding items at chosen
 * positions and asking for the nearest item to a query point. A query searches only the leaf that
 * contains it, so the expected answers follow from the cell borders as well as from distance.
 * Other tests cover how items are keyed by hash, what happens outside the bounds, and the special
 * cases of a single-cell tree, a cleared tree and depth limits out of range.
 */
#include "framework/util/quadtree/PointTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/RuntimeFixture.h"

namespace {

/// Items whose hash is chosen by the test, to make two items collide.
struct Tagged {
    int id = 0;
    std::size_t hash = 0;
    // Compares both id and hash, so two items with one hash and different ids are unequal and yet
    // collide in the tree.
    friend bool operator==(const Tagged&, const Tagged&) = default;
};

}  // namespace

// Has to be declared before PointTree<Tagged> is first instantiated, otherwise the primary
// std::hash template would be chosen.
template <>
struct std::hash<Tagged> {
    std::size_t operator()(const Tagged& t) const noexcept { return t.hash; }
};

namespace Kavendro::Util::Quadtree {
namespace {

using engine::Vector2;

class PointTreeTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    /// The 4 by 4 tree around the origin with four 2 by 2 leaves.
    static PointTree<std::string> Tree() { return PointTree<std::string>(Vector2(0, 0), Vector2(4, 4), 2); }

    // Folds the found flag and the value into one string, so a miss and a hit are checked by the
    // same comparison. It suits trees of strings only, as both branches must share a type.
    template <class T>
    static std::string Nearby(const PointTree<T>& tree, Vector2 pos)
    {
        T value{};
        return tree.TryGetNearby(pos, value) ? value : std::string("<none>");
    }
};

TEST_F(PointTreeTest, AllCellsAreBuiltAtCreationInQuadrantOrder)
{
    const PointTree<std::string> tree(Vector2(0, 0), Vector2(4, 4), 3);
    const PointNode<std::string>& root = tree.Root();
    EXPECT_FALSE(root.IsLastDepth());
    // The child index works like two bits: the low one picks right, the high one picks top. Index
    // 1 is therefore (1,-1) and index 2 is (-1,1).
    const Vector2 centres[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        const PointNode<std::string>* child = root.Child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->Center(), centres[i]) << "left-bottom, right-bottom, left-top, right-top; child " << i;
        EXPECT_EQ(child->Size().x, 2.0f);
        EXPECT_EQ(child->Size().z, 0.0f);
        ASSERT_NE(child->Child(3), nullptr) << "grandchildren exist before any add";
        EXPECT_TRUE(child->Child(3)->IsLastDepth());
        EXPECT_EQ(child->Child(3)->Child(0), nullptr);
    }
}

TEST_F(PointTreeTest, PlacementAndQueries)
{
    // Each case builds the 4 by 4, depth-2 tree, adds its items and queries once.
    struct Item {
        const char* name;
        Vector2 pos;
    };
    // Worked distances: from (0.9,0.9), A is about 0.57 away and B about 0.85. From (1,1) both are
    // about 0.71 away, so the order of adding decides. The query (-0.1,0.1) falls in the left-top
    // leaf, so R2, only about 1.42 away in the right-top leaf, is never considered.
    struct Case {
        const char* what;
        std::vector<Item> items;
        Vector2 query;
        const char* answer;
    } cases[] = {
        {"the centre lies on all four leaves and goes to the left-bottom one", {{"C", {0, 0}}}, {-0.5f, -0.5f}, "C"},
        {"the nearest of one leaf", {{"A", {0.5f, 0.5f}}, {"B", {1.5f, 1.5f}}}, {0.9f, 0.9f}, "A"},
        {"a tie keeps the first added", {{"A", {0.5f, 0.5f}}, {"B", {1.5f, 1.5f}}}, {1.0f, 1.0f}, "A"},
        {"items across the edge are not found", {{"R1", {1, -1}}, {"R2", {1, 1}}}, {-0.1f, 0.1f}, "<none>"},
        {"bounds are inclusive", {{"E", {2, 2}}}, {1.9f, 1.9f}, "E"},
        {"a query outside the root", {{"A", {0.5f, 0.5f}}}, {2.5f, 0}, "<none>"},
        {"an empty leaf answers false", {}, {1, 1}, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointTree<std::string> tree = Tree();
        for (const Item& item : c.items) {
            tree.Add(item.name, item.pos);
        }
        EXPECT_EQ(Nearby(tree, c.query), c.answer);
    }
}

TEST_F(PointTreeTest, AnItemIsKeyedByItsHash)
{
    PointTree<std::string> tree = Tree();
    tree.Add("A", {0.5f, 0.5f});
    tree.Add("A", {1.5f, 1.5f});
    EXPECT_EQ(tree.Root().Child(3)->Count(), 1u) << "the same item twice in one leaf keeps one entry";
    std::string found;
    ASSERT_TRUE(tree.TryGetNearby({0.6f, 0.6f}, found));

    // Adding does not move an item: the entry in the right-top leaf stays when the same item goes
    // into the left-bottom one.
    tree.Add("A", {-1, -1});
    EXPECT_EQ(Nearby(tree, {-1, -1}), "A") << "in two leaves it is kept in both";
    EXPECT_EQ(Nearby(tree, {1.4f, 1.4f}), "A");
    tree.Remove("A");
    EXPECT_EQ(Nearby(tree, {-1, -1}), "<none>") << "and one remove takes both away";
    EXPECT_EQ(Nearby(tree, {1.4f, 1.4f}), "<none>");
    tree.Remove("never added");

    PointTree<Tagged> collide(Vector2(0, 0), Vector2(4, 4), 2);
    collide.Add(Tagged{1, 7}, {0.5f, 0.5f});
    collide.Add(Tagged{2, 7}, {1.5f, 1.5f});
    Tagged value;
    // The query is exactly where item 1 was added, so getting item 2 proves that the first entry
    // is gone and not merely farther away.
    ASSERT_TRUE(collide.TryGetNearby({0.5f, 0.5f}, value));
    EXPECT_EQ(value.id, 2) << "two items with one hash: the second replaces the first";

    // Both integers hold 0, so a tree that hashed the pointed-to values would merge the two
    // entries.
    int a = 0;
    int b = 0;
    PointTree<int*> pointers(Vector2(0, 0), Vector2(4, 4), 1);
    pointers.Add(&a, {0, 0});
    pointers.Add(&b, {1, 1});
    int* nearest = nullptr;
    ASSERT_TRUE(pointers.TryGetNearby({0.9f, 0.9f}, nearest));
    EXPECT_EQ(nearest, &b) << "pointers by identity";
}

TEST_F(PointTreeTest, AddOutsideTheRootLogsAndStoresNothing)
{
    PointTree<std::string> tree = Tree();
    // The root reaches 2 from its centre, so x = 2.5 is outside while the query at x = 2 below
    // still lies on the border.
    tree.Add("X", {2.5f, 0});
    EXPECT_TRUE(logged("[Kavendro.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: (2.50, 0.00)"));
    EXPECT_EQ(Nearby(tree, {2, 0}), "<none>");
}

TEST_F(PointTreeTest, DepthOneIsASingleLeafWithoutBounds)
{
    PointTree<std::string> tree(Vector2(0, 0), Vector2(4, 4), 1);
    EXPECT_TRUE(tree.Root().IsLastDepth());
    // With one level there are no children to choose between, so no bounds are tested. From
    // (90,90), "far" is about 14 away and "near" about 126.
    tree.Add("far", {100, 100});
    tree.Add("near", {1, 1});
    EXPECT_EQ(Nearby(tree, {90, 90}), "far") << "a lone leaf stores and finds positions outside its bounds";
    EXPECT_EQ(Nearby(tree, {-1, -1}), "near");
    EXPECT_EQ(log().lines_of(engine::LogType::Error).size(), 0u);
}

TEST_F(PointTreeTest, ClearTearsTheTreeDownAndBadDepthsAreRefused)
{
    PointTree<std::string> tree = Tree();
    tree.Add("A", {1, 1});
    tree.Clear();
    EXPECT_EQ(tree.Root().Child(0), nullptr);
    EXPECT_EQ(Nearby(tree, {1, 1}), "<none>") << "a cleared tree answers as an empty one";
    // A cleared root has no children but is not a single-leaf tree, so an item finds no cell: the
    // add is logged as failed and nothing is stored.
    tree.Add("B", {1, 1});
    EXPECT_EQ(Nearby(tree, {1, 1}), "<none>");
    EXPECT_TRUE(logged_fragment("정보를 추가하지 못했습니다."));

    const PointTree<std::string> zero(Vector2(0, 0), Vector2(4, 4), 0);
    EXPECT_TRUE(zero.Root().IsLastDepth()) << "a depth limit below 1 counts as 1";
    // The two ends of the depth range differ: 0 is raised to 1, while 40 is reported in the log.
    const PointTree<std::string> deep(Vector2(0, 0), Vector2(4, 4), 40);
    EXPECT_TRUE(logged_fragment("depthLimit 40 is outside 1..8"));
}

}  // namespace
}  // namespace Kavendro::Util::Quadtree

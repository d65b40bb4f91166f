// The scene pool of UI copies: one-time initialisation, the missing
// template, growth on Get, double returns and clearing.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/UiTest.h"
#include "uikit/imagetext/ImageTextPool.h"
#include "uikit/imagetext/ImageTextFixture.h"

using namespace engine;
using Kavendro::UI::BaseObjectPool;
using Kavendro::UI::ImageText::CharacterType;
using Kavendro::UI::ImageText::ImageTextModuleOnCanvas;

namespace {

// Counts the OnInit calls, which tells an Init that did its work from one that returned early.
class CountingPool : public BaseObjectPool<ImageTextModuleOnCanvas, CharacterType> {
public:
    int onInitCalls = 0;

protected:
    void OnInit() override { ++onInitCalls; }
};

class BaseObjectPoolTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        imagetexttest::Register(rt().resources());
        canvas = make_canvas();
        poolObject = make_widget(canvas, "Pool");
        pool = poolObject->add<CountingPool>();
        // The capacity of 3 is set while the pool has neither a template nor been initialised;
        // each test does both itself, in the order it wants to check.
        pool->SetCapacity(3);
    }
    Handle<GameObject> canvas, poolObject;
    Handle<CountingPool> pool;
};

TEST_F(BaseObjectPoolTest, InitWithoutATemplateLogsAndALaterInitAfterSetPrefabTargetSucceeds)
{
    EXPECT_FALSE(pool->Get()) << "before Init";
    EXPECT_TRUE(logged("_pool is null"));

    // A failed Init leaves nothing behind, neither copies nor the initialised state, which is what
    // lets the Init further down succeed once the template is set.
    pool->Init();
    EXPECT_TRUE(logged("BaseObjectPool Init Error, _prefabTarget is null"));
    EXPECT_FALSE(pool->IsInit());
    EXPECT_EQ(poolObject->child_count(), 0);

    pool->SetPrefabTarget();
    pool->Init();
    ASSERT_TRUE(pool->IsInit());
    EXPECT_EQ(pool->onInitCalls, 1);
    EXPECT_FALSE(pool->_prefabTarget) << "dropped once the pool is made";
    ASSERT_EQ(poolObject->child_count(), 3) << "copies under the pool's own object when no parent is set";
    for (GameObject* copy : poolObject->children()) {
        EXPECT_FALSE(copy->active_self());
        EXPECT_EQ(copy->name(), "ImageTextElement");
    }

    pool->Init();
    EXPECT_EQ(poolObject->child_count(), 3) << "a second Init makes nothing";
    EXPECT_EQ(pool->onInitCalls, 1);
}

TEST_F(BaseObjectPoolTest, GetGrowsTheCapacityByOneAndADoubleReturnIsIgnored)
{
    auto parent = make_widget(canvas, "Copies");
    pool->SetParent(parent);
    pool->SetPrefabTarget();
    pool->Init();
    ASSERT_EQ(parent->child_count(), 3);

    std::vector<Handle<ImageTextModuleOnCanvas>> out;
    // The first three calls use up the copies made by Init; the fourth makes one more, taking both
    // the capacity and the child count from 3 to 4.
    for (int i = 0; i < 4; ++i) {
        out.push_back(pool->Get());
        ASSERT_TRUE(out.back()) << "get " << i;
    }
    EXPECT_EQ(pool->Pool()->Capacity(), 4);
    EXPECT_EQ(parent->child_count(), 4);

    pool->Return(out[0]);
    // Counting this second return would leave the same copy in the pool twice, to be handed to two
    // callers; the inactive count stays at 1.
    pool->Return(out[0]);
    EXPECT_EQ(pool->Pool()->InactiveCount(), 1);
    EXPECT_FALSE(out[0]->game_object().active_self());
    EXPECT_EQ(pool->Get(), out[0]) << "the copy returned last comes first";

    // out[0] was taken again just above, so all four copies are out when they are returned
    // together.
    pool->ReturnAll();
    EXPECT_EQ(pool->Pool()->ActiveCount(), 0);
    EXPECT_EQ(pool->Pool()->InactiveCount(), 4);
}

TEST_F(BaseObjectPoolTest, ClearAndReleaseEmptyThePoolButKeepItInitialised)
{
    pool->SetPrefabTarget();
    pool->Init();
    auto taken = pool->Get();
    pool->Clear();
    step();
    EXPECT_FALSE(taken) << "out copies are destroyed too";
    EXPECT_EQ(poolObject->child_count(), 0);
    EXPECT_TRUE(pool->IsInit());

    // Clear destroyed the copies, but the pool still makes a new one without another
    // SetPrefabTarget or Init. IsInit stays true after Release as well, so the Init below does
    // nothing.
    auto fresh = pool->Get();
    ASSERT_TRUE(fresh) << "a fresh copy from the kept template";
    pool->Release();
    step();
    EXPECT_FALSE(fresh);
    EXPECT_TRUE(pool->IsInit());
    pool->Init();
    EXPECT_EQ(pool->onInitCalls, 1) << "not made again";
}

}  // namespace

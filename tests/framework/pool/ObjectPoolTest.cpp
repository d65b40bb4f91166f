#include "framework/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Resources.h"
#include "framework/pool/SimpleResourcePool.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

class Pooled : public engine::Behaviour, public IPoolObject {
public:
    void SetOwnPool(IPoolBase* pool) override { own = pool; }
    [[nodiscard]] IPoolBase* OwnPool() const override { return own; }
    void OnGenerate() override { ++generated; }
    void OnGet() override { game_object().set_active(true); }
    void OnReturn() override {}
    void OnTerminate() override {}
    IPoolBase* own = nullptr;
    int generated = 0;
};

class ObjectPoolTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt().resources().register_template("Test/Coin", [](engine::GameObject& root) {
            root.add<Pooled>();
            root.transform().set_local_position({1.0f, 2.0f, 3.0f});
        });
        origin = rt().resources().load_template("Test/Coin")->get_handle<Pooled>();
        parent = engine::create_object("Holder");
        parent->transform().set_position({10.0f, 0.0f, 0.0f});
    }
    engine::Handle<Pooled> origin;
    engine::Handle<engine::GameObject> parent;
};

TEST_F(ObjectPoolTest, ClonesUnderTheParentWithTheTemplateNameAndSwitchesThemOff)
{
    int initialised = 0;
    ObjectPool<Pooled> pool(origin, parent, [&](const engine::Handle<Pooled>&) { ++initialised; }, 2);
    EXPECT_EQ(initialised, 2);
    ASSERT_EQ(parent->child_count(), 2);
    const engine::GameObject& clone = parent->child(0);
    EXPECT_EQ(clone.name(), "Coin");
    EXPECT_FALSE(clone.active_self()) << "made items pass through the return event";
    EXPECT_TRUE(engine::exactly_equal(clone.transform().local_position(), {1.0f, 2.0f, 3.0f}));

    const engine::Handle<Pooled> item = pool.Get();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->game_object().active_self()) << "the item's own OnGet switched it on";
    pool.Return(item);
    EXPECT_FALSE(item->game_object().active_self());

    pool.InactiveObject = false;
    const engine::Handle<Pooled> again = pool.Get();
    pool.Return(again);
    EXPECT_TRUE(again->game_object().active_self());
}

TEST_F(ObjectPoolTest, TerminatingDestroysTheObjectAndADestroyedItemIsStillReturnable)
{
    ObjectPool<Pooled> pool(origin, parent, 2);
    const engine::Handle<Pooled> item = pool.Get();
    const engine::Handle<engine::GameObject> object = item->game_object_handle();
    pool.Terminate(item);
    step();
    EXPECT_FALSE(object);

    const engine::Handle<Pooled> other = pool.Get();
    engine::destroy(other->game_object_handle());
    step();
    pool.Return(other);  // dead but not null: it goes back without touching the object
    EXPECT_EQ(pool.InactiveCount(), 1);
}

struct Sheet {
    int rows = 0;
};

TEST_F(ObjectPoolTest, ResourcePoolCachesLoadsAndRetriesMisses)
{
    int loads = 0;
    rt().resources().register_asset<Sheet>("Sheets/Main", [&] {
        ++loads;
        return std::make_shared<Sheet>();
    });
    const auto first = SimpleResourcePool<Sheet>::GetResource("Sheets/Main");
    const auto second = SimpleResourcePool<Sheet>::GetResource("Sheets/Main");
    EXPECT_EQ(first, second);
    EXPECT_EQ(loads, 1);

    rt().log().clear_capture();
    EXPECT_EQ(SimpleResourcePool<Sheet>::GetResource("Sheets/None"), nullptr);
    EXPECT_EQ(SimpleResourcePool<Sheet>::GetResource("Sheets/None"), nullptr);
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 2u);
    EXPECT_TRUE(logged_fragment(">.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: Sheets/None"));
}

}  // namespace
}  // namespace Kavendro::Util

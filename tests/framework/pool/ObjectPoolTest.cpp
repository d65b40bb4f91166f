/*
 * Checks a pool that clones a template's game object under a parent, and a separate cache for
 * loaded resources. The fixture registers one template and a holder object, and each pool test
 * builds its own pool from them with Create. Control passes from the pool's hooks to the item's:
 * the item switches itself on when handed out, while the pool switches it off on return. A derived
 * pool that counts its hooks shows that creation already reaches the overrides. The cache test
 * needs only the runtime's resources and log.
 */
#include "framework/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "framework/pool/SimpleResourcePool.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

// OnReturn is deliberately empty, so when an object is found switched off after a return, the pool
// did it and not the item.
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
        // The template sits at (1, 2, 3) and the holder at (10, 0, 0), so local and world
        // positions of a clone differ: a clone that keeps its local position stands at (11, 2, 3)
        // in the world.
        rt().resources().register_template("Test/Coin", [](engine::GameObject& root) {
            root.add<Pooled>();
            root.transform().set_local_position({1.0f, 2.0f, 3.0f});
        });
        // This is the component on the template itself, not on a clone; the pools copy from it.
        origin = rt().resources().load_template("Test/Coin")->get_handle<Pooled>();
        parent = engine::create_object("Holder");
        parent->transform().set_position({10.0f, 0.0f, 0.0f});
    }
    engine::Handle<Pooled> origin;
    engine::Handle<engine::GameObject> parent;
};

// Also covers the two halves of switching: on by the item, off by the pool, and the latter only
// while InactiveObject is set.
TEST_F(ObjectPoolTest, ClonesUnderTheParentWithTheTemplateNameAndSwitchesThemOff)
{
    int initialised = 0;
    const auto owned = ObjectPool<Pooled>::Create(origin, parent,
                                                  [&](const engine::Handle<Pooled>&) { ++initialised; }, 2);
    ObjectPool<Pooled>& pool = *owned;
    // The initializer runs once for each item made, here twice for a capacity of 2.
    EXPECT_EQ(initialised, 2);
    ASSERT_EQ(parent->child_count(), 2);
    const engine::GameObject& clone = parent->child(0);
    EXPECT_EQ(clone.name(), "Coin");
    EXPECT_FALSE(clone.active_self()) << "made items pass through the return event";
    // Had the clone kept its world position when it was parented, its local position would be (-9,
    // 2, 3).
    EXPECT_TRUE(engine::exactly_equal(clone.transform().local_position(), {1.0f, 2.0f, 3.0f}));

    const engine::Handle<Pooled> item = pool.Get();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->game_object().active_self()) << "the item's own OnGet switched it on";
    pool.Return(item);
    EXPECT_FALSE(item->game_object().active_self());

    // With the flag off, a returned item goes idle but its object stays switched on.
    pool.InactiveObject = false;
    const engine::Handle<Pooled> again = pool.Get();
    pool.Return(again);
    EXPECT_TRUE(again->game_object().active_self());
}

// Two ways an object can go: ended by the pool, or destroyed behind its back while the item is
// out.
TEST_F(ObjectPoolTest, TerminatingDestroysTheObjectAndADestroyedItemIsStillReturnable)
{
    const auto owned = ObjectPool<Pooled>::Create(origin, parent, 2);
    ObjectPool<Pooled>& pool = *owned;
    const engine::Handle<Pooled> item = pool.Get();
    // Taken before Terminate, so that there is still a handle to test once the object is gone.
    const engine::Handle<engine::GameObject> object = item->game_object_handle();
    pool.Terminate(item);
    // The destruction is checked only after a step of the runtime.
    step();
    EXPECT_FALSE(object);

    const engine::Handle<Pooled> other = pool.Get();
    engine::destroy(other->game_object_handle());
    step();
    pool.Return(other);  // dead but not null: it goes back without touching the object
    // Of the two items made, one was terminated and this one came back, which leaves one idle.
    EXPECT_EQ(pool.InactiveCount(), 1);
}

// A pool class built on ObjectPool, with its constructors, that counts what
// its own hooks hear.
class CountingPool : public ObjectPool<Pooled> {
public:
    using ObjectPool::ObjectPool;
    // These start at zero when the object is constructed. A virtual call made in a base
    // constructor would not reach this class, so creation must fill the pool after construction
    // for the counts to come out right.
    int generated = 0;
    int returned = 0;
    int resized = 0;
    void Resize(std::int32_t capacity, bool trimExcess) override
    {
        ++resized;
        ObjectPool::Resize(capacity, trimExcess);
    }

protected:
    void OnGenerate(const Item& item) override
    {
        // The base hook runs first, so an item is counted only once the base has dealt with it.
        ObjectPool::OnGenerate(item);
        ++generated;
    }
    void OnReturn(const Item& item) override
    {
        // Must be kept: the base hook is what switches the object off, and the test below checks
        // that it did.
        ObjectPool::OnReturn(item);
        ++returned;
    }
};

// Runs the same checks over three ways to construct the pool, since each must set the capacity
// once and then make and return three items through the overrides.
TEST_F(ObjectPoolTest, ADerivedPoolHearsTheItemsOfItsCreationWhicheverConstructorItUses)
{
    // Does by hand what the parent form does by itself: copies the origin's object under the
    // holder and returns the component of the copy.
    const auto clone = [this](const engine::Handle<Pooled>& from) {
        return engine::instantiate(from->game_object_handle(), parent)->get_handle<Pooled>();
    };
    struct Case {
        const char* form;
        std::function<std::unique_ptr<CountingPool>()> make;
    };
    const Case cases[] = {
        {"generator", [&] { return ObjectPool<Pooled>::Create<CountingPool>(origin, ObjectPool<Pooled>::Base::Generator(clone), 3); }},
        {"parent", [&] { return ObjectPool<Pooled>::Create<CountingPool>(origin, parent, 3); }},
        {"parent and initializer",
         [&] {
             // An empty function is passed as the initializer on purpose; creation must accept it
             // and still make all three items.
             return ObjectPool<Pooled>::Create<CountingPool>(origin, parent,
                                                             std::function<void(const engine::Handle<Pooled>&)>(), 3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const std::unique_ptr<CountingPool> pool = c.make();
        EXPECT_EQ(pool->resized, 1) << "creation sets the capacity through the override";
        EXPECT_EQ(pool->generated, 3);
        EXPECT_EQ(pool->returned, 3);
        for (const engine::Handle<Pooled>& item : pool->GetInactives()) {
            EXPECT_FALSE(item->game_object().active_self()) << "the base hook still switches them off";
        }
        // Ends this case's items before the next case clones under the same holder.
        pool->Clear(false);
    }
}

struct Sheet {
    int rows = 0;
};

// A successful load is remembered, a failed one is not.
TEST_F(ObjectPoolTest, ResourcePoolCachesLoadsAndRetriesMisses)
{
    int loads = 0;
    // Each run of the loader returns a new Sheet, so equal pointers below can only come from the
    // cache.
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
    // Two misses give two error lines, so the second request tried to load again instead of
    // remembering the failure.
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 2u);
    EXPECT_TRUE(logged_fragment(">.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: Sheets/None"));
}

}  // namespace
}  // namespace Kavendro::Util

/*
 * Checks a static manager that keeps, for each kind of object, a queue of idle objects and a list
 * of spawned ones. A test first puts its own data table in place, then calls Initialize, which
 * creates the listed objects switched off under one root. Spawns take from the front of a kind's
 * queue or make one more, and returns put the object at the back. The remaining tests cover wrong
 * or repeated returns, kinds that cannot be spawned, typed spawns and the return of everything at
 * once.
 */
#include "framework/pool/PoolManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "support/RuntimeFixture.h"

namespace Zuzeze::Pool {
namespace {

// The pooled kinds themselves come with the world and character content; these
// stand-ins carry IPool and count their resets.
class Pooled : public engine::Behaviour, public IPool {
public:
    engine::Handle<engine::GameObject> PoolObject() override { return game_object_handle(); }
    void ReturnPool() override
    {
        ++resets;
        // Only the AllReturn test sets the list; elsewhere the pointer stays null.
        if (order != nullptr) {
            order->push_back(name());
        }
    }
    int resets = 0;
    std::vector<std::string>* order = nullptr;
};

// Sits only on the Prisoner template, so a typed spawn can be tried both with and without the
// wanted component.
class Marker : public engine::Behaviour {};

class PoolManagerTest : public testsupport::RuntimeTest {
protected:
    // The three templates differ in what they carry: Coin has the pool interface, Prisoner has it
    // plus a Marker, and Plain has neither.
    void SetUp() override
    {
        engine::Resources& res = rt().resources();
        res.register_template("Fixture/Coin", [](engine::GameObject& root) { root.add<Pooled>(); });
        res.register_template("Fixture/Prisoner", [](engine::GameObject& root) {
            root.add<Pooled>();
            root.add<Marker>();
        });
        res.register_template("Fixture/Plain", [](engine::GameObject&) {});
    }

    // Has to be called before Initialize, which reads the table. A row starts with the number of
    // objects to make and their kind and ends with the template.
    void use_data(std::vector<Data::Model> models)
    {
        rt().resources().override_asset<Data::PoolData>(PoolManager::DataPath,
                                                        std::make_shared<Data::PoolData>(std::move(models)));
    }
    engine::Handle<engine::GameObject> prefab(const std::string& path) { return rt().resources().load_template(path); }
    // Names are given in child order, which the first test uses to check the order of creation.
    std::vector<std::string> root_children()
    {
        std::vector<std::string> names;
        for (const engine::GameObject* child : PoolManager::Root()->children()) {
            names.push_back(child->name());
        }
        return names;
    }
};

// The number runs on across kinds: two coins take 0 and 1, so the prisoners start at 2.
TEST_F(PoolManagerTest, InitializeMakesEveryListedObjectWithARunningNumberOnce)
{
    use_data({{2, EPool::Money, "", prefab("Fixture/Coin")}, {3, EPool::Common_Prisoner, "", prefab("Fixture/Prisoner")}});
    rt().log().clear_capture();
    PoolManager::Initialize();
    EXPECT_EQ(rt().log().count(), 0u) << "eight kinds are left out, silently";
    EXPECT_EQ(root_children(),
              (std::vector<std::string>{"Coin_0", "Coin_1", "Prisoner_2", "Prisoner_3", "Prisoner_4"}));
    for (const engine::GameObject* child : PoolManager::Root()->children()) {
        EXPECT_FALSE(child->active_self());
    }
    // A second call must not create the objects again; the root still has 5 children.
    PoolManager::Initialize();
    EXPECT_EQ(PoolManager::Root()->child_count(), 5);

    (void)PoolManager::SpawnObject(EPool::Money, {});
    (void)PoolManager::SpawnObject(EPool::Money, {});
    // Both coins are out, so a new one is made. Numbers 0 to 4 are taken, which gives Coin_5.
    const auto extra = PoolManager::SpawnObject(EPool::Money, {});
    EXPECT_EQ(extra->name(), "Coin_5") << "a dry kind grows by one, with the next number";
}

// The idle objects form a queue, first in, first out. The test also fixes what a spawn resets:
// position and scale, but the rotation only when one is passed.
TEST_F(PoolManagerTest, SpawnsHandOutTheObjectIdleLongestAndPlaceIt)
{
    use_data({{2, EPool::Money, "", prefab("Fixture/Coin")}});
    PoolManager::Initialize();
    const auto first = PoolManager::SpawnObject(EPool::Money, {1.0f, 2.0f, 3.0f});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Coin_0");
    EXPECT_TRUE(first->active_self());
    EXPECT_TRUE(engine::exactly_equal(first->transform().position(), {1.0f, 2.0f, 3.0f}));

    // Leaves traces on the object, to see which of them are still there when it is spawned again.
    first->transform().set_local_scale({3.0f, 3.0f, 3.0f});
    first->transform().set_euler_angles({0.0f, 90.0f, 0.0f});
    PoolManager::ReturnObject(EPool::Money, first);
    EXPECT_FALSE(first->active_self());

    const auto second = PoolManager::SpawnObject(EPool::Money, {});
    EXPECT_EQ(second->name(), "Coin_1") << "a returned object goes to the back of the queue";
    // The queue held Coin_1 and then the returned Coin_0, so the second spawn after the return
    // gives the first object again.
    const auto again = PoolManager::SpawnObject(EPool::Money, {});
    EXPECT_EQ(again.id(), first.id());
    EXPECT_TRUE(engine::exactly_equal(again->transform().local_scale(), engine::Vector3::one()));
    EXPECT_NEAR(again->transform().euler_angles().y, 90.0f, 1e-3f) << "a position-only spawn keeps the rotation";

    // Both coins are out by now, so this is a newly made one, placed by the overload that takes a
    // rotation.
    const auto turned = PoolManager::SpawnObject(EPool::Money, {}, engine::Quaternion::from_euler(0.0f, 45.0f, 0.0f));
    EXPECT_NEAR(turned->transform().euler_angles().y, 45.0f, 1e-3f);
}

// A return counts only for the kind under which the object is currently out.
TEST_F(PoolManagerTest, ReturnsOfObjectsNotOutUnderThatKindAreIgnored)
{
    use_data({{1, EPool::Money, "", prefab("Fixture/Coin")}, {1, EPool::EXP, "", prefab("Fixture/Coin")}});
    PoolManager::Initialize();
    const auto coin = PoolManager::SpawnObject(EPool::Money, {});
    // The coin is out as Money, so this must neither add it to the EXP queue nor switch it off.
    PoolManager::ReturnObject(EPool::EXP, coin);
    EXPECT_EQ(PoolManager::IdleCount(EPool::EXP), 1u);
    EXPECT_TRUE(coin->active_self());

    PoolManager::ReturnObject(EPool::Money, coin);
    PoolManager::ReturnObject(EPool::Money, coin);
    EXPECT_EQ(PoolManager::IdleCount(EPool::Money), 1u) << "queued once, not twice";
    const auto a = PoolManager::SpawnObject(EPool::Money, {});
    // The queue holds one coin, so this spawn makes a new one. Had the second return queued the
    // coin again, a and b would be the same object.
    const auto b = PoolManager::SpawnObject(EPool::Money, {});
    EXPECT_NE(a.id(), b.id()) << "one object is never out twice";
}

// Visitor is listed with an empty template handle and RV_VIP is not listed at all. Both spawn
// nothing, but only the listed one is worth an error line.
TEST_F(PoolManagerTest, AKindWithoutATemplateIsLoggedOnceAndSpawnsNone)
{
    use_data({{2, EPool::Visitor, "", {}}, {1, EPool::Money, "", prefab("Fixture/Coin")}});
    PoolManager::Initialize();
    EXPECT_EQ(rt().log().lines_of(engine::LogType::Error),
              std::vector<std::string>{"[PoolManager.Initialize] EPool Visitor has no template; its spawns give none"});
    EXPECT_EQ(rt().log().count(engine::LogType::Warning), 0u) << "the kinds the data leaves out are not logged";
    // Remembered so that the three empty spawns below can be shown to add no further error.
    const std::size_t errors = rt().log().count(engine::LogType::Error);
    EXPECT_FALSE(PoolManager::SpawnObject(EPool::Visitor, {}));
    EXPECT_FALSE(PoolManager::SpawnObject(EPool::RV_VIP, {}));
    EXPECT_FALSE(PoolManager::SpawnObject<Pooled>(EPool::Visitor, {}));
    EXPECT_EQ(rt().log().count(engine::LogType::Error), errors);
    // The broken row comes first in the table and must not keep the kinds after it from being set
    // up.
    EXPECT_TRUE(PoolManager::SpawnObject(EPool::Money, {}));
}

// The template loads, but its object carries no IPool component, so the kind ends up with no idle
// objects and its spawns give none.
TEST_F(PoolManagerTest, TemplatesWithoutIPoolAreLeftOutWithTheirErrorLine)
{
    use_data({{1, EPool::SkinChangeFx, "", prefab("Fixture/Plain")}});
    PoolManager::Initialize();
    EXPECT_TRUE(logged(" SkinChangeFx 풀링 오브젝트가 IPool 인터페이스를 상속받지 않았습니다."));
    EXPECT_EQ(PoolManager::IdleCount(EPool::SkinChangeFx), 0u);
    EXPECT_FALSE(PoolManager::SpawnObject(EPool::SkinChangeFx, {}));
}

// The name in the log line is Coin_1 because the prisoner, listed first, took number 0.
TEST_F(PoolManagerTest, TypedSpawnGivesTheComponentOrLogsItsAbsence)
{
    use_data({{1, EPool::Common_Prisoner, "", prefab("Fixture/Prisoner")}, {1, EPool::Money, "", prefab("Fixture/Coin")}});
    PoolManager::Initialize();
    EXPECT_TRUE(PoolManager::SpawnObject<Marker>(EPool::Common_Prisoner, {}));
    EXPECT_FALSE(PoolManager::SpawnObject<Marker>(EPool::Money, {}));
    EXPECT_TRUE(logged("해당 컴포넌트가 없습니다. \n EPool : Money \n 오브젝트 이름 :Coin_1 \n\n\n"));
    // The object is taken from the queue before the component is looked up, so a failed typed
    // spawn still counts as spawned.
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::Money), 1u) << "the object stays out until AllReturn";
}

// Objects come back in reverse order of spawning, Prisoner_1 before Prisoner_0.
TEST_F(PoolManagerTest, AllReturnResetsTheLatestSpawnedFirstAndEmptiesEveryList)
{
    use_data({{2, EPool::Common_Prisoner, "", prefab("Fixture/Prisoner")}});
    PoolManager::Initialize();
    std::vector<std::string> order;
    const auto first = PoolManager::SpawnObject<Pooled>(EPool::Common_Prisoner, {});
    const auto second = PoolManager::SpawnObject<Pooled>(EPool::Common_Prisoner, {});
    first->order = &order;
    second->order = &order;
    const auto elsewhere = engine::create_object("Cell");
    // Moves one spawned object away from the root. The final child count of 2 proves that
    // AllReturn also puts it back under the root.
    second->game_object().set_parent(elsewhere);

    PoolManager::AllReturn();
    EXPECT_EQ(order, (std::vector<std::string>{"Prisoner_1", "Prisoner_0"}));
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::Common_Prisoner), 0u);
    for (const engine::GameObject* child : PoolManager::Root()->children()) {
        EXPECT_FALSE(child->active_self());
    }
    EXPECT_EQ(PoolManager::Root()->child_count(), 2);
}

}  // namespace
}  // namespace Zuzeze::Pool

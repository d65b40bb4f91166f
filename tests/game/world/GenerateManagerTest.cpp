/*
 * Runs GenerateManager's static generators against the test runtime and reads back what they
 * return, the scene's root objects and the captured log. The fixture registers two templates in
 * code, one with a Marker on its root and one without, so a single pair of paths covers both
 * success and a missing component. Successful calls are checked for name, parent and contents;
 * failing ones must return nothing, leave the root count unchanged and log exactly one error.
 */
#include "game/world/GenerateManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/BoxCollider.h"
#include "game/world/StageTest.h"

namespace {

using Zuzeze::GenerateManager;

/// A component the templates carry.
class Marker final : public engine::Behaviour {
public:
    // Zero unless a template sets it. The Marked template writes 7, so reading 7 shows the
    // component came with the copy and was not freshly added.
    int value = 0;
};

class GenerateManagerTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        rt().resources().register_template("Objects/Marked", [](engine::GameObject& root) {
            root.add<Marker>()->value = 7;
            root.create_child("Inner");
        });
        // Has no Marker, so the same path succeeds when asked for as an object and fails when
        // asked for as a Marker.
        rt().resources().register_template("Objects/Plain", [](engine::GameObject& root) { root.create_child("Inner"); });
        parent = Make("Parent");
    }

    // The failing cases pass an empty parent, so a leftover copy would land at the scene root and
    // raise this count. The cast lets a const method reach rt().
    [[nodiscard]] std::size_t Roots() const { return const_cast<GenerateManagerTest*>(this)->rt().root_objects().size(); }

    engine::Handle<engine::GameObject> parent;
};

TEST_F(GenerateManagerTest, EmptyObjectsAreNamedAtTheSceneRoot)
{
    const auto plain = GenerateManager::GenerateObject("CoroutineUtil");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->name(), "CoroutineUtil");
    EXPECT_EQ(plain->parent(), nullptr);
    const auto marker = GenerateManager::GenerateObject<Marker>("Cheat");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->name(), "Cheat");
    // Exactly one component, the Marker itself: the generator adds nothing else to the object.
    EXPECT_EQ(marker->game_object().components().size(), 1u);
}

TEST_F(GenerateManagerTest, TemplateCopiesAreNamedAndPlacedUnderTheParent)
{
    const auto copy = GenerateManager::GenerateObject("Stage_1", "Objects/Plain", parent);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Stage_1");
    EXPECT_EQ(copy->parent(), parent.get());
    EXPECT_NE(copy->find("Inner"), nullptr);

    // An empty parent handle is valid input and means the scene root.
    const auto rootCopy = GenerateManager::GenerateObject("Loose", "Objects/Plain", {});
    ASSERT_TRUE(rootCopy);
    EXPECT_EQ(rootCopy->parent(), nullptr);

    const auto marker = GenerateManager::GenerateObject<Marker>("VFXManager", "Objects/Marked", parent);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->name(), "VFXManager");
    EXPECT_EQ(marker->value, 7);
    EXPECT_EQ(marker->game_object().parent(), parent.get());
    EXPECT_EQ(log().count(engine::LogType::Error), 0u);
}

TEST_F(GenerateManagerTest, MissingTemplatesComponentsAndResourcesAreErrorsAndNothingIsMade)
{
    struct Case {
        const char* name;
        // Reduced to bool because the generators return different types, while the loop only needs
        // to know whether something came back.
        std::function<bool()> made;
        std::string line;
    };
    // The third case names a registered path: a template without the asked component is reported
    // with the same line as a missing one, and its copy must not stay in the scene.
    const Case cases[] = {
        {"no template", [] { return static_cast<bool>(GenerateManager::GenerateObject("X", "Objects/Nope", {})); },
         "[Kavendro.GenerateManager.GenerateObject] 해당 경로에 프리펩이 존재하지 않습니다 Objects/Nope"},
        {"no template for a component",
         [] { return static_cast<bool>(GenerateManager::GenerateObject<Marker>("X", "Objects/Nope", {})); },
         "[Kavendro.GenerateManager.GenerateObject] 해당 경로에 프리펩이 존재하지 않습니다 Objects/Nope"},
        {"a template without the component",
         [] { return static_cast<bool>(GenerateManager::GenerateObject<Marker>("X", "Objects/Plain", {})); },
         "[Kavendro.GenerateManager.GenerateObject] 해당 경로에 프리펩이 존재하지 않습니다 Objects/Plain"},
        {"no resource",
         [] {
             return GenerateManager::GenerateAnimatorController<engine::AnimatorController>(
                        "Animations/no_such_controller") != nullptr;
         },
         "[Kavendro.GenerateManager.GenerateAnimatorController] 해당 경로에 리소스가 존재하지 않습니다 "
         "Animations/no_such_controller"},
    };
    for (const Case& c : cases) {
        const std::size_t before = Roots();
        // The error count below is per case. Without this reset the second case would find 2
        // errors instead of 1.
        rt().log().clear_capture();
        EXPECT_FALSE(c.made()) << c.name;
        EXPECT_EQ(Roots(), before) << c.name << ": nothing created";
        EXPECT_TRUE(logged(c.line)) << c.name;
        EXPECT_EQ(log().count(engine::LogType::Error), 1u) << c.name;
    }
}

TEST_F(GenerateManagerTest, ResourcesOfTheAskedKindAreAnswered)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    // Placing a known object at the path lets the check below compare identity, not just that
    // something was found.
    rt().resources().override_asset<engine::AnimatorController>("Animations/prisoner_miner_controller", controller);
    EXPECT_EQ(GenerateManager::GenerateAnimatorController<engine::AnimatorController>(
                  "Animations/prisoner_miner_controller"),
              controller);
    EXPECT_EQ(log().count(engine::LogType::Error), 0u);
}

}  // namespace

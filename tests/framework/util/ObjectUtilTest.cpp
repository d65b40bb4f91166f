#include "framework/util/ObjectUtil.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "framework/util/PrefabLoader.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Util::ObjectUtil;
using Kavendro::Util::PrefabLoader;

class Marker final : public engine::Behaviour {};
class Other final : public engine::Behaviour {};

class ObjectUtilTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        engine::resources().register_template("Views/Marked", [](engine::GameObject& root) {
            root.add<Marker>();
            root.create_child("Child");
        });
    }
};

TEST_F(ObjectUtilTest, CopyUnderAParentTakesTheLocalPoseGiven)
{
    engine::Handle<engine::GameObject> parent = engine::create_object("Parent");
    parent->transform().set_position({10.0f, 0.0f, -5.0f});
    engine::Handle<Marker> made = ObjectUtil::LoadAndInstantiate<Marker>("Views/Marked", parent, {1.0f, 2.0f, 3.0f});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->game_object().parent(), parent.get());
    EXPECT_EQ(made->game_object().transform().local_position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_FALSE(made->game_object().is_template());
}

TEST_F(ObjectUtilTest, FailuresLogAndGiveNothing)
{
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Marker>("Views/Missing", {}));
    EXPECT_TRUE(rt().log().lines_of(engine::LogType::Error).empty());

    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Other>("Views/Marked", {}));
    EXPECT_TRUE(logged("[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: Other"));
    // The copy stays in the scene.
    EXPECT_NE(rt().find_first_of_type<Marker>(), nullptr);

    EXPECT_FALSE(ObjectUtil::Instantiate({}, {}));
    EXPECT_TRUE(logged("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다."));
}

TEST_F(ObjectUtilTest, LayerOfAWholeTree)
{
    engine::Handle<engine::GameObject> made = ObjectUtil::Instantiate(engine::resources().load_template("Views/Marked"), {});
    ASSERT_TRUE(made);
    ObjectUtil::ChangeLayerWithAllChilds(made.get(), 5);
    EXPECT_EQ(made->layer(), 5);
    EXPECT_EQ(made->child(0).layer(), 5);
    ObjectUtil::ChangeLayerWithAllChilds(nullptr, 5);
}

TEST_F(ObjectUtilTest, PrefabLoaderCachesLoadsAndNeedsAFormat)
{
    PrefabLoader& loader = PrefabLoader::Instance();
    EXPECT_EQ(loader.GetPrefab<Marker>(1), nullptr);
    EXPECT_TRUE(logged_fragment("pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: Marker"));

    loader.AddResourcePathes({typeid(Marker)}, {"Views/{0}", "extra"});
    EXPECT_TRUE(logged("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다."));

    engine::resources().register_template("Views/7", [](engine::GameObject& root) { root.add<Marker>(); });
    loader.AddResourcePathes({typeid(Marker)}, {"Views/{0}"});
    Marker* first = loader.GetPrefab<Marker>(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(loader.GetPrefab<Marker>(7), first);
    EXPECT_EQ(loader.GetPrefab<Marker>(8), nullptr);
    EXPECT_TRUE(logged("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: Marker,  path: Views/8"));
    EXPECT_TRUE(ObjectUtil::LoadAndInstantiate<Marker>(7, {}));
}

TEST(SettingAssetHelperTest, PathIsTheFolderAndTheSimpleTypeName)
{
    EXPECT_EQ(Kavendro::Util::SettingAssetHelper::GetDefaultResourcePath<Marker>(), "Kavendro/Marker");
}

}  // namespace

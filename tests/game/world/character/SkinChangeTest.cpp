// The skins of the shipped game: what a world build puts on the warden and
// the jailers for the owned skin packs of the stage, and the change effect
// when a pack is taken during play.

#include "game/world/character/SkinChangeHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/sheets/EProductName.h"
#include "engine/Engine.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/CallJournal.h"
#include "app/FileSaveUtil.h"
#include "game/ads/ShopManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/character/SkinChangeEffect.h"
#include "support/game/GameTest.h"

namespace {

using engine::Handle;
using Kavendro::Statics::ECharacterType;
using Kavendro::Statics::EProductName;
using Kavendro::Util::CallJournal;
using Zuzeze::Character::Skin::SkinChangeHelper;
using Zuzeze::Playable::PlayableCharacter;
using Zuzeze::Pool::EPool;
using Zuzeze::Pool::PoolManager;

constexpr int kFps = 60;

/// The mesh names the shipped content gives.
std::string MeshOf(const Handle<engine::SkinnedMeshRenderer>& renderer)
{
    // A null renderer and a renderer without a mesh both read as "(none)", so a missing skin shows
    // up as a plain name mismatch in the test output instead of a null dereference.
    return renderer && renderer->shared_mesh ? renderer->shared_mesh->name : std::string("(none)");
}

// One row of the build table: the packs owned before the start, and the mesh names the warden and
// the jailers must then wear on that stage. The name becomes the suffix of the gtest name, so it
// must be unique and hold only letters, digits or underscores.
struct SkinCase {
    const char* name;
    int stage;
    std::vector<EProductName> owned;
    const char* warden;
    const char* jailers;
};

/// The owned packs are set before the game starts, as the shop would report them.
class SkinTest : public testsupport::GameTest, public ::testing::WithParamInterface<SkinCase> {
protected:
    // Set in the constructor so that it is in place before StartWith makes the first rt() call of
    // a test. StartWith then takes the game the rest of the way itself.
    SkinTest() { start_up = testsupport::StartUp::Booted; }

    // Returns void because the ASSERT macros of gtest need that. A fatal failure in here leaves
    // this helper only, not the test that called it.
    void StartWith(int onStage, const std::vector<EProductName>& owned)
    {
        // The order matters: the stage is chosen before rt() is called, and the owned packs are
        // saved after rt() but before run_to_game(), so the save is already there when the game
        // starts and the first world is built.
        stage = onStage;
        rt();
        PlantOwned(owned);
        run_to_game();
        ASSERT_TRUE(game_started());
    }

    /// Each pack taken once in an earlier run, as the shop saves it.
    static void PlantOwned(const std::vector<EProductName>& owned)
    {
        // Builds the entries as text, each an object with the product name as its key and "1" as
        // its value. The separator is added only when something stands before it, so two packs
        // give {"a":"1"}, {"b":"1"} with no comma at either end.
        std::string elements;
        for (const EProductName product : owned) {
            elements += std::string(elements.empty() ? "" : ", ") + "{\"" +
                        std::string(Zuzeze::Shop::ProductNameText(product)) + "\":\"1\"}";
        }
        // With no packs the list is empty and PRODUCT_DATA becomes an empty array, which is still
        // valid JSON. The NoneOwned case and the play tests that start with nothing go this way.
        Kavendro::Core::FileSaveUtil::Save("shop data", "{\"FIRST_OPEN\":\"true\", \"PRODUCT_DATA\":[ " + elements + " ]}",
                                           true, true);
    }

    // Looks the renderer up on each call instead of keeping it, so a check after a skin change
    // reads what the warden wears at that moment.
    [[nodiscard]] static Handle<engine::SkinnedMeshRenderer> WardenBody()
    {
        return PlayableCharacter::Instance()->SkinnedMeshRenderer();
    }

    // Gives only the renderers filed under the Jailer kind, as a copy of the handles. A world
    // without that kind gives an empty list, not an error, so a loop over the result checks
    // nothing in that case.
    [[nodiscard]] static std::vector<Handle<engine::SkinnedMeshRenderer>> Jailers()
    {
        const auto& dict = Zuzeze::WorldManager::Instance().GetWorld()->JailerDict();
        const auto it = dict.find(ECharacterType::Jailer);
        return it == dict.end() ? std::vector<Handle<engine::SkinnedMeshRenderer>>{} : it->second;
    }
};

TEST_P(SkinTest, AWorldBuildPutsOnTheOwnedPacksOfTheStageWithoutTheEffect)
{
    const SkinCase& c = GetParam();
    StartWith(c.stage, c.owned);
    EXPECT_EQ(MeshOf(WardenBody()), c.warden);
    const auto jailers = Jailers();
    // Stops here on an empty list, since the loop below would otherwise pass without comparing a
    // single mesh.
    ASSERT_FALSE(jailers.empty()) << "the stage's security jailers wear the jailer skin";
    for (const auto& renderer : jailers) EXPECT_EQ(MeshOf(renderer), c.jailers) << renderer->name();
    // The two checks cover different slips: the journal also counts an effect that has already
    // gone back to the pool, while the pool count also sees one that was spawned by another route.
    EXPECT_EQ(CallJournal::Count("SkinChangeHelper.CallEffectPool"), 0) << "a restore shows no effect";
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::SkinChangeFx), 0u);
}

// The mesh number follows the pack and not the stage: player pack 4 on stage 5 gives
// Player_Stage04. Packs 2 on stage 1 leave both defaults on, and officer pack 2 alone on stage 2
// changes the jailers but not the warden.
INSTANTIATE_TEST_SUITE_P(
    Packs, SkinTest,
    ::testing::Values(SkinCase{"NoneOwned", 1, {}, "Player_Default", "Jailer_Jailer"},
                      SkinCase{"FirstPacksOnTheFirstStage", 1,
                               {EProductName::playerskinpack1, EProductName::officerskinpack1}, "Player_Stage01",
                               "Jailer_Jailer_Stage01"},
                      SkinCase{"PacksOfAnotherStage", 1,
                               {EProductName::playerskinpack2, EProductName::officerskinpack2, EProductName::noads},
                               "Player_Default", "Jailer_Jailer"},
                      SkinCase{"OnlyTheOfficerPack", 2, {EProductName::officerskinpack2}, "Player_Default",
                               "Jailer_Jailer_Stage02"},
                      // The fourth officer pack also lists stage 5, past its
                      // jailer skins: the jailers there keep theirs.
                      SkinCase{"TheLastPacksOnTheLastStage", 5,
                               {EProductName::playerskinpack4, EProductName::officerskinpack4}, "Player_Stage04",
                               "Jailer_Jailer"}),
    [](const auto& info) { return std::string(info.param.name); });

// A suite of its own because gtest does not let TEST_F and TEST_P share one suite name. It reuses
// the helpers of SkinTest but has no parameter, so GetParam() must not be called in its tests.
class SkinPlayTest : public SkinTest {};

TEST_F(SkinPlayTest, TakingTheWardenPackDuringPlayShowsTheEffectOnTheWardenForOneSecond)
{
    // Nothing is owned at the start, so the Stage01 mesh below can come only from the
    // SetPlayerSkin call.
    StartWith(1, {});
    const auto warden = PlayableCharacter::Instance();
    SkinChangeHelper::Instance().SetPlayerSkin(true);
    EXPECT_EQ(MeshOf(WardenBody()), "Player_Stage01");
    ASSERT_EQ(PoolManager::SpawnedCount(EPool::SkinChangeFx), 1u);
    auto* fx = engine::find_first_of_type<Zuzeze::Character::Skin::SkinChangeEffect>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform().parent(), &warden->transform()) << "on the warden";
    EXPECT_EQ(fx->transform().local_position(), engine::Vector3{});
    // The two looks fall at 0.95 s and 1.05 s, on either side of the one second, with 0.05 s to
    // spare for the frame steps.
    run_for(0.95);
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::SkinChangeFx), 1u);
    run_for(0.1);
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::SkinChangeFx), 0u) << "back in the pool after 1 s";
}

TEST_F(SkinPlayTest, AnEffectTakenBackByTheStageSwitchIsAtUnitScaleAgain)
{
    StartWith(1, {});
    SkinChangeHelper::Instance().SetPlayerSkin(true);
    auto* fx = engine::find_first_of_type<Zuzeze::Character::Skin::SkinChangeEffect>();
    ASSERT_NE(fx, nullptr);
    // The odd scale makes the reset visible. Without a reset on the return, the next spawn of this
    // pooled object would start at double size.
    fx->transform().set_local_scale({2.0f, 2.0f, 2.0f});
    PoolManager::AllReturn();
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::SkinChangeFx), 0u);
    EXPECT_EQ(fx->transform().local_scale(), engine::Vector3::one());
    // Runs past the moment at which the effect would have gone back by itself, one second after it
    // was spawned.
    run_for(1.1);
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::SkinChangeFx), 0u) << "the late return changes nothing";
}

TEST_F(SkinPlayTest, TakingTheOfficerPackDuringPlayDressesEveryJailerWithTheEffect)
{
    StartWith(1, {});
    SkinChangeHelper::Instance().SetJailerSkin(true);
    std::size_t dressed = 0;
    // Goes through every kind in the dictionary, not only the one Jailers() reads. The expected
    // name holds the kind, so the Jailer kind gives Jailer_Jailer_Stage01, the same mesh as in the
    // build table.
    for (const auto& [kind, renderers] : Zuzeze::WorldManager::Instance().GetWorld()->JailerDict()) {
        const std::string mesh = std::string("Jailer_") + Zuzeze::Character::CharacterTypeName(kind) + "_Stage01";
        for (const auto& renderer : renderers) EXPECT_EQ(MeshOf(renderer), mesh) << renderer->name();
        dressed += renderers.size();
    }
    ASSERT_GT(dressed, Jailers().size()) << "more kinds than the security jailers";
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::SkinChangeFx), dressed) << "one effect per dressed jailer";
    run_for(1.1);
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::SkinChangeFx), 0u);
}

TEST_F(SkinPlayTest, ABuildWithoutTheOwnedPacksPutsTheDefaultsBack)
{
    StartWith(1, {EProductName::playerskinpack1, EProductName::officerskinpack1});
    // Makes sure the packs were really on; otherwise finding the defaults at the end would prove
    // nothing.
    ASSERT_EQ(MeshOf(WardenBody()), "Player_Stage01");
    // Loading an empty object wipes the purchase from the product in memory, so the refresh below
    // finds neither pack owned although the game started with both.
    Zuzeze::Shop::ShopManager::GetProduct(EProductName::playerskinpack1)->LoadLocalData(engine::compat::Json::object());
    Zuzeze::Shop::ShopManager::GetProduct(EProductName::officerskinpack1)->LoadLocalData(engine::compat::Json::object());
    const Handle<Zuzeze::World> world = Zuzeze::WorldManager::Instance().GetWorld()->self<Zuzeze::World>();
    // The jailers are dressed through the two callbacks, one to switch the stage skin and one for
    // the default, while the warden needs none. Both lambdas hold the world by handle, copied into
    // them.
    SkinChangeHelper::Instance().RefreshAllSkin([world](bool on) { world->SetJailerSkin(on); },
                                                [world] { world->SetDefaultJailerSkin(); });
    EXPECT_EQ(MeshOf(WardenBody()), "Player_Default");
    for (const auto& renderer : Jailers()) EXPECT_EQ(MeshOf(renderer), "Jailer_Jailer");
}

}  // namespace

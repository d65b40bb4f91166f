// The shop's reward table as shipped: its lookups, the icon table, the skin
// icon per stage from the shipped stage sheet, and the skin paths from the
// shipped shop rows, with the checked jailer lookup past the last pack.

#include <gtest/gtest.h>

#include "game/ads/TempProductDatabase.h"

#include <optional>
#include <string>

#include "game/world/character/CharacterBase.h"
#include "game/ads/ShopTestSupport.h"

namespace {

using Kavendro::Statics::ECharacterType;
using Kavendro::Statics::EProductName;
using Zuzeze::Shop::ERewardType;
using Zuzeze::Shop::TempProductDatabase;

// Checks the reward table and the paths built from the shipped sheets, reading them through the
// single database instance after rt() has booted the game. Value and path lookups report failure
// by their result and leave the output alone, whereas the dictionary lookup empties it. The tests
// therefore put a marker value into the output first to see which of the two happened.
class TempProductDatabaseTest : public shoptest::ShopTest {};

struct RewardCase {
    const char* name;
    EProductName product;
    ERewardType type;
    // No value means that the lookup must return false and leave the caller's string as it was.
    std::optional<std::string> value;
};

TEST_F(TempProductDatabaseTest, RewardLookupsAnswerByProductAndKind)
{
    rt();
    const TempProductDatabase& db = TempProductDatabase::Instance();
    const RewardCase cases[] = {
        {"warden skin folder", EProductName::playerskinpack2, ERewardType::PlayerSkin, "Skin/Player/Stage02"},
        {"no money in the premium pack", EProductName::noadspremium, ERewardType::Money_1, std::nullopt},
        {"premium capacity", EProductName::noadspremium, ERewardType::PlayerWolrdCapacity, "5"},
        {"officer money", EProductName::officerskinpack4, ERewardType::Money_4, "1500"},
        {"nothing for no-ads", EProductName::noads, ERewardType::Noads, std::nullopt},
        {"a product outside the table", static_cast<EProductName>(42), ERewardType::Noads, std::nullopt},
    };
    for (const RewardCase& c : cases) {
        // The marker survives a failed lookup, so value_or below checks the result and the
        // untouched output with a single comparison.
        std::string value = "untouched";
        const bool found = db.TryGetRewardValue(c.product, c.type, value);
        EXPECT_EQ(found, c.value.has_value()) << c.name;
        EXPECT_EQ(value, c.value.value_or("untouched")) << c.name;
    }

    // The old entry shows that the output is replaced and not added to. An empty result can mean
    // two things: the return value tells a product without rewards (true) from one outside the
    // table (false).
    TempProductDatabase::RewardDict rewards{{ERewardType::Unknown, "stale"}};
    EXPECT_TRUE(db.TryGetRewardDataDict(EProductName::noads, rewards));
    EXPECT_TRUE(rewards.empty()) << "no-ads is in the table with no reward";
    rewards = {{ERewardType::Unknown, "stale"}};
    EXPECT_FALSE(db.TryGetRewardDataDict(static_cast<EProductName>(42), rewards));
    EXPECT_TRUE(rewards.empty());
    // Asserted because the comparison below only makes sense with a filled result.
    ASSERT_TRUE(db.TryGetRewardDataDict(EProductName::playerskinpack1, rewards));
    const TempProductDatabase::RewardDict pack1 = {
        {ERewardType::PlayerSkin, "Skin/Player/Stage01"}, {ERewardType::PlayerStageSpeed, "3"}, {ERewardType::Money_1, "1000"}};
    EXPECT_EQ(rewards, pack1) << "in grant order";

    // Copies: changing one touches neither the table nor the next copy.
    TempProductDatabase::ProductDict all = db.GetProductDataDict();
    ASSERT_EQ(all.size(), 11u) << "Unknown to officerskinpack4";
    EXPECT_TRUE(all.at(EProductName::Unknown).empty());
    all.at(EProductName::playerskinpack1).clear();
    EXPECT_EQ(db.GetProductDataDict().at(EProductName::playerskinpack1), pack1);
}

TEST_F(TempProductDatabaseTest, EveryGrantedKindHasItsIconAndTheSkinsAnEmptyOne)
{
    rt();
    // The whole map is compared, so a new kind with an icon fails this test until it is listed
    // here. World and stage speed share one icon, and skins have an entry whose path is empty,
    // which is not the same as having none.
    const std::map<ERewardType, std::string> icons = {
        {ERewardType::Noads, "Sprites/Shop/Icn_Noads"},
        {ERewardType::PlayerWolrdSpeed, "Sprites/Shop/Icn_PlayerSpeed"},
        {ERewardType::PlayerWolrdCapacity, "Sprites/Shop/Icn_Capacity"},
        {ERewardType::PlayerStageSpeed, "Sprites/Shop/Icn_PlayerSpeed"},
        {ERewardType::JailerStageSpeed, "Sprites/Shop/Icn_JailerSpeed"},
        {ERewardType::PlayerSkin, ""},
        {ERewardType::JailerSkin, ""},
        {ERewardType::Money_1, "Sprites/Shop/Icn_Money_1"},
        {ERewardType::Money_2, "Sprites/Shop/Icn_Money_2"},
        {ERewardType::Money_3, "Sprites/Shop/Icn_Money_3"},
        {ERewardType::Money_4, "Sprites/Shop/Icn_Money_4"},
    };
    EXPECT_EQ(TempProductDatabase::Instance().IconPathDict, icons) << "no entry for kinds no product grants";
}

TEST_F(TempProductDatabaseTest, TheSkinIconPathNamesTheStagesTypeAndAMissingStageHasNone)
{
    rt();
    const TempProductDatabase& db = TempProductDatabase::Instance();
    // The name at the end comes from the stage's type in the sheet, not from the stage number.
    EXPECT_EQ(db.GetShopIconToStage(1), "Sprites/Shop/Icn_Skin_Vezaraze");
    EXPECT_EQ(db.GetShopIconToStage(3), "Sprites/Shop/Icn_Skin_Quellor") << "the stage of type 4000";
    EXPECT_EQ(db.GetShopIconToStage(5), "Sprites/Shop/Icn_Skin_JunkTown");
    // Stage 5 is the last one with an icon. The checks with 6 and 0 cover both sides of the range,
    // where the answer is an empty path.
    EXPECT_EQ(db.GetShopIconToStage(6), "");
    EXPECT_EQ(db.GetShopIconToStage(0), "");
}

TEST_F(TempProductDatabaseTest, TheWardenSkinsFollowTheRowsStagesAndTheJailerSkinsThePackOrder)
{
    rt();
    const TempProductDatabase& db = TempProductDatabase::Instance();
    // The two path maps are read directly as fields below, so they have to be filled first.
    ASSERT_TRUE(db.IsSkinPathsBuilt());
    // The fourth pack lists the fourth and the fifth stage.
    const std::map<int, std::string> warden = {{1, "Skin/Player/Stage01/Player"}, {2, "Skin/Player/Stage02/Player"},
                                               {3, "Skin/Player/Stage03/Player"}, {4, "Skin/Player/Stage04/Player"},
                                               {5, "Skin/Player/Stage04/Player"}};
    EXPECT_EQ(db.PlayerSkinPathDict, warden);
    // A stage without an entry gives an empty path instead of a failure flag, unlike the jailer
    // lookup.
    EXPECT_EQ(db.GetPlayerSkinPath(6), "");
    ASSERT_EQ(db.jailerSkinPathListDict.size(), 10u) << "every character kind";
    for (const auto& [type, paths] : db.jailerSkinPathListDict) {
        const std::string kind = Zuzeze::Character::CharacterTypeName(type);
        // The size is asserted before the loop because the paths are then read by index.
        ASSERT_EQ(paths.size(), 4u) << kind << ": one per officer pack";
        // Packs count from 1 and the list from 0, so pack 4 is at index 3 and for Guard reads
        // Skin/Jailer/Stage04/Jailer_Guard. The number is the pack's place in the order, which is
        // why five warden stages face only four jailer paths.
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(paths[static_cast<std::size_t>(n - 1)], "Skin/Jailer/Stage0" + std::to_string(n) + "/Jailer_" + kind);
        }
    }
}

TEST_F(TempProductDatabaseTest, TheJailerLookupPastTheLastPackGivesNoneAndAWarning)
{
    rt();
    const TempProductDatabase& db = TempProductDatabase::Instance();
    std::string path;
    // Stage 4 is the highest that has an entry.
    ASSERT_TRUE(db.TryGetJailerSkinPath(ECharacterType::Guard, 4, path));
    EXPECT_EQ(path, "Skin/Jailer/Stage04/Jailer_Guard");
    path = "kept";
    // The warden map answers stage 5 with the fourth pack's skin, but the jailer list is indexed
    // by the stage itself and has no fifth entry.
    EXPECT_FALSE(db.TryGetJailerSkinPath(ECharacterType::Guard, 5, path)) << "the fourth pack's row also lists stage 5";
    EXPECT_EQ(path, "kept");
    EXPECT_EQ(CountLines(engine::LogType::Warning, "no jailer skin of Guard for stage 5"), 1);
    // The lower bound: stages start at 1, so 0 must be refused too instead of reaching in front of
    // the list.
    EXPECT_FALSE(db.TryGetJailerSkinPath(ECharacterType::Guard, 0, path));
}

}  // namespace

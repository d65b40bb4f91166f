// The shop catalogue's skin icon per stage, from the shipped stage sheet,
// and its skin paths from the shipped shop rows.

#include <gtest/gtest.h>

#include "game/ads/TempProductDatabase.h"

#include <string>

#include "game/world/character/CharacterBase.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::Shop::TempProductDatabase;

class TempProductDatabaseTest : public testsupport::GameTest {};

TEST_F(TempProductDatabaseTest, TheSkinIconPathNamesTheStagesTypeAndAMissingStageHasNone)
{
    rt();
    const TempProductDatabase& db = TempProductDatabase::Instance();
    EXPECT_EQ(db.GetShopIconToStage(1), "Sprites/Shop/Icn_Skin_Vezaraze");
    EXPECT_EQ(db.GetShopIconToStage(3), "Sprites/Shop/Icn_Skin_Quellor") << "the stage of type 4000";
    EXPECT_EQ(db.GetShopIconToStage(5), "Sprites/Shop/Icn_Skin_JunkTown");
    EXPECT_EQ(db.GetShopIconToStage(6), "");
    EXPECT_EQ(db.GetShopIconToStage(0), "");
}

TEST_F(TempProductDatabaseTest, TheWardenSkinsFollowTheRowsStagesAndTheJailerSkinsThePackOrder)
{
    using Kavendro::Statics::ECharacterType;
    rt();
    const TempProductDatabase& db = TempProductDatabase::Instance();
    ASSERT_TRUE(db.IsSkinPathsBuilt());
    // The fourth pack lists the fourth and the fifth stage.
    const std::map<int, std::string> warden = {{1, "Skin/Player/Stage01/Player"}, {2, "Skin/Player/Stage02/Player"},
                                               {3, "Skin/Player/Stage03/Player"}, {4, "Skin/Player/Stage04/Player"},
                                               {5, "Skin/Player/Stage04/Player"}};
    EXPECT_EQ(db.PlayerSkinPathDict, warden);
    EXPECT_EQ(db.GetPlayerSkinPath(6), "");
    ASSERT_EQ(db.jailerSkinPathListDict.size(), 10u) << "every character kind";
    for (const auto& [type, paths] : db.jailerSkinPathListDict) {
        const std::string kind = Zuzeze::Character::CharacterTypeName(type);
        ASSERT_EQ(paths.size(), 5u) << kind << ": one per pack, and the last pack's second stage";
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(paths[static_cast<std::size_t>(n - 1)], "Skin/Jailer/Stage0" + std::to_string(n) + "/Jailer_" + kind);
        }
        EXPECT_EQ(paths[4], "Skin/Jailer/Stage04/Jailer_" + kind) << "stage 5 wears the fourth pack";
    }
    EXPECT_EQ(db.jailerSkinPathListDict.at(ECharacterType::Guard)[0], "Skin/Jailer/Stage01/Jailer_Guard");
}

}  // namespace

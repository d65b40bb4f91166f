// The shop catalogue's skin icon per stage, from the shipped stage sheet.

#include <gtest/gtest.h>

#include "game/ads/TempProductDatabase.h"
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

}  // namespace

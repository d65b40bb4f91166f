// The content validator, for the shop: the shipped shop rows (the no-ads pair
// direct offers, the skin packs rewarded-video offers, each taken at most
// once, each stage dressed by at most one warden pack) and the screen, card,
// picture and icon assets the rows and the reward table name.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/DataBase.h"
#include "data/sheets/MapData.h"
#include "data/sheets/ShopProductData.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/world/ClipPlayer.h"
#include "game/ads/NoAdsManager.h"
#include "game/ads/NoAdsPopup.h"
#include "game/ads/ShopManager.h"
#include "game/ads/ShopView.h"
#include "game/ads/TempProductDatabase.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Statics::EProductCategoryType;
using Kavendro::Statics::EProductName;
using Kavendro::Statics::EPurchaseType;
using Kavendro::Statics::ShopProductData;
using Zuzeze::Shop::ERewardType;
using Zuzeze::Shop::TempProductDatabase;

// Checks that the shop sheet, the reward table and the assets agree with each other. Two tests go
// through the product enum from the first product to the last: one reads the offer rules of each
// row, the other follows the product's name to its picture, card and rewards. The third looks at
// the shop screen and the no-ads popup on their own. Data is only read here; no purchase is made.
class ShopContentTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(ShopContentTest, TheShippedShopRowsOfferEachProductOnceAndEachStageOneWardenPack)
{
    // Remembers which pack first claimed each stage. It lives outside the product loop so that
    // packs are compared with each other.
    std::map<int, std::string> wardenPackOf;
    // The walk relies on the enum having no gaps and on these two being its ends; a product added
    // after officerskinpack4 is not visited until the bound is moved.
    for (int p = static_cast<int>(EProductName::noads); p <= static_cast<int>(EProductName::officerskinpack4); ++p) {
        const auto name = static_cast<EProductName>(p);
        const std::string label(Zuzeze::Shop::ProductNameText(name));
        ShopProductData* row = nullptr;
        // The row is filled in through the reference, so a failed lookup has to end the test
        // before row is used.
        ASSERT_TRUE(ShopProductData::TryGetProductList(name, row)) << label << " has no shop row";
        const bool noAds = name == EProductName::noads || name == EProductName::noadspremium;
        EXPECT_EQ(row->PurchaseType, noAds ? EPurchaseType::Direct : EPurchaseType::RV) << label;
        EXPECT_EQ(row->max_purchase_count, 1) << label;
        EXPECT_FALSE(row->EnableStageList.empty()) << label << " is offered nowhere";
        // The packs are picked by enum range, so the four warden packs have to stay next to each
        // other in the enum.
        if (name >= EProductName::playerskinpack1 && name <= EProductName::playerskinpack4) {
            for (const int stage : row->EnableStageList) {
                // emplace leaves an existing entry alone. If packs 1 and 3 both list stage 2, the
                // second call gives fresh as false and it still names pack 1, so the message can
                // show both. A stage listed twice in one row fails too.
                const auto [it, fresh] = wardenPackOf.emplace(stage, label);
                EXPECT_TRUE(fresh) << "stage " << stage << " is in " << it->second << " and " << label;
            }
        }
    }
}

TEST_F(ShopContentTest, EveryRowHasItsCardAndPictureAndEveryRewardIconExists)
{
    auto& resources = rt().resources();
    const TempProductDatabase& table = TempProductDatabase::Instance();
    for (int p = static_cast<int>(EProductName::noads); p <= static_cast<int>(EProductName::officerskinpack4); ++p) {
        const auto name = static_cast<EProductName>(p);
        const std::string label(Zuzeze::Shop::ProductNameText(name));
        ShopProductData* row = nullptr;
        ASSERT_TRUE(ShopProductData::TryGetProductList(name, row)) << label;
        EXPECT_NE(resources.load<engine::Sprite>(row->product_thumbnail_path), nullptr) << row->product_thumbnail_path;
        // The card's path is built from the product's name text, so the asset has to carry exactly
        // that name.
        auto* card = resources.load_component<Zuzeze::Shop::UI::ShopProductView>("Shop/Product/" + label);
        ASSERT_NE(card, nullptr) << label;
        TempProductDatabase::RewardDict rewards;
        ASSERT_TRUE(table.TryGetRewardDataDict(name, rewards));
        std::size_t shown = 0;
        for (const auto& [type, value] : rewards) {
            // Skins are left out of the count, so they do not need an icon place on the card.
            if (type != ERewardType::PlayerSkin && type != ERewardType::JailerSkin) ++shown;
        }
        // The card needs a place for each counted reward and never fewer than three: two rewards
        // still ask for three icons, five ask for five.
        EXPECT_GE(card->_rewardIcons.size(), std::max<std::size_t>(shown, 3)) << label;
        EXPECT_TRUE(card->_buyButton && card->_rtf && card->_thumbnail && card->_animation) << label;
        EXPECT_GT(card->_rtf->size().y, 0.0f) << label;
    }
    for (const auto& [type, path] : table.IconPathDict) {
        // An entry with an empty path names no sprite and is passed over; each path that is given
        // has to load.
        if (!path.empty()) EXPECT_NE(resources.load<engine::Sprite>(path), nullptr) << path;
    }
}

TEST_F(ShopContentTest, TheScreenHasBothBlocksWithPaddingsAndThePopupItsButtons)
{
    auto* view = rt().resources().load_component<Zuzeze::Shop::UI::ShopView>(Zuzeze::Shop::ShopManager::SHOWVIEW_PATH);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->BTN_Close && view->GO_SoldOut && view->RTF_Contents && view->_layoutGroup && view->_canvasGroup);
    // Both size and order matter, as the next lines read the two blocks by index, with Premium
    // first.
    ASSERT_EQ(view->_categoryList.size(), 2u);
    EXPECT_EQ(view->_categoryList[0].first, EProductCategoryType::Premium);
    EXPECT_EQ(view->_categoryList[1].first, EProductCategoryType::CharacterSkin);
    for (const auto& [type, block] : view->_categoryList) {
        ASSERT_TRUE(block) << static_cast<int>(type);
        // The type is held twice, in the list and on the block itself, and the two have to match.
        EXPECT_EQ(block->_categoryType, type);
        EXPECT_GT(block->_padding.y, 0.0f);
    }
    auto* popup = rt().resources().load_component<Zuzeze::NoAds::NoAdsPopup>(Zuzeze::NoAds::NoAdsManager::POPUP_PATH);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->BTN_Close && popup->BTN_TryBuy && popup->TMP_TopText && popup->TMP_MiddleText_White &&
                popup->TMP_importantText && popup->TMP_BattomText);
}

}  // namespace

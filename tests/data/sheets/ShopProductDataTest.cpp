/*
 * Parses map rows and shop products, then checks the fields derived for each product: the stages
 * it is offered in, its category, its purchase kind and its description. Products are looked up by
 * the EProductName that their cost_value text matches. The fixture's rows are shared by both
 * tests, so changing one row can affect several expectations.
 */
#include "data/sheets/ShopProductData.h"

#include "support/SheetTest.h"
#include "data/sheets/MapData.h"

using namespace Kavendro::Statics;

namespace {

class ShopProductDataTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // Parsed ahead of the products, because their stage lists are resolved against these rows:
        // group 1000 is stage 1, 2000 is stage 2 and 3000 is stage 3.
        DataBase::Parse<MapData>(
            R"([{"id":"id"},{"id":1,"stage_group":1000},{"id":2,"stage_group":2000},{"id":3,"stage_group":3000}])");
        DataBase::Parse<ShopProductData>(R"([{"cost_value":"cost_value"},
            {"cost_value":"noads","cost_type":1,"stage_groups":"2000,99999","product_title":"first"},
            {"cost_value":"noads","cost_type":2,"product_title":"second"},
            {"cost_value":"noadspremium","cost_type":7,"stage_groups":"99999,1000"},
            {"cost_value":"playerskinpack1","order":1,"stage_groups":"3000,4242,1000"},
            {"cost_value":"officerskinpack2","order":2,"cost_type":3,"stage_groups":""},
            {"cost_value":"NoAds","order":1}])");
    }

    // A failed lookup is recorded as a test failure and answered with a shared default row, so
    // callers can keep using the reference instead of going through a null pointer.
    static ShopProductData& Row(EProductName name)
    {
        ShopProductData* row = nullptr;
        EXPECT_TRUE(ShopProductData::TryGetProductList(name, row));
        static ShopProductData none;
        return row == nullptr ? none : *row;
    }
};

TEST_F(ShopProductDataTest, StageListsFromGroups)
{
    // The sheet says "2000,99999", yet stage 2 is listed once and in map order. The next product
    // has 99999 first and gives the same list, so its position doesn't matter.
    EXPECT_EQ(Row(EProductName::noads).EnableStageList, (std::vector<std::int32_t>{1, 2, 3}))
        << "99999 replaces the list with every stage";
    EXPECT_EQ(Row(EProductName::noadspremium).EnableStageList, (std::vector<std::int32_t>{1, 2, 3}));
    // From "3000,4242,1000" the result is 3, 1: the order of the text is kept, not that of the
    // stages.
    EXPECT_EQ(Row(EProductName::playerskinpack1).EnableStageList, (std::vector<std::int32_t>{3, 1}))
        << "unknown groups are ignored";
    EXPECT_TRUE(Row(EProductName::officerskinpack2).EnableStageList.empty());
}

TEST_F(ShopProductDataTest, DerivedKindsAndTexts)
{
    const ShopProductData& noads = Row(EProductName::noads);
    EXPECT_EQ(noads.product_title, "first") << "the first row of a name is kept";
    EXPECT_EQ(noads.ProductCategoryType, EProductCategoryType::Premium);
    EXPECT_EQ(noads.ProductCategory, EProductCategory::Owned);
    EXPECT_EQ(noads.PurchaseType, EPurchaseType::Direct);
    EXPECT_EQ(noads.ShopProductDesc, "Player Speed Up \n +5 Capactiy");
    EXPECT_EQ(Row(EProductName::noadspremium).PurchaseType, EPurchaseType::UnKnown) << "7 is no offer kind";

    const ShopProductData& warden = Row(EProductName::playerskinpack1);
    EXPECT_EQ(warden.ProductCategoryType, EProductCategoryType::CharacterSkin);
    EXPECT_EQ(warden.ShopProductDesc, "{0}Skin & Speed Up {1} \n {2} for Player{1}");
    EXPECT_EQ(Row(EProductName::officerskinpack2).ShopProductDesc, "{0}Skin & Speed Up {1} \n {2} for All Guards{1}");
    EXPECT_EQ(Row(EProductName::officerskinpack2).PurchaseType, EPurchaseType::Currency);

    // "NoAds" matches no enum name exactly, so its row is filed under Unknown.
    const ShopProductData& unknown = Row(EProductName::Unknown);
    EXPECT_EQ(unknown.cost_value, "NoAds") << "letter case counts";
    EXPECT_EQ(unknown.ProductCategory, EProductCategory::Unknown);
    EXPECT_EQ(unknown.ShopProductDesc, std::nullopt);
    ShopProductData* row = nullptr;
    EXPECT_FALSE(ShopProductData::TryGetProductList(EProductName::playerskinpack4, row));
}

}  // namespace

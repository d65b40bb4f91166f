// The shop on the shipped game: its save byte for byte and how it is read
// back, what is on offer, taking each kind of offer, the buy sequence frame
// by frame, grants and the re-grant at a stage load, and the report of the
// owned offers.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/User.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/ShopProductData.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/ShopManager.h"
#include "game/ads/ShopProductInstance.h"
#include "game/ads/ShopTestSupport.h"
#include "game/boosts/BoostPopupSupport.h"
#include "game/boosts/BuffInst.h"
#include "game/boosts/BuffManager.h"
#include "game/world/character/PlayableCharacter.h"

namespace {

using Kavendro::Statics::EProductName;
using Kavendro::Statics::EPurchaseType;
using shoptest::ShopRow;
using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::EBuffType;
using Zuzeze::Shop::ERewardType;
using Zuzeze::Shop::ShopManager;

// Gives -1 when the boost has no timer, so a boost that was never set fails a compare with 3 or 5
// and can be told from one whose amount is 0.
float BoostAmount(EBuffType type)
{
    const Zuzeze::Buff::BuffInst* timer = BuffManager::Timer(type);
    return timer == nullptr ? -1.0f : timer->Amount();
}

// Gives "(none)" when the warden, its renderer or the shared mesh is missing, so a compare fails
// with a readable text and no null handle is followed.
std::string WardenMesh()
{
    const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
    const auto body = warden ? warden->SkinnedMeshRenderer() : engine::Handle<engine::SkinnedMeshRenderer>{};
    return body && body->shared_mesh ? body->shared_mesh->name : std::string("(none)");
}

// The count runs on over a test, so callers read it first and then compare against that reading,
// as in sounds + 1.
int UpgradeSounds() { return boosttest::SoundCount(Zuzeze::Sound::ESFX::Character_Upgrade); }

class ShopManagerTest : public shoptest::ShopTest {};

// --- the save -----------------------------------------------------------------------------------

TEST_F(ShopManagerTest, TheSaveOfTwoProductsOpenedOnceWithThePackTakenOnceIsByteForByte)
{
    // The fields are name, cost type, order, maximum and stage groups. The premium pack has order
    // 2 and the skin pack order 1, yet the save lists the premium pack first: its sequence does
    // not follow the order column.
    SetShopRows({{"noadspremium", 1, 2}, {"playerskinpack1", 1, 1, 1, "1000"}});
    rt();
    ASSERT_EQ(ShopManager::Products().size(), 2u);
    EXPECT_EQ(ShopSave(), "") << "nothing is written before the shop opens";
    OpenShop();
    EXPECT_EQ(ShopSave(), R"({"FIRST_OPEN":"true", "PRODUCT_DATA":[ {"noadspremium":"0"}, {"playerskinpack1":"0"} ]})")
        << "the first opening writes the save, though nothing was taken";
    // Raises the count directly, without the buy sequence, which shows that the raise itself
    // writes the save.
    ShopManager::UpdatePurchaseCount(Product(EProductName::playerskinpack1));
    EXPECT_EQ(ShopSave(), R"({"FIRST_OPEN":"true", "PRODUCT_DATA":[ {"noadspremium":"0"}, {"playerskinpack1":"1"} ]})");
    // The planted text is no valid save. Any write by the second opening would replace it, so
    // finding it untouched proves that nothing was written.
    PlantShopSave("changed");
    OpenShop();
    EXPECT_EQ(ShopSave(), "changed") << "opening the open shop writes nothing";
}

// One saved text and what must be read from it. The text pointer owns nothing, so whatever it
// points to has to outlive the test run.
struct LoadCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits only, as gtest requires.
    const char* name;
    const char* text;  ///< nullptr: no file
    bool firstOpen;
    std::map<EProductName, int> counts;  ///< the rest stay 0
};

class ShopLoadTest : public shoptest::ShopTest, public ::testing::WithParamInterface<LoadCase> {
protected:
    // The start halts before the game is entered, which leaves room to plant a save before the
    // shop reads it.
    ShopLoadTest() { start_up = testsupport::StartUp::Booted; }
};

TEST_P(ShopLoadTest, TheSaveIsReadBackByProductName)
{
    const LoadCase& c = GetParam();
    rt();
    // The order matters: the save is planted after rt() and before run_to_game(). A null text
    // skips the step, which is how the case without a file is made.
    if (c.text != nullptr) PlantShopSave(c.text);
    run_to_game();
    ASSERT_TRUE(game_started());
    // The flag is false for "false" in any letter case and when the key is missing; other text
    // such as "yes" reads as true. Without PRODUCT_DATA even a "true" is dropped and the flag
    // stays false.
    EXPECT_EQ(ShopManager::IsFirstOpen(), c.firstOpen);
    // Walks over every product and not just the expected ones, so a count that lands on the wrong
    // product fails as well. Counts are cut to integers: "1.7" gives 1 and "x" gives 0. In the
    // case with extra elements the unknown goldpack changes no product, and the second noads entry
    // with 7 leaves the first one's 1 in place.
    for (const auto& [name, product] : ShopManager::Products()) {
        const auto it = c.counts.find(name);
        EXPECT_EQ(product->CurPurchaseCount(), it == c.counts.end() ? 0 : it->second)
            << Zuzeze::Shop::ProductNameText(name);
    }
}

// gtest finds this through argument-dependent lookup, so it must stay in the namespace of
// LoadCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// Nested(2) gives "[[]]". The brackets balance, so a refusal of the text is not due to a missing
// end.
std::string Nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }
// Kept at namespace scope because a LoadCase holds only its c_str(); a local or temporary string
// would leave that pointer dangling.
const std::string kDeep = Nested(300);

// The lambda at the end names each test after its case, so a single one can be picked with a gtest
// filter, for example by NoFile.
INSTANTIATE_TEST_SUITE_P(
    Saves, ShopLoadTest,
    ::testing::Values(
        LoadCase{"NoFile", nullptr, false, {}},
        LoadCase{"NotJson", "{\"FIRST_OPEN\":\"true\", \"PRODUCT_DATA\":[ {\"noads\":\"1\"}", false, {}},
        LoadCase{"TooDeep", kDeep.c_str(), false, {}},
        LoadCase{"NoProductData", R"({"FIRST_OPEN":"true"})", false, {}},
        LoadCase{"FirstOpenInCapitals", R"({"FIRST_OPEN":"TRUE", "PRODUCT_DATA":[  ]})", true, {}},
        LoadCase{"FirstOpenFalseMixedCase", R"({"FIRST_OPEN":"fAlSe", "PRODUCT_DATA":[  ]})", false, {}},
        LoadCase{"FirstOpenOtherText", R"({"FIRST_OPEN":"yes", "PRODUCT_DATA":[  ]})", true, {}},
        LoadCase{"FirstOpenMissing", R"({"PRODUCT_DATA":[ {"noads":"1"} ]})", false, {{EProductName::noads, 1}}},
        LoadCase{"FewerElements", R"({"FIRST_OPEN":"true", "PRODUCT_DATA":[ {"noads":"2"}, {"noadspremium":"1"} ]})", true,
                 {{EProductName::noads, 2}, {EProductName::noadspremium, 1}}},
        LoadCase{"ExtraElements",
                 R"({"FIRST_OPEN":"true", "PRODUCT_DATA":[ {"noads":"1"}, {"noadspremium":"0"}, {"playerskinpack1":"0"}, {"playerskinpack2":"0"}, {"playerskinpack3":"0"}, {"playerskinpack4":"0"}, {"officerskinpack1":"0"}, {"officerskinpack2":"0"}, {"officerskinpack3":"0"}, {"officerskinpack4":"3"}, {"goldpack":"9"}, {"noads":"7"} ]})",
                 true, {{EProductName::noads, 1}, {EProductName::officerskinpack4, 3}}},
        LoadCase{"FractionCutToAnInteger", R"({"FIRST_OPEN":"true", "PRODUCT_DATA":[ {"noads":"1.7"}, {"noadspremium":"x"} ]})",
                 true, {{EProductName::noads, 1}}},
        // A file from a version whose first product is gone: every count
        // stays with its own product.
        LoadCase{"ARowRemovedBetweenVersions", R"({"FIRST_OPEN":"true", "PRODUCT_DATA":[ {"noadspremium":"1"}, {"playerskinpack1":"1"} ]})",
                 true, {{EProductName::noadspremium, 1}, {EProductName::playerskinpack1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- on offer -------------------------------------------------------------------------------------

TEST_F(ShopManagerTest, AnOfferNeedsItsStageARoomUnderTheMaximumAndNoExclusion)
{
    rt();
    Kavendro::Statics::ShopProductData* shipped = nullptr;
    ASSERT_TRUE(Kavendro::Statics::ShopProductData::TryGetProductList(EProductName::playerskinpack1, shipped));
    struct OfferCase {
        const char* name;
        int max;
        // How often the count is raised before the question is asked. The offer stands while the
        // count is below the maximum: 2 of 3 passes, while 1 of 1 and 0 of 0 do not.
        int taken;
        // The remote value as text, product ids separated by commas.
        const char* excluded;
        int stage;
        bool onOffer;
    };
    const OfferCase cases[] = {
        {"on its stage", 1, 0, "", 1, true},
        {"another stage", 1, 0, "", 2, false},
        {"taken up to the maximum", 1, 1, "", 1, false},
        {"room left under a higher maximum", 3, 2, "", 1, true},
        {"a maximum of 0", 0, 0, "", 1, false},
        {"its id excluded", 1, 0, "7,3", 1, false},
        {"other ids excluded, odd parts read as 0", 1, 0, "1,,x,10", 1, true},
    };
    for (const OfferCase& c : cases) {
        // Works on a copy, so a changed maximum reaches neither the shipped row nor the next case,
        // while the id stays the shipped one that "7,3" contains. The product is given the copy's
        // address, so the copy is declared first and outlives it.
        Kavendro::Statics::ShopProductData row = *shipped;
        row.max_purchase_count = c.max;
        Zuzeze::Shop::ShopProductInstance product;
        ASSERT_TRUE(product.TryInit(EProductName::playerskinpack1, &row)) << c.name;
        for (int i = 0; i < c.taken; ++i) product.UpdatePurchaseCount();
        // Set in every case, the empty ones included, because the value stays in the database and
        // an exclusion would otherwise carry over into the next case.
        SetRemote(Kavendro::Statics::RemoteConfig::EX_PROD_IDS, c.excluded);
        EXPECT_EQ(product.IsProductable(c.stage), c.onOffer) << c.name;
    }
}

// --- taking offers ---------------------------------------------------------------------------------

TEST_F(ShopManagerTest, ADirectSkinPackRunsTheBuySequenceFrameByFrame)
{
    // Cost type 1 makes the warden pack a direct offer, so no video stands between the tap and the
    // count. The group 1000 covers the stage played here.
    SetShopRows({{"playerskinpack1", 1, 1, 1, "1000"}, {"officerskinpack1", 2, 2, 1, "1000"}});
    rt();
    OpenShop();
    ASSERT_TRUE(ShopManager::IsVisible());
    Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance();
    engine::GameObject* quick = hud->game_object().find("Rect/Full/BTN_QuickSlot");
    ASSERT_NE(quick, nullptr);
    EXPECT_TRUE(quick->active_self()) << "the stage's pack is on offer";
    const int money = Zuzeze::Data::UserStageData::Money();
    const int sounds = UpgradeSounds();
    const auto pack = Product(EProductName::playerskinpack1);
    // The default mesh has to be seen first, or finding the stage's mesh later would not prove
    // that the grant changed it.
    ASSERT_EQ(WardenMesh(), "Player_Default");

    ASSERT_NE(Card(EProductName::playerskinpack1), nullptr);
    tap(Card(EProductName::playerskinpack1)->_buyButton);
    // The count and the save are checked before any further time is run: both change with the tap,
    // well ahead of the grant.
    EXPECT_EQ(pack->CurPurchaseCount(), 1);
    EXPECT_NE(ShopSave().find(R"({"playerskinpack1":"1"})"), std::string::npos) << "saved at once: " << ShopSave();
    EXPECT_FALSE(Interactable()) << "no second tap during the sequence";

    // The two runs bracket the hide at 1 s: the shop is still up after 0.95 s and gone after 1.05
    // s.
    run_for(0.95);
    EXPECT_TRUE(ShopManager::IsVisible());
    run_for(0.1);
    EXPECT_FALSE(ShopManager::IsVisible()) << "hidden after 1 s";
    EXPECT_FALSE(View()->game_object().active_self());
    EXPECT_FALSE(quick->active_self()) << "the pack is no longer on offer";
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(WardenMesh(), "Player_Default");
    EXPECT_EQ(Zuzeze::Data::UserStageData::Money(), money);

    // Brackets the grant at 1.7 s: 1.05 + 0.6 = 1.65 s still shows the old mesh, and 1.75 s shows
    // the new one.
    run_for(0.6);
    EXPECT_EQ(WardenMesh(), "Player_Default");
    run_for(0.1);
    EXPECT_EQ(WardenMesh(), "Player_Stage01") << "the grant at 1.7 s";
    EXPECT_FLOAT_EQ(BoostAmount(EBuffType::PlayerStageSpeedUp), 3.0f);
    EXPECT_EQ(Zuzeze::Data::UserStageData::Money(), money + 1000);

    // The effect is due at 1.7 + 1.4 = 3.1 s. This run ends at 3.05 s and the next at 3.15 s.
    run_for(1.3);
    EXPECT_EQ(UpgradeSounds(), sounds) << "the speed effect waits 1.4 s";
    run_for(0.1);
    EXPECT_EQ(UpgradeSounds(), sounds + 1);
}

TEST_F(ShopManagerTest, TheDirectPremiumPackRemovesAdsAndSetsBothWorldBoostsWithTheirEffects)
{
    rt();
    ASSERT_FALSE(Kavendro::Core::User::NoAds());
    const auto premium = Product(EProductName::noadspremium);
    // A precondition of the test: only a direct premium pack removes ads, so a sheet that sells it
    // by video must stop the test here.
    ASSERT_EQ(premium->PurchaseType(), EPurchaseType::Direct) << "as shipped";
    OpenShop();
    const int sounds = UpgradeSounds();
    tap(Card(EProductName::noadspremium)->_buyButton);
    // Ends just past the grant at 1.7 s, before either effect is due.
    run_for(1.72);
    EXPECT_TRUE(Kavendro::Core::User::NoAds()) << "owned once its count is 1";
    EXPECT_FLOAT_EQ(BoostAmount(EBuffType::PlayerWorldSpeedUp), 3.0f);
    EXPECT_FLOAT_EQ(BoostAmount(EBuffType::PlayerWorldCapacityUp), 5.0f);
    // Reaches 2.44 s, past the capacity effect at 2.4 s and short of the speed effect at 3.1 s.
    // The second run reaches 3.16 s, so each sound is counted alone.
    run_for(0.72);
    EXPECT_EQ(UpgradeSounds(), sounds + 1) << "the capacity effect after 0.7 s";
    run_for(0.72);
    EXPECT_EQ(UpgradeSounds(), sounds + 2) << "the speed effect after 1.4 s";
}

TEST_F(ShopManagerTest, APremiumPackTakenByVideoGivesItsBoostsButNeverRemovesAds)
{
    // Cost type 2 makes both offers video offers.
    SetShopRows({{"noadspremium", 2, 2}, {"playerskinpack1", 2, 1, 1, "1000"}});
    rt();
    OpenShop();
    tap(Card(EProductName::noadspremium)->_buyButton);
    run_for(3.0);
    EXPECT_EQ(Product(EProductName::noadspremium)->CurPurchaseCount(), 1);
    EXPECT_FALSE(Kavendro::Core::User::NoAds());
    EXPECT_FLOAT_EQ(BoostAmount(EBuffType::PlayerWorldSpeedUp), 3.0f);
    EXPECT_FLOAT_EQ(BoostAmount(EBuffType::PlayerWorldCapacityUp), 5.0f);
    EXPECT_TRUE(ShopManager::IsOwned(EProductName::noadspremium)) << "owned for its boosts";
    EXPECT_TRUE(ShopManager::HasPurchased()) << "a video offer counts as taken";

    std::vector<EProductName> reported;
    const auto token = ShopManager::AddRestoreListener([&](const Zuzeze::Shop::PurchasedInfo& i) { reported.push_back(i.NameEnum); });
    ShopManager::RestorePurchase({});
    // The listener captures a local vector by reference, so it has to be removed before that
    // vector goes out of scope.
    ShopManager::RemoveRestoreListener(token);
    EXPECT_TRUE(reported.empty()) << "not reported as no-ads";

    // The stage is loaded again with the saved count of 1, which must bring the world boost back
    // but not the removal of ads.
    graceful_restart();
    EXPECT_FALSE(Kavendro::Core::User::NoAds()) << "the stage load does not remove ads either";
    EXPECT_FLOAT_EQ(BoostAmount(EBuffType::PlayerWorldSpeedUp), 3.0f);
}

TEST_F(ShopManagerTest, AVideoThatDoesNotRewardGrantsNothingAndFreesTheScreen)
{
    rt();
    OpenShop();
    const int money = Zuzeze::Data::UserStageData::Money();
    // Has to be set before the tap, as it decides how the video started by that tap ends.
    Kavendro::Ads::AdsHelper::RewardedVideo::ScriptResult(false);
    tap(Card(EProductName::playerskinpack1)->_buyButton);
    EXPECT_FALSE(Interactable());
    run_for(3.0);
    EXPECT_EQ(Product(EProductName::playerskinpack1)->CurPurchaseCount(), 0);
    EXPECT_TRUE(Interactable());
    EXPECT_TRUE(ShopManager::IsVisible());
    EXPECT_EQ(WardenMesh(), "Player_Default");
    EXPECT_EQ(Zuzeze::Data::UserStageData::Money(), money);
    EXPECT_FALSE(ShopManager::HasPurchased());
}

TEST_F(ShopManagerTest, ACurrencyOfferGrantsNothingLeavesTheScreenTakingTapsAndSaysSo)
{
    SetShopRows({{"playerskinpack1", 3, 1, 1, "1000"}});
    rt();
    OpenShop();
    bool called = false;
    // True does not promise a grant: for a currency offer the call returns true although its
    // callback never runs, so a caller must not wait for the callback.
    EXPECT_TRUE(ShopManager::OnTryBuy(Product(EProductName::playerskinpack1), [&](bool, const auto&) { called = true; }));
    EXPECT_TRUE(Interactable());
    EXPECT_FALSE(called);
    run_for(3.0);
    EXPECT_EQ(Product(EProductName::playerskinpack1)->CurPurchaseCount(), 0);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "playerskinpack1 is a currency offer"), 1);
}

TEST_F(ShopManagerTest, RefusedAttemptsSayWhyAndTakeNothing)
{
    // A maximum of 0 leaves noads no room from the start, and cost type 7 is none of the known
    // kinds.
    SetShopRows({{"noads", 1, 1, 0}, {"playerskinpack1", 7, 1, 1, "1000"}});
    rt();
    OpenShop();
    // Starts as true, so it ends as false only if the callback ran with a failure and a null
    // product.
    bool result = true;
    EXPECT_FALSE(ShopManager::OnTryBuy(nullptr, [&](bool ok, const auto& p) { result = ok || p != nullptr; }));
    EXPECT_FALSE(result);
    EXPECT_EQ(CountLines(engine::LogType::Error, "[ShopManager.OnTryBuy] productData이 null입니다!"), 1);
    EXPECT_FALSE(ShopManager::OnTryBuy(Product(EProductName::noads), {}));
    EXPECT_EQ(CountLines(engine::LogType::Log,
                         "[ShopManager.OnTryBuy] noads의 최대 구매 수량을 초과했습니다! CurPurchaseCount = 0 | MaxPurchaseCount = 0"),
              1);
    EXPECT_FALSE(ShopManager::OnTryBuy(Product(EProductName::playerskinpack1), {})) << "a kind of offer outside the list";
    // The unknown cost type 7 is reported as 0 in this line. The texts are matched literally, so a
    // changed message has to be changed here too.
    EXPECT_EQ(CountLines(engine::LogType::Error, "등록되지않은 카테고리 타입 입니다. PurchaseType : 0"), 1);
    EXPECT_TRUE(Interactable());
    ShopManager::EarnProductItems(nullptr, false, [] { FAIL() << "no completion without a product"; });
    EXPECT_EQ(CountLines(engine::LogType::Error, "[ShopManager.SpendProductItem] productData가 null입니다!"), 1);
}

// --- the stage load ----------------------------------------------------------------------------------

class ShopRestoreTest : public shoptest::ShopTest {
protected:
    // As for the load cases, the start halts before the game so that an owned pack can be in the
    // save when the stage loads.
    ShopRestoreTest() { start_up = testsupport::StartUp::Booted; }
};

TEST_F(ShopRestoreTest, AStageLoadReDressesAnOwnedPackWithoutEffectOrMoneyAndRaisesNoCount)
{
    rt();
    const std::string saved = R"({"FIRST_OPEN":"true", "PRODUCT_DATA":[ {"playerskinpack1":"1"} ]})";
    PlantShopSave(saved);
    run_to_game();
    ASSERT_TRUE(game_started());
    const int sounds = UpgradeSounds();
    EXPECT_EQ(WardenMesh(), "Player_Stage01") << "the pack was taken by video, as shipped";
    EXPECT_FLOAT_EQ(BoostAmount(EBuffType::PlayerStageSpeedUp), 3.0f);
    EXPECT_EQ(Product(EProductName::playerskinpack1)->CurPurchaseCount(), 1);
    // The planted text names one product only, while a written save lists all of them, so even a
    // write with unchanged counts would show.
    EXPECT_EQ(ShopSave(), saved) << "the restore writes nothing";
    const int money = Zuzeze::Data::UserStageData::Money();

    // Called directly because the money read after the load now gives a figure to compare with.
    ShopManager::RefreshIsPurchaseProductReward();
    EXPECT_EQ(Zuzeze::Data::UserStageData::Money(), money) << "no money again";
    // The query needs an owned product with this reward whose stage list holds the given stage.
    // The next two lines each break one of these conditions.
    EXPECT_TRUE(ShopManager::CheckPurchaseProduct(ERewardType::PlayerStageSpeed, 1));
    EXPECT_FALSE(ShopManager::CheckPurchaseProduct(ERewardType::PlayerStageSpeed, 2)) << "its list holds stage 1 only";
    EXPECT_FALSE(ShopManager::CheckPurchaseProduct(ERewardType::JailerStageSpeed, 1)) << "no owned officer pack";
    EXPECT_EQ(Product(EProductName::playerskinpack1)->CurPurchaseCount(), 1) << "the query raises no count";
    // Outlasts the 1.4 s that a speed effect waits, so a delayed sound from the refresh would be
    // counted.
    run_for(3.0);
    EXPECT_EQ(UpgradeSounds(), sounds) << "no effect";
    EXPECT_FALSE(ShopManager::IsOwned(EProductName::officerskinpack1));
}

TEST_F(ShopRestoreTest, EveryOwnedOfferReachesTheListenerThenTheDoneCallback)
{
    rt();
    PlantShopSave(R"({"FIRST_OPEN":"true", "PRODUCT_DATA":[ {"noads":"1"}, {"playerskinpack2":"1"}, {"officerskinpack1":"1"} ]})");
    run_to_game();
    ASSERT_TRUE(game_started());
    std::vector<std::string> seen;
    const auto token = ShopManager::AddRestoreListener(
        [&](const Zuzeze::Shop::PurchasedInfo& info) { seen.emplace_back(Zuzeze::Shop::ProductNameText(info.NameEnum)); });
    // The callback writes into the same list as the listener, so the compare below also fixes that
    // it runs after the last offer.
    ShopManager::RestorePurchase([&] { seen.emplace_back("done"); });
    ShopManager::RemoveRestoreListener(token);
    const std::vector<std::string> expected = {"noads", "playerskinpack2", "officerskinpack1", "done"};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(Kavendro::Core::User::NoAds()) << "the game start's own listener took no-ads";
}

// --- queries ----------------------------------------------------------------------------------------------

TEST_F(ShopManagerTest, HasPurchasedCountsTakenProducts)
{
    rt();
    EXPECT_FALSE(ShopManager::HasPurchased());
    // The argument is added to what was taken: 4 + 0 = 4 here, and 4 + 1 = 5 after one pack.
    EXPECT_EQ(ShopManager::GetTotalPurchaseCount(4), 4);
    ShopManager::UpdatePurchaseCount(Product(EProductName::officerskinpack1));
    EXPECT_TRUE(ShopManager::HasPurchased());
    EXPECT_EQ(ShopManager::GetTotalPurchaseCount(4), 5);
}

class ShopStageFiveTest : public shoptest::ShopTest {
protected:
    // Set in the constructor, since the stage must be known before rt() starts the game.
    ShopStageFiveTest() { stage = 5; }
};

TEST_F(ShopStageFiveTest, AStageOfTheFifthTypeHasNoSkinProductAndNoQuickButton)
{
    rt();
    EXPECT_EQ(ShopManager::GetProductData(5), nullptr);
    // The lookup goes by the given stage and not the one being played. Stage 3 leads to pack 4
    // through its type, so stage and pack numbers need not match.
    EXPECT_EQ(ShopManager::GetProductData(3), Product(EProductName::playerskinpack4)) << "type 4000";
    EXPECT_EQ(ShopManager::GetProductData(9), nullptr) << "no such stage";
    engine::GameObject* quick = Zuzeze::UI::UIManager::Instance()->game_object().find("Rect/Full/BTN_QuickSlot");
    // Tells a missing button from a hidden one, and guards the access in the next line.
    ASSERT_NE(quick, nullptr);
    EXPECT_FALSE(quick->active_self());
    engine::GameObject* shop = Zuzeze::UI::UIManager::Instance()->game_object().find("Rect/Full/BTN_Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->active_self()) << "the shop itself is open past stage 1";
}

}  // namespace

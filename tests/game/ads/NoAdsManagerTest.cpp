// The no-ads offer on the shipped game: taking it (once per run), closing
// it, its pop-in, and an activation from the shop that makes no popup.

#include <gtest/gtest.h>

#include <string>

#include "app/User.h"
#include "framework/util/CallJournal.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/NoAdsManager.h"
#include "game/ads/NoAdsPopup.h"
#include "game/ads/ShopTestSupport.h"
#include "game/ui/UIManager.h"

namespace {

using Kavendro::Util::CallJournal;
using Zuzeze::NoAds::NoAdsManager;

// Takes, closes and bypasses the no-ads offer, and checks the profile, the banner, the popup and
// the analytics call after each. ShowPopup receives a hide action that runs once when that showing
// ends, whether by a purchase or by the close button. The popup object stays after hiding and is
// shown again, so the tests look at its active state. The Popup() helper dereferences the
// manager's handle and may be used only after a ShowPopup; the shop test, which expects no popup,
// asks the manager directly.
class NoAdsManagerTest : public shoptest::ShopTest {
protected:
    [[nodiscard]] static Zuzeze::NoAds::NoAdsPopup& Popup() { return *NoAdsManager::Popup(); }
};

TEST_F(NoAdsManagerTest, TakingTheOfferSetsSavesAndHidesEverythingOnceAndASecondTakeDoesNothing)
{
    rt();
    ASSERT_TRUE(Kavendro::Ads::AdsHelper::Banner::IsShowing()) << "the banner shows before";
    int hidden = 0;
    NoAdsManager::ShowPopup([&] { ++hidden; });
    ASSERT_TRUE(NoAdsManager::Popup());
    EXPECT_EQ(Popup().game_object().parent(), &Zuzeze::UI::UIManager::Instance()->Rect()->game_object());
    EXPECT_TRUE(Popup().game_object().active_self());
    engine::Transform& pop = Popup()._popTransform->transform();
    EXPECT_EQ(pop.local_scale(), engine::Vector3::zero());
    run_for(0.07);
    EXPECT_GT(pop.local_scale().x, 0.0f);
    EXPECT_LT(pop.local_scale().x, 1.0f) << "popping in over 0.15 s";
    // 0.07 s and 0.1 s add up to 0.17 s, just past the 0.15 s pop-in.
    run_for(0.1);
    EXPECT_EQ(pop.local_scale(), engine::Vector3::one());

    tap(Popup().BTN_TryBuy);
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendNoAds"), "False, Buy, False");
    EXPECT_TRUE(Kavendro::Core::User::NoAds());
    EXPECT_FALSE(Kavendro::Core::User::IsDirty()) << "the profile is saved";
    EXPECT_FALSE(Kavendro::Ads::AdsHelper::Banner::IsShowing());
    EXPECT_FALSE(Popup().game_object().active_self());
    EXPECT_EQ(hidden, 1);

    // The new showing brings its own hide action. The refused purchase leaves the count at 1, and
    // the close button then raises it to 2.
    NoAdsManager::ShowPopup([&] { ++hidden; });
    run_for(0.2);
    tap(Popup().BTN_TryBuy);
    EXPECT_TRUE(Popup().game_object().active_self()) << "a second take does nothing; the popup stays";
    EXPECT_EQ(hidden, 1);
    tap(Popup().BTN_Close);
    EXPECT_EQ(hidden, 2);
}

TEST_F(NoAdsManagerTest, ClosingGrantsNothingAndRunsTheHideActionOnce)
{
    rt();
    int hidden = 0;
    NoAdsManager::ShowPopup([&] { ++hidden; });
    run_for(0.2);
    tap(Popup().BTN_Close);
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendNoAds"), "False, Cancel, False");
    EXPECT_FALSE(Kavendro::Core::User::NoAds());
    EXPECT_FALSE(Popup().game_object().active_self());
    EXPECT_EQ(hidden, 1);
    // The popup is already hidden here, and its hide action was used up by the close button.
    NoAdsManager::HidePopup();
    EXPECT_EQ(hidden, 1) << "a second close runs no hide action";
}

TEST_F(NoAdsManagerTest, TheShopsActivationMakesNoPopup)
{
    rt();
    OpenShop();
    tap(Card(Kavendro::Statics::EProductName::noadspremium)->_buyButton);
    // Gives the purchase time to complete before its results are read.
    run_for(2.0);
    EXPECT_TRUE(Kavendro::Core::User::NoAds());
    EXPECT_TRUE(NoAdsManager::IsActivated());
    EXPECT_FALSE(NoAdsManager::Popup()) << "no popup is made";
    EXPECT_FALSE(Kavendro::Ads::AdsHelper::Banner::IsShowing());
}

}  // namespace

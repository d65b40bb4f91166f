// A player takes the stage's warden skin pack in the shop of the shipped
// game: the HUD's shop button, the card's button, the mediation stand-in's
// rewarded video; the pack is saved at once and leaves the offer, and after
// a graceful restart the warden wears it again, without the change effect
// and without its money paid a second time.

#include <gtest/gtest.h>

#include <string>

#include "data/save/UserStageData.h"
#include "framework/util/CallJournal.h"
#include "game/ads/ShopTestSupport.h"
#include "game/ui/UIManager.h"
#include "game/world/character/PlayableCharacter.h"

namespace {

using Kavendro::Statics::EProductName;
using Kavendro::Util::CallJournal;
using Zuzeze::Shop::ShopManager;

class ShopScenarioTest : public shoptest::ShopTest {
protected:
    [[nodiscard]] static engine::GameObject* HudButton(const char* name)
    {
        return Zuzeze::UI::UIManager::Instance()->game_object().find(std::string("Rect/Full/") + name);
    }
    [[nodiscard]] static std::string WardenMesh()
    {
        const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
        const auto body = warden ? warden->SkinnedMeshRenderer() : engine::Handle<engine::SkinnedMeshRenderer>{};
        return body && body->shared_mesh ? body->shared_mesh->name : std::string("(none)");
    }
};

TEST_F(ShopScenarioTest, TheWardenPackTakenByVideoIsKeptAndReDressedAfterARestartWithoutMoneyAgain)
{
    rt();
    ASSERT_TRUE(HudButton("BTN_Shop")->active_self()) << "the shop opens at its level";
    ASSERT_TRUE(HudButton("BTN_QuickSlot")->active_self()) << "the stage's pack is on offer";
    const int money = Zuzeze::Data::UserStageData::Money();

    tap(*HudButton("BTN_Shop"));
    ASSERT_TRUE(ShopManager::IsVisible());
    run_frames(1);
    tap(Card(EProductName::playerskinpack1)->_buyButton);
    run_for(4.0);

    EXPECT_EQ(CallJournal::LastArgs("AdsHelper.RewardedVideo.Show"), "shop_purchase");
    EXPECT_NE(ShopSave().find(R"({"playerskinpack1":"1"})"), std::string::npos) << ShopSave();
    EXPECT_FALSE(ShopManager::IsVisible());
    EXPECT_FALSE(HudButton("BTN_QuickSlot")->active_self()) << "the pack left the offer";
    EXPECT_EQ(WardenMesh(), "Player_Stage01");
    EXPECT_EQ(Zuzeze::Data::UserStageData::Money(), money + 1000);
    const int paid = Zuzeze::Data::UserStageData::Money();
    const std::string saved = ShopSave();

    graceful_restart();
    ASSERT_TRUE(game_started());
    EXPECT_EQ(WardenMesh(), "Player_Stage01") << "re-dressed at the stage load";
    EXPECT_EQ(CallJournal::Count("SkinChangeHelper.CallEffectPool"), 0) << "without the change effect";
    EXPECT_EQ(Zuzeze::Data::UserStageData::Money(), paid) << "no money added again";
    EXPECT_EQ(ShopSave(), saved) << "no count raised";
    EXPECT_FALSE(HudButton("BTN_QuickSlot")->active_self());
    EXPECT_FALSE(HudButton("BTN_Shop")->find("RedDot")->active_self()) << "the shop was opened";
}

}  // namespace

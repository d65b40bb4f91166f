// The shop screen on the shipped game: blocks, cards and the sold-out sign,
// the cards' texts and reward icons, the skin block's prison text, scrolling
// to the bottom from the HUD's quick button, the close button and the event
// block while the screen is up.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/world/ClipPlayer.h"
#include "game/ads/ShopTestSupport.h"
#include "game/boosts/BoostPopupSupport.h"
#include "game/characters/PrisonEventManager.h"
#include "game/ui/UIManager.h"

namespace {

using Kavendro::Statics::EProductCategoryType;
using Kavendro::Statics::EProductName;
using Zuzeze::Shop::ShopManager;
using Zuzeze::Shop::UI::ShopCategoryView;
using Zuzeze::Shop::UI::ShopProductView;

// Drives the shop screen of the booted game by tapping HUD buttons, changing remote settings and
// letting time run, then reads the result back from the view's own fields. Every test calls rt()
// before it touches the UI, and the helpers below turn a category, label, image or button name
// into something that can be compared. The view's state carries over within a test, so later
// checks there build on earlier taps.
class ShopViewTest : public shoptest::ShopTest {
protected:
    // Scans the view's category list and hands back a pointer the caller must not delete. Tests
    // dereference the result without a check, so ask only for categories the view holds.
    [[nodiscard]] static ShopCategoryView* Block(EProductCategoryType type)
    {
        for (const auto& [t, block] : View()->_categoryList) {
            if (t == type) return block.get();
        }
        return nullptr;
    }
    // An unset label gives "(none)", which differs from a label holding empty text. A check
    // against "" therefore also proves that the label is there.
    [[nodiscard]] static std::string Text(const engine::Handle<engine::RichLabel>& label)
    {
        return label ? label->text() : std::string("(none)");
    }
    // Both an unset image and an image without a sprite give "(none)", so a comparison with a
    // sprite name fails readably instead of dereferencing null.
    [[nodiscard]] static std::string SpriteOf(const engine::Handle<engine::Image>& image)
    {
        return image && image->sprite ? image->sprite->name : std::string("(none)");
    }
    // The name is the last step of a path below the UI manager's own object, so BTN_Shop is looked
    // up as Rect/Full/BTN_Shop.
    [[nodiscard]] static engine::GameObject* HudButton(const char* name)
    {
        return Zuzeze::UI::UIManager::Instance()->game_object().find(std::string("Rect/Full/") + name);
    }
};

TEST_F(ShopViewTest, NothingOnOfferShowsSoldOutOverBlocksAsTallAsTheirPaddings)
{
    // Set before rt() so that the game starts with the exclusions in force. The list covers ids 1
    // to 10, which leaves no offer in either block.
    set_remote_default("EX_PROD_IDS", "1,2,3,4,5,6,7,8,9,10");
    rt();
    ASSERT_NE(HudButton("BTN_Shop"), nullptr);
    tap(*HudButton("BTN_Shop"));
    ASSERT_TRUE(ShopManager::IsVisible());
    EXPECT_TRUE(View()->GO_SoldOut->active_self());
    for (const EProductCategoryType type : {EProductCategoryType::Premium, EProductCategoryType::CharacterSkin}) {
        EXPECT_FALSE(Block(type)->game_object().active_self()) << static_cast<int>(type);
        EXPECT_FALSE(Block(type)->IsCategoryIsDisplayable());
    }
    // Hidden blocks still add their vertical padding, so the content is as tall as the two
    // paddings together and no card height comes in.
    EXPECT_FLOAT_EQ(View()->RTF_Contents->size().y,
                    Block(EProductCategoryType::Premium)->_padding.y + Block(EProductCategoryType::CharacterSkin)->_padding.y);
    // The quick button disappears together with the last offer, while the shop button stays
    // usable.
    EXPECT_FALSE(HudButton("BTN_QuickSlot")->active_self());
}

TEST_F(ShopViewTest, CardsShowTheirRewardsInTableOrderWithTheirIcons)
{
    rt();
    OpenShop();
    ShopProductView* pack = Card(EProductName::playerskinpack1);
    ASSERT_NE(pack, nullptr);
    // The pack grants a skin, a stage speed of 3 and 1000 money, in that order. The skin is
    // skipped, so slot 0 holds the speed, shown as +300%, and slot 1 the money, shown as +1000.
    EXPECT_EQ(Text(pack->_rewardIcons[0].TMP_Price), "+300%") << "the skin takes no icon of its own";
    EXPECT_EQ(SpriteOf(pack->_rewardIcons[0].IMG_Icon), "Icn_PlayerSpeed");
    EXPECT_EQ(Text(pack->_rewardIcons[1].TMP_Price), "+1000");
    EXPECT_EQ(SpriteOf(pack->_rewardIcons[1].IMG_Icon), "Icn_Money_1");
    EXPECT_EQ(Text(pack->_descText),
              "<color=#F8FF54>Skin & Speed Up </color> \n <color=#FFFFFF> for Player</color>");
    EXPECT_EQ(Text(pack->_titleText), "Warden Skin I");
    EXPECT_EQ(Text(pack->_costText), "playerskinpack1") << "a video offer shows its row's cost value";
    EXPECT_EQ(SpriteOf(pack->_thumbnail), "thumbnail_playerskinpack1");

    ShopProductView* premium = Card(EProductName::noadspremium);
    ASSERT_NE(premium, nullptr);
    const char* texts[] = {"FOREVER", "+200%", "+5"};
    const char* icons[] = {"Icn_Noads", "Icn_PlayerSpeed", "Icn_Capacity"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(premium->_rewardIcons[static_cast<std::size_t>(i)].TMP_Price), texts[i]) << i;
        EXPECT_EQ(SpriteOf(premium->_rewardIcons[static_cast<std::size_t>(i)].IMG_Icon), icons[i]) << i;
    }
    EXPECT_EQ(Text(premium->_descText), "Player Speed Up \n +5 Capactiy") << "shown unformatted";
    EXPECT_EQ(Text(premium->_costText), "") << "a direct offer has no cost text";

    ASSERT_NE(Card(EProductName::playerskinpack2), nullptr) << "every product has its card";
    EXPECT_FALSE(Card(EProductName::playerskinpack2)->game_object().active_self()) << "offered on another stage";
    EXPECT_TRUE(pack->_animation->is_playing(ShopProductView::ANI_SHOW)) << "a card shown plays its show clip";
}

TEST_F(ShopViewTest, TheSkinBlockNamesThePrisonOfTheStageOrAllPrisons)
{
    rt();
    OpenShop();
    ShopCategoryView* skins = Block(EProductCategoryType::CharacterSkin);
    EXPECT_EQ(Text(skins->_descText), "For Vezaraze Zuzeze!");
    // Stages 3 and 2 have a prison name of their own, while stage 9 takes the general text.
    const struct {
        int stage;
        const char* text;
    } cases[] = {{3, "For Quellor Island Zuzeze!"}, {2, "For Soviet Zuzeze!"}, {9, "For All Prisons!"}};
    for (const auto& c : cases) {
        // Setting the stage changes only the saved data here. Refresh() then makes the block that
        // is already open work out its text again.
        Zuzeze::Data::UserData::Stage(c.stage);
        skins->Refresh();
        EXPECT_EQ(Text(skins->_descText), c.text) << "stage " << c.stage;
    }
}

TEST_F(ShopViewTest, ShortContentStaysAtTheTopAndTallContentScrollsToItsEndFromTheQuickButton)
{
    rt();
    // The content height is in UI units and the screen height in pixels. The rect's z scale
    // converts between them, held within 1 to 10 so that a smaller scale cannot shrink the
    // content.
    const float weight = std::clamp(Zuzeze::UI::UIManager::Instance()->Rect()->world_pose().scale.z, 1.0f, 10.0f);
    // Positive when the content is taller than the screen: 1000 units at weight 2 on a screen 1600
    // high give 400, and zero or less means it fits. The size is read at each call, so call it
    // again after the offers change.
    const auto overhang = [weight] {
        return View()->RTF_Contents->size().y * weight - static_cast<float>(engine::Screen::height());
    };
    // Without the officer pack the stage's offers fit the screen.
    SetRemote(Kavendro::Statics::RemoteConfig::EX_PROD_IDS, "7");
    ASSERT_TRUE(HudButton("BTN_QuickSlot")->active_self());
    tap(*HudButton("BTN_QuickSlot"));
    ASSERT_TRUE(ShopManager::IsVisible());
    engine::UiRect* content = View()->RTF_Contents.get();
    ASSERT_LE(overhang(), 0.0f);
    // Longer than the 0.3 s scroll, so a scroll started by mistake would show in the position.
    run_for(0.5);
    EXPECT_FLOAT_EQ(content->anchored_position().y, 0.0f) << "nothing to scroll";

    tap(View()->BTN_Close);
    EXPECT_FALSE(ShopManager::IsVisible());
    SetRemote(Kavendro::Statics::RemoteConfig::EX_PROD_IDS, "");
    tap(*HudButton("BTN_QuickSlot"));
    // Taken after the tap, once the shop is open with the new offers. It is both the proof that
    // there is something to scroll and the position where the scroll must end.
    const float end = overhang();
    ASSERT_GT(end, 0.0f) << "with both packs they do not";
    // Half of the 0.3 s scroll, which is why the position must lie strictly between top and end.
    // The next 0.25 s bring the total to 0.4 s, past the end of the movement.
    run_for(0.15);
    EXPECT_GT(content->anchored_position().y, 0.0f);
    EXPECT_LT(content->anchored_position().y, end) << "on its way over 0.3 s";
    run_for(0.25);
    EXPECT_NEAR(content->anchored_position().y, end, 0.5f);
    tap(View()->BTN_Close);
    // The view was closed while scrolled to its end, so this checks that opening from the shop
    // button drops the old position.
    tap(*HudButton("BTN_Shop"));
    EXPECT_FLOAT_EQ(content->anchored_position().y, 0.0f) << "the shop button opens at the top";
}

TEST_F(ShopViewTest, TheCloseButtonClicksHidesAndLiftsTheEventBlock)
{
    rt();
    EXPECT_FALSE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent());
    engine::GameObject* redDot = HudButton("BTN_Shop")->find("RedDot");
    EXPECT_TRUE(redDot->active_self()) << "a shop never opened";
    tap(*HudButton("BTN_Shop"));
    EXPECT_TRUE(ShopManager::IsVisible());
    EXPECT_TRUE(ShopManager::IsFirstOpen());
    EXPECT_FALSE(redDot->active_self());
    EXPECT_TRUE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent()) << "no prison event while the shop is up";
    run_frames(1);
    // Earlier taps may have played the same sound, so the count is taken just before the close and
    // only the difference is checked.
    const int clicks = boosttest::SoundCount(Zuzeze::Sound::ESFX::Click_Button);
    tap(View()->BTN_Close);
    EXPECT_EQ(boosttest::SoundCount(Zuzeze::Sound::ESFX::Click_Button), clicks + 1);
    EXPECT_FALSE(ShopManager::IsVisible());
    EXPECT_FALSE(View()->game_object().active_self());
    EXPECT_FALSE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent());
    // Hiding a shop that is already hidden must leave it hidden.
    ShopManager::HidePopup();
    EXPECT_FALSE(ShopManager::IsVisible());
}

}  // namespace

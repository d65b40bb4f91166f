// The boost icon strips as shipped: each icon's parts and clips, the sprite
// lists of the money and vehicle icons, and the VIP strip's bar.

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/world/AnimatorController.h"
#include "game/boosts/RVIcon.h"
#include "game/boosts/RVPlatformView.h"
#include "game/ui/UIManager.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::RVIcon;
using Zuzeze::RV::RVPlatformView;

// Loads the two icon strip templates by the paths the UI manager holds and checks the icons listed
// in their views. Both tests pass their icons through one shared check for parts, appear and
// disappear states and the inactive start, then look at what a particular icon class adds.
class BoostHudContentTest : public testsupport::GameTest {
protected:
    BoostHudContentTest() { start_up = testsupport::StartUp::Booted; }

    // Returns void because ASSERT macros need it. A failed ASSERT leaves just this helper, so the
    // caller's loop still goes on to the next icon.
    static void ExpectComplete(const RVIcon& icon)
    {
        SCOPED_TRACE(Zuzeze::RV::ToString(icon.Type()));
        ASSERT_TRUE(icon._rect);
        ASSERT_TRUE(icon._tmpRewardValue);
        ASSERT_TRUE(icon._btnRv);
        ASSERT_TRUE(icon._amtContents);
        const engine::AnimatorController* controller = icon._amtContents->controller();
        ASSERT_NE(controller, nullptr);
        // Guards the layers[0] lookups in the loop below.
        ASSERT_FALSE(controller->layers.empty());
        // Both states must sit on the first layer, last longer than zero and not loop, so that
        // each has an end to reach.
        for (const char* state : {RVIcon::APPEAR, RVIcon::DISAPPEAR}) {
            const engine::AnimatorStateDef* def = controller->layers[0].find_state(state);
            ASSERT_NE(def, nullptr) << state;
            EXPECT_GT(def->length, 0.0f) << state;
            EXPECT_FALSE(def->loop) << state;
        }
        EXPECT_FALSE(icon.game_object().active_self());
    }
};

TEST_F(BoostHudContentTest, TheSharedStripHasItsSixIcons)
{
    rt();
    const engine::Handle<engine::GameObject> root =
        engine::resources().load_template(Zuzeze::UI::UIManager::RV_VIEW_PATH);
    ASSERT_TRUE(root);
    const RVPlatformView* view = root->get<RVPlatformView>();
    ASSERT_NE(view, nullptr);
    // Must stay an ASSERT: the loop indexes kinds by the view's size, and a seventh icon would
    // read past the array.
    ASSERT_EQ(view->_icons.size(), 6u);
    // The order is part of the check, since icon i is compared with kinds[i] and the casts below
    // take money from slot 0 and vehicle from slot 1.
    const EPlatformType kinds[] = {EPlatformType::Money,          EPlatformType::Vehicle,
                                   EPlatformType::WorkerSpeed,    EPlatformType::PlayerCapacity,
                                   EPlatformType::PrisonEventGuard, EPlatformType::PrisonCleaner};
    for (std::size_t i = 0; i < view->_icons.size(); ++i) {
        ASSERT_TRUE(view->_icons[i]);
        EXPECT_EQ(view->_icons[i]->Type(), kinds[i]);
        ExpectComplete(*view->_icons[i]);
    }
    // Type() is just a reported value, so the cast also proves the class; it gives null when the
    // icon is of another one.
    const auto* money = dynamic_cast<const Zuzeze::RV::RVIcon_Money*>(view->_icons[0].get());
    ASSERT_NE(money, nullptr);
    EXPECT_TRUE(money->_imgButton);
    EXPECT_TRUE(money->_icon);
    EXPECT_EQ(money->_spriteButton.size(), 5u);
    EXPECT_EQ(money->_spriteButton_safe.size(), 5u);
    EXPECT_EQ(money->_spriteIcon.size(), 5u);
    const auto* vehicle = dynamic_cast<const Zuzeze::RV::RVIcon_Vehicle*>(view->_icons[1].get());
    ASSERT_NE(vehicle, nullptr);
    EXPECT_TRUE(vehicle->_icon);
    EXPECT_EQ(vehicle->_icons.size(), 3u);
}

TEST_F(BoostHudContentTest, TheVipStripHasTheVipIconWithItsBar)
{
    rt();
    const engine::Handle<engine::GameObject> root =
        engine::resources().load_template(Zuzeze::UI::UIManager::RV_VIP_VIEW_PATH);
    ASSERT_TRUE(root);
    const RVPlatformView* view = root->get<RVPlatformView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->_icons.size(), 1u);
    // The cast result is asserted before it is used, as ExpectComplete takes a reference and could
    // not report a null icon.
    const auto* vip = dynamic_cast<const Zuzeze::RV::RVIcon_Vip*>(view->_icons[0].get());
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->Type(), EPlatformType::VipPrisoner);
    EXPECT_TRUE(vip->_IMG_ProgressBar);
    ExpectComplete(*vip);
}

}  // namespace

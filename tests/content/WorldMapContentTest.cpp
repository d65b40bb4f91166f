// The content validator of the world map: a pin with its button, texts,
// lock and red dot per stage row, the progress colours every progress up
// to 100 % reaches, the info panel's texts and buttons, the gift with its
// "Show" state and no tap-taking graphic, and a popup at each of the four
// boost reward paths the stage-progress rewards load; the pins' zoom, area
// and animation parts, and the info panel's pictures, reward rows, icons,
// bar and pointer.

#include <gtest/gtest.h>

#include <string>

#include "data/sheets/MapData.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "game/boosts/IPopup_Reward.h"
#include "game/boosts/RewardPopup_Base.h"
#include "game/progression/MapInfoPopupView.h"
#include "game/progression/PrisonWorldmapRewardPopupView.h"
#include "game/progression/ProgressRewardItem.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldMapPopupView.h"
#include "game/progression/WorldProgressRewardData.h"
#include "game/ui/DialogManager.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::WorldMap::WorldMapManager;
using Rewards = Zuzeze::WorldMap::WorldProgressRewardData;

// Creating the runtime in SetUp lets each test load its view straight from the resources. No test
// here starts the game; they inspect the loaded objects as they are.
class WorldMapContentTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }
};

// Checks the pins against the stage table, then the colour list, the close button and the drawing
// order against the dialog. Pins are checked one by one, with the index in the trace, because the
// combined conditions do not tell which part is absent.
TEST_F(WorldMapContentTest, ThePinMapHasAWholePinPerStageAndEveryProgressColour)
{
    auto* view = rt().resources().load_component<Zuzeze::WorldMap::WorldMapPopupView>(WorldMapManager::WORLD_VIEW_PATH);
    ASSERT_NE(view, nullptr);
    // The stage count comes from the MapData table, so a new stage row asks for a new pin without
    // a change here. Spare pins are allowed, but the loop below visits them too, and they must be
    // just as complete.
    const std::size_t stages = Kavendro::Statics::MapData::GetIdList().size();
    ASSERT_GE(view->_prisonPin.size(), stages) << "a pin per stage";
    for (std::size_t i = 0; i < view->_prisonPin.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& pin = view->_prisonPin[i];
        EXPECT_TRUE(pin.Root && pin.PinGroup && pin.IMG_Unlock && pin.IMG_pin && pin.IMG_bubble_select && pin.RedDot);
        EXPECT_TRUE(pin.IndexField && pin.NameField && pin.StageProgress && pin.targetArea);
        ASSERT_TRUE(pin.pinButton);
        // Walking up from the button has to end at this very view. A button wired from some other
        // prefab would give another view or null, though the reference itself is set.
        EXPECT_EQ(pin.pinButton->game_object().get_in_parent<Zuzeze::WorldMap::WorldMapPopupView>(), view)
            << "inside the view";
    }
    // ProgressToPercent is the highest index that progress reaches, so the list has to be longer
    // than it and not just equal: for a highest index of 10, ten colours end at index 9 and eleven
    // are needed.
    EXPECT_GT(view->colors.size(), static_cast<std::size_t>(Zuzeze::WorldMap::WorldMapPopupView::ProgressToPercent))
        << "a colour for every step up to 100 %";
    ASSERT_TRUE(view->BTN_Close);
    EXPECT_NE(view->BTN_Close->get<engine::Button>(), nullptr);
    const auto* dialog = rt().resources().load_component<engine::Canvas>(Zuzeze::UI::DialogManager::VIEW_PATH);
    const auto* canvas = view->game_object().get<engine::Canvas>();
    // Both canvases are dereferenced in the comparison that follows, so one assertion guards the
    // pair.
    ASSERT_TRUE(dialog != nullptr && canvas != nullptr);
    EXPECT_LT(canvas->sorting_order, dialog->sorting_order) << "the first opening's story shows over the map";
}

TEST_F(WorldMapContentTest, TheInfoPanelHasItsTextsAndButtonsOverTheMap)
{
    auto* panel = rt().resources().load_component<Zuzeze::WorldMap::MapInfoPopupView>(WorldMapManager::INFO_VIEW_PATH);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->_mapName && panel->_mapIndex && panel->_mapProgress && panel->_mapJailerCount &&
                panel->_mapPrisonerCount);
    // The loop goes over pointers to the two handles, hence the double step: the first star
    // reaches the handle, the arrow the object it refers to.
    for (const auto* button : {&panel->BTN_Agree, &panel->BTN_Close}) {
        ASSERT_TRUE(*button);
        EXPECT_NE((*button)->get<engine::Button>(), nullptr) << (*button)->name();
    }
    const auto* map = rt().resources().load_component<engine::Canvas>(WorldMapManager::WORLD_VIEW_PATH);
    ASSERT_NE(map, nullptr);
    // The order must be strictly greater; a tie with the map fails. Together with the pin map's
    // test this puts the map below both the dialog and this panel.
    EXPECT_GT(panel->game_object().get<engine::Canvas>()->sorting_order, map->sorting_order);
}

// Covers what moves on the map: the view's animator, the curves for both zoom directions, and for
// each pin its areas and its animator.
TEST_F(WorldMapContentTest, ThePinMapCarriesItsZoomAreasAndAnimations)
{
    using View = Zuzeze::WorldMap::WorldMapPopupView;
    auto* view = rt().resources().load_component<View>(WorldMapManager::WORLD_VIEW_PATH);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->_worldView && view->_rectTrWorldView && view->_rectTrWorldTextBox);
    ASSERT_TRUE(view->_viewAnimator);
    EXPECT_NE(view->_viewAnimator->controller(), nullptr) << "the effect waits for the map's opening";
    EXPECT_GT(view->_changeCurveZoomIn.length(), 0);
    EXPECT_GT(view->_changeCurveZoomOut.length(), 0);
    for (std::size_t i = 0; i < view->_prisonPin.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& pin = view->_prisonPin[i];
        EXPECT_TRUE(pin.rtOnbord && pin.rectTransform);
        ASSERT_FALSE(pin.nearbyArea.empty());
        // The two lists run side by side, one step for each area, so an area added to a pin needs
        // its step as well.
        EXPECT_EQ(pin.nearbyArea.size(), pin.nearAreaDefaultIndex.size());
        // Adds up the highest colour index the areas can reach: the share for full progress plus
        // every step of the pin. If the share were 4 and the steps 1, 0 and 2, the sum would be 7
        // and the list would need eight colours. A negative sum turns huge in the cast and fails
        // too.
        int sum = View::ProgressToNearPercent;  // full progress
        for (int step : pin.nearAreaDefaultIndex) sum += step;
        EXPECT_LT(static_cast<std::size_t>(sum), view->colors.size()) << "a colour for the areas at 100 %";
        ASSERT_TRUE(pin.pinAnimator && pin.pinAnimator->controller());
        // The names come from the view's own constants, so renaming a parameter in the controller
        // alone shows up here.
        EXPECT_NE(pin.pinAnimator->controller()->find_parameter(View::PinUnlock), nullptr);
        EXPECT_NE(pin.pinAnimator->controller()->find_parameter(View::PinSelect), nullptr);
    }
}

TEST_F(WorldMapContentTest, TheInfoPanelHasAPicturePerStageThreeRowsTheIconsAndTheBar)
{
    auto* panel = rt().resources().load_component<Zuzeze::WorldMap::MapInfoPopupView>(WorldMapManager::INFO_VIEW_PATH);
    ASSERT_NE(panel, nullptr);
    const std::size_t stages = Kavendro::Statics::MapData::GetIdList().size();
    ASSERT_GE(panel->_mapInfos.size(), stages);
    // The gauge must be there and carry no sprite. The order of the conditions matters: the sprite
    // is read after the gauge is known to exist.
    for (const auto& map : panel->_mapInfos) EXPECT_TRUE(map._map && map.fillGauge && map.fillGauge->sprite == nullptr);
    ASSERT_EQ(panel->_progressRewardItems.size(), 3u);
    for (const auto& row : panel->_progressRewardItems) {
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->BTN_Reward && row->IMG_Reward_icon && row->IMG_Reward_dimd && row->IMG_check_icon);
        EXPECT_TRUE(row->_rectTransform && row->_rectButton);
    }
    // Twelve is the lower limit and the list may grow, but an empty entry anywhere in it fails,
    // also beyond the twelfth.
    ASSERT_GE(panel->_rewardSprite.size(), 12u);
    for (const auto& icon : panel->_rewardSprite) EXPECT_NE(icon, nullptr);
    // Types 2, 3, 4, 5 and 6 make five sprites, one for each, so the count is exact. The panel's
    // own facility entries below may be more, as long as each has its image.
    ASSERT_EQ(panel->_facilitySprite.size(), 5u) << "facility types 2 to 6";
    for (const auto& icon : panel->_facilitySprite) EXPECT_NE(icon, nullptr);
    EXPECT_EQ(panel->_facilitys.size(), panel->_facilityImage.size());
    EXPECT_GE(panel->_facilitys.size(), 5u);
    for (const auto& bar : panel->_progressBars) EXPECT_TRUE(bar);
    EXPECT_TRUE(panel->_rewardProgressvBar && panel->_progressOutline && panel->_progressvPercent);
    ASSERT_TRUE(panel->_progressBubble && panel->_progressBubble->controller());
    EXPECT_NE(panel->_progressBubble->controller()->find_parameter(Zuzeze::WorldMap::MapInfoPopupView::BUBBLE_TRIGGER),
              nullptr);
    EXPECT_GT(panel->_timeLength, 0.0f);
    EXPECT_TRUE(panel->_rewardOnboard && panel->_rectOnboardBox && panel->_rectOnboardArrow);
    // The reward hint starts hidden. The check reads the object's own active flag, so the state of
    // its parents plays no part.
    EXPECT_FALSE(panel->_rewardOnboard->active_self());
}

TEST_F(WorldMapContentTest, TheGiftHasItsShowStateAndNeverTakesATap)
{
    auto* gift = rt().resources().load_component<Zuzeze::WorldMap::PrisonWorldmapRewardPopupView>(
        WorldMapManager::REWARD_VIEW_PATH);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->_gbContents && gift->_rtContents);
    ASSERT_TRUE(gift->_popupAnimator);
    const auto* controller = gift->_popupAnimator->controller();
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->find_parameter(Zuzeze::WorldMap::PrisonWorldmapRewardPopupView::ANIM_RESET_TRIGGER), nullptr);
    // The next line reads layer 0, so a controller without layers must stop the test first. The
    // state has to be in that layer; one in a later layer would not be found.
    ASSERT_FALSE(controller->layers.empty());
    EXPECT_NE(controller->layers[0].find_state("Show"), nullptr);
    // A single graphic left as a raycast target could take a tap meant for what lies beneath the
    // gift, so each one is checked and the message names its object.
    for (const engine::Graphic* graphic : gift->game_object().get_all_in_children<engine::Graphic>(true)) {
        EXPECT_FALSE(graphic->raycast_target) << graphic->game_object().name();
    }
}

TEST_F(WorldMapContentTest, EveryBoostRewardPathHoldsAPopup)
{
    for (const char* name : {Rewards::VEHICLE_REWARD_POPUP, Rewards::PLAYER_CAPACITY_REWARD_POPUP,
                             Rewards::WORKER_SPEED_REWARD_POPUP, Rewards::GUARD_REWARD_POPUP}) {
        // Builds the full path from the shared root and the popup's name, so both constants are
        // tested together.
        const std::string path = std::string(Rewards::POPUP_PREFAB_ROOT_PATH) + "/" + name;
        auto* popup = rt().resources().load_component<Zuzeze::RV::RewardPopup_Base>(path);
        ASSERT_NE(popup, nullptr) << path;
        // The cast looks at the object's real class, so a popup that loads as a RewardPopup_Base
        // but does not implement IPopup_Reward fails.
        EXPECT_NE(dynamic_cast<Zuzeze::RV::IPopup_Reward*>(popup), nullptr) << path;
    }
    // Asks by reward type instead of by path. The log check comes after both loops, so a complaint
    // from either way of loading is caught.
    for (int type : {3, 4, 5, 6}) EXPECT_NE(Rewards::RewardPopup(type), nullptr) << type;
    EXPECT_FALSE(logged_fragment("가 올바르지 않습니다."));
}

}  // namespace

// The shipped building-upgrade choice: the popup's template with its
// panels, tutorial points and animator parameters, the preview set with its
// camera and spots, a preview room and a thumbnail for every building model
// of the sheet, and sheets that give every level with a choice exactly one
// variant per panel.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "data/DataBase.h"
#include "data/sheets/BuildingData.h"
#include "data/sheets/UpgradeData.h"
#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "engine/world/AnimatorController.h"
#include "game/progression/BuildingPreview.h"
#include "game/progression/BuildingUpgradeManager.h"
#include "game/progression/BuildingUpgradeView.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Statics::BuildingData;
using Kavendro::Statics::DataBase;
using Kavendro::Statics::UpgradeData;
using Zuzeze::UI::Upgrade::BuildingPreview;
using Zuzeze::UI::Upgrade::BuildingUpgradeManager;
using Zuzeze::UI::Upgrade::BuildingUpgradeView;

// Adds no set-up of its own: each test calls rt() itself, and the two that read the sheets also
// require game_started() before they touch DataBase. Popup and preview are inspected on their
// templates, without creating copies.
class BuildingUpgradeContentTest : public testsupport::GameTest {};

// Searches by exact name. An animator without a controller gives false, so it shows as a failed
// expectation at the caller and not as a null access.
bool HasParameter(const engine::Animator& animator, const std::string& name)
{
    const engine::AnimatorController* controller = animator.controller();
    if (!controller) return false;
    for (const auto& p : controller->parameters) {
        if (p.name == name) return true;
    }
    return false;
}

TEST_F(BuildingUpgradeContentTest, ThePopupHasItsPanelsTutorialPointsAndAnimatorParameters)
{
    rt();
    const auto root = engine::resources().load_template(BuildingUpgradeManager::VIEW_PATH);
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->active_self()) << "closed until shown";
    const BuildingUpgradeView* view = root->get<BuildingUpgradeView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->_ani);
    EXPECT_TRUE(HasParameter(*view->_ani, "isShow"));
    ASSERT_TRUE(view->_animatorBubble);
    EXPECT_TRUE(HasParameter(*view->_animatorBubble, "SetBubble"));
    EXPECT_TRUE(view->_level_TMP);
    EXPECT_TRUE(view->_TMP_MoneyAmount);
    // The size is asserted, not merely expected, because the next line indexes both entries.
    ASSERT_EQ(view->_onboardTR.size(), 2u);
    EXPECT_TRUE(view->_onboardTR[0] && view->_onboardTR[1]);
    ASSERT_EQ(view->_upgradeOptionViews.size(), 2u);
    // Each panel is asserted before its parts are read, so an empty entry ends the test here.
    for (const auto& panel : view->_upgradeOptionViews) {
        ASSERT_TRUE(panel);
        // The parts are joined with &&, so a failure says that one of this group is missing but
        // not which one; the three groups narrow it down.
        EXPECT_TRUE(panel->_starCount_TMP && panel->_moneyCount_TMP && panel->_thumbnail_Img && panel->_frame_Img);
        EXPECT_TRUE(panel->_moneySelect_Btn && panel->_rewardSelect_Btn && panel->_select_Bg && panel->_select_Preview);
        EXPECT_TRUE(panel->_rvIcon && panel->_dimmed && panel->_canvasGroup);
    }
}

TEST_F(BuildingUpgradeContentTest, ThePreviewSetStandsOffTheStageWithItsOwnCameraAndSpots)
{
    rt();
    // The first part is turned into a std::string so that + joins the text. The template's path is
    // the folder constant followed by the key.
    const auto root = engine::resources().load_template(std::string(BuildingUpgradeManager::PREVIEW_PATH) +
                                                        BuildingUpgradeManager::PREVIEW_KEY);
    ASSERT_TRUE(root);
    const BuildingPreview* preview = root->get<BuildingPreview>();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->PreviewCam());
    // The camera was asserted just before, as it is dereferenced here. A second camera flagged as
    // main would compete with the one that shows the stage.
    EXPECT_FALSE(preview->PreviewCam()->is_main) << "the stage camera stays the main one";
    EXPECT_TRUE(preview->RoomTR());
    EXPECT_TRUE(preview->MoneyDropTR());
    // The length of the position is tested, so the set may stand off in any direction; a distance
    // of exactly 300 would still fail.
    EXPECT_GT(root->transform().position().magnitude(), 300.0f);
}

TEST_F(BuildingUpgradeContentTest, EveryBuildingModelHasAPreviewRoomAndAThumbnail)
{
    rt();
    ASSERT_TRUE(game_started());
    // Counts the rows visited. Without the check after the loop, an empty sheet would pass because
    // nothing was tested.
    int rows = 0;
    for (const BuildingData* row : DataBase::GetValues<BuildingData>(DataBase::TYPE_BY::ID)) {
        ++rows;
        // The room's name from the sheet is appended to the folder constant, while the thumbnail
        // path below is used as it stands in the row. Both checks print the path, so a failure
        // names the asset, and the loop goes on to report every missing one.
        EXPECT_TRUE(engine::resources().has_template(std::string(BuildingUpgradeManager::ROOM_PATH) + row->preview_path))
            << row->preview_path;
        EXPECT_TRUE(engine::resources().load<engine::Sprite>(row->thumnail_path)) << row->thumnail_path;
    }
    EXPECT_GT(rows, 0);
}

TEST_F(BuildingUpgradeContentTest, EveryLevelWithAChoiceOffersOneVariantPerPanel)
{
    rt();
    ASSERT_TRUE(game_started());
    const auto root = engine::resources().load_template(BuildingUpgradeManager::VIEW_PATH);
    ASSERT_TRUE(root);
    // The expected count is read from the popup itself, so a popup with another number of panels
    // also changes what the sheet has to offer.
    const std::size_t panels = root->get<BuildingUpgradeView>()->_upgradeOptionViews.size();
    // The first level of a building is set without a choice.
    std::map<std::pair<int, int>, std::size_t> variants;
    // Rows are counted per pair of object and level. Two rows for object 7 at level 2 give the key
    // {7, 2} a count of 2, which fits a popup with two panels; a third such row would fail, and
    // level 1 rows are left out.
    for (const UpgradeData* row : DataBase::GetValues<UpgradeData>(DataBase::TYPE_BY::ID)) {
        if (row->level_of_group >= 2) ++variants[{row->object_id, row->level_of_group}];
    }
    // An empty map would let the loop below pass without comparing a single count.
    EXPECT_FALSE(variants.empty());
    for (const auto& [level, count] : variants) {
        EXPECT_EQ(count, panels) << "object " << level.first << " level " << level.second;
    }
}

}  // namespace

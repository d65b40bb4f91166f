// The shipped interstitial announcement: every widget, the director, one
// icon object per title and one picture per stage are set, and a copy made
// at the scene root works as the feature drives it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "game/ads/DISWPPrisonView.h"
#include "support/game/GameTest.h"
#include "uikit/popup/ShowHideDirector.h"

namespace {

using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::UI::DISWPPrisonView;

// Checks one popup template in two states: read in place from the resources, then as an
// instantiated copy taken through Init, Show and a tap on OK. Both tests load it by this path, and
// the fixture starts the game on stage 2, which decides the picture that Init puts on the icon.
constexpr const char* kPath = "Popup/Interstitial/DISWPPrisonView";

class InterstitialPopupContentTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        // Chosen before rt(), since the game starts on the stage that is set at that moment.
        stage = 2;
        rt();
    }
};

TEST_F(InterstitialPopupContentTest, TheTemplateSetsEveryWidgetFiveIconObjectsAndAPicturePerStage)
{
    const DISWPPrisonView* view = rt().resources().load_component<DISWPPrisonView>(kPath);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->BTN_GetReward);
    EXPECT_TRUE(view->BTN_OK);
    EXPECT_TRUE(view->IMG_Icon);
    EXPECT_TRUE(view->TMP_PopupTitle);
    EXPECT_TRUE(view->TMP_PopupMessage);
    EXPECT_TRUE(view->TMP_GetRewardCaption);
    EXPECT_TRUE(view->TMP_OKCaption);
    ASSERT_TRUE(view->_showHideDirector);
    EXPECT_FALSE(view->_showHideDirector->_canvasGroupList.empty()) << "the director fades something";
    EXPECT_TRUE(view->_icon);

    ASSERT_EQ(view->_goIcons.size(), 5u) << "one icon object per title";
    std::set<const engine::GameObject*> icons;
    for (const auto& icon : view->_goIcons) {
        // Fatal before the pointer goes into the set, which drops duplicates: five entries sharing
        // one object would leave a size of 1, not 5.
        ASSERT_TRUE(icon);
        icons.insert(icon.get());
    }
    EXPECT_EQ(icons.size(), 5u) << "five different objects";

    ASSERT_EQ(view->_iconSprites.size(), 5u) << "one picture per stage";
    std::set<std::string> pictures;
    for (const auto& sprite : view->_iconSprites) {
        ASSERT_NE(sprite, nullptr);
        pictures.insert(sprite->name);
    }
    EXPECT_EQ(pictures.size(), 5u) << "a different picture for each stage";
}

TEST_F(InterstitialPopupContentTest, ACopyAtTheSceneRootShowsOkTheSecondTitleAndTheStagePicture)
{
    const engine::Handle<engine::GameObject> prefab = rt().resources().load_template(kPath);
    ASSERT_TRUE(prefab);
    const engine::Handle<engine::GameObject> copy = engine::instantiate(prefab);
    ASSERT_TRUE(copy);
    const engine::Handle<DISWPPrisonView> view = copy->get_handle<DISWPPrisonView>();
    ASSERT_TRUE(view);
    view->Init();
    // Init leaves the copy inactive; it is Show that brings it up.
    EXPECT_FALSE(copy->active_self());
    const DISWPPrisonView* shipped = rt().resources().load_component<DISWPPrisonView>(kPath);
    // Stages count from 1 and the list from 0, so stage 2 takes entry 1.
    EXPECT_EQ(view->_icon->sprite, shipped->_iconSprites[1]) << "stage 2's picture";

    int hides = 0;
    // With 50 as its first argument, Show is expected to pick the second title and to offer OK
    // without the reward button.
    view->Show(50, [&hides] { ++hides; });
    run_for(0.5);
    EXPECT_TRUE(view->BTN_OK->game_object().active_in_hierarchy());
    EXPECT_FALSE(view->BTN_GetReward->game_object().active_in_hierarchy());
    EXPECT_EQ(view->TMP_PopupTitle->text(), DISWPPrisonView::TITLE_2);
    tap(view->BTN_OK);
    run_for(0.5);
    // The callback belongs to the hiding, not the showing, and must have run exactly once by the
    // time the copy is inactive again.
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(copy->active_self());
}

}  // namespace

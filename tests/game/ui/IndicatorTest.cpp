// The off-screen marker on the shipped game, with the camera's projection
// replaced so a target's position is its viewport point: where the marker
// goes, when it shows, and that a target behind the camera always gets it.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Camera.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/Tracker.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::UI::IndicatorSystem::Indicator;
using Zuzeze::UI::IndicatorSystem::IndicatorView;

class IndicatorTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        Zuzeze::CameraController::MainCam()->set_projection_override(
            [](const engine::Camera&, engine::Vector3 world) { return world; });
        engine::GameObject& hud = Zuzeze::UI::UIManager::Instance()->Rect()->game_object();
        engine::Handle<engine::GameObject> root = hud.create_child("IndicatorView");
        root->add<engine::UiRect>();
        view = root->add<IndicatorView>();
        view->_rtf = root->get_handle<engine::UiRect>();
        view->_waitCountTMP = root->create_child("Count")->add<engine::RichLabel>();
        engine::Handle<engine::GameObject> own = root->create_child("Indicator");
        indicator = own->add<Indicator>();
        indicator->_rtf = own->add<engine::UiRect>();
        view->_indicator = indicator;
        engine::Handle<engine::GameObject> pivot = own->create_child("ArrowPivot");
        indicator->_arrowPivotRTF = pivot->add<engine::UiRect>();
        indicator->_indicatorOBJ = own->create_child("Marker");
        indicator->_thumnail = indicator->_indicatorOBJ->add<engine::Image>();
        indicator->_actionBTN = own->add<engine::Button>();
        target = engine::create_object("Target");
        floorArrow = engine::create_object("FloorArrow");
        floorArrow->set_active(false);
    }
    void TearDown() override { Zuzeze::CameraController::MainCam()->set_projection_override({}); }

    void ShowAt(engine::Vector3 viewport)
    {
        target->transform().set_position(viewport);
        view->ShowIndicator({}, nullptr, target, Zuzeze::Playable::PlayableCharacter::Instance()->game_object_handle(),
                            floorArrow, {1000.0f, 2000.0f});
        step();
    }

    engine::Handle<IndicatorView> view;
    engine::Handle<Indicator> indicator;
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::GameObject> floorArrow;
};

TEST_F(IndicatorTest, TheMarkerShowsOffScreenClampedToTheCanvas)
{
    struct Case {
        const char* what;
        engine::Vector3 viewport;
        bool marker;
        engine::Vector2 at;
    };
    const Case cases[] = {
        {"on screen: no marker, unclamped", {0.5f, 0.4f, 10.0f}, false, {0.0f, -200.0f}},
        {"the top fifth counts as off screen", {0.5f, 0.85f, 10.0f}, true, {0.0f, 700.0f}},
        {"right of the screen: clamped to the edge", {1.4f, 0.5f, 10.0f}, true, {500.0f, 0.0f}},
        {"below and left: clamped in both", {-0.5f, -1.0f, 10.0f}, true, {-500.0f, -1000.0f}},
        {"the window's edges count as off screen", {0.0f, 0.5f, 10.0f}, true, {-500.0f, 0.0f}},
        {"behind the camera inside the window: mirrored, clamped, shown", {0.3f, 0.4f, -5.0f}, true, {-500.0f, -1000.0f}},
        {"behind the camera outside the window: mirrored", {-0.7f, 0.5f, -5.0f}, true, {200.0f, -1000.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowAt(c.viewport);
        EXPECT_EQ(indicator->IsMarkerShown(), c.marker);
        EXPECT_NEAR(indicator->_rtf->anchored_position().x, c.at.x, 0.01f);
        EXPECT_NEAR(indicator->_rtf->anchored_position().y, c.at.y, 0.01f);
    }
}

TEST_F(IndicatorTest, TheViewFollowsTheTargetEveryFrameUntilHidden)
{
    view->WaitCount(7);
    ShowAt({0.5f, 0.4f, 10.0f});
    EXPECT_TRUE(floorArrow->active_self()) << "the target's own arrow is on while shown";
    EXPECT_EQ(view->_waitCountTMP->text(), "7");
    target->transform().set_position({2.0f, 0.5f, 10.0f});
    step();
    EXPECT_TRUE(indicator->IsMarkerShown());
    EXPECT_NEAR(indicator->_rtf->anchored_position().x, 500.0f, 0.01f);
    view->HideIndicator();
    EXPECT_FALSE(view->IsShowing());
    EXPECT_FALSE(floorArrow->active_self());
    EXPECT_FALSE(indicator->game_object().active_self());
    target->transform().set_position({0.5f, 0.4f, 10.0f});
    step();
    EXPECT_NEAR(indicator->_rtf->anchored_position().x, 500.0f, 0.01f) << "no longer placed";
}

TEST_F(IndicatorTest, TheButtonFliesToTheTargetAndBackAndWaitsMeanwhile)
{
    const auto warden = Zuzeze::Playable::PlayableCharacter::Instance()->game_object_handle();
    ShowAt(warden->transform().position() + engine::Vector3{25.0f, 0.0f, 25.0f});
    indicator->_actionBTN->on_click.invoke();
    EXPECT_FALSE(indicator->_actionBTN->interactable()) << "no second fly-to meanwhile";
    const auto tracked = [] { return Zuzeze::CameraController::GetTracker()->Target(); };
    ASSERT_TRUE(rt().run_until([&] { return tracked() == target; }, 600)) << "the camera flies to the target";
    ASSERT_TRUE(rt().run_until([&] { return indicator->_actionBTN->interactable(); }, 600));
    ASSERT_TRUE(rt().run_until([&] { return tracked() == warden; }, 1200)) << "and back to the warden";
}

}  // namespace

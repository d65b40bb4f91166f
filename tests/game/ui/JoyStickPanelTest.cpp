// The floating joystick as a thumb drives it: through the engine's pointer
// picking on the shipped "UI/JoyStick" template, with a stand-in warden
// counting what the panel asks of it.

#include <gtest/gtest.h>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/character/IPlayableMovement.h"
#include "support/Finger.h"
#include "support/UiTest.h"
#include "ui/HudTemplates.h"

using namespace engine;
using Zuzeze::Data::UserData;
using Zuzeze::UI::JoyStickPanel;

namespace {

struct Walker : Behaviour, Zuzeze::Playable::IPlayableMovement {
    int moves = 0;
    int finishes = 0;
    void MoveFactor() override { ++moves; }
    void FinishMoveFactor() override { ++finishes; }
};

class JoyStickPanelTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        config.register_content = register_hud_templates;
        canvas = make_canvas();
        auto prefab = resources().load_template(Zuzeze::UI::UIManager::JOYSTICK_PATH);
        ASSERT_TRUE(prefab);
        panelObject = instantiate(prefab, canvas);
        panel = panelObject->get_handle<JoyStickPanel>();
        walkerObject = create_object("Warden");
        walker = walkerObject->add<Walker>();
        step();  // the panel starts: radius and resting place read
    }

    [[nodiscard]] Vector3 knob() const { return panel->_stick->position(); }
    [[nodiscard]] Vector3 pad() const { return panel->_pad->position(); }
    [[nodiscard]] float alpha() const { return panel->_joyPadGroup->alpha; }

    Handle<GameObject> canvas, panelObject, walkerObject;
    Handle<JoyStickPanel> panel;
    Handle<Walker> walker;
    testsupport::Finger finger;
};

TEST_F(JoyStickPanelTest, RestsInvisibleWithTheRadiusHalfThePadHeight)
{
    EXPECT_FLOAT_EQ(panel->StickRadius(), 100.0f);
    EXPECT_EQ(panel->RestingPosition(), pad());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(panel->Direction(), Vector3{});
}

struct DragCase {
    const char* name;
    Vector2 drag;
    Vector3 direction;
    Vector2 knobOffset;
};

class JoyStickDragTest : public JoyStickPanelTest, public ::testing::WithParamInterface<DragCase> {};

// Pad 200 x 200: the direction is drag / 200, normalised above length 1,
// and the knob leaves the touch point by direction x min(|drag|, 100).
TEST_P(JoyStickDragTest, DirectionAndKnobFollowTheDrag)
{
    const DragCase& c = GetParam();
    panel->SetPlayer(walker.get());
    const Vector2 touch{300.0f, 400.0f};
    ASSERT_EQ(finger.press_at(touch).receiver, panelObject);
    EXPECT_EQ(pad(), (Vector3{touch.x, touch.y, 0.0f})) << "the pad jumps under the finger";
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_EQ(walker->finishes, 1) << "a touch-down stops the warden first";

    finger.drag_by(c.drag);
    const Vector3 dir = panel->Direction();
    EXPECT_NEAR(dir.x, c.direction.x, 1e-5f);
    EXPECT_NEAR(dir.y, c.direction.y, 1e-5f);
    EXPECT_EQ(dir.z, 0.0f);
    EXPECT_NEAR(knob().x - touch.x, c.knobOffset.x, 1e-3f);
    EXPECT_NEAR(knob().y - touch.y, c.knobOffset.y, 1e-3f);
    EXPECT_EQ(walker->moves, 1) << "every drag event asks the warden to move";
    finger.release();
}

INSTANTIATE_TEST_SUITE_P(
    Pad200, JoyStickDragTest,
    ::testing::Values(DragCase{"Right50", {50, 0}, {0.25f, 0, 0}, {12.5f, 0}},
                      DragCase{"Right150", {150, 0}, {0.75f, 0, 0}, {75.0f, 0}},
                      DragCase{"Right300Up400", {300, 400}, {0.6f, 0.8f, 0}, {60.0f, 80.0f}},
                      DragCase{"OnTheCentre", {0, 0}, {0, 0, 0}, {0, 0}},
                      DragCase{"Down100", {0, -100}, {0, -0.5f, 0}, {0, -50.0f}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; });

TEST_F(JoyStickPanelTest, PointerUpStopsAndHidesThePadAtItsRestingPlace)
{
    panel->SetPlayer(walker.get());
    const Vector3 rest = pad();
    finger.press_at({200.0f, 300.0f});
    finger.drag_by({120.0f, 0.0f}, 3);
    EXPECT_GT(panel->Direction().x, 0.5f);
    finger.release();
    EXPECT_EQ(panel->Direction(), Vector3{}) << "at once, not at the next frame";
    EXPECT_EQ(pad(), rest);
    EXPECT_EQ(knob(), rest);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(walker->moves, 3);
    EXPECT_EQ(walker->finishes, 2) << "once at the touch-down, once at the release";
}

TEST_F(JoyStickPanelTest, WithoutACharacterEveryTouchIsIgnored)
{
    const Vector3 rest = pad();
    int touches = 0;
    panel->Init([&touches] { ++touches; });
    finger.press_at({200.0f, 300.0f});
    finger.drag_by({100.0f, 0.0f});
    EXPECT_EQ(pad(), rest);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(panel->Direction(), Vector3{});
    finger.release();
    EXPECT_EQ(touches, 0);

    // A warden that is gone is no character either.
    panel->SetPlayer(walker.get());
    destroy_immediate(walkerObject);
    finger.press_at({200.0f, 300.0f});
    finger.drag_by({100.0f, 0.0f});
    EXPECT_EQ(panel->Direction(), Vector3{});
    finger.release();
}

TEST_F(JoyStickPanelTest, TheTouchActionRunsOnEveryTouchUntilTheFirstCounterOnboardIsDone)
{
    panel->SetPlayer(walker.get());
    int touches = 0;
    panel->Init([&touches] { ++touches; });
    for (int i = 0; i < 3; ++i) {
        finger.press_at({200.0f, 300.0f});
        finger.release();
    }
    EXPECT_EQ(touches, 3) << "it is not cleared after it ran";

    // A done mark: storing false (0) is what marks the onboarding done.
    UserData::OnBoard::IsFirstCounterOnBoard(false);
    ASSERT_TRUE(UserData::OnBoard::IsFirstCounterOnBoard());
    finger.press_at({200.0f, 300.0f});
    finger.release();
    EXPECT_EQ(touches, 3);

    UserData::OnBoard::IsFirstCounterOnBoard(true);
    ASSERT_FALSE(UserData::OnBoard::IsFirstCounterOnBoard());
    panel->Release();
    finger.press_at({200.0f, 300.0f});
    finger.release();
    EXPECT_EQ(touches, 3) << "released: no action";
}

// Releasing the joystick mid-drag (an interstitial is about to show) keeps
// the knob radius and the resting place, so later touches work as before.
TEST_F(JoyStickPanelTest, ReleaseJoystickCancelsTheInputAndKeepsThePadUsable)
{
    panel->SetPlayer(walker.get());
    finger.press_at({200.0f, 300.0f});
    finger.drag_by({150.0f, 0.0f});
    ASSERT_GT(panel->Direction().x, 0.7f);
    const int finishes = walker->finishes;

    panel->ReleaseJoystick();
    EXPECT_EQ(panel->Direction(), Vector3{});
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(walker->finishes, finishes) << "the warden is not told";
    EXPECT_FLOAT_EQ(panel->StickRadius(), 100.0f);
    EXPECT_EQ(panel->FirstInputPosition(), Vector3{});
    finger.release();

    const Vector3 rest = panel->RestingPosition();
    EXPECT_NE(rest, Vector3{}) << "not parked at the canvas origin";
    finger.press_at({600.0f, 500.0f});
    finger.drag_by({300.0f, 0.0f});
    EXPECT_NEAR(knob().x - 600.0f, 100.0f, 1e-3f) << "the knob still leaves the touch point";
    finger.release();
    EXPECT_EQ(pad(), rest);
}

}  // namespace

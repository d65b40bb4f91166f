// The shipped HUD's joystick in the running game: made with the HUD as its
// first child, and steering what is set as its character.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/character/IPlayableMovement.h"
#include "support/game/GameTest.h"

using namespace engine;
using Zuzeze::UI::UIManager;

namespace {

struct Walker : Behaviour, Zuzeze::Playable::IPlayableMovement {
    int moves = 0;
    void MoveFactor() override { ++moves; }
    void FinishMoveFactor() override {}
};

class HudJoyStickTest : public testsupport::GameTest {};

TEST_F(HudJoyStickTest, TheHudMakesTheJoystickItsFirstChildAndItTakesTheThumb)
{
    rt();
    UIManager* hud = UIManager::Instance();
    ASSERT_NE(hud, nullptr);
    Zuzeze::UI::JoyStickPanel* joyStick = hud->JoyStick();
    ASSERT_NE(joyStick, nullptr);
    EXPECT_EQ(joyStick->game_object().parent(), &hud->game_object());
    EXPECT_EQ(joyStick->game_object().sibling_index(), 0);

    Handle<Walker> walker = create_object("Warden")->add<Walker>();
    joyStick->SetPlayer(walker.get());
    step();
    finger.press(joyStick->self<Zuzeze::UI::JoyStickPanel>());
    finger.drag_by({0.0f, 150.0f}, 5);
    EXPECT_GT(joyStick->Direction().y, 0.5f);
    EXPECT_EQ(walker->moves, 5);
    finger.release();
    EXPECT_EQ(joyStick->Direction(), Vector3{});
}

}  // namespace

// The HUD as a player meets it in the shipped game: the warden walked with
// the floating joystick under a camera turned a quarter round, and money
// counted in behind its flying coins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "game/ui/CoinHUD.h"
#include "game/ui/CurrencyEffector.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/game/GameTest.h"

using namespace engine;
using Zuzeze::CameraController;
using Zuzeze::Data::UserStageData;
using Zuzeze::Playable::PlayableCharacter;
using Zuzeze::UI::CoinHUD;
using Zuzeze::UI::UIManager;

namespace {

class HudScenarioTest : public testsupport::GameTest {
protected:
    // A stage record whose first level is paid: the coin counter starts from no money.
    HudScenarioTest() { user_level = 1; }

    void SetUp() override
    {
        rt();
        warden = PlayableCharacter::Instance();
        ASSERT_TRUE(warden);
        step();
    }

    [[nodiscard]] static Handle<Zuzeze::UI::JoyStickPanel> JoyStick()
    {
        return UIManager::Instance()->JoyStick()->self<Zuzeze::UI::JoyStickPanel>();
    }

    [[nodiscard]] Vector3 WardenAt() const { return warden->transform().position(); }

    Handle<PlayableCharacter> warden;
};

// The camera is turned 90 degrees about the vertical axis before the warden
// starts, as a later stage's camera may stand; right and up on the screen
// must still be the camera's right and its forward on the ground.
TEST_F(HudScenarioTest, TheJoystickSteersTheWardenAlongTheTurnedCamerasAxes)
{
    CameraController::Instance()->transform().set_rotation(Quaternion::from_euler(0.0f, 90.0f, 0.0f));
    run_frames(2);
    Handle<GameObject> spawn = create_object("Spawn");
    spawn->transform().set_position(WardenAt());
    warden->Release();  // starts again, reading the camera's axes
    warden->SetPosition(spawn);
    const Vector3 right = CameraController::CameraRight();
    Vector3 forward = CameraController::CameraForward();
    forward.y = 0.0f;
    forward = forward.normalized();
    ASSERT_LT(std::abs(Vector3::dot(right, Vector3::right())), 0.01f) << "the camera's right is no longer world x";
    ASSERT_GT(forward.magnitude(), 0.99f);

    UiRect* guideLine = UIManager::Instance()->GuideLine();
    ASSERT_NE(guideLine, nullptr) << "a fresh game shows the first-steps guide line";
    ASSERT_TRUE(guideLine->game_object().active_self());

    // A drag to the right.
    finger.press(JoyStick());
    EXPECT_FALSE(guideLine->game_object().active_self()) << "the first touch hides the guide line";
    finger.drag_by({150.0f, 0.0f}, 3);
    Vector3 from = WardenAt();
    run_for(1.0);
    Vector3 moved = WardenAt() - from;
    EXPECT_GT(moved.magnitude(), 2.0f);
    EXPECT_GT(Vector3::dot(moved.normalized(), right), 0.999f) << "right on the screen: the camera's right";
    finger.release();
    step();
    from = WardenAt();
    run_for(1.0);
    EXPECT_LT((WardenAt() - from).magnitude(), 1e-4f) << "the warden stops once the finger is up";

    // A drag up.
    finger.press(JoyStick());
    finger.drag_by({0.0f, 150.0f}, 3);
    from = WardenAt();
    run_for(1.0);
    moved = WardenAt() - from;
    EXPECT_GT(moved.magnitude(), 2.0f);
    EXPECT_GT(Vector3::dot(moved.normalized(), forward), 0.999f) << "up on the screen: the camera's forward on the ground";
    EXPECT_NEAR(moved.y, 0.0f, 1e-5f);
    finger.release();
    step();
    from = WardenAt();
    run_for(0.5);
    EXPECT_LT((WardenAt() - from).magnitude(), 1e-4f);
}

// 1,125 paid into the stage: the counter shows the old number until the
// first coin lands, the new one when the last lands, written "1.13K".
TEST_F(HudScenarioTest, MoneyPaidIntoTheStageIsCountedInBehindItsCoins)
{
    CoinHUD* coin = CoinHUD::Focused();
    ASSERT_NE(coin, nullptr);
    ASSERT_EQ(coin->_valueTMP->text(), "0");
    std::vector<std::string> atLanding;
    coin->_fx->OnAbsorbParticle().add([&] { atLanding.push_back(coin->_valueTMP->text()); });

    UserStageData::ChangeMoney(1125);
    EXPECT_EQ(coin->_valueTMP->text(), "0");
    ASSERT_TRUE(rt().run_until([&] { return atLanding.size() == 30u; }, 300)) << "30 coins for a gain that large";
    EXPECT_EQ(atLanding.front(), "0") << "the old number until the first coin lands";
    EXPECT_EQ(atLanding.back(), "1.13K") << "the new number when the last lands";
    run_for(1.0);
    EXPECT_EQ(coin->_valueTMP->text(), "1.13K");
}

}  // namespace

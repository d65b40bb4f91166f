// The compass as a player uses it on a fresh stage 1 (with the compass
// unlocked from the start): a tap on the HUD's compass button flies the
// camera to the place the compass rules choose (while the tutorial points
// at the first purchase, that place) and back to the warden.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "game/progression/OnBoardManager.h"
#include "game/ui/Navigator.h"
#include "game/ui/UIManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/Tracker.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::UI::Navigation::ENaviType;
using Zuzeze::UI::Navigation::Navigator;

class CompassScenarioTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        set_remote_default("COMPASS_LV", "0");
        rt();
    }
    static engine::Handle<engine::GameObject> TrackerTarget() { return Zuzeze::CameraController::GetTracker()->Target(); }
    static engine::Handle<engine::GameObject> Warden()
    {
        return Zuzeze::Playable::PlayableCharacter::Instance()->game_object_handle();
    }
};

TEST_F(CompassScenarioTest, TheCompassFliesToTheChosenPlaceAndBackToTheWarden)
{
    Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance();
    ASSERT_TRUE(hud->_navigator && hud->_navigator->game_object().active_in_hierarchy()) << "the compass shows";
    ASSERT_EQ(TrackerTarget(), Warden());

    // What the rules choose here: the tutorial's first purchase place, which
    // is also an unlock place of the compass.
    const auto chosen = Navigator::SearchNavigateTarget();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen, Zuzeze::Onboard::OnBoardManager::CurrentLocation());
    std::vector<engine::Handle<engine::GameObject>> places;
    for (auto* place : Navigator::Targets(ENaviType::UnlockPurchasePlace)) places.push_back(place->GetWorldPosition());
    EXPECT_FALSE(places.empty()) << "the stage's unlock places registered";

    tap(hud->_navigator);
    EXPECT_FALSE(Navigator::IsPlayDone());
    ASSERT_TRUE(rt().run_until([&] { return TrackerTarget() == chosen; }, 600)) << "the camera flies there";
    ASSERT_TRUE(rt().run_until([] { return TrackerTarget() == Warden() && Navigator::IsPlayDone(); }, 1200))
        << "and back to the warden";
    run_for(1.0);
    EXPECT_EQ(TrackerTarget(), Warden());
    EXPECT_TRUE(Navigator::IsPlayDone());

    // A second tap once back flies again.
    tap(hud->_navigator);
    EXPECT_FALSE(Navigator::IsPlayDone());
    ASSERT_TRUE(rt().run_until([] { return Navigator::IsPlayDone(); }, 1800));
}

}  // namespace

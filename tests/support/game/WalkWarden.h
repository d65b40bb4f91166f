#pragma once
// Walks the warden to a point the way a player does: the thumb on the HUD's
// joystick, steering along the camera's axes, lifted on arrival.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/progression/PlayablePrograssView.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/Finger.h"

namespace testsupport {

/// Distance on the ground, height ignored.
[[nodiscard]] inline float FlatDistance(engine::Vector3 v) { return engine::Vector3{v.x, 0.0f, v.z}.magnitude(); }

/// The level-up popup covers the joystick: a player waits for its opening
/// to play (its buttons take presses only then) and taps its close button
/// (the single reward) before walking on. Nothing when it is not open.
inline void CloseLevelUpPopup(Finger& finger)
{
    const Zuzeze::Progress::PlayablePrograssView* view = Zuzeze::Progress::PlayablePrograssController::View();
    if (view == nullptr || !view->IsOpendRewardView()) return;
    const Zuzeze::Progress::RewardView* popup = view->GetRewardView();
    (void)engine::runtime().run_until([popup] { return popup->IsPressable(); }, 3 * 60);
    finger.tap(view->GetRewardView()->_close_BTN);
    engine::runtime().step();
}

/// Closes an open level-up popup, then drags `finger` on the joystick until the warden stands within 0.3 of
/// `target` or `seconds` have passed, then lifts it; fails the test when
/// the warden is not within 0.5 a frame later.
inline void WalkWardenTo(Finger& finger, engine::Vector3 target, double seconds = 30.0)
{
    using engine::Vector2;
    using engine::Vector3;
    const auto warden = Zuzeze::Playable::PlayableCharacter::Instance();
    const auto joystick = Zuzeze::UI::UIManager::Instance()->JoyStick()->self<Zuzeze::UI::JoyStickPanel>();
    CloseLevelUpPopup(finger);
    finger.press(joystick);
    const Vector2 origin = finger.position();
    const int limit = engine::time::frame_count() + static_cast<int>(seconds * 60.0);
    while (FlatDistance(target - warden->transform().position()) > 0.3f && engine::time::frame_count() < limit) {
        const Vector3 to = target - warden->transform().position();
        const Vector3 way = Vector3{to.x, 0.0f, to.z}.normalized();
        const Vector2 thumb{Vector3::dot(way, warden->CamRight()), Vector3::dot(way, warden->CamForward())};
        finger.drag_to(origin + thumb * 120.0f, 1);
    }
    finger.release();
    engine::runtime().step();
    EXPECT_LE(FlatDistance(target - warden->transform().position()), 0.5f)
        << "the warden did not reach (" << target.x << ", " << target.z << ")";
}

}  // namespace testsupport

// A vehicle boost on the shipped stage, end to end: the warden walks faster
// by its amount and the HUD lists its item, the "buff" file follows the time
// left every second, a torn write leaves the previous file readable, and a
// killed game resumes the boost from the file with at most a second lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/FileSaveUtil.h"
#include "data/save/SaveNode.h"
#include "data/save/SaveTextReader.h"
#include "engine/Engine.h"
#include "game/boosts/BuffInst.h"
#include "game/boosts/BuffItemView.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/BuffView.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/game/GameTest.h"
#include "support/game/WalkWarden.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Zuzeze::Buff::BuffItemView;
using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::EBuffType;
using Zuzeze::Playable::PlayableCharacter;

class BuffRestartScenarioTest : public testsupport::GameTest {
protected:
    /// The vehicle's seconds left as the file holds them; -1 when the file
    /// does not read.
    static float SavedVehicleLeft()
    {
        const std::string text = Kavendro::Core::FileSaveUtil::Load(BuffManager::FILE_NAME, true, true);
        const auto tree = Zuzeze::Data::SaveTextReader::Tree(text);
        if (!tree.has_value() || !tree->contains("0")) return -1.0f;
        return Zuzeze::Data::SaveNode::Float(&tree->at("0"), Zuzeze::Buff::BuffInst::JNN_CUR_DURATION);
    }

    /// Holds the thumb `thumb` off the joystick's centre for `seconds`; the
    /// ground the warden covered.
    float Walk(Vector2 thumb, double seconds)
    {
        const auto joystick = Zuzeze::UI::UIManager::Instance()->JoyStick()->self<Zuzeze::UI::JoyStickPanel>();
        const auto warden = PlayableCharacter::Current();
        finger.press(joystick);
        finger.drag_by(thumb, 2);
        const Vector3 from = warden->transform().position();
        run_for(seconds);
        const float moved = testsupport::FlatDistance(warden->transform().position() - from);
        finger.release();
        step();
        return moved;
    }

    /// The vehicle boost's HUD item is up: running, first in the list and
    /// on the first slot, showing the whole seconds the timer has left
    /// (as of its last update, at most a second ago).
    static void ExpectVehicleItemShows()
    {
        const auto* view = engine::find_first_of_type<Zuzeze::Buff::BuffView>();
        ASSERT_NE(view, nullptr);
        const BuffItemView* item = view->Item(EBuffType::Vehicle);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->game_object().active_in_hierarchy());
        EXPECT_EQ(item->State(), BuffItemView::STATE_ACTIVE);
        EXPECT_EQ(item->_animator->get_int(BuffItemView::HASH_STATE), BuffItemView::STATE_ACTIVE);
        ASSERT_FALSE(view->ListedItems().empty());
        EXPECT_EQ(view->ListedItems().front(), item->Rect());
        const engine::Vector3 at = item->Rect()->position();
        const engine::Vector3 slot = view->_viewBasePositions.front()->position();
        EXPECT_NEAR(at.x, slot.x, 0.01f);
        EXPECT_NEAR(at.y, slot.y, 0.01f);
        const float left = BuffManager::GetBuffCurrentDuration(EBuffType::Vehicle);
        const std::string& text = item->TMP_Duration->text();
        const std::string now = "0m " + std::to_string(static_cast<int>(left)) + "s";
        const std::string earlier = "0m " + std::to_string(static_cast<int>(left) + 1) + "s";
        EXPECT_TRUE(text == now || text == earlier) << text << " with " << left << " s left";
        EXPECT_GT(item->IMG_Progress->fill_amount(), 0.0f);
    }
};

TEST_F(BuffRestartScenarioTest, AVehicleBoostSpeedsTheWardenSurvivesATornWriteAndResumesAfterAKill)
{
    rt();
    const float plain = Walk({0.0f, 120.0f}, 1.0);
    // The warden's speed is its parts' sum held within its limits; a
    // fresh warden's level speed is below the lower one.
    const float parts = PlayableCharacter::Current()->CharacterBase::MoveSpeed();
    const float expected = std::clamp(parts + 4.0f, PlayableCharacter::MIN_MOVE_SPEED,
                                      PlayableCharacter::MAX_MOVE_SPEED) -
                           std::clamp(parts, PlayableCharacter::MIN_MOVE_SPEED, PlayableCharacter::MAX_MOVE_SPEED);
    ASSERT_GT(expected, 1.0f);
    BuffManager::ActiveBuff(EBuffType::Vehicle, 60.0f, 4.0f);
    const float boosted = Walk({0.0f, -120.0f}, 1.0);
    EXPECT_NEAR(boosted - plain, expected, 0.15f) << "faster by the amount on the vehicle";
    EXPECT_TRUE(PlayableCharacter::Current()->CurrentVehicleIdx() >= 0) << "the warden rides";
    {
        SCOPED_TRACE("after the grant");
        ExpectVehicleItemShows();
    }

    // Every second the file follows the time left.
    float previous = SavedVehicleLeft();
    for (int second = 0; second < 3; ++second) {
        run_for(1.0);
        const float saved = SavedVehicleLeft();
        EXPECT_NEAR(previous - saved, 1.0f, 0.05f) << "second " << second;
        previous = saved;
    }

    rt().files().tear_next_write();
    run_for(1.0);
    EXPECT_FLOAT_EQ(SavedVehicleLeft(), previous) << "the torn save left the previous file";
    run_for(1.5);
    const float live = BuffManager::GetBuffCurrentDuration(EBuffType::Vehicle);

    restart();
    // A loaded timer's full length is the time the file held.
    const float resumed = BuffManager::Timer(EBuffType::Vehicle)->Duration();
    EXPECT_GE(resumed, live);
    EXPECT_LE(resumed - live, 1.0f + 1.0f / 60.0f) << "at most the second since the last save is lost";
    EXPECT_TRUE(BuffManager::Timer(EBuffType::Vehicle)->IsActive()) << "the boost runs on";
    EXPECT_TRUE(PlayableCharacter::Current()->CurrentVehicleIdx() >= 0) << "the warden rides again";
    run_for(1.1);
    {
        SCOPED_TRACE("after the restart");
        ExpectVehicleItemShows();
    }
}

}  // namespace

/*
 * Checks how vibration requests are gated: a play takes a lock of 0.1 s, and requests made under
 * the lock are dropped. The fixture sets frames of 0.05 s, so the lock spans two frames, and hands
 * Haptic a user setting whose switch the tests can turn. What got through is read from the haptics
 * service in the current ServiceHub.
 */
#include "game/world/util/Haptic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/save/UserSetting.h"
#include "engine/Engine.h"
#include "game/world/StageTest.h"
#include "game/world/util/CoroutineUtil.h"
#include "services/Haptics.h"
#include "services/ServiceHub.h"

namespace {

using Zuzeze::Data::Setting::UserSetting;
using Zuzeze::Util::Haptic;
using Type = Zuzeze::Util::Haptic::EHapticType;

class HapticTest : public stagetest::StageTest {
protected:
    // Set in the constructor, which runs before SetUp, so the frame time is in place at the first
    // rt() call.
    HapticTest() { config.frame_dt = 0.05; }

    void SetUp() override
    {
        rt();
        // Haptic takes its setting through a static call, so each test passes a new one; a switch
        // turned off in one test does not carry over.
        setting = std::make_shared<UserSetting>();
        Haptic::SetUserSetting(setting);
    }

    std::vector<std::string> Played() { return services::ServiceHub::Current().haptics->played(); }

    std::shared_ptr<UserSetting> setting;
};

TEST_F(HapticTest, ASecondVibrationWithinATenthOfASecondIsDropped)
{
    step();
    Haptic::Play(Type::LightImpact);
    Haptic::Play(Type::MediumImpact);  // same frame
    step();                             // 0.05 s later
    Haptic::Play(Type::Selection);
    EXPECT_EQ(Played(), std::vector<std::string>{"LightImpact"});
    step();  // 0.1 s after the first
    Haptic::Play(Type::Selection);
    EXPECT_EQ(Played(), (std::vector<std::string>{"LightImpact", "Selection"}));
}

TEST_F(HapticTest, WithTheSwitchOffNothingPlaysAndNothingLocks)
{
    step();
    setting->ChangedHaptic(false);
    Haptic::Play(Type::MediumImpact);
    EXPECT_FALSE(Haptic::IsPlaying());
    setting->ChangedHaptic(true);
    Haptic::Play(Type::MediumImpact);
    // Both plays fall in the same frame. Had the refused one taken the lock, the second would have
    // been dropped and the list would be empty.
    EXPECT_EQ(Played(), std::vector<std::string>{"MediumImpact"});
}

// A stage switch stops every routine of the stage host inside the lock's
// 0.1 s; the lock must still run out, or vibration would be dead for the run.
TEST_F(HapticTest, TheLockRunsOutAfterAStageReleaseStopsTheHost)
{
    step();
    Haptic::Play(Type::Selection);
    Zuzeze::Util::CoroutineUtil::StopAllCoroutine();
    EXPECT_TRUE(Haptic::IsPlaying());
    run_frames(2);
    EXPECT_FALSE(Haptic::IsPlaying());
    Haptic::Play(Type::Selection);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Selection", "Selection"}));
}

TEST_F(HapticTest, TheLockRunsOutWhileGameTimeIsFrozen)
{
    step();
    engine::time::set_time_scale(0.0);
    step();
    Haptic::Play(Type::LightImpact);
    run_frames(2);
    Haptic::Play(Type::LightImpact);
    // At a time scale of 0 game time does not advance, so a lock measured in it would still hold
    // here and the size would be 1.
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(HapticTest, AValueOutsideThePresetsPlaysNothingButLocks)
{
    step();
    Haptic::Play(static_cast<Type>(7));
    EXPECT_TRUE(Haptic::IsPlaying());
    Haptic::Play(Type::Selection);
    // Selection is a valid preset, yet it is dropped too, because the unknown value before it took
    // the lock.
    EXPECT_TRUE(Played().empty());
}

}  // namespace

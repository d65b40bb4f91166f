// A crate flies a Bezier arc from a launch pose to a landing pose while the
// audio manager plays a looped music list, a whoosh follows it in 3D every
// quarter second and the listener rides along; on landing it thuds and
// shakes. On a fixed seed the recorded audio and the final poses are fixed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "framework/util/simpletf/SimpleTransformer2.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Core::Audio::AudioKey;
using Kavendro::Core::Audio::AudioManager;
using Kavendro::Core::Audio::PlayOption3D;
using Kavendro::Util::SimpleTF::SimpleTransformer2;
using Kavendro::Util::SimpleTF::SimpleTransformInfo;

void RegisterClips(engine::Resources& resources)
{
    // The music lasts 1.5 + 2 + 2.5 = 6 seconds, so the list wraps within the eight-second run: A
    // until 1.5, B until 3.5, C until 6, A again until 7.5, then B. Changing a length shifts the
    // golden lines.
    const struct {
        const char* path;
        float length;
    } clips[] = {{"Music/A", 1.5f}, {"Music/B", 2.0f}, {"Music/C", 2.5f}, {"Sfx/Whoosh", 0.4f}, {"Sfx/Thud", 0.3f}};
    for (const auto& c : clips) {
        // Copied into locals so the factory lambda can own them; it may run after this function
        // and its clip array are gone.
        const std::string path = c.path;
        const float length = c.length;
        resources.register_asset<engine::AudioClip>(path,
                                                    [path, length] { return std::make_shared<engine::AudioClip>(path, length); });
    }
}

// Four decimals, so differences too small to change the rounded text do not fail the comparison.
std::string Text(engine::Vector3 v) { return engine::compat::format("({0:F4}, {1:F4}, {2:F4})", v.x, v.y, v.z); }

// Prints the lines quoted and indented like the golden list, so an intended change can be carried
// over from the failure message.
std::string Join(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines) {
        out += "    \"" + l + "\",\n";
    }
    return out;
}

class MotionAndSoundScenarioTest : public testsupport::RuntimeTest {
protected:
    // The configuration has to be filled in before the test body first calls rt(), which is why
    // this happens in the constructor. The golden poses hold for this seed only.
    MotionAndSoundScenarioTest()
    {
        config.seed = 2024;
        config.register_content = RegisterClips;
    }

    // Creates an object at the given place and enters it directly in the mover's list. The key is
    // the name by which a flight finds the pose.
    engine::Handle<SimpleTransformInfo> Pose(SimpleTransformer2& mover, const std::string& key, engine::Vector3 at)
    {
        engine::Handle<engine::GameObject> pose = engine::create_object("Pose_" + key);
        pose->transform().set_position(at);
        engine::Handle<SimpleTransformInfo> info = pose->add<SimpleTransformInfo>();
        info->Key = key;
        mover._infos.push_back(info);
        return info;
    }
};

TEST_F(MotionAndSoundScenarioTest, FlightShakeMusicAndEffectsMatchTheGolden)
{
    rt();
    engine::Handle<SimpleTransformer2> mover = engine::create_object("Mover")->add<SimpleTransformer2>();
    Pose(*mover, "launch", {0, 0, 0});
    Pose(*mover, "apex", {4, 6, 2});
    Pose(*mover, "land", {8, 0, 4});
    // The flight below asks for this curve by its name, so it has to be added first.
    mover->_curves.push_back({"linear", engine::AnimationCurve::linear(0, 0, 1, 1)});
    engine::Handle<engine::GameObject> crate = engine::create_object("Crate");

    AudioManager::PlayBGMList({"Music/A", "Music/B", "Music/C"}, 0.8f, 1.0f, true);
    AudioManager::SetListener_AutoPositioning(crate);

    PlayOption3D whoosh = PlayOption3D::GenerateDefaultOption();
    whoosh.SpatialBlend = 1.0f;
    whoosh.RolloffMode = engine::AudioRolloffMode::Linear;
    whoosh.MaxDistance = 40.0f;
    bool landed = false;
    // Flies for one second. The vectors after "apex" and "land" are the random spread around each
    // pose: up to 1 in x and z for the control point, up to 0.5 for the landing, and none in
    // height. The crate therefore lands near (8, 0, 4), not on it.
    mover->ChangeRangePositionBezier(crate, SimpleTransformer2::EUpdateOption::Update, 1.0f, "apex", {1, 0, 1}, "land",
                                     {0.5f, 0, 0.5f}, "linear", [&] {
                                         // The callback runs from within step(). It captures
                                         // locals by reference, which works because they live
                                         // until the end of the test.
                                         landed = true;
                                         // A copy, so the thud's own settings do not leak into the
                                         // whoosh options.
                                         PlayOption3D thud = whoosh;
                                         thud.WorldPosition = crate->transform().position();
                                         // Above what the source accepts: the golden line shows 5,
                                         // so the value is capped on its way there.
                                         thud.DopplerLevel = 7.0f;
                                         thud.Spread = 90;
                                         AudioManager::PlaySFX(AudioKey("impact"), "Sfx/Thud", 1.0f, 1.0f, false, 0.0f,
                                                               thud);
                                         // Started only after the thud has taken its position. The
                                         // final crate line equals that position, so the shake
                                         // brings the crate back to where it began.
                                         mover->Shake(crate, 0.5f, 4, 0.4f, 0.6f, true);
                                     });
    double nextWhoosh = 0.0;
    std::vector<std::string> record;
    while (engine::time::time_as_double() < 8.0) {
        // The tiny allowance absorbs rounding in the summed frame times; without it a whoosh due
        // at 0.25 could slip by a frame and be recorded elsewhere on the arc.
        if (!landed && engine::time::time_as_double() + 1e-9 >= nextWhoosh) {
            whoosh.WorldPosition = crate->transform().position();
            AudioManager::PlaySFX(AudioKey("flight"), "Sfx/Whoosh", 0.6f, 1.1f, false, 0.0f, whoosh);
            nextWhoosh += 0.25;
        }
        step();
        // Sixty frames make a second here, so frame 75 is 1.25 s, about halfway through the
        // half-second shake that follows the landing.
        if (engine::time::frame_count() == 75) {
            record.push_back("mid-shake crate " + Text(crate->transform().position()));
        }
        if (engine::time::frame_count() % 60 == 0) {
            record.push_back(engine::compat::format("t={0} bgm {1} playing {2}", engine::time::frame_count() / 60,
                                                    AudioManager::Existing()->BGMSource()->clip->name,
                                                    AudioManager::IsPlayingBGM()));
        }
    }
    // Checked before the long comparison, so a flight that never ended is reported as such.
    ASSERT_TRUE(landed);

    AudioManager& audio = *AudioManager::Existing();
    std::string bgmCalls;
    for (const std::string& call : audio.BGMSource()->calls()) {
        bgmCalls += (bgmCalls.empty() ? "" : " ") + call;
    }
    record.push_back("bgm calls: " + bgmCalls);
    for (const auto& source : audio.SFXSources()) {
        // Idle sources are skipped, which keeps the size of the pool out of the golden list.
        if (source->calls().empty()) {
            continue;
        }
        // Records only the last call of each source. Were a source used twice, its earlier sound
        // would not show.
        record.push_back(engine::compat::format("{0} {1} at {2} blend {3} doppler {4} spread {5} max {6}",
                                                source->name(), source->calls().back(),
                                                Text(source->transform().position()), source->spatial_blend,
                                                source->doppler_level, source->spread, source->max_distance));
    }
    record.push_back("crate " + Text(crate->transform().position()));
    record.push_back("listener " + Text(audio.Listener()->transform().position()));

    // The heights follow a quadratic Bezier with its control point at 6: 2 * t * (1 - t) * 6 gives
    // 2.25 at a quarter, 3 at half and 2.25 at three quarters. The fifth whoosh, at one second,
    // already sits on the landing spot because it plays before the step that runs the callback.
    const std::vector<std::string> golden = {
        "t=1 bgm Music/A playing True",
        "mid-shake crate (7.9001, 0.0000, 4.3847)",
        "t=2 bgm Music/B playing True",
        "t=3 bgm Music/B playing True",
        "t=4 bgm Music/C playing True",
        "t=5 bgm Music/C playing True",
        "t=6 bgm Music/C playing True",
        "t=7 bgm Music/A playing True",
        "t=8 bgm Music/B playing True",
        "bgm calls: play:Music/A play:Music/B play:Music/C play:Music/A play:Music/B",
        "SFX_00 play:Sfx/Whoosh at (0.0000, 0.0000, 0.0000) blend 1 doppler 1 spread 0 max 40",
        "SFX_01 play:Sfx/Whoosh at (1.8941, 2.2500, 0.8332) blend 1 doppler 1 spread 0 max 40",
        "SFX_02 play:Sfx/Whoosh at (3.8496, 3.0000, 1.8057) blend 1 doppler 1 spread 0 max 40",
        "SFX_03 play:Sfx/Whoosh at (5.8665, 2.2500, 2.9175) blend 1 doppler 1 spread 0 max 40",
        "SFX_04 play:Sfx/Whoosh at (7.9448, 0.0000, 4.1686) blend 1 doppler 1 spread 0 max 40",
        "SFX_05 play:Sfx/Thud at (7.9448, 0.0000, 4.1686) blend 1 doppler 5 spread 90 max 40",
        "crate (7.9448, 0.0000, 4.1686)",
        "listener (7.9448, 0.0000, 4.1686)",
    };
    EXPECT_EQ(record, golden) << "actual:\n" << Join(record);
}

}  // namespace

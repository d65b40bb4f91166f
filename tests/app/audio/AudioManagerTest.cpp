/*
 * Tests the audio manager through its static calls and then looks at the engine sources, the clip
 * cache and the list of plays behind them. A play takes a clip from the cache, puts it on the
 * single music source or on a free source of the effects pool, and returns an AudioPlayInfo record
 * that can later query or stop that play. Most static calls create the manager when there is none,
 * with default sizes, so a test that wants other sizes calls Init first. Time moves only through
 * step and run_for, and clip lengths are chosen to make each end predictable.
 */
#include "app/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "engine/system/Prefs.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Core::Audio {
namespace {

/// The test clips: "Sfx/NN" of 1 s each, "Sfx/Long" of 30 s, and the music
/// tracks "Music/A", "Music/B", "Music/C" of 2, 3 and 4 s.
void RegisterClips(engine::Resources& resources)
{
    // Registers a factory under the path. The path doubles as the clip's name, which the tests
    // compare later.
    const auto clip = [&resources](const std::string& path, float length) {
        resources.register_asset<engine::AudioClip>(path,
                                                    [path, length] { return std::make_shared<engine::AudioClip>(path, length); });
    };
    for (int i = 0; i < 100; ++i) {
        // The number is padded to two digits, so 7 becomes "Sfx/07". Sfx() below has to use the
        // same pattern or its paths would not be found.
        clip(engine::compat::format("Sfx/{0:00}", i), 1.0f);
    }
    clip("Sfx/Long", 30.0f);
    clip("Music/A", 2.0f);
    clip("Music/B", 3.0f);
    clip("Music/C", 4.0f);
}

std::string Sfx(int i) { return engine::compat::format("Sfx/{0:00}", i); }

class AudioManagerTest : public testsupport::RuntimeTest {
protected:
    AudioManagerTest()
    {
        // Set in the constructor because SetUp starts the runtime, and scenes and clips have to be
        // in config by then.
        config.scenes = {{"First", [] {}}, {"Second", [] {}}};
        config.register_content = RegisterClips;
    }
    void SetUp() override { rt(); }

    static AudioManager& Manager()
    {
        // Has no effect on a manager that exists, and otherwise makes one with the default sizes.
        // A test about a missing manager must therefore use Existing() instead of this helper.
        AudioManager::Init();
        return *AudioManager::Existing();
    }
    static engine::AudioSource& Bgm() { return *Manager().BGMSource(); }
    static std::string BgmClip()
    {
        const auto& clip = Bgm().clip;
        // A placeholder keeps a source without a clip from being dereferenced and reads clearly in
        // a failed comparison.
        return clip ? clip->name : "<none>";
    }
    static int PlayingEffects()
    {
        const auto& pool = Manager().SFXSources();
        return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const auto& s) { return s->is_playing(); }));
    }
};

TEST_F(AudioManagerTest, CreationBuildsTheTreeOnFirstUse)
{
    // Existing() only looks and never creates, so it is the way to see that nothing has been made
    // yet.
    EXPECT_EQ(AudioManager::Existing(), nullptr);
    EXPECT_FALSE(AudioManager::IsPlayingBGM()) << "any call makes the manager";
    AudioManager& m = *AudioManager::Existing();
    engine::GameObject& root = m.game_object();
    EXPECT_EQ(root.name(), "AudioManager");
    EXPECT_EQ(root.space(), engine::ObjectSpace::Kept);
    ASSERT_EQ(root.child_count(), 3);
    EXPECT_EQ(root.child(0).name(), "Listener");
    EXPECT_NE(root.child(0).get<engine::AudioListener>(), nullptr);
    EXPECT_EQ(root.child(1).name(), "BGM");
    EXPECT_EQ(Bgm().priority(), 200);
    EXPECT_EQ(Bgm().spatial_blend, 0.0f);
    EXPECT_FALSE(Bgm().play_on_create);
    engine::GameObject& pool = root.child(2);
    EXPECT_EQ(pool.name(), "SFXPool");
    ASSERT_EQ(pool.child_count(), 64);
    EXPECT_EQ(pool.child(0).name(), "SFX_00");
    EXPECT_EQ(pool.child(63).name(), "SFX_63");
    EXPECT_EQ(m.SFXSources()[5]->priority(), 128) << "effects keep the engine's default priority";
    EXPECT_EQ(m.LastPlayedIndex(), -1);
    EXPECT_EQ(m.Cache().AutoClearCondition(), 64);
    EXPECT_EQ(m.Cache().AutoClearTargetCount(), 32);

    engine::load_scene(1);
    step();
    EXPECT_EQ(AudioManager::Existing(), &m) << "kept across scene loads";
}

TEST_F(AudioManagerTest, InitSizesCountOnlyOnTheFirstCall)
{
    // The pool size of 8 is taken as given, while the two cache limits have lower bounds: 4
    // becomes 16 and 2 becomes 8.
    AudioManager::Init(8, 4, 2);
    AudioManager& m = Manager();
    EXPECT_EQ(m.SFXSources().size(), 8u);
    EXPECT_EQ(m.Cache().AutoClearCondition(), 16) << "raised to at least 16";
    EXPECT_EQ(m.Cache().AutoClearTargetCount(), 8) << "raised to at least 8";

    // Destroying the object lets a second manager be made in the same test, this time by PlaySFX.
    // The Init after it comes too late, so its 8, 100 and 50 are ignored.
    engine::destroy_immediate(m.game_object_handle());
    AudioManager::PlaySFX(Sfx(0));
    AudioManager::Init(8, 100, 50);
    EXPECT_EQ(Manager().SFXSources().size(), 64u) << "a manager made by PlaySFX takes the defaults for good";
    EXPECT_EQ(Manager().Cache().AutoClearCondition(), 64);
}

TEST_F(AudioManagerTest, CachingThe64thClipTrimsToThirtyTwoKeepingPlayingAndPopularClips)
{
    // 63 clips, one short of the 64 at which the cache trims itself.
    for (int i = 0; i < 63; ++i) {
        ASSERT_TRUE(AudioManager::CacheAudio(Sfx(i), false));
    }
    AudioManager::PlaySFX(Sfx(40));
    // The clip lasts 1 s, so after 1.1 s it is idle again. Clip 40 thus has to survive by its two
    // starts and not because it is playing.
    run_for(1.1);
    AudioManager::PlaySFX(Sfx(40));
    run_for(1.1);
    AudioManager::PlaySFX(Sfx(50), 1.0f, 1.0f, true);  // still playing at the trim
    EXPECT_EQ(Manager().Cache().Count(), 63);

    // Room is made before the new clip goes in: 63 clips shrink to 31 and the new one makes 32.
    // Clips 50 and 40 stay for their own reasons, which leaves 29 places for the clips cached
    // first, 0 to 28.
    ASSERT_TRUE(AudioManager::CacheAudio(Sfx(63), true));
    const Audio::CacheAudio& cache = Manager().Cache();
    EXPECT_EQ(cache.Count(), 32) << "trimmed to 31, then the new clip";
    EXPECT_TRUE(cache.Contains(Sfx(50))) << "a playing clip is never trimmed";
    EXPECT_TRUE(cache.Contains(Sfx(40))) << "the most played idle clip stays";
    EXPECT_TRUE(cache.Contains(Sfx(63)));
    EXPECT_TRUE(cache.Contains(Sfx(0)));
    EXPECT_FALSE(cache.Contains(Sfx(62))) << "among equals the latest cached goes first";
    EXPECT_EQ(cache.Find(Sfx(40))->Priority(), 2u);

    // Every clip playing: nothing can go, whatever the target.
    AudioManager::ClearAudio_All();
    // 20 looping clips and 10 idle ones make 30. A target of 5 would mean dropping 25, but only
    // the 10 idle ones may go.
    for (int i = 0; i < 20; ++i) {
        AudioManager::PlaySFX(Sfx(i), 1.0f, 1.0f, true);
    }
    for (int i = 20; i < 30; ++i) {
        AudioManager::CacheAudio(Sfx(i), false);
    }
    AudioManager::ClearAudio_BasedOnPriority(5);
    EXPECT_EQ(Manager().Cache().Count(), 20) << "the idle ones go, the playing ones stay above the target";
}

TEST_F(AudioManagerTest, MissingClipsWarnAndStartNothing)
{
    EXPECT_FALSE(AudioManager::CacheAudio("Sfx/None", false));
    EXPECT_TRUE(logged("[CacheAudio - OnPreloadAudio] Clip(Sfx/None) is null !"));
    const AudioPlayInfo info = AudioManager::PlaySFX("Sfx/None");
    EXPECT_TRUE(info.IsEmpty());
    EXPECT_TRUE(logged("[CacheAudio - GetClipInfo] Clip(Sfx/None) is null !"));
    // Music that is already playing shows whether a failed PlayBGM leaves the source alone; the
    // missing clip must be noticed before the source is touched.
    AudioManager::PlayBGM("Music/A");
    EXPECT_TRUE(AudioManager::PlayBGM("Music/None").IsEmpty());
    EXPECT_EQ(BgmClip(), "Music/A") << "the music goes on as it was";
    EXPECT_TRUE(AudioManager::IsPlayingBGM());
}

TEST_F(AudioManagerTest, PlayBGMOfThePlayingClipRestartsIt)
{
    const AudioPlayInfo first = AudioManager::PlayBGM("Music/A", 0.5f, 1.25f, false);
    ASSERT_FALSE(first.IsEmpty());
    // The record ends one clip length after the start, here 2 s for Music/A.
    EXPECT_EQ(first._finishAt, engine::time::time() + 2.0f);
    run_for(1.0);
    EXPECT_NEAR(Bgm().time(), 1.0, 1e-3);
    // The last argument is the force flag. It is off, and the clip still starts over.
    const AudioPlayInfo again = AudioManager::PlayBGM("Music/A", 0.5f, 1.25f, false, 0.0f, false);
    EXPECT_FALSE(again.IsEmpty());
    EXPECT_EQ(Bgm().time(), 0.0) << "from the beginning, without force";
    EXPECT_TRUE(AudioManager::IsPlayingBGM());
    EXPECT_EQ(Bgm().volume(), 0.5f);
    EXPECT_EQ(Bgm().pitch, 1.25f);
    EXPECT_EQ(Manager().Cache().Find("Music/A")->Priority(), 2u) << "each start through the cache counts";
    EXPECT_EQ(AudioManager::PlayBGM("Music/B")._finishAt, AudioPlayInfo::LOOP_FINISH_AT) << "music loops by default";
}

TEST_F(AudioManagerTest, EffectsGoRoundRobinAndNeverCutOffAPlayingOne)
{
    for (int i = 0; i < 64; ++i) {
        // Looping plays never end, so after 64 of them every source is taken. Ten clips are
        // enough, since one clip may play on several sources at once.
        ASSERT_FALSE(AudioManager::PlaySFX(Sfx(i % 10), 1.0f, 1.0f, true).IsEmpty()) << i;
    }
    EXPECT_EQ(Manager().LastPlayedIndex(), 63);
    const AudioPlayInfo refused = AudioManager::PlaySFX(Sfx(1));
    EXPECT_TRUE(refused.IsEmpty());
    EXPECT_TRUE(logged("[AudioManager - GetSource] Need more SFX's Source !"));
    EXPECT_EQ(PlayingEffects(), 64);

    // The last index is 63, so the next search wraps to 0 and meets source 10 first. The one after
    // starts at 11 and finds 20. Searching from 0 each time would not show the difference, so the
    // last index is checked above.
    Manager().SFXSources()[10]->stop();
    Manager().SFXSources()[20]->stop();
    const AudioPlayInfo a = AudioManager::PlaySFX(Sfx(2));
    EXPECT_EQ(a._source, Manager().SFXSources()[10]) << "past the end the search starts again at 0";
    const AudioPlayInfo b = AudioManager::PlaySFX(Sfx(3));
    EXPECT_EQ(b._source, Manager().SFXSources()[20]) << "then from the last index + 1";
}

TEST_F(AudioManagerTest, ThreeDOptions)
{
    struct Case {
        const char* what;
        PlayOption3D option;
        float blend, doppler, spread, minDistance, maxDistance;
        engine::AudioRolloffMode rolloff;
    };
    PlayOption3D nearOrigin;
    // Lies within the tolerance that == allows around Empty. The 0.011 used further down lies
    // outside it, so the limit is somewhere between the two.
    nearOrigin.WorldPosition = {0.005f, 0, 0};
    PlayOption3D loud = PlayOption3D::GenerateDefaultOption();
    loud.WorldPosition = {3, 0, 4};
    loud.DopplerLevel = 7;
    loud.Spread = -20;
    loud.SpatialBlend = 1;
    loud.RolloffMode = engine::AudioRolloffMode::Linear;
    // Copied from loud, so it shares the blend of 1 and the linear rolloff and differs only in the
    // two values pushed past their other limit.
    PlayOption3D wide = loud;
    wide.DopplerLevel = -1;
    wide.Spread = 400;
    const Case cases[] = {
        {"Empty plays as 2D with the default option", PlayOption3D::Empty, 0, 1, 0, 1, 500,
         engine::AudioRolloffMode::Logarithmic},
        {"0.005 from the origin counts as Empty", nearOrigin, 0, 1, 0, 1, 500, engine::AudioRolloffMode::Logarithmic},
        {"Doppler 7 is 5, spread -20 is 0", loud, 1, 5, 0, 1, 500, engine::AudioRolloffMode::Linear},
        {"Doppler -1 is 0, spread 400 is 360", wide, 1, 0, 360, 1, 500, engine::AudioRolloffMode::Linear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AudioPlayInfo info = AudioManager::PlaySFX(Sfx(0), 1.0f, 1.0f, false, 0.0f, c.option);
        ASSERT_FALSE(info.IsEmpty());
        const engine::AudioSource& s = *info._source;
        EXPECT_EQ(s.spatial_blend, c.blend);
        EXPECT_EQ(s.doppler_level, c.doppler);
        EXPECT_EQ(s.spread, c.spread);
        EXPECT_EQ(s.min_distance, c.minDistance);
        EXPECT_EQ(s.max_distance, c.maxDistance);
        EXPECT_EQ(s.rolloff_mode, c.rolloff);
        // An option that equals Empty plays in 2D with its source at the origin, so the position
        // of nearOrigin is not used either. The == here is the tolerant one.
        const engine::Vector3 expectedAt = c.option == PlayOption3D::Empty ? engine::Vector3::zero() : c.option.WorldPosition;
        EXPECT_EQ(s.transform().position(), expectedAt);
    }
    EXPECT_TRUE(nearOrigin == PlayOption3D::Empty);
    EXPECT_FALSE(nearOrigin.Equals(PlayOption3D::Empty)) << "Equals compares exactly";
    // The hash goes with the exact Equals and not with the tolerant ==, so two options that are ==
    // can still have different hashes.
    EXPECT_NE(nearOrigin.GetHashCode(), PlayOption3D::Empty.GetHashCode());
    PlayOption3D farther;
    farther.WorldPosition = {0.011f, 0, 0};
    EXPECT_TRUE(farther != PlayOption3D::Empty);
    EXPECT_TRUE(PlayOption3D::Empty.Equals(PlayOption3D{}));
}

TEST_F(AudioManagerTest, ALoopedListWithOnlyItsSecondTrackPlaysItOverAndOver)
{
    const AudioPlayInfo info = AudioManager::PlayBGMList({"Music/None", "Music/B", "", "Music/Gone"});
    EXPECT_FALSE(info.IsEmpty());
    EXPECT_EQ(info._clip->name, "Music/B");
    // Each round lasts 3.1 s against a track of 3 s, so it looks just before an end and then steps
    // past it. The rounds add up to 12.4 s, with starts near 0, 3, 6, 9 and 12 s: the five play
    // calls counted below.
    for (int round = 0; round < 4; ++round) {
        run_for(2.9);
        EXPECT_EQ(BgmClip(), "Music/B") << round;
        EXPECT_TRUE(AudioManager::IsPlayingBGM()) << round;
        run_for(0.2);
    }
    EXPECT_TRUE(Manager().IsPlayingBGMList());
    const auto& calls = Bgm().calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "play:Music/B"), 5);
    EXPECT_EQ(Manager().Cache().Find("Music/B")->Priority(), 0u) << "list tracks do not count as cache starts";
}

TEST_F(AudioManagerTest, AListWhoseTracksAllFailEndsAtOnce)
{
    const AudioPlayInfo none = AudioManager::PlayBGMList({"Music/X", "Music/Y"});
    EXPECT_TRUE(none.IsEmpty()) << "nothing was playing";
    EXPECT_FALSE(Manager().IsPlayingBGMList());
    EXPECT_TRUE(logged("[CacheAudio - GetClipInfo] Clip(Music/Y) is null !"));

    // With music already on, a list that fails must neither stop it nor return an empty record.
    AudioManager::PlayBGM("Music/A");
    const AudioPlayInfo stood = AudioManager::PlayBGMList({"Music/X"});
    ASSERT_FALSE(stood.IsEmpty()) << "the record of the music source as it stood";
    EXPECT_EQ(stood._clip->name, "Music/A");
    EXPECT_TRUE(stood.IsPlaying());

    // Tracks that load but cannot start (no music source): 2n - 1 failed
    // starts in loop mode, then the routine gives up instead of spinning.
    engine::destroy_immediate(Manager().BGMSource()->game_object_handle());
    // For three tracks that makes 2 * 3 - 1 = 5 failed starts. Bgm() dereferences the music source
    // and must not be used from here on.
    const AudioPlayInfo gone = AudioManager::PlayBGMList({"Music/A", "Music/B", "Music/C"}, 1.0f, 1.0f, true);
    EXPECT_TRUE(gone.IsEmpty());
    EXPECT_FALSE(Manager().IsPlayingBGMList());
}

TEST_F(AudioManagerTest, StopAllStopsOnlyTheFirstTrackOfAList)
{
    // Without loop, so the end of the list can be seen as well. Only the first track is started
    // within this call; the routine starts the others in later frames.
    AudioManager::PlayBGMList({"Music/A", "Music/B", "Music/C"}, 1.0f, 1.0f, false);
    run_for(1.0);
    AudioManager::StopAudio_All();
    EXPECT_FALSE(AudioManager::IsPlayingBGM()) << "the first track's record is the filed one";
    // The list's routine needs frames to notice that its track has ended and to start the next
    // one. To it, a stopped track looks the same as a finished one.
    step();
    step();
    EXPECT_EQ(BgmClip(), "Music/B") << "the list goes on with the second track";
    EXPECT_TRUE(AudioManager::IsPlayingBGM());
    AudioManager::StopAudio_All();
    EXPECT_TRUE(AudioManager::IsPlayingBGM()) << "later tracks are not registered";

    // Music/B lasts 3 s and Music/C 4 s; the extra 0.1 s covers the frames the routine takes to
    // move on.
    run_for(3.1);
    EXPECT_EQ(BgmClip(), "Music/C");
    run_for(4.1);
    EXPECT_FALSE(Manager().IsPlayingBGMList()) << "without loop the list ends after its last track";
    EXPECT_FALSE(AudioManager::IsPlayingBGM());

    AudioManager::PlayBGMList({"Music/A", "Music/B"});
    // Unlike StopAudio_All, this ends the routine as well as the sound, so no second track
    // follows.
    AudioManager::StopBGMList();
    EXPECT_FALSE(Manager().IsPlayingBGMList());
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST_F(AudioManagerTest, MutesApplyToPlayingSourcesAndToALaterManager)
{
    EXPECT_FALSE(AudioManager::IsMuteSFX()) << "a missing key is not muted";
    AudioManager::PlaySFX(Sfx(0), 1.0f, 1.0f, true);
    AudioManager::PlayBGM("Music/A");
    AudioManager::IsMuteSFX(true);
    AudioManager::IsMuteBGM(true);
    // Muting silences a source without stopping it, so a loop is heard again once the mute is
    // lifted.
    EXPECT_TRUE(Manager().SFXSources()[0]->is_playing());
    for (const auto& s : Manager().SFXSources()) {
        ASSERT_TRUE(s->mute);
    }
    EXPECT_TRUE(Bgm().mute);
    EXPECT_EQ(engine::prefs().get_int("IsMuteSFX"), 1);
    EXPECT_EQ(engine::prefs().get_int("IsMuteBGM"), 1);

    // The stored settings outlive this restart but the manager does not, so the next one has to
    // read them while it builds its sources.
    graceful_restart();
    EXPECT_TRUE(AudioManager::IsMuteSFX());
    EXPECT_TRUE(Manager().SFXSources()[63]->mute) << "a manager made later starts muted";
    EXPECT_TRUE(Bgm().mute);
    AudioManager::IsMuteBGM(false);
    EXPECT_FALSE(Bgm().mute);
    EXPECT_EQ(engine::prefs().get_int("IsMuteBGM"), 0);
}

TEST_F(AudioManagerTest, TheRegistryStopsByKeyAndPrunesOnAppend)
{
    const AudioKey ui("ui");
    const AudioKey world(7);
    const AudioPlayInfo click = AudioManager::PlaySFX(ui, Sfx(0));
    // Looping, as is the play after it, so that only an explicit stop can end them. The click
    // before them ends by itself after 1 s.
    const AudioPlayInfo hum = AudioManager::PlaySFX(world, "Sfx/Long", 1.0f, 1.0f, true);
    const AudioPlayInfo plain = AudioManager::PlaySFX(Sfx(1), 1.0f, 1.0f, true);
    // A play started without a key is filed under the default key, which is how stop-all can reach
    // it.
    EXPECT_EQ(Manager().PlayList().Count(AudioManager::DefaultKey()), 1u);

    // An unknown key is accepted quietly and is not added: the key count at the end is 3, for ui,
    // world and the default.
    AudioManager::StopAudio_TargetKey(AudioKey("nobody"));
    AudioManager::StopAudio_TargetKey(world);
    EXPECT_FALSE(hum.IsPlaying());
    EXPECT_FALSE(hum._source->clip) << "a stopped play loses its clip";
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_TRUE(Manager().PlayList().HasKey(world)) << "keys stay";

    // Lets the 1 s click run out. Its record stays filed until another play is added under the
    // same key, so the count of 1 is the new play alone.
    run_for(1.1);
    AudioManager::PlaySFX(ui, Sfx(2));
    EXPECT_EQ(Manager().PlayList().Count(ui), 1u) << "the ended click is pruned when the key grows";

    AudioManager::StopAudio_All();
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_EQ(Manager().PlayList().KeyCount(), 3u);
    EXPECT_FALSE(AudioKey("") == AudioManager::DefaultKey()) << "no caller's key is the default";
    EXPECT_FALSE(AudioKey(0) == AudioManager::DefaultKey());
}

TEST_F(AudioManagerTest, RecordsCountScaledTimeWhileSourcesPlayOnUnscaledTime)
{
    const AudioPlayInfo info = AudioManager::PlaySFX(Sfx(0), 0.8f);
    EXPECT_EQ(info.Volume(), 0.8f);
    info.Volume(0.3f);
    EXPECT_EQ(info._source->volume(), 0.3f);
    // From here game time runs twice as fast as the sources: 0.6 s of sound are 1.2 s for the
    // record. The record's end at 1 s is therefore passed while the source is still playing.
    engine::time::set_time_scale(2.0);
    run_for(0.6);
    EXPECT_TRUE(info._source->is_playing()) << "0.6 s of a 1 s clip";
    EXPECT_FALSE(info.IsPlaying()) << "but 1.2 s of game time have passed its end";
    EXPECT_EQ(info.Volume(), 0.0f);
    info.Volume(1.0f);
    EXPECT_EQ(info._source->volume(), 0.3f) << "no change once the record has ended";

    engine::time::set_time_scale(1.0);
    // The delay is part of the record: 0.5 s of waiting plus 1 s of clip put the end 1.5 s from
    // now.
    const AudioPlayInfo late = AudioManager::PlaySFX(Sfx(1), 1.0f, 1.0f, false, 0.5f);
    EXPECT_NEAR(late._finishAt, engine::time::time() + 1.5f, 1e-4f);
    EXPECT_FALSE(late._source->is_playing()) << "silent until its delayed start";
    EXPECT_TRUE(late.IsPlaying()) << "but already a play of its own";
    run_for(0.6);
    EXPECT_TRUE(late._source->is_playing());
    AudioManager::StopAudio_PlayInfo(late);
    EXPECT_FALSE(late._source->is_playing());
}

TEST_F(AudioManagerTest, AnEffectWaitingForItsDelayedStartIsNeitherCutOffNorLeftBehindByAStop)
{
    // The smallest pool that makes the point: one waiting effect and 15 loops fill all 16 sources.
    AudioManager::Init(16);
    const AudioPlayInfo delayed = AudioManager::PlaySFX(AudioKey("later"), Sfx(0), 1.0f, 1.0f, false, 2.0f);
    for (int i = 1; i < 16; ++i) {
        ASSERT_FALSE(AudioManager::PlaySFX(Sfx(i), 1.0f, 1.0f, true).IsEmpty());
    }
    EXPECT_TRUE(AudioManager::PlaySFX(Sfx(20)).IsEmpty()) << "the waiting source is taken, so the pool is full";
    // The clip is already on the source while it waits. That marks the source as taken, since
    // is_playing is still false at this point.
    EXPECT_EQ(delayed._source->clip, delayed._clip);

    AudioManager::StopAudio_TargetKey(AudioKey("later"));
    // Runs past the 2 s delay, to be sure that the start was cancelled and not merely put off.
    run_for(2.5);
    EXPECT_FALSE(delayed._source->is_playing()) << "stopped before its start, it never starts";
    EXPECT_FALSE(AudioManager::PlaySFX(Sfx(20)).IsEmpty()) << "and its source is free again";
}

TEST_F(AudioManagerTest, ClearAllUnloadsEverySampleAndStopsEveryPlay)
{
    AudioManager::CacheAudio(Sfx(0), true);
    const AudioPlayInfo info = AudioManager::PlaySFX(Sfx(1), 1.0f, 1.0f, true);
    // Holds the clip itself, so that its unload count can still be read once the cache has let go
    // of it.
    const std::shared_ptr<engine::AudioClip> clip = info._clip;
    AudioManager::ClearAudio_All();
    EXPECT_FALSE(info.IsPlaying());
    EXPECT_EQ(Manager().Cache().Count(), 0);
    EXPECT_EQ(clip->unload_calls(), 1);
    EXPECT_EQ(clip->load_state(), engine::AudioLoadState::Unloaded);
    // The resources hand back the same clip object, so its counter shows the one load asked for by
    // the true passed to CacheAudio.
    EXPECT_EQ(engine::resources().load<engine::AudioClip>(Sfx(0))->load_calls(), 1) << "preloaded once";
}

TEST_F(AudioManagerTest, TheListenerFollowsItsTargetUntilItIsGone)
{
    AudioManager::SetListener_Position({1, 2, 3});
    EXPECT_EQ(Manager().Listener()->transform().position(), engine::Vector3(1, 2, 3));

    engine::Handle<engine::GameObject> warden = engine::create_object("Warden");
    warden->transform().set_position({5, 0, 5});
    AudioManager::SetListener_AutoPositioning(warden);
    EXPECT_EQ(Manager().Listener()->transform().position(), engine::Vector3(5, 0, 5)) << "at once";
    warden->transform().set_position({6, 0, 6});
    // A position set by hand lasts only until the next frame while a target is followed, because
    // the follow writes the target's position again.
    AudioManager::SetListener_Position({0, 0, 0});
    step();
    EXPECT_EQ(Manager().Listener()->transform().position(), engine::Vector3(6, 0, 6)) << "and again every frame";
    engine::destroy_immediate(warden);
    // The follow checks its target once per frame, so it takes a step after the destruction before
    // it ends.
    step();
    EXPECT_FALSE(Manager().IsFollowingListener()) << "the follow ends with its target";

    // An empty handle is refused with a warning, and no follow is started.
    AudioManager::SetListener_AutoPositioning({});
    EXPECT_TRUE(logged("[AudioManager - CoroutineListener_AutoPositioning] Target is null !"));
    EXPECT_FALSE(Manager().IsFollowingListener());
}

TEST_F(AudioManagerTest, TheMixerRoutesEffectsOnlyAndNeedsAManager)
{
    auto group = std::make_shared<engine::AudioMixerGroup>("Effects");
    AudioManager::SetSfxMixer(group);
    EXPECT_TRUE(logged("[AudioManager - SetSfxMixer] _instance is null !"));
    // Has to ask Existing(), because Manager() would create the very object whose absence is
    // checked. Stopping an empty record does not create one either.
    EXPECT_EQ(AudioManager::Existing(), nullptr) << "no manager is made for it";
    AudioManager::StopAudio_PlayInfo(AudioPlayInfo{});
    EXPECT_EQ(AudioManager::Existing(), nullptr);

    AudioManager::Init();
    // The group given before there was a manager was not kept, so it is set again here and then
    // reaches the whole pool, from the first source to the last.
    AudioManager::SetSfxMixer(group);
    EXPECT_EQ(Manager().SFXSources()[0]->output_group, group);
    EXPECT_EQ(Manager().SFXSources()[63]->output_group, group);
    EXPECT_EQ(Bgm().output_group, nullptr);
}

}  // namespace
}  // namespace Kavendro::Core::Audio

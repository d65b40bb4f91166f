// The game's sound on the shipped game: the music variant, the music switch
// and its volumes, the clip switch, and the twenty effect sources with their
// clamp and the sound switch.

#include "game/world/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "data/save/UserSetting.h"
#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "support/game/GameTest.h"

namespace {

using engine::AudioSource;
using engine::Handle;
using Kavendro::Util::CallJournal;
using Zuzeze::Sound::ESFX;
using Zuzeze::Sound::SoundManager;

// The tests act through the static SoundManager calls and read the outcome from the audio sources
// behind the single instance.
class SoundManagerTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }

    // Looks the source up anew at each call, so it stays right after Remake has replaced the
    // manager; a handle kept from before would belong to the destroyed one.
    [[nodiscard]] static Handle<AudioSource> Music() { return SoundManager::Instance()->BGM()->Source(); }

    [[nodiscard]] static int Playing()
    {
        int n = 0;
        for (const Handle<AudioSource>& source : SoundManager::Instance()->SFX()->Sources()) {
            n += source->is_playing() ? 1 : 0;
        }
        return n;
    }

    /// A settings record of this test's own, given to the sound.
    std::shared_ptr<Zuzeze::Data::Setting::UserSetting> Settings(bool music, bool sound)
    {
        // Both switches are set before the record is handed over, and the journal is cleared last,
        // so later counts hold only the toggles a test makes on the returned record.
        auto setting = std::make_shared<Zuzeze::Data::Setting::UserSetting>();
        setting->ChangedBGM(music);
        setting->ChangedSFX(sound);
        SoundManager::SetUserSetting(setting);
        CallJournal::Clear();
        return setting;
    }

    /// Makes the manager anew, so that it reads the variant again.
    static void Remake()
    {
        // Destroys at once, so that the next Instance() call has to make a new manager; the
        // assertion checks that it does. A failed ASSERT leaves only this helper, not the calling
        // test.
        engine::destroy_immediate(&SoundManager::Instance()->game_object());
        ASSERT_TRUE(SoundManager::Instance());
    }
};

TEST_F(SoundManagerTest, TheGameSceneStartsTheMusicAtItsVolumeLoopingOnTheKeptManager)
{
    const Handle<SoundManager> manager = SoundManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->name(), "SoundManager");
    // Finding it by name among the roots shows that the manager hangs under no other object.
    EXPECT_EQ(engine::runtime().find_root("SoundManager"), &manager->game_object());
    EXPECT_TRUE(Music()->is_playing());
    EXPECT_TRUE(Music()->loop);
    EXPECT_FLOAT_EQ(Music()->volume(), 0.4f);
    EXPECT_EQ(Music()->clip->name, "BGM_Prison");
    EXPECT_EQ(manager->SFX()->Sources().size(), 20u);
    for (const Handle<AudioSource>& source : manager->SFX()->Sources()) {
        EXPECT_EQ(source->name(), "Clip");
    }
}

TEST_F(SoundManagerTest, TheVariantIsTheAlternateMusicOnlyForANumberOtherThanZero)
{
    struct Case {
        const char* value;
        int variant;
        const char* clip;
    };
    // An empty text and "x" are not numbers and fall back to 0, so they act exactly like "0".
    const Case cases[] = {{"1", 1, "BGM_Prison_B"}, {"", 0, "BGM_Prison"}, {"x", 0, "BGM_Prison"}, {"0", 0, "BGM_Prison"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("BGM_AB \"") + c.value + "\"");
        // The variant is read when the manager is made, so the value has to change before Remake.
        Kavendro::Statics::DataBase::Get<Kavendro::Statics::RemoteConfig>(Kavendro::Statics::RemoteConfig::BGM_AB)
            ->value = c.value;
        Remake();
        EXPECT_EQ(SoundManager::Instance()->BGM()->Variant(), c.variant);
        SoundManager::Play_BGM(0.4f, true, true);
        EXPECT_EQ(Music()->clip->name, c.clip);
    }
}

TEST_F(SoundManagerTest, MusicSwitchedOffPlaysSilentlyAndSwitchedOnComesBackAtFullVolume)
{
    const auto setting = Settings(false, true);
    // The record is given before the manager is remade; the silence below shows that the new
    // manager still follows it.
    Remake();
    SoundManager::Play_BGM(0.4f, true, true);
    EXPECT_TRUE(Music()->is_playing()) << "the music runs on while off";
    EXPECT_FLOAT_EQ(Music()->volume(), 0.0f);

    setting->ChangedBGM(true);
    EXPECT_FLOAT_EQ(Music()->volume(), 1.0f) << "on again: volume 1, not the 0.4 the game asked for";
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendSound"), "True, 1");
    setting->ChangedBGM(false);
    EXPECT_FLOAT_EQ(Music()->volume(), 0.0f);
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendSound"), "False, 1");
    // One event for each toggle; the silent Play_BGM sends none.
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendSound"), 2);
    EXPECT_FALSE(SoundManager::IsOnBGM());
}

TEST_F(SoundManagerTest, TheClipSwitchTakesAListIndexAndRefusesTheCurrentOrAMissingOne)
{
    // The last argument counts from 1: 2 selects source index 1, as the logged message shows.
    SoundManager::Play_BGM(0.4f, true, true, 2);
    EXPECT_EQ(Music()->clip->name, "BGM_Yard");
    EXPECT_TRUE(Music()->is_playing()) << "the new clip plays";
    EXPECT_TRUE(logged("[Kavendro.SoundManager.ChangeAudioSource] Succese Chnage SoundManager Audio Clip, "
                       "ClipName: BGM_Yard SourceIndex : 1"));
    // 2 is the clip already playing, 9 lies past the end of the list and 0 before its start. A
    // refusal is logged and leaves the running music alone.
    for (int refused : {2, 9, 0}) {
        SCOPED_TRACE(refused);
        SoundManager::Play_BGM(0.4f, true, true, refused);
        EXPECT_TRUE(logged("[Kavendro.SoundManager.Play_BGM] Failed Change to SoundManager Audio Clip, Check your index :" +
                           std::to_string(refused)));
        EXPECT_EQ(Music()->clip->name, "BGM_Yard") << "it plays on";
        EXPECT_TRUE(Music()->is_playing());
    }
    // Moves to the alternate prison music even from the yard clip, so the swap does not depend on
    // which clip was playing.
    SoundManager::SwapBGM(true);
    EXPECT_EQ(Music()->clip->name, "BGM_Prison_B");
    EXPECT_TRUE(Music()->loop);
    SoundManager::Stop_BGM();
    EXPECT_FALSE(Music()->is_playing());
}

TEST_F(SoundManagerTest, TwentyEffectsPlayAtOnceAndTheTwentyFirstIsDropped)
{
    Settings(true, true);
    step();
    // The calls fall within one frame, so no clip can end and free its source in between.
    for (int i = 0; i < 21; ++i) {
        SoundManager::Play_SFX(ESFX::GetMoney, 1.5f, 0.5f);
    }
    EXPECT_EQ(Playing(), 20);
    const Handle<AudioSource> last = SoundManager::Instance()->SFX()->Sources().back();
    // A dropped effect must not restart a busy source: a second call recorded here would mean that
    // the 21st had cut one off.
    EXPECT_EQ(last->calls().size(), 1u) << "the last source played once: the 21st found none free";
    EXPECT_FLOAT_EQ(last->pitch, 1.5f);
    EXPECT_FLOAT_EQ(last->volume(), 0.5f);
    run_for(0.5);  // the clips are 0.3 s long
    EXPECT_EQ(Playing(), 0);
    // Once the clips have run out, their sources can be used again.
    SoundManager::Play_SFX(ESFX::GetMoney);
    EXPECT_EQ(Playing(), 1);
}

TEST_F(SoundManagerTest, EntryIServesEffectIAtAVolumeClampedToOne)
{
    Settings(true, true);
    auto& entries = SoundManager::Instance()->SFX()->_sfxs;
    ASSERT_EQ(entries.size(), 18u);
    // Entry 3 now claims to be GetMoney, yet LevelUp still plays its own clip from it: the
    // effect's number is the index into the list.
    entries[3].eSFX = ESFX::GetMoney;  // the entry's own field is not consulted
    SoundManager::Play_SFX(ESFX::LevelUp, 1.0f, 15.0f);
    const Handle<AudioSource> first = SoundManager::Instance()->SFX()->Sources().front();
    EXPECT_EQ(first->clip->name, "SFX_LevelUp");
    EXPECT_FLOAT_EQ(first->volume(), 1.0f) << "volume 15 acts as 1";
    EXPECT_EQ(Playing(), 1);
    // With 18 entries the valid numbers are 0 to 17, so 18 is the first one past the end.
    SoundManager::Play_SFX(static_cast<ESFX>(18));
    EXPECT_EQ(Playing(), 1) << "a kind beyond the list plays nothing";
}

TEST_F(SoundManagerTest, TheSoundSwitchOffPlaysNoEffect)
{
    // Music stays on and only the sound switch is off, so the silence comes from that switch
    // alone.
    Settings(true, false);
    SoundManager::Play_SFX(ESFX::Click_Button);
    EXPECT_EQ(Playing(), 0);
}

}  // namespace

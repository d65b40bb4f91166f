#pragma once
// The framework's player of music and sound effects, on an engine object
// "AudioManager" kept across scenes: one music source ("BGM", 2D, priority
// 200), a fixed pool of effect sources ("SFXPool/SFX_00", ...) used round
// robin, a listener ("Listener") that can follow a target, a cache of clips
// by resource path and a registry of the plays it started, by key. The whole
// interface is static; every operation but SetSfxMixer and
// StopAudio_PlayInfo makes the manager with Init's defaults on first use,
// and Init's sizes count only on that first call.
//
// A new effect never cuts off a playing one, nor one waiting for its delayed
// start: with every source busy the play is refused. Sources play on the unscaled clock (see AudioPlayInfo).
// The mute flags live in the preferences "IsMuteBGM" and "IsMuteSFX".
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "app/audio/AudioKey.h"
#include "app/audio/AudioPlayInfo.h"
#include "app/audio/AudioPlayList.h"
#include "app/audio/CacheAudio.h"
#include "app/audio/PlayOption3D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/world/AudioClip.h"
#include "engine/world/AudioListener.h"
#include "engine/world/AudioMixerGroup.h"
#include "engine/world/AudioSource.h"

namespace Kavendro::Core::Audio {

class AudioManager final : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "AudioManager";
    static constexpr const char* LISTENER_NAME = "Listener";
    static constexpr const char* BGM_NAME = "BGM";
    static constexpr const char* SFX_POOL_NAME = "SFXPool";
    static constexpr const char* SFX_NAME_FORMAT = "SFX_{0:00}";
    static constexpr const char* KEY_MUTE_BGM = "IsMuteBGM";
    static constexpr const char* KEY_MUTE_SFX = "IsMuteSFX";
    static constexpr int BGM_PRIORITY = 200;
    static constexpr int DEFAULT_SFX_POOLING_COUNT = 64;
    static constexpr int DEFAULT_AUTO_CLEAR_CONDITION = 64;
    static constexpr int DEFAULT_AUTO_CLEAR_TARGET_COUNT = 32;

    using ClipPtr = std::shared_ptr<engine::AudioClip>;

    static void Init(int sfxPoolingCount = DEFAULT_SFX_POOLING_COUNT,
                     int autoClearCondition = DEFAULT_AUTO_CLEAR_CONDITION,
                     int autoClearTargetCount = DEFAULT_AUTO_CLEAR_TARGET_COUNT);

    [[nodiscard]] static bool IsMuteBGM();
    static void IsMuteBGM(bool value);
    [[nodiscard]] static bool IsMuteSFX();
    /// Also mutes effects that are playing already.
    static void IsMuteSFX(bool value);
    [[nodiscard]] static bool IsPlayingBGM();

    static bool CacheAudio(const std::string& resourcePath, bool preloadData);
    /// StopAudio_All, then empties the cache, unloading each clip's sample data.
    static void ClearAudio_All();
    static void ClearAudio_BasedOnPriority(int targetRemaingCount);

    /// Ends the music list and restarts the music with this clip from its
    /// beginning; an empty record when nothing started.
    static AudioPlayInfo PlayBGM(const std::string& resourcePath, float volume = 1.0f, float pitch = 1.0f,
                                 bool loop = true, float delay = 0.0f, bool force = false);
    static AudioPlayInfo PlayBGM(ClipPtr clip, float volume = 1.0f, float pitch = 1.0f, bool loop = true,
                                 float delay = 0.0f, bool force = false);
    /// Plays the tracks one after another (round and round with `loop`) and
    /// gives the record of the music source as it stands after the first
    /// start; only that record is filed.
    static AudioPlayInfo PlayBGMList(const std::vector<std::string>& resourcePaths, float volume = 1.0f,
                                     float pitch = 1.0f, bool loop = true);
    static void StopBGMList();

    static AudioPlayInfo PlaySFX(const std::string& resourcePath, float volume = 1.0f, float pitch = 1.0f,
                                 bool loop = false, float delay = 0.0f,
                                 const PlayOption3D& option3D = PlayOption3D::Empty);
    static AudioPlayInfo PlaySFX(ClipPtr clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false,
                                 float delay = 0.0f, const PlayOption3D& option3D = PlayOption3D::Empty);
    static AudioPlayInfo PlaySFX(const AudioKey& key, const std::string& resourcePath, float volume = 1.0f,
                                 float pitch = 1.0f, bool loop = false, float delay = 0.0f,
                                 const PlayOption3D& option3D = PlayOption3D::Empty);
    static AudioPlayInfo PlaySFX(const AudioKey& key, ClipPtr clip, float volume = 1.0f, float pitch = 1.0f,
                                 bool loop = false, float delay = 0.0f,
                                 const PlayOption3D& option3D = PlayOption3D::Empty);

    /// Stops every registered play and empties each key's list; the keys stay.
    static void StopAudio_All();
    static void StopAudio_TargetKey(const AudioKey& key);
    static void StopAudio_PlayInfo(const AudioPlayInfo& info);

    /// A running follow moves the listener again in the next frame.
    static void SetListener_Position(engine::Vector3 worldPosition);
    /// Moves the listener onto the target now and in every frame, until either is gone.
    static void SetListener_AutoPositioning(engine::Handle<engine::GameObject> target);
    /// Routes every effect source (not the music) to the group; no manager is made for it.
    static void SetSfxMixer(std::shared_ptr<engine::AudioMixerGroup> mixerGroup);

    // --- what tests and tools read ------------------------------------------------
    /// The manager, or null before first use.
    [[nodiscard]] static AudioManager* Existing();
    [[nodiscard]] const engine::Handle<engine::AudioSource>& BGMSource() const { return _bgm; }
    [[nodiscard]] const std::vector<engine::Handle<engine::AudioSource>>& SFXSources() const { return _sfxPool; }
    [[nodiscard]] const engine::Handle<engine::AudioListener>& Listener() const { return _listener; }
    [[nodiscard]] const Audio::CacheAudio& Cache() const { return _cachedAudio; }
    [[nodiscard]] const AudioPlayList& PlayList() const { return _playList; }
    [[nodiscard]] int LastPlayedIndex() const { return _lastPlayedIndex; }
    [[nodiscard]] bool IsPlayingBGMList() const { return _coroutinePlayBGMList.running(); }
    [[nodiscard]] bool IsFollowingListener() const { return _coroutineListenerAutoPositioning.running(); }
    /// The default key, under which plays without a key are filed.
    [[nodiscard]] static AudioKey DefaultKey() { return AudioKey::Default(); }

    void visit_refs(engine::RefVisitor& v) override;

private:
    [[nodiscard]] static AudioManager& Instance();
    static AudioManager& Create(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount);
    void Build(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount);

    /// The start shared by PlayBGM and the music list; true when the clip started.
    bool StartMusic(const ClipPtr& clip, float volume, float pitch, bool loop, float delay, bool force);
    AudioPlayInfo PlayMusic(const ClipPtr& clip, const std::shared_ptr<ClipInfo>& cached, float volume, float pitch,
                            bool loop, float delay, bool force);
    AudioPlayInfo PlayEffect(const AudioKey& key, const ClipPtr& clip, const std::shared_ptr<ClipInfo>& cached,
                             float volume, float pitch, bool loop, float delay, const PlayOption3D& option3D);
    /// The next free effect source, round robin; -1 when all are busy.
    [[nodiscard]] int GetSource();
    /// A source given a delayed start that has not come yet: silent, but taken.
    [[nodiscard]] bool WaitsForDelayedStart(int index) const;
    void EndBGMList();
    void EndListenerFollow();

    [[nodiscard]] static engine::Routine Co_PlayBGMList(engine::Handle<AudioManager> self,
                                                        std::vector<std::string> resourcePaths, float volume,
                                                        float pitch, bool loop);
    [[nodiscard]] static engine::Routine CoroutineListener_AutoPositioning(engine::Handle<AudioManager> self,
                                                                           engine::Handle<engine::GameObject> target);

    engine::Handle<engine::AudioListener> _listener;
    engine::Handle<engine::AudioSource> _bgm;
    std::vector<engine::Handle<engine::AudioSource>> _sfxPool;
    struct DelayedStart {
        double at = 0.0;  ///< unscaled time of the start
        ClipPtr clip;
    };
    std::vector<DelayedStart> _sfxDelayedStarts;  ///< by pool index
    Audio::CacheAudio _cachedAudio;
    AudioPlayList _playList;
    engine::RoutineHandle _coroutinePlayBGMList;
    engine::RoutineHandle _coroutineListenerAutoPositioning;
    int _lastPlayedIndex = -1;
};

}  // namespace Kavendro::Core::Audio

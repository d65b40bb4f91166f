/*
 * Plays music through one source and effects through a fixed pool, all held by one component that
 * is made on demand. A play call gets the manager, looks a path up in the clip cache, sets up and
 * starts a source, then files the play under a key so that it can be stopped later. The music list
 * and the listener follow run as routines, each with one handle slot that is cleared when the
 * routine ends or is stopped. A new routine may start only after the old one in its slot has been
 * ended.
 */
#include "app/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/compat/Format.h"
#include "engine/system/Prefs.h"

namespace Kavendro::Core::Audio {

namespace {

engine::Handle<AudioManager>& InstanceSlot()
{
    static engine::PerRuntime<engine::Handle<AudioManager>> instance;
    return instance.get();
}

void Warning(const std::string& text) { engine::log(engine::LogType::Warning, text); }

/// Starts `routine` on `host` into `slot`; a routine over within its first
/// step leaves the slot empty, as its ending clears it.
void Host(AudioManager& host, engine::RoutineHandle& slot, engine::Routine routine)
{
    // The first step runs inside start_routine, so a routine that ends at once clears `slot`
    // before the assignment below. Storing the handle without the running() test would put the
    // finished routine back.
    engine::RoutineHandle started = host.start_routine(std::move(routine));
    slot = started.running() ? started : engine::RoutineHandle{};
}

}  // namespace

// --- creation ----------------------------------------------------------------------

AudioManager* AudioManager::Existing() { return InstanceSlot().get(); }

AudioManager& AudioManager::Instance()
{
    if (AudioManager* existing = Existing()) {
        return *existing;
    }
    return Create(DEFAULT_SFX_POOLING_COUNT, DEFAULT_AUTO_CLEAR_CONDITION, DEFAULT_AUTO_CLEAR_TARGET_COUNT);
}

void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount)
{
    if (Existing() == nullptr) {
        Create(sfxPoolingCount, autoClearCondition, autoClearTargetCount);
    }
}

AudioManager& AudioManager::Create(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount)
{
    engine::Handle<engine::GameObject> object = engine::create_object(OBJECT_NAME);
    engine::Handle<AudioManager> manager = object->add<AudioManager>();
    // The slot is filled before Build, so a call to Instance() from within Build finds this
    // manager instead of making a second one.
    InstanceSlot() = manager;
    manager->Build(sfxPoolingCount, autoClearCondition, autoClearTargetCount);
    engine::keep_across_loads(object);
    return *manager;
}

void AudioManager::Build(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount)
{
    engine::GameObject& root = game_object();
    _listener = root.create_child(LISTENER_NAME)->add<engine::AudioListener>();

    engine::Handle<engine::GameObject> bgmObject = root.create_child(BGM_NAME);
    _bgm = bgmObject->add<engine::AudioSource>();
    // A blend of 0 keeps the music independent of where the listener stands, even while the
    // listener follows a target.
    _bgm->spatial_blend = 0.0f;
    _bgm->set_priority(BGM_PRIORITY);
    _bgm->play_on_create = false;

    engine::Handle<engine::GameObject> pool = root.create_child(SFX_POOL_NAME);
    // A negative count only warns: the loop below then runs zero times, and GetSource refuses
    // every effect, just as it does for a count of 0.
    if (sfxPoolingCount < 0) {
        Warning(engine::compat::format("[AudioManager - Init] sfxPoolingCount {0} is negative; no SFX source is made.",
                                       sfxPoolingCount));
    }
    _sfxPool.clear();
    for (int i = 0; i < sfxPoolingCount; ++i) {
        // The index is padded to two digits, so 7 gives "SFX_07" and 12 gives "SFX_12".
        engine::Handle<engine::AudioSource> source =
            pool->create_child(engine::compat::format(SFX_NAME_FORMAT, i))->add<engine::AudioSource>();
        source->play_on_create = false;
        _sfxPool.push_back(source);
    }
    // Entry i belongs to pool source i. WaitsForDelayedStart and PlayEffect use one index for both
    // vectors, so their sizes must stay equal.
    _sfxDelayedStarts.assign(_sfxPool.size(), DelayedStart{});

    _cachedAudio = Audio::CacheAudio(autoClearCondition, autoClearTargetCount);
    _playList = AudioPlayList();
    // With -1 the first search in GetSource begins at source 0.
    _lastPlayedIndex = -1;

    // The stored flags are applied to the fresh sources here, since the mute setters reach only
    // sources that exist when they are called. Only the value 1 means muted; a missing key reads
    // as 0.
    if (engine::prefs().get_int(KEY_MUTE_BGM, 0) == 1) {
        _bgm->mute = true;
    }
    if (engine::prefs().get_int(KEY_MUTE_SFX, 0) == 1) {
        for (auto& source : _sfxPool) {
            source->mute = true;
        }
    }
}

void AudioManager::visit_refs(engine::RefVisitor& v)
{
    v(_listener);
    v(_bgm);
    for (auto& source : _sfxPool) {
        v(source);
    }
}

// --- mute ----------------------------------------------------------------------------

bool AudioManager::IsMuteBGM()
{
    (void)Instance();
    // The answer comes from the preference, not from the source, so it holds even if the source is
    // gone.
    return engine::prefs().get_int(KEY_MUTE_BGM, 0) == 1;
}

void AudioManager::IsMuteBGM(bool value)
{
    AudioManager& m = Instance();
    // The preference is written first and without conditions, so the choice is kept for the next
    // Build even when there is no source to change now.
    engine::prefs().set_int(KEY_MUTE_BGM, value ? 1 : 0);
    if (engine::AudioSource* bgm = m._bgm.get()) {
        bgm->mute = value;
    }
}

bool AudioManager::IsMuteSFX()
{
    (void)Instance();
    return engine::prefs().get_int(KEY_MUTE_SFX, 0) == 1;
}

void AudioManager::IsMuteSFX(bool value)
{
    AudioManager& m = Instance();
    engine::prefs().set_int(KEY_MUTE_SFX, value ? 1 : 0);
    for (auto& source : m._sfxPool) {
        if (engine::AudioSource* s = source.get()) {
            s->mute = value;
        }
    }
}

bool AudioManager::IsPlayingBGM()
{
    const engine::AudioSource* bgm = Instance()._bgm.get();
    return bgm != nullptr && bgm->is_playing();
}

// --- cache ----------------------------------------------------------------------------

bool AudioManager::CacheAudio(const std::string& resourcePath, bool preloadData)
{
    return Instance()._cachedAudio.Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_All()
{
    // Registered plays are stopped first, so that they are not still sounding when their sample
    // data is unloaded.
    StopAudio_All();
    Instance()._cachedAudio.ClearAll();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount)
{
    Instance()._cachedAudio.ClearAudio_BasedOnPriority(targetRemaingCount);
}

// --- music ------------------------------------------------------------------------------

bool AudioManager::StartMusic(const ClipPtr& clip, float volume, float pitch, bool loop, float delay, bool force)
{
    engine::AudioSource* bgm = _bgm.get();
    if (!clip || bgm == nullptr) {
        return false;
    }
    // These three settings are applied before the check for a playing clip, so a call that is
    // refused below still changes the sound that goes on playing.
    bgm->set_volume(volume);
    bgm->pitch = pitch;
    bgm->loop = loop;
    if (bgm->is_playing()) {
        // A different clip or `force` replaces what is playing; the same clip without `force` is
        // left running and reported as not started.
        if (bgm->clip != clip || force) {
            bgm->stop();
        } else {
            return false;
        }
    }
    bgm->clip = clip;
    if (delay > 0.0f) {
        bgm->play_delayed(delay);
    } else {
        bgm->play();
    }
    return true;
}

// Shared by both PlayBGM forms. A null clip returns before the list or the source is touched, so
// the current music goes on. Otherwise the list must end before the source stops, or its routine
// would take the silence for the end of a track.
AudioPlayInfo AudioManager::PlayMusic(const ClipPtr& clip, const std::shared_ptr<ClipInfo>& cached, float volume,
                                      float pitch, bool loop, float delay, bool force)
{
    if (!clip) {
        Warning("[AudioManager - PlayBGM] Clip is null !");
        return {};
    }
    // Every call starts its clip from the beginning, the playing one included.
    EndBGMList();
    if (engine::AudioSource* bgm = _bgm.get()) {
        bgm->stop();
    }
    if (!StartMusic(clip, volume, pitch, loop, delay, force)) {
        return {};
    }
    // Only a play by resource path has a cache entry to link to the source; a clip passed in
    // directly comes with null here.
    if (cached) {
        cached->AddChain(_bgm);
    }
    AudioPlayInfo info = AudioPlayInfo::Of(_bgm, delay);
    // Music shares the default key with effects played without a key, so stopping that key stops
    // both.
    _playList.AddPlayDict(AudioKey::Default(), info);
    return info;
}

AudioPlayInfo AudioManager::PlayBGM(const std::string& resourcePath, float volume, float pitch, bool loop,
                                    float delay, bool force)
{
    AudioManager& m = Instance();
    std::shared_ptr<ClipInfo> cached = m._cachedAudio.GetClipInfo(resourcePath);
    if (!cached) {
        // Nothing to play: the music goes on as it was.
        return {};
    }
    return m.PlayMusic(cached->Clip(), cached, volume, pitch, loop, delay, force);
}

AudioPlayInfo AudioManager::PlayBGM(ClipPtr clip, float volume, float pitch, bool loop, float delay, bool force)
{
    return Instance().PlayMusic(clip, nullptr, volume, pitch, loop, delay, force);
}

AudioPlayInfo AudioManager::PlayBGMList(const std::vector<std::string>& resourcePaths, float volume, float pitch,
                                        bool loop)
{
    AudioManager& m = Instance();
    // The old list has to end first: two routines would otherwise fight over the one music source,
    // and the slot can hold only one of them.
    m.EndBGMList();
    Host(m, m._coroutinePlayBGMList,
         Co_PlayBGMList(m.self<AudioManager>(), resourcePaths, volume, pitch, loop));
    // Host has already run the routine up to its first wait, so when a track could start, the
    // source carries its clip by the time this record is taken.
    AudioPlayInfo info = AudioPlayInfo::Of(m._bgm, 0.0f);
    if (!info.IsEmpty()) {
        m._playList.AddPlayDict(AudioKey::Default(), info);
    }
    return info;
}

void AudioManager::StopBGMList()
{
    AudioManager& m = Instance();
    // The routine goes first. If only the source were stopped, the routine would see it idle and
    // start the next track. Music started by PlayBGM is stopped by this method as well.
    m.EndBGMList();
    if (engine::AudioSource* bgm = m._bgm.get()) {
        bgm->stop();
    }
}

// Ends only the routine; the track it started keeps sounding until the caller stops or replaces
// it. With no list running this does nothing.
void AudioManager::EndBGMList()
{
    if (!_coroutinePlayBGMList.empty()) {
        stop_routine(_coroutinePlayBGMList);
    }
    // A routine stopped from outside does not reach its own last line, so the slot is cleared
    // here.
    _coroutinePlayBGMList = {};
}

// The paths are taken by value because the routine lives on after PlayBGMList has returned, when a
// reference to the caller's vector could dangle.
engine::Routine AudioManager::Co_PlayBGMList(engine::Handle<AudioManager> self, std::vector<std::string> resourcePaths,
                                             float volume, float pitch, bool loop)
{
    std::vector<ClipPtr> clips;
    for (const std::string& path : resourcePaths) {
        if (path.empty()) {
            continue;
        }
        // All paths are looked up before the first track starts. Those without a cache entry are
        // left out, so `count` and `index` refer to the kept clips only: three paths with one
        // unknown give a list of two.
        if (std::shared_ptr<ClipInfo> cached = self->_cachedAudio.GetClipInfo(path)) {
            clips.push_back(cached->Clip());
        }
    }
    const int count = static_cast<int>(clips.size());
    int index = 0;
    int missCount = 0;
    while (count > 0) {
        // The source itself must not loop, whatever `loop` says, because the wait below ends only
        // when the track stops playing. Repeating is done by setting `index` back to 0.
        const bool started = self->StartMusic(clips[static_cast<std::size_t>(index)], volume, pitch, false, 0.0f, true);
        ++index;
        if (loop && index >= count) {
            index = 0;
            missCount = 0;
        }
        if (started) {
            // The handle is tested again in each frame, so the wait also ends if the source
            // disappears in the middle of a track.
            while (self->_bgm && self->_bgm->is_playing()) {
                co_await engine::next_frame();
            }
            // This wait gives up at least one frame for each started track, even if the source
            // never reports that it is playing; without it such a list could run through its
            // tracks within a single frame.
            co_await engine::next_frame();
        } else if (++missCount >= count) {
            break;
        }
        // The test comes after the wait, so the last track plays out before the routine ends. With
        // two clips, `index` is 2 after the second start and the loop is left once that track is
        // over.
        if (!loop && index >= count) {
            break;
        }
    }
    self->_coroutinePlayBGMList = {};
}

// --- effects ------------------------------------------------------------------------------

bool AudioManager::WaitsForDelayedStart(int index) const
{
    // A delay of 2 s given at time 10 stores `at` as 12: the source counts as taken at 11.5 and no
    // longer at 12. The clip comparison drops the reservation if the source has since been given
    // another clip. `index` must be a valid pool index, as it is not checked.
    const DelayedStart& delayed = _sfxDelayedStarts[static_cast<std::size_t>(index)];
    const engine::AudioSource* source = _sfxPool[static_cast<std::size_t>(index)].get();
    // The engine counts a source as playing only from its delayed start on.
    return delayed.clip && source != nullptr && source->clip == delayed.clip &&
           engine::time::unscaled_time_as_double() < delayed.at;
}

// The search starts one past the last source handed out and looks at each source at most once. In
// a pool of 4 with 2 used last, the order is 3, 0, 1, 2; after 3 it starts again at 0. An empty
// pool skips the loop, so the modulo by `count` is never evaluated with 0.
int AudioManager::GetSource()
{
    const int count = static_cast<int>(_sfxPool.size());
    int index = _lastPlayedIndex + 1;
    if (index < 0 || index >= count) {
        index = 0;
    }
    for (int looked = 0; looked < count; ++looked, index = (index + 1) % count) {
        const engine::Handle<engine::AudioSource>& source = _sfxPool[static_cast<std::size_t>(index)];
        if (source && !source->is_playing() && !WaitsForDelayedStart(index)) {
            // The position moves only when a source is found; a refused play leaves the next
            // search starting at the same place.
            _lastPlayedIndex = index;
            return index;
        }
    }
    Warning("[AudioManager - GetSource] Need more SFX's Source !");
    return -1;
}

AudioPlayInfo AudioManager::PlayEffect(const AudioKey& key, const ClipPtr& clip,
                                       const std::shared_ptr<ClipInfo>& cached, float volume, float pitch, bool loop,
                                       float delay, const PlayOption3D& option3D)
{
    if (!clip) {
        Warning("[AudioManager - PlaySFX] Clip is null !");
        return {};
    }
    // The source is picked after the clip check, so a null clip does not use up a turn in the
    // round robin.
    const int index = GetSource();
    if (index < 0) {
        return {};
    }
    const engine::Handle<engine::AudioSource> handle = _sfxPool[static_cast<std::size_t>(index)];
    // GetSource has just tested this handle, which is why the pointer is used without a null
    // check.
    engine::AudioSource* source = handle.get();
    source->clip = clip;
    source->set_volume(volume);
    source->pitch = pitch;
    source->loop = loop;

    // An option equal to Empty stands for "not given" and is replaced by the defaults. Pool
    // sources keep the settings of their last play, so each one is written again for every effect.
    const PlayOption3D option = option3D == PlayOption3D::Empty ? PlayOption3D::GenerateDefaultOption() : option3D;
    source->transform().set_position(option.WorldPosition);
    source->spatial_blend = option.SpatialBlend;
    // Out-of-range values are pulled to the nearest limit: a Doppler level of 7 becomes 5, and a
    // spread of 400 becomes 360. The distances below are passed on as given.
    source->doppler_level = std::clamp(option.DopplerLevel, 0.0f, 5.0f);
    source->spread = static_cast<float>(std::clamp(option.Spread, 0, 360));
    source->rolloff_mode = option.RolloffMode;
    source->min_distance = option.MinDistance;
    source->max_distance = option.MaxDistance;

    DelayedStart& delayed = _sfxDelayedStarts[static_cast<std::size_t>(index)];
    if (delay > 0.0f) {
        source->play_delayed(delay);
        // Uses the same unscaled clock that WaitsForDelayedStart reads. Without this entry
        // GetSource would take the silent source for a free one and give it to another effect
        // before its start.
        delayed = {engine::time::unscaled_time_as_double() + static_cast<double>(delay), clip};
    } else {
        source->play();
        // An immediate start needs no reservation; clearing the entry also lets go of the clip
        // that an earlier delayed play left there.
        delayed = {};
    }
    if (cached) {
        cached->AddChain(handle);
    }
    AudioPlayInfo info = AudioPlayInfo::Of(handle, delay);
    _playList.AddPlayDict(key, info);
    return info;
}

AudioPlayInfo AudioManager::PlaySFX(const std::string& resourcePath, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D)
{
    // Plays without a key go through the keyed overload with the default key, so lookup and start
    // are written only once.
    return PlaySFX(AudioKey::Default(), resourcePath, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(ClipPtr clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D)
{
    return PlaySFX(AudioKey::Default(), std::move(clip), volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const AudioKey& key, const std::string& resourcePath, float volume, float pitch,
                                    bool loop, float delay, const PlayOption3D& option3D)
{
    AudioManager& m = Instance();
    std::shared_ptr<ClipInfo> cached = m._cachedAudio.GetClipInfo(resourcePath);
    // An unknown path returns before PlayEffect, so it takes no pool source and files no record.
    if (!cached) {
        return {};
    }
    return m.PlayEffect(key, cached->Clip(), cached, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const AudioKey& key, ClipPtr clip, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D)
{
    return Instance().PlayEffect(key, clip, nullptr, volume, pitch, loop, delay, option3D);
}

// --- stopping ----------------------------------------------------------------------------------

void AudioManager::StopAudio_All() { Instance()._playList.StopAll(); }

void AudioManager::StopAudio_TargetKey(const AudioKey& key) { Instance()._playList.StopKey(key); }

void AudioManager::StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

// --- listener -----------------------------------------------------------------------------------

void AudioManager::SetListener_Position(engine::Vector3 worldPosition)
{
    if (engine::AudioListener* listener = Instance()._listener.get()) {
        listener->transform().set_position(worldPosition);
    }
}

void AudioManager::SetListener_AutoPositioning(engine::Handle<engine::GameObject> target)
{
    AudioManager& m = Instance();
    // An earlier follow is ended first, or both routines would move the listener in every frame.
    // As this happens before the target is checked, a null target ends the running follow and then
    // only warns.
    m.EndListenerFollow();
    Host(m, m._coroutineListenerAutoPositioning,
         CoroutineListener_AutoPositioning(m.self<AudioManager>(), std::move(target)));
}

void AudioManager::EndListenerFollow()
{
    if (!_coroutineListenerAutoPositioning.empty()) {
        stop_routine(_coroutineListenerAutoPositioning);
    }
    _coroutineListenerAutoPositioning = {};
}

// Runs its first move before SetListener_AutoPositioning returns, so the listener is on the target
// in the same frame.
engine::Routine AudioManager::CoroutineListener_AutoPositioning(engine::Handle<AudioManager> self,
                                                                engine::Handle<engine::GameObject> target)
{
    if (!self->_listener) {
        Warning("[AudioManager - CoroutineListener_AutoPositioning] Listener is null !");
    } else if (!target) {
        Warning("[AudioManager - CoroutineListener_AutoPositioning] Target is null !");
    } else {
        // Both handles are tested again after each wait, as either object can be destroyed between
        // two frames. The listener then stays at its last position.
        while (self->_listener && target) {
            self->_listener->transform().set_position(target->transform().position());
            co_await engine::next_frame();
        }
    }
    // Clearing the slot here keeps EndListenerFollow from stopping a routine that is already over.
    self->_coroutineListenerAutoPositioning = {};
}

void AudioManager::SetSfxMixer(std::shared_ptr<engine::AudioMixerGroup> mixerGroup)
{
    // Uses Existing() rather than Instance(), so a call before first use only warns. The group is
    // not remembered for a manager made later and has to be set again then.
    AudioManager* m = Existing();
    if (m == nullptr) {
        Warning("[AudioManager - SetSfxMixer] _instance is null !");
        return;
    }
    for (auto& source : m->_sfxPool) {
        if (engine::AudioSource* s = source.get()) {
            s->output_group = mixerGroup;
        }
    }
}

}  // namespace Kavendro::Core::Audio

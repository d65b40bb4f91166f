#pragma once
// The background music: one source on the manager's object playing the
// first music or, for players of the alternate variant ("BGM_AB" not 0),
// the alternate one; further clips can be switched to by index. The variant
// is fixed when the manager initialises.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/world/AudioClip.h"
#include "engine/world/AudioSource.h"

namespace Zuzeze::Sound {

class BGMManager final : public engine::Behaviour {
public:
    enum class BGM_AB : int { Original = 0, NewOne = 1 };

    static constexpr const char* SWITCHED = "Succese Chnage SoundManager Audio Clip, ClipName: {0} SourceIndex : {1}";

    /// Reads the variant, adds the source and gives it its clip.
    void Init();
    /// Nothing while the music plays.
    void Play(bool isLoop, bool isAwake);
    /// Stops, takes the alternate music when `isNew` (else the first) and plays it looping.
    void SwapBGM(bool isNew);
    void Volume(float volume);
    void Stop();
    /// Switches to clip `sourceIndex` of the list; false, changing nothing,
    /// for the current index or one outside the list. The old clip stops.
    bool ChangeAudioSource(int sourceIndex);

    [[nodiscard]] engine::Handle<engine::AudioSource> Source() const { return _audioSource; }
    [[nodiscard]] int Variant() const { return _bgmAB; }
    [[nodiscard]] int CurrentSourceIndex() const { return _currentSourceIndex; }

    void visit_refs(engine::RefVisitor& v) override { v(_audioSource); }

    /// Set on the template.
    std::shared_ptr<engine::AudioClip> _audioClip;
    std::shared_ptr<engine::AudioClip> _audioClipAB;
    std::vector<std::shared_ptr<engine::AudioClip>> _audioClips;

private:
    engine::Handle<engine::AudioSource> _audioSource;
    int _bgmAB = 0;
    int _currentSourceIndex = 0;
};

}  // namespace Zuzeze::Sound

#pragma once
// The short sound effects: twenty player sources, each on a child "Clip".
// Entry i of the list serves the effect i, whatever its own kind field
// says; an effect plays on the first idle source, and when all twenty are
// busy it is dropped.

#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/world/AudioClip.h"
#include "engine/world/AudioSource.h"
#include "game/world/sound/ESFX.h"

namespace Zuzeze::Sound {

class SFXManager final : public engine::Behaviour {
public:
    static constexpr int SOURCE_COUNT = 20;
    static constexpr const char* SOURCE_NAME = "Clip";

    struct SFX {
        ESFX eSFX = ESFX::GetMoney;
        std::shared_ptr<engine::AudioClip> Clip;
    };

    void Init();
    /// Volumes above 1 act as 1. False when nothing played.
    bool Play(ESFX sfx, float pitch, float volume);

    [[nodiscard]] const std::vector<engine::Handle<engine::AudioSource>>& Sources() const { return _audioSources; }

    void visit_refs(engine::RefVisitor& v) override
    {
        for (auto& source : _audioSources) {
            v(source);
        }
    }

    /// Set on the template, in ESFX order.
    std::vector<SFX> _sfxs;

private:
    std::vector<engine::Handle<engine::AudioSource>> _audioSources;
    std::map<ESFX, std::size_t> _sfxDictionary;
};

}  // namespace Zuzeze::Sound

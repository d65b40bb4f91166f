/*
 * Registers one particle template per effect kind and the template of the manager that pools them.
 * Both loops run over the same enum range, so every kind with a template also has an entry in the
 * manager. The helpers choose looping and length per kind; anything they don't name plays once for
 * 0.6.
 */
#include "fx/EffectTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/world/ParticleEmitter.h"
#include "game/world/fx/VFXManager.h"

namespace content {

namespace {

using Zuzeze::FX::EParticle;

/// The effects that run until stopped: the fight cloud, the hits over a
/// brawling cell (stopped when the brawl ends), the angry mark and the alert
/// dust of a broken wall.
bool Loops(EParticle kind)
{
    return kind == EParticle::FX_Fight || kind == EParticle::FX_Fight_hit || kind == EParticle::FX_Angry ||
           kind == EParticle::FX_Alert_Fix_Dust;
}

// Length of one run, chosen apart from looping. FX_Angry, for instance, isn't listed and gets 0.6,
// but Loops() makes it repeat; Emoji_Happy gets 1.5 and plays once.
float Duration(EParticle kind)
{
    switch (kind) {
    case EParticle::Emoji_Happy:
    case EParticle::Emoji_Health:
    case EParticle::Emoji_Hungry:
    case EParticle::Emoji_Sick:
    case EParticle::Emoji_Tired:
    case EParticle::Emoji_Sad:
    case EParticle::Emoji_Angry_1:
    case EParticle::Emoji_Hurt:
    case EParticle::Emoji_Sad_1:
    case EParticle::FX_Sleep_Bubble:
        return 1.5f;
    case EParticle::ChangeSkin:
    case EParticle::PurchaseJailer:
    case EParticle::SpawnJailer:
    case EParticle::FX_Sparkle_Open:
        return 1.0f;
    default:
        return 0.6f;
    }
}

}  // namespace

void register_effect_templates(engine::Resources& resources)
{
    for (int i = 0; i < Zuzeze::FX::kEParticleCount; ++i) {
        // Kinds are made from the integers 0 to kEParticleCount - 1, so the enum has to stay
        // without gaps.
        const auto kind = static_cast<EParticle>(i);
        const std::string path = std::string(Zuzeze::FX::VFXManager::PARTICLE_ROOT) +
                                 std::string(Zuzeze::FX::EParticleName(kind));
        // The kind is captured by value, so each template keeps its own after the loop has moved
        // on.
        resources.register_template(path, [kind](engine::GameObject& root) {
            engine::Handle<engine::ParticleEmitter> emitter = root.add<engine::ParticleEmitter>();
            emitter->main.loop = Loops(kind);
            emitter->main.duration = Duration(kind);
            emitter->main.max_particles = 50;
        });
    }
    resources.register_template(Zuzeze::FX::VFXManager::KEY_PATH, [](engine::GameObject& root) {
        engine::Handle<Zuzeze::FX::VFXManager> manager = root.add<Zuzeze::FX::VFXManager>();
        for (int i = 0; i < Zuzeze::FX::kEParticleCount; ++i) {
            Zuzeze::FX::VFXManager::VFX entry;
            entry.Type = static_cast<EParticle>(i);
            entry.Capacity = kEffectBatch;
            // Gives the entry a default-made Particle; no template is put into it here.
            entry.Particle.emplace();
            manager->_vfxs.push_back(std::move(entry));
        }
    });
}

}  // namespace content

#include "game/world/fx/VFXManager.h"

#include <string>

#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::FX {

void VFXManager::Show(EParticle key, engine::Vector3 /*pos*/, const engine::Handle<engine::GameObject>& parent)
{
    Kavendro::Util::CallJournal::Record("VFXManager.Show", std::to_string(static_cast<int>(key)) + ", " +
                                                               (parent ? parent->name() : std::string("None")));
}

void VFXManager::Show(EParticle key, engine::Vector3 /*pos*/, engine::Vector3 scale,
                      const engine::Handle<engine::GameObject>& parent)
{
    Kavendro::Util::CallJournal::Record(
        "VFXManager.Show", std::to_string(static_cast<int>(key)) + ", " + (parent ? parent->name() : std::string("None")) +
                               ", (" + engine::compat::to_text(scale.x) + ", " + engine::compat::to_text(scale.y) + ", " +
                               engine::compat::to_text(scale.z) + ")");
}

engine::Handle<engine::ParticleEmitter> VFXManager::ShowLoop(EParticle key, engine::Vector3 /*pos*/,
                                                             const engine::Handle<engine::GameObject>& parent,
                                                             bool isLoop)
{
    Kavendro::Util::CallJournal::Record("VFXManager.ShowLoop", std::to_string(static_cast<int>(key)) + ", " +
                                                                   (parent ? parent->name() : std::string("None")) +
                                                                   ", " + (isLoop ? "True" : "False"));
    return {};
}

}  // namespace Zuzeze::FX

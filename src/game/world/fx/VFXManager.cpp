#include "game/world/fx/VFXManager.h"

#include <string>

#include "framework/util/CallJournal.h"

namespace Zuzeze::FX {

void VFXManager::Show(EParticle key, engine::Vector3 /*pos*/, const engine::Handle<engine::GameObject>& parent)
{
    Kavendro::Util::CallJournal::Record("VFXManager.Show", std::to_string(static_cast<int>(key)) + ", " +
                                                               (parent ? parent->name() : std::string("None")));
}

}  // namespace Zuzeze::FX

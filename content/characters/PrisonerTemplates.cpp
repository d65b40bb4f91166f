#include "characters/PrisonerTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/NavAgent.h"
#include "framework/pool/EPool.h"
#include "game/characters/PrisonerBase.h"
#include "settings/LayerNames.h"

namespace content {

void register_prisoner_templates(engine::Resources& resources)
{
    const std::string path = "ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(Zuzeze::Pool::EPool::Common_Prisoner));
    resources.register_template(path, [](engine::GameObject& root) {
        root.set_layer(kPrisonerLayer);
        engine::Handle<Zuzeze::Prisoner::PrisonerBase> prisoner = root.add<Zuzeze::Prisoner::PrisonerBase>();
        prisoner->_characterType = Kavendro::Statics::ECharacterType::Prisoner;
        prisoner->_animator = root.add<engine::Animator>();
        root.add<engine::NavAgent>()->set_enabled(false);
    });
}

}  // namespace content

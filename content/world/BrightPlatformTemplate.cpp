/*
 * Builds a boost pad whose look comes from one mesh filter and a list of stage meshes, and
 * registers it under the path that its handler class defines.
 */
#include "world/BrightPlatformTemplate.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshFilter.h"
#include "game/boosts/BrightHandler.h"
#include "game/boosts/BrightPlatform.h"
#include "world/BoostContent.h"
#include "world/BoostKindTemplates.h"
#include "world/WorldKit.h"

namespace {

void BuildBrightPad(engine::GameObject& root)
{
    engine::Handle<Zuzeze::RV::BrightPlatform> pad = root.add<Zuzeze::RV::BrightPlatform>();
    content::add_pad_parts(root, *pad, content::kBoostPadClipSeconds, content::kBoostPadClipSeconds);
    engine::Handle<engine::GameObject> label = content::Child(root, "TMP_Amount", {0.0f, 2.2f, 0.0f});
    pad->_tmpAmount = label->add<engine::RichLabel>();
    engine::Handle<engine::GameObject> model = content::Child(root, "Model", {0.0f, 0.5f, 0.0f});
    pad->_meshFilter = model->add<engine::MeshFilter>();
    // Gives the filter a mesh of its own from the start, separate from the stage meshes.
    pad->_meshFilter->mesh = std::make_shared<engine::Mesh>("BrightPad");
    // The count follows the pad class's maxStage, so the list always covers its stages; stage n
    // lies at index n - 1.
    for (int stage = 1; stage <= Zuzeze::RV::BrightPlatform::maxStage; ++stage) {
        pad->_meshs.push_back(std::make_shared<engine::Mesh>("BrightPad_" + std::to_string(stage)));
    }
}

}  // namespace

void register_bright_platform_template(engine::Resources& resources)
{
    resources.register_template(Zuzeze::RV::BrightHandler::PLATFORM_PREFAB_PATH, BuildBrightPad);
}

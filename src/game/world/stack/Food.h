#pragma once
// The canteen's food: a dish on a plate, or on the themed special stage a
// dish of its own without the plate. It grows in over 0.1 s when put out.

#include <memory>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshFilter.h"
#include "game/world/stack/StackableBase.h"

namespace Zuzeze::Common {

class Food final : public StackableBase {
public:
    static constexpr float SPAWN_DURATION = 0.1f;

    /// Raises the return event with the item, then hides it.
    void Return() override;
    void Spawn(engine::Vector3 position, engine::Quaternion rotation) override;

    void visit_refs(engine::RefVisitor& v) override
    {
        StackableBase::visit_refs(v);
        v(_plate);
        v(_renderMesh);
    }

    // Set on the template.
    engine::Handle<engine::GameObject> _plate;
    std::shared_ptr<engine::Mesh> _mesh_Default;
    std::shared_ptr<engine::Mesh> _mesh_Stage_4;
    engine::Handle<engine::MeshFilter> _renderMesh;
};

}  // namespace Zuzeze::Common

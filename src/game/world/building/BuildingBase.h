#pragma once
// The base of every building a platform unlocks, as far as the stage root
// uses it yet: the objects shown when it is built (among them the jailers a
// post employs), the character kind it serves, its jailers' registration with
// the prison events and the prisoners that belong to it. It is a zone;
// entering and leaving do nothing yet. Building and restoring come with the
// buildings.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "data/sheets/ECharacterType.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Jailer {
class JailerBase;
}

namespace Zuzeze::Building {

class BuildingBase : public Zuzeze::Trigger::TriggerBase {
public:
    using ECharacterType = Kavendro::Statics::ECharacterType;

    void EnterEvent() override {}
    void ExitEvent() override {}

    /// The kind whose skin the building's jailers wear; Jailer unless the
    /// template sets another.
    [[nodiscard]] virtual ECharacterType GetCharacterType() const { return _characterType; }
    /// Every jailer among the shown objects registers with the prison events.
    void RegistJailers();
    /// One entry per shown object: its jailer's skin renderer, or none.
    [[nodiscard]] std::vector<engine::Handle<engine::SkinnedMeshRenderer>> ActiveChild() const;
    /// The first jailer among the shown objects, or none.
    [[nodiscard]] Zuzeze::Jailer::JailerBase* GetJailerBase() const;

    void visit_refs(engine::RefVisitor& v) override;

    // Set in the template.
    std::vector<engine::Handle<engine::GameObject>> _activeChild;
    ECharacterType _characterType = ECharacterType::Jailer;
};

}  // namespace Zuzeze::Building

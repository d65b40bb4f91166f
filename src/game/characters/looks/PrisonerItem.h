#pragma once
// The prisoner's item props, one template array per item kind.

#include <map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/characters/EItemType.h"

namespace Zuzeze::Prisoner {

class PrisonerItem {
public:
    using Objects = std::vector<engine::Handle<engine::GameObject>>;

    /// Once per object: builds the table and hides every prop.
    void Init();
    void AllInActiveItem();
    /// The kind's props; none before Init.
    [[nodiscard]] const Objects* Items(EItemType type) const;
    [[nodiscard]] bool IsInitialized() const { return !ItemDic.empty(); }

    void visit_refs(engine::RefVisitor& v);

    /// Set on the template.
    Objects OBJ_HAT;
    Objects OBJ_HandCuff;
    Objects OBJ_Bedding;
    Objects OBJ_MiningUniform;
    Objects OBJ_PrisonBreckUniform;
    Objects OBJ_PrisonLetters;

    /// Built by Init from the arrays above.
    std::map<EItemType, Objects> ItemDic;
};

}  // namespace Zuzeze::Prisoner

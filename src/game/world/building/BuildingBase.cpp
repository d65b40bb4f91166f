#include "game/world/building/BuildingBase.h"

#include "game/characters/JailerBase.h"

namespace Zuzeze::Building {

void BuildingBase::RegistJailers()
{
    for (const auto& child : _activeChild) {
        if (!child) {
            continue;
        }
        if (auto* jailer = child->get<Zuzeze::Jailer::JailerBase>()) {
            jailer->RegistInEventManager();
        }
    }
}

std::vector<engine::Handle<engine::SkinnedMeshRenderer>> BuildingBase::ActiveChild() const
{
    std::vector<engine::Handle<engine::SkinnedMeshRenderer>> out;
    out.reserve(_activeChild.size());
    for (const auto& child : _activeChild) {
        auto* jailer = child ? child->get<Zuzeze::Jailer::JailerBase>() : nullptr;
        out.push_back(jailer != nullptr ? jailer->Skin() : engine::Handle<engine::SkinnedMeshRenderer>{});
    }
    return out;
}

Zuzeze::Jailer::JailerBase* BuildingBase::GetJailerBase() const
{
    for (const auto& child : _activeChild) {
        if (auto* jailer = child ? child->get<Zuzeze::Jailer::JailerBase>() : nullptr) {
            return jailer;
        }
    }
    return nullptr;
}

void BuildingBase::visit_refs(engine::RefVisitor& v)
{
    TriggerBase::visit_refs(v);
    for (auto& child : _activeChild) {
        v(child);
    }
}

}  // namespace Zuzeze::Building

/*
 * Switches a building from its template state to its built state through three object lists: parts
 * to remove, parts to show and objects that open next. Initialize and Load are two ways into that
 * state and share one flag, so whichever runs first makes the other do nothing. Both lead through
 * IsActiveChildObject, which handles scale and visibility together. The shown parts also serve as
 * the source for finding the building's jailers, while prisoners are kept in a separate list
 * without duplicates.
 */
#include "game/world/building/BuildingBase.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/characters/JailerBase.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Building {

void BuildingBase::IsActiveChildObject(const std::vector<Transform>& objects, bool isActive, bool isLoad)
{
    for (const Transform& obj : objects) {
        if (!obj) {
            continue;
        }
        engine::Transform& tr = obj->transform();
        // Read before anything is zeroed, since this scale is the size the part must grow back to.
        // An object scaled (2, 2, 2) starts at zero and reaches (2, 2, 2) after 0.25 seconds; on a
        // load it keeps that size at once.
        const engine::Vector3 scale = tr.local_scale();
        if (isLoad) {
            tr.set_local_scale(isActive ? scale : engine::Vector3::zero());
        } else {
            tr.set_local_scale(engine::Vector3::zero());
            Zuzeze::Util::Tween::Scale(obj, isActive ? scale : engine::Vector3::zero(), BUILD_SCALE_TIME,
                                       Zuzeze::Util::Tween::ECurveType::Linear);
        }
        obj->set_active(isActive);
    }
}

void BuildingBase::Initialize()
{
    if (_isInit) {
        return;
    }
    IsActiveChildObject(_removeChild, false, false);
    IsActiveChildObject(_activeChild, true, false);
    // Next-open objects skip the growth even on a fresh build, so they keep their scale.
    IsActiveChildObject(_nextOpenObjects, true, true);
    Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::Builder, transform().position(), _builderFX_Size, {});
    OnInit();
    _isInit = true;
}

void BuildingBase::Load(bool animatorEnable)
{
    if (_isInit) {
        return;
    }
    if (_animator) {
        _animator->set_enabled(animatorEnable);
    }
    // Here OnInit runs before the parts are switched, whereas Initialize runs it after; an
    // override cannot count on the shown parts being active yet.
    OnInit();
    IsActiveChildObject(_removeChild, false, true);
    IsActiveChildObject(_activeChild, true, true);
    IsActiveChildObject(_nextOpenObjects, true, true);
    // Raised after all parts are switched, so listeners rebuild the surface from the final layout.
    UpdateMeshData();
    _isInit = true;
}

void BuildingBase::UpdateMeshData() { _eventUpdateNavMesh.invoke(); }

void BuildingBase::AddNextOpenObjects(const std::vector<Transform>& objects)
{
    for (const Transform& obj : objects) {
        // Empty handles and repeats are skipped, so adding the same objects again does not
        // lengthen the list.
        if (obj && std::find(_nextOpenObjects.begin(), _nextOpenObjects.end(), obj) == _nextOpenObjects.end()) {
            _nextOpenObjects.push_back(obj);
        }
    }
}

void BuildingBase::NextOpenObjectActive() { IsActiveChildObject(_nextOpenObjects, true, true); }

void BuildingBase::SetBuildingCollider(bool isActive)
{
    // The flag works in reverse on the collider: true turns the trigger off and marks the event
    // room, false restores both.
    if (_triggerCollider) {
        _triggerCollider->set_enabled(!isActive);
    }
    _isEventRoom = isActive;
}

void BuildingBase::AddPrisoner(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner)
{
    if (std::find(_prisoners.begin(), _prisoners.end(), prisoner) == _prisoners.end()) {
        _prisoners.push_back(prisoner);
    }
}

void BuildingBase::RemovePrisoner(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner)
{
    _prisoners.erase(std::remove(_prisoners.begin(), _prisoners.end(), prisoner), _prisoners.end());
}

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
        // Parts without a jailer still add an empty entry, which keeps each index in line with the
        // shown parts.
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

// The base's references go first, then each handle this class stores; a handle field added to the
// class belongs here too.
void BuildingBase::visit_refs(engine::RefVisitor& v)
{
    TriggerBase::visit_refs(v);
    v(_animator);
    for (auto& obj : _nextOpenObjects) {
        v(obj);
    }
    for (auto& child : _activeChild) {
        v(child);
    }
    for (auto& obj : _removeChild) {
        v(obj);
    }
    v(_triggerCollider);
    v(_followZone);
    v(_nextCameraTarget);
    for (auto& p : _prisoners) {
        v(p);
    }
}

}  // namespace Zuzeze::Building

#pragma once
// The base of every building a platform unlocks. It is a zone that knows its
// platform's id, shows its parts growing with the build effect when bought
// (Initialize) or at once when restored (Load), each only once, tells the
// stage to rebuild the walkable surface when restored, keeps the prisoners
// that belong to it, and offers the virtual operations through which the
// platform and the save pass money, floor marks, records and prisoners.

#include <cstdint>
#include <functional>
#include <vector>

#include "data/save/BuildingDataBase.h"
#include "data/sheets/ECharacterType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "engine/math/Vector3.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Jailer {
class JailerBase;
}

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Building {

class BuildingBase : public Zuzeze::Trigger::TriggerBase {
public:
    using ECharacterType = Kavendro::Statics::ECharacterType;
    using Transform = engine::Handle<engine::GameObject>;
    using GetPlatformID = std::function<std::int32_t()>;

    static constexpr float BUILD_SCALE_TIME = 0.25f;

    void EnterEvent() override {}
    void ExitEvent() override {}

    // --- virtual operations ------------------------------------------------------------
    /// Runs when the building is built or restored.
    virtual void OnInit() {}
    virtual void SetFootHole(const engine::Handle<engine::SpriteRenderer>& /*sr*/, const Transform& /*tr*/) {}
    virtual void SetPrisonerDropMoney(int /*value*/) {}
    virtual void SetCurrencyRoomMoney(int /*value*/) {}
    virtual void SetData(Zuzeze::Data::Building::BuildingDataBase* /*data*/) {}
    virtual void LoadPrisoner(int /*prisonerCondition*/, int /*prisonerAmount*/) {}
    virtual void LoadPrisoner(int /*prisonerCondition*/, int /*prisonerAmount*/, int /*jailerType*/) {}
    /// The kind whose skin the building's jailers wear; Jailer unless the
    /// template sets another.
    [[nodiscard]] virtual ECharacterType GetCharacterType() const { return _characterType; }
    /// A copy of the building's prisoners (saved with the inner records).
    [[nodiscard]] virtual std::vector<engine::Handle<Zuzeze::Prisoner::PrisonerBase>> GetPrisonersInPlatform() const
    {
        return _prisoners;
    }
    virtual void _SpawnVipPrisoner(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& /*vipPrisoner*/) {}

    // --- build and restore ----------------------------------------------------------------
    /// Built with the animation and the build effect; once.
    void Initialize();
    /// Restored at once, raising one surface rebuild; once.
    void Load(bool animatorEnable);
    /// Raises the surface-rebuild event.
    void UpdateMeshData();
    /// Shows or hides the objects; grown or shrunk over 0.25 s unless `isLoad`.
    static void IsActiveChildObject(const std::vector<Transform>& objects, bool isActive, bool isLoad);

    // --- next step ---------------------------------------------------------------------------
    void AddNextOpenObjects(const std::vector<Transform>& objects);
    /// The next-open objects, shown at once.
    void NextOpenObjectActive();
    void SetNextTarget(const Transform& target) { _nextCameraTarget = target; }
    [[nodiscard]] Transform NextTarget() const { return _nextCameraTarget; }

    // --- jailers and prisoners ----------------------------------------------------------------------
    /// Every jailer among the shown objects registers with the prison events.
    void RegistJailers();
    /// One entry per shown object: its jailer's skin renderer, or none.
    [[nodiscard]] std::vector<engine::Handle<engine::SkinnedMeshRenderer>> ActiveChild() const;
    /// The first jailer among the shown objects, or none.
    [[nodiscard]] Zuzeze::Jailer::JailerBase* GetJailerBase() const;
    void SpawnVipPrisoner(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& vipPrisoner)
    {
        _SpawnVipPrisoner(vipPrisoner);
    }
    void AddPrisoner(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner);
    void RemovePrisoner(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner);

    // --- zone ---------------------------------------------------------------------------------------
    /// The trigger is off while `isActive` (a prison event in the building).
    void SetBuildingCollider(bool isActive);
    [[nodiscard]] engine::Handle<engine::Collider> Collider() const { return _triggerCollider; }
    [[nodiscard]] engine::Vector3 FX_Size() const { return _builderFX_Size; }
    [[nodiscard]] bool IsEventRoom() const { return _isEventRoom; }
    [[nodiscard]] bool IsInit() const { return _isInit; }
    [[nodiscard]] std::int32_t PlatformID() const { return getPlatformID ? getPlatformID() : -1; }
    [[nodiscard]] engine::compat::Event<>& EventUpdateNavMesh() { return _eventUpdateNavMesh; }

    void visit_refs(engine::RefVisitor& v) override;

    /// Set by the platform.
    GetPlatformID getPlatformID;

    // --- set in the template ------------------------------------------------------------------------
    engine::Handle<engine::Animator> _animator;
    std::vector<Transform> _nextOpenObjects;
    std::vector<Transform> _activeChild;
    std::vector<Transform> _removeChild;
    engine::Handle<engine::Collider> _triggerCollider;
    engine::Vector3 _builderFX_Size = engine::Vector3::one();
    Transform _followZone;
    ECharacterType _characterType = ECharacterType::Jailer;

protected:
    std::vector<engine::Handle<Zuzeze::Prisoner::PrisonerBase>> _prisoners;

private:
    engine::compat::Event<> _eventUpdateNavMesh;
    Transform _nextCameraTarget;
    bool _isEventRoom = false;
    bool _isInit = false;
};

}  // namespace Zuzeze::Building

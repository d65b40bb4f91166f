#pragma once
// The warden, the one character the player steers. It walks where the
// joystick points, relative to the camera's axes taken when it initialises,
// always at its full speed (the joystick's deflection gives only the
// direction), turns toward where it walks, carries a leaning column of items
// and leads a train of prisoners. It rides a vehicle while the vehicle boost
// runs, swings a baton at the leader of a prison event it touches, and
// cannot move while the camera shows something else.
//
// There is one warden per runtime: made from "Characters/Playable" as
// "Playable" on first use, kept across scene loads, reset by Release at each
// stage switch.

#include <memory>
#include <vector>

#include "data/save/SaveData_WorldInners.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "engine/math/Vector3.h"
#include "engine/world/Animator.h"
#include "engine/world/Mesh.h"
#include "engine/world/NavAgent.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/IPlayableMovement.h"
#include "game/world/character/VehicleInfo.h"

namespace Zuzeze::UI {
class IJoyStick;
}

namespace Zuzeze::Playable {

class PlayableCharacter final : public Zuzeze::Character::CharacterBase, public IPlayableMovement {
public:
    static constexpr const char* PATH = "Characters/Playable";
    static constexpr const char* NAME = "Playable";
    static constexpr const char* DEFAULT_PLAYER_PATH = "Skin/Player/Default/Player";
    static constexpr float MIN_MOVE_SPEED = 3.0f;
    static constexpr float MAX_MOVE_SPEED = 12.0f;
    static constexpr engine::Vector3 STACK_ROOT_DEFAULT_OFFSET{0.0f, 0.68f, 0.56f};
    static constexpr int UPPER_LAYER = 1;
    static constexpr const char* HASH_VEHICLE_VALUE = "vehicle";
    static constexpr const char* MOVE_TYPE = "IsMove";
    static constexpr const char* IS_VEHICLE = "isVehicle";
    static constexpr const char* IS_ATTACK = "Attack";
    static constexpr const char* IS_Cleaning = "IsCleaning";
    /// The column's lean: maximum angle, speed, time.
    static constexpr float TILT_MAX_ANGLE = 8.0f;
    static constexpr float TILT_SPEED = 20.0f;
    static constexpr float TILT_TIME = 0.35f;
    /// The pseudo platform id under which the world keeps the warden's train.
    static constexpr int PLAYER_ID = 999999;

    /// The warden, made and initialised on first use; none when its template
    /// cannot be made (logged).
    static engine::Handle<PlayableCharacter> Instance();
    /// The warden if it exists, without making it.
    [[nodiscard]] static engine::Handle<PlayableCharacter> Current();

    /// Stands at the spawn's position and rotation, agent on. An absent
    /// spawn is logged and leaves the warden where it is.
    void SetPosition(const engine::Handle<engine::GameObject>& spawn);
    /// At a stage switch: column and train emptied, agent off, movement on,
    /// then initialised again.
    void Release();

    /// The sum of the speed parts, clamped to [MIN_MOVE_SPEED, MAX_MOVE_SPEED].
    [[nodiscard]] float MoveSpeed() const override;
    void MoveFactor() override;
    void FinishMoveFactor() override;
    /// Only stores the movement switch.
    void EnableMovement(bool isEnable) { _enablePlayerMoveMent = isEnable; }
    /// Stores the switch and enters (true) or leaves (false) the moving state.
    void EnablePlayerMovement(bool isEnable);
    [[nodiscard]] bool IsEnableMovement() const { return _enablePlayerMoveMent; }

    /// The vehicle boost starts: the stored vehicle choice is ridden at
    /// `vehicleSpeed` more. A second ride replaces the speed, never adds.
    void VehicleRide(const engine::Handle<engine::GameObject>& vehicle, float vehicleSpeed,
                     const std::function<void()>& buffOffCallback);
    /// The vehicle boost ends.
    void TestBuffOff();
    [[nodiscard]] int CurrentVehicleIdx() const { return _currentVehicleIdx; }

    void AnimationOnTrigger(bool isOn, Action hitCallback) override;
    /// The baton's hit (from the attack animation).
    void OnHitParticle();
    void OffHitParticle() {}
    void AnimationOnTriggerAtCleaning(bool isOn);
    /// The brush's hit (from the cleaning animation).
    void PlayCleaningSound();
    void Visible(bool isVisible) override;

    /// Rebuilds the saved train, up to the prison's limit.
    void LoadPrisoner(const Zuzeze::Data::SaveData_WorldInners::WorldInnerData& data);
    [[nodiscard]] const std::vector<engine::Handle<Zuzeze::Prisoner::PrisonerBase>>& GetPrisonerBases() const
    {
        return _following.GetPrisoners();
    }

    [[nodiscard]] engine::Handle<engine::SkinnedMeshRenderer> SkinnedMeshRenderer() const { return skinnedMeshRenderer; }
    /// The body wears the current stage's bought skin; without a skin path or
    /// mesh for the stage it keeps its mesh (logged).
    void SetPlayerSkin();
    /// The body wears the mesh at DEFAULT_PLAYER_PATH.
    void SetDefaultPlayerSkin();
    [[nodiscard]] engine::Handle<engine::GameObject> GetResourceTransform() const { return _resource_TR; }
    [[nodiscard]] engine::Handle<engine::GameObject> GetOnBoardTransform() const { return _onboard_TR; }
    [[nodiscard]] engine::Vector3 CamForward() const { return _camForward; }
    [[nodiscard]] engine::Vector3 CamRight() const { return _camRight; }
    /// The upper-body layer's weight and the vehicle's load follow the column.
    void UpdatePlayerUpperLayout();

    void on_create() override;
    void update() override;
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set on the template ----------------------------------------------------------
    engine::Handle<engine::GameObject> _armature;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::NavAgent> _agent;
    engine::Handle<engine::GameObject> _onboard_TR;
    engine::Handle<engine::GameObject> _resource_TR;
    engine::Handle<engine::GameObject> _stacking_TR;
    std::shared_ptr<engine::Mesh> _mesh_Playable_Default;
    engine::Handle<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    engine::Handle<engine::GameObject> _baton;
    engine::Handle<engine::GameObject> _cleaningBrush;
    std::vector<VehicleInfo> _vehicles;
    engine::Handle<engine::ParticleEmitter> _vfxDust;

private:
    void _Initialize();
    [[nodiscard]] Zuzeze::UI::IJoyStick* JoyStick() const;
    /// The joystick's direction on the camera's axes; zero without one.
    [[nodiscard]] engine::Vector3 JoystickVector() const;
    /// Shows the stored vehicle while `isOn` and the boost has time left.
    void SetVehicle(bool isOn);
    [[nodiscard]] bool VehicleTimeLeft() const;
    /// The stored vehicle choice, or none when out of range (logged).
    [[nodiscard]] const VehicleInfo* StoredVehicle() const;
    void SetUpperLayerWeight(float weight) const;
    void HideVehicles() const;
    void SetDust(bool isActive) const;

    Zuzeze::UI::IJoyStick* _joyStick = nullptr;
    engine::Handle<engine::Component> _joyStickComponent;
    bool _enablePlayerMoveMent = true;
    engine::Vector3 _camForward{};
    engine::Vector3 _camRight{};
    engine::Handle<engine::GameObject> _vehicle;
    int _currentVehicleIdx = -1;
    Action _hitCallback;
    engine::compat::EventToken _cameraEventToken;
};

}  // namespace Zuzeze::Playable

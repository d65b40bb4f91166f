/*
 * Creates and drives the player's character: walking by joystick, the carrying pose, vehicles,
 * baton and brush, skins, and refilling the train from saved data. Instance makes the object on
 * first use and runs _Initialize, which Release runs again. Each frame update moves the warden
 * along the camera axes read in _Initialize, unless movement is switched off, as the camera event
 * can do. Fights, cleaning and rides share the column, the vehicle and the animator's upper layer,
 * so what one of them hides or lowers it must put back when it ends.
 */
#include "game/world/character/PlayableCharacter.h"

#include <algorithm>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/compat/Integers.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "framework/pool/PoolManager.h"
#include "game/ads/TempProductDatabase.h"
#include "game/boosts/BuffManager.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/progression/CharacterUpgradeManager.h"
#include "game/ui/IJoyStick.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/GenerateManager.h"
#include "game/world/ResourceHelper.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/SkinChangeHelper.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/sound/SoundManager.h"

namespace Zuzeze::Playable {

namespace {

using Kavendro::Statics::ECharacterType;
using Zuzeze::UI::Upgrade::CharacterUpgradeManager;
using Zuzeze::UI::Upgrade::EUpgradeType;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PlayableCharacter", "#5fb0ff");
    return printer;
}

struct State {
    engine::Handle<PlayableCharacter> instance;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

/// Squared lengths below this read as no direction.
constexpr float kNoDirection = 1e-10f;
/// Lengths at most this normalise to zero.
constexpr float kNormaliseFloor = 1e-5f;

}  // namespace

// --- the one warden -------------------------------------------------------------------

engine::Handle<PlayableCharacter> PlayableCharacter::Instance()
{
    State& s = state();
    if (s.instance) {
        return s.instance;
    }
    // Stored before _Initialize runs, so code reached from there that asks for Instance gets this
    // object instead of making a second one. When creation fails, the next call tries again.
    s.instance = GenerateManager::GenerateObject<PlayableCharacter>(NAME, PATH, {});
    if (!s.instance) {
        return {};
    }
    engine::keep_across_loads(s.instance->game_object_handle());
    s.instance->_Initialize();
    // The first world build comes before the warden: its skin waits here.
    if (Zuzeze::Character::Skin::SkinChangeHelper::Instance().IsPlayerSkinOn()) s.instance->SetPlayerSkin();
    return s.instance;
}

engine::Handle<PlayableCharacter> PlayableCharacter::Current() { return state().instance; }

void PlayableCharacter::on_create()
{
    register_call("OnHitParticle", &PlayableCharacter::OnHitParticle);
    register_call("OffHitParticle", &PlayableCharacter::OffHitParticle);
    register_call("PlayCleaningSound", &PlayableCharacter::PlayCleaningSound);
}

void PlayableCharacter::on_destroy()
{
    CameraController::UnregistCameraChangeEvent(_cameraEventToken);
    // Only the registered warden clears the entry; the end of another copy must not drop the live
    // one.
    if (state().instance == self<PlayableCharacter>()) {
        state().instance = {};
    }
}

void PlayableCharacter::_Initialize()
{
    // This runs at creation and again from each Release, so every step replaces what the last run
    // left. The callbacks capture a handle and test it, since they may be called after the warden
    // is gone.
    const engine::Handle<PlayableCharacter> me = self<PlayableCharacter>();
    // 1, 2. The upgrades; the train with the capacity of the warden's level.
    CharacterUpgradeManager::AddCharacter(me);
    const int capacity =
        engine::compat::trunc_to_i32(CharacterUpgradeManager::SetCharacterAbility(ECharacterType::Player,
                                                                                   EUpgradeType::Capacity));
    // The level's base speed is read only in step 4, so the train starts with a provisional speed,
    // which SetFollowingSpeed then replaces. That call must come after this Init, as it does
    // nothing for a train not yet initialised.
    _following.Init(MoveSpeed(), capacity);
    // 3. The column and its lean.
    _stacking.Init([me] {
        if (me) {
            me->UpdatePlayerUpperLayout();
        }
    });
    _stacking.SetTiltOption(TILT_MAX_ANGLE, TILT_SPEED, TILT_TIME);
    // 4. The base speed of the warden's level.
    _moveSpeed = CharacterUpgradeManager::SetCharacterAbility(ECharacterType::Player, EUpgradeType::Speed) *
                 UpAblitySpeed;
    SetFollowingSpeed();
    // 5. The HUD's joystick drives this warden.
    _joyStick = nullptr;
    _joyStickComponent = {};
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
        if (Zuzeze::UI::JoyStickPanel* joyStick = hud->JoyStick()) {
            joyStick->SetPlayer(this);
            _joyStick = joyStick;
            _joyStickComponent = joyStick->self<engine::Component>();
        }
    }
    // 6. The camera's axes.
    _camForward = CameraController::CameraForward();
    _camRight = CameraController::CameraRight();
    // 7. The default body.
    if (!skinnedMeshRenderer) {
        if (engine::SkinnedMeshRenderer* body = game_object().get_in_children<engine::SkinnedMeshRenderer>(true)) {
            skinnedMeshRenderer = body->self<engine::SkinnedMeshRenderer>();
        }
    }
    if (skinnedMeshRenderer) {
        skinnedMeshRenderer->shared_mesh = _mesh_Playable_Default;
    }
    // 8. No walking while the camera shows something else; registered once.
    CameraController::UnregistCameraChangeEvent(_cameraEventToken);
    _cameraEventToken = CameraController::RegistCameraChangeEvent([me](bool isBack) {
        if (me) {
            me->EnablePlayerMovement(isBack);
        }
    });
    // 9. The baton away; forward flat on the ground.
    if (_baton) {
        _baton->set_active(false);
    }
    // Without this the camera's downward tilt would drive the warden into the ground. A forward of
    // (0, -0.6, 0.8) becomes (0, 0, 1); a camera looking straight down leaves no direction, so
    // forward is zero.
    _camForward.y = 0.0f;
    _camForward = _camForward.magnitude() > kNormaliseFloor ? _camForward.normalized() : engine::Vector3{};
    // 10.
    UpdatePlayerUpperLayout();
}

void PlayableCharacter::SetPosition(const engine::Handle<engine::GameObject>& spawn)
{
    if (!spawn) {
        Printer().Error("SetPosition", "no spawn point");
        return;
    }
    transform().set_position_and_rotation(spawn->transform().position(), spawn->transform().rotation());
    if (_agent) {
        // Enabled only after the move, so the agent starts at the spawn point; Release leaves it
        // disabled until then.
        _agent->set_enabled(true);
    }
}

void PlayableCharacter::Release()
{
    // The same object is reset rather than replaced. _Initialize comes last because it sets up
    // again the train and column released here.
    SetUpperLayerWeight(0.0f);
    _following.Release();
    _stacking.Release();
    if (_agent) {
        _agent->set_enabled(false);
    }
    _enablePlayerMoveMent = true;
    _Initialize();
}

// --- walking --------------------------------------------------------------------------

float PlayableCharacter::MoveSpeed() const
{
    // The clamp is on the sum, not on the parts: what a boost adds above MAX_MOVE_SPEED has no
    // effect now, but counts again once another part falls.
    return engine::Mathf::clamp(CharacterBase::MoveSpeed(), MIN_MOVE_SPEED, MAX_MOVE_SPEED);
}

Zuzeze::UI::IJoyStick* PlayableCharacter::JoyStick() const
{
    // The interface pointer cannot tell whether its object still exists, so the component handle
    // kept beside it is asked first.
    if (_joyStick == nullptr || !_joyStickComponent.alive()) {
        return nullptr;
    }
    return _joyStick;
}

engine::Vector3 PlayableCharacter::JoystickVector() const
{
    // Turns the stick's direction into a world one: its y runs along the camera's forward, its x
    // along the right. Movement switched off or a missing joystick reads as a zero vector.
    const Zuzeze::UI::IJoyStick* joyStick = JoyStick();
    if (!_enablePlayerMoveMent || joyStick == nullptr) {
        return {};
    }
    const engine::Vector3 direction = joyStick->Direction();
    return _camForward * direction.y + _camRight * direction.x;
}

void PlayableCharacter::update()
{
    if (!_enablePlayerMoveMent) {
        _stacking.TiltStackOverTime(0.0f);
        return;
    }
    const engine::Vector3 move = JoystickVector();
    _stacking.TiltStackOverTime(move.magnitude());
    // The limit is a squared length: 1e-10 means a length of 1e-5. Below it there is no direction
    // to normalise or to face, so the warden keeps its place and rotation.
    if (move.sqr_magnitude() < kNoDirection) {
        return;
    }
    const float dt = engine::time::delta_time();
    // Normalised, so the stick gives only the direction and a half-pushed one walks at full speed,
    // while the column's lean gets the unscaled length. A MoveSpeed of 5 and a frame of 0.02 s
    // make a step of 0.1.
    transform().set_position(transform().position() + move.normalized() * MoveSpeed() * dt);
    const engine::Quaternion facing = engine::Quaternion::look_rotation(move);
    transform().set_rotation(engine::Quaternion::rotate_towards(transform().rotation(), facing, RotSpeed() * dt));
    (void)CharacterUpgradeManager::GetCharacterUpgradeMinCost();
}

void PlayableCharacter::MoveFactor()
{
    if (!_enablePlayerMoveMent) {
        return;
    }
    _state = EState::MOVE;
    if (_animator && JoystickVector().sqr_magnitude() >= kNoDirection) {
        _animator->set_bool(MOVE_TYPE, true);
    }
}

void PlayableCharacter::FinishMoveFactor()
{
    _state = EState::IDLE;
    if (_animator) {
        _animator->set_bool(MOVE_TYPE, false);
    }
}

void PlayableCharacter::EnablePlayerMovement(bool isEnable)
{
    // Set first, because MoveFactor and JoystickVector both give up while it is false. A stick
    // still held then starts the walk animation at once.
    _enablePlayerMoveMent = isEnable;
    if (isEnable) {
        MoveFactor();
    } else {
        FinishMoveFactor();
    }
}

// --- upper body and vehicles ----------------------------------------------------------------

void PlayableCharacter::SetUpperLayerWeight(float weight) const
{
    if (_animator) {
        _animator->set_layer_weight(UPPER_LAYER, weight);
    }
}

void PlayableCharacter::UpdatePlayerUpperLayout()
{
    // _currentVehicleIdx is -1 on foot. Vehicles 0 and 2 keep the upper layer at 0 even when
    // loaded; on foot or on another vehicle, three carried items give 1 and none give 0. The
    // column reaches this method through the callback set in _Initialize, and vehicle 0 shows its
    // load with a sub-item instead.
    const bool carrying = _stacking.CurrentCount() >= 1;
    if (_currentVehicleIdx == 0 || _currentVehicleIdx == 2) {
        SetUpperLayerWeight(0.0f);
    } else {
        SetUpperLayerWeight(carrying ? 1.0f : 0.0f);
    }
    if (_currentVehicleIdx == 0 && !_vehicles.empty()) {
        _vehicles[0].SetActiveSubItem(_stacking.CurrentCount() > 0);
    }
}

const VehicleInfo* PlayableCharacter::StoredVehicle() const
{
    const int index = Zuzeze::Data::UserData::Buff::BuffVehicleIdx();
    // The saved index may not fit this warden's list, so it is checked before use. The pointer
    // returned leads into _vehicles and holds only until that vector changes.
    if (index < 0 || index >= static_cast<int>(_vehicles.size())) {
        Printer().Warning("StoredVehicle", engine::compat::format("no vehicle {0}; the warden has {1}", index,
                                                                  static_cast<int>(_vehicles.size())));
        return nullptr;
    }
    return &_vehicles[static_cast<std::size_t>(index)];
}

void PlayableCharacter::HideVehicles() const
{
    for (const VehicleInfo& vehicle : _vehicles) {
        vehicle.SetActive(false);
    }
}

void PlayableCharacter::SetDust(bool isActive) const
{
    if (_vfxDust) {
        _vfxDust->game_object().set_active(isActive);
    }
}

void PlayableCharacter::VehicleRide(const engine::Handle<engine::GameObject>& vehicle, float vehicleSpeed,
                                    const std::function<void()>& /*buffOffCallback*/)
{
    // The handle is only kept; which vehicle appears is decided by the saved index. If that has no
    // entry, kind is -1, the look of a ride is skipped and only the speed is applied.
    _vehicle = vehicle;
    HideVehicles();
    const VehicleInfo* ridden = StoredVehicle();
    const int kind = ridden != nullptr ? Zuzeze::Data::UserData::Buff::BuffVehicleIdx() : -1;
    if (ridden != nullptr) {
        ridden->SetActive(true);
        SetDust(false);
        const engine::Handle<engine::GameObject> body = ridden->GetTransform();
        Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::PurchaseJailer,
                                     body ? body->transform().position() : transform().position());
        if (_armature) {
            _armature->transform().set_local_position(ridden->_offset);
        }
        if (_stacking_TR) {
            _stacking_TR->transform().set_local_position(ridden->_stackOffset);
        }
        if (_animator) {
            _animator->set_float(HASH_VEHICLE_VALUE, static_cast<float>(kind));
            _animator->set_bool(IS_VEHICLE, true);
        }
    }
    _currentVehicleIdx = kind;
    UpdatePlayerUpperLayout();
    SetRvSpeed(vehicleSpeed);
}

void PlayableCharacter::TestBuffOff()
{
    // Undoes VehicleRide piece by piece. The index must go back to -1 before
    // UpdatePlayerUpperLayout, which then raises the upper layer again if the warden is still
    // carrying something.
    _vehicle = {};
    UpAblitySpeed = 1.0f;
    if (_armature) {
        _armature->transform().set_local_position({});
    }
    if (_stacking_TR) {
        _stacking_TR->transform().set_local_position(STACK_ROOT_DEFAULT_OFFSET);
    }
    if (_animator) {
        _animator->set_bool(IS_VEHICLE, false);
    }
    SetUpperLayerWeight(0.0f);
    HideVehicles();
    SetDust(true);
    _currentVehicleIdx = -1;
    UpdatePlayerUpperLayout();
    SetRvSpeed(0.0f);
}

bool PlayableCharacter::VehicleTimeLeft() const
{
    return Zuzeze::Buff::BuffManager::GetBuffCurrentDuration(Zuzeze::Buff::EBuffType::Vehicle) > 0.0f;
}

void PlayableCharacter::SetVehicle(bool isOn)
{
    // Asking for the vehicle is not enough: after a fight or cleaning it returns only while the
    // boost has time left. Only the looks change here; _currentVehicleIdx and the ride's speed
    // stay.
    const bool shown = isOn && VehicleTimeLeft();
    SetDust(!shown);
    if (const VehicleInfo* vehicle = StoredVehicle()) {
        vehicle->SetActive(shown);
    }
    if (_animator) {
        _animator->set_bool(IS_VEHICLE, shown);
    }
}

// --- baton, cleaning, visibility ----------------------------------------------------------------

void PlayableCharacter::AnimationOnTrigger(bool isOn, Action hitCallback)
{
    if (_baton) {
        _baton->set_active(isOn);
    }
    if (_stacking_TR) {
        _stacking_TR->set_active(!isOn);
    }
    SetVehicle(!isOn);
    if (isOn) {
        SetUpperLayerWeight(0.0f);
    } else {
        UpdatePlayerUpperLayout();
    }
    if (_animator) {
        _animator->set_bool(IS_ATTACK, isOn);
    }
    // Replaced on each call, so the empty callback passed at the end of the contact also removes
    // the old one.
    _hitCallback = std::move(hitCallback);
}

void PlayableCharacter::OnHitParticle()
{
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::HitPrisoner, 1.0f, 7.0f);
    if (_hitCallback) {
        // Called through a copy: the hit may end the contact, and AnimationOnTrigger would then
        // replace _hitCallback while it is still running.
        const Action hit = _hitCallback;
        hit();
    }
}

void PlayableCharacter::AnimationOnTriggerAtCleaning(bool isOn)
{
    // Swaps the column for the brush much as a fight does for the baton, but leaves the upper
    // layer's weight and the hit callback alone.
    if (_animator) {
        _animator->set_bool(IS_Cleaning, isOn);
    }
    if (_cleaningBrush) {
        _cleaningBrush->set_active(isOn);
    }
    if (_stacking_TR) {
        _stacking_TR->set_active(!isOn);
    }
    SetVehicle(!isOn);
}

void PlayableCharacter::PlayCleaningSound()
{
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::playerCleaning, 1.0f, 1.0f);
}

void PlayableCharacter::SetPlayerSkin()
{
    const int stage = Zuzeze::Data::UserData::Stage();
    const std::string path = Zuzeze::Shop::TempProductDatabase::Instance().GetPlayerSkinPath(stage);
    // An empty path is not loaded at all. Without a mesh or a renderer the warden keeps the body
    // it has, and the warning names the stage and path.
    const std::shared_ptr<engine::Mesh> mesh = path.empty() ? nullptr : engine::resources().load<engine::Mesh>(path);
    if (mesh == nullptr || !skinnedMeshRenderer) {
        engine::log(engine::LogType::Warning,
                    engine::compat::format("[PlayableCharacter.SetPlayerSkin] no skin for stage {0} ({1})", stage, path));
        return;
    }
    skinnedMeshRenderer->shared_mesh = mesh;
}

void PlayableCharacter::SetDefaultPlayerSkin()
{
    const std::shared_ptr<engine::Mesh> mesh = engine::resources().load<engine::Mesh>(DEFAULT_PLAYER_PATH);
    if (mesh == nullptr || !skinnedMeshRenderer) {
        engine::log(engine::LogType::Warning, "[PlayableCharacter.SetDefaultPlayerSkin] no default body");
        return;
    }
    skinnedMeshRenderer->shared_mesh = mesh;
}

void PlayableCharacter::Visible(bool isVisible)
{
    // Switches only the renderer, not the warden's object, so walking, the train and the column go
    // on. The vehicle is handled separately and is shown again only while its time lasts.
    if (skinnedMeshRenderer) {
        skinnedMeshRenderer->set_enabled(isVisible);
    }
    const bool vehicleShown = isVisible && VehicleTimeLeft();
    if (const VehicleInfo* vehicle = StoredVehicle()) {
        vehicle->SetActive(vehicleShown);
    }
}

// --- the saved train ------------------------------------------------------------------------------

void PlayableCharacter::LoadPrisoner(const Zuzeze::Data::SaveData_WorldInners::WorldInnerData& data)
{
    using Zuzeze::Prisoner::EItemType;
    using Zuzeze::Prisoner::EPrisonerCondition;
    using Zuzeze::Prisoner::PrisonerBase;
    using Zuzeze::Prisoner::PrisonerManager;
    const engine::Handle<engine::GameObject> start =
        Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::PlayerStartPos);
    const engine::Vector3 startPos = start ? start->transform().position() : transform().position();
    for (const auto& [conditionValue, count] : data.DicPrisoners()) {
        const auto condition = static_cast<EPrisonerCondition>(conditionValue);
        for (int k = 0; k < count; ++k) {
            // Checked again for each prisoner, since every spawn raises the count; at the maximum,
            // further saved prisoners are passed over.
            if (PrisonerManager::IsMaximumPrisoner()) {
                continue;
            }
            const engine::Handle<PrisonerBase> prisoner =
                Zuzeze::Pool::PoolManager::SpawnObject<PrisonerBase>(Zuzeze::Pool::EPool::Common_Prisoner, startPos);
            if (!prisoner) {
                continue;
            }
            prisoner->Spawn(Zuzeze::Pool::EPool::Common_Prisoner, start, startPos);
            PrisonerManager::ChangedCurrentPrisonerCount(1);
            prisoner->ChangeCondition(condition);
            prisoner->ChangeFSM(Zuzeze::Prisoner::EPrisonerState::Follow, game_object_handle(), transform().position());
            Zuzeze::Common::ForFacility::FacilityManager::AddFacilityPrisoner(condition);
            prisoner->ActivateItemType(EItemType::Hat, true);
            prisoner->ActivateItemType(EItemType::HandCuff, false);
            prisoner->ActivateItemType(EItemType::Bedding, false);
            if (const engine::Handle<engine::Animator> animator = prisoner->PrisonerAnimator()) {
                animator->set_layer_weight(UPPER_LAYER, 0.0f);
            }
            if (const auto icon = Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(condition)) {
                prisoner->ShowBubbleCanvasWithFill(icon);
            }
            prisoner->SetPrisonerCondition();
            prisoner->FollowPrisoner();
            _following.Follow(prisoner);
        }
    }
}

void PlayableCharacter::visit_refs(engine::RefVisitor& v)
{
    // The base visits the train and the column. _joyStick is a plain pointer and has no entry
    // here; its component handle stands for it.
    CharacterBase::visit_refs(v);
    v(_armature);
    v(_animator);
    v(_agent);
    v(_onboard_TR);
    v(_resource_TR);
    v(_stacking_TR);
    v(skinnedMeshRenderer);
    v(_baton);
    v(_cleaningBrush);
    for (VehicleInfo& vehicle : _vehicles) {
        vehicle.visit_refs(v);
    }
    v(_vfxDust);
    v(_vehicle);
    v(_joyStickComponent);
}

}  // namespace Zuzeze::Playable

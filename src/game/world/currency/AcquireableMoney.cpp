/*
 * Runs a bill from spawn to credit. DropCurrency takes bills from the pool and Throw starts their
 * flight; Landed then opens the trigger, while LoadMoney reaches the same resting state without a
 * flight. Touching the trigger leads through EnterEvent to PickUpMoney, whose chained tweens end
 * in Credit, which runs the stored action, adds the money and returns the bill to the pool. Bills
 * are reused, so Throw and LoadMoney must each reset what an earlier pick-up changed.
 */
#include "game/world/currency/AcquireableMoney.h"

#include <algorithm>
#include <string>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "framework/pool/PoolManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/currency/CurrencyHelper.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/Haptic.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Currency {

namespace {

using Zuzeze::Pool::EPool;
using Zuzeze::Pool::PoolManager;
using Zuzeze::Util::Tween;
using Curve = Zuzeze::Util::Tween::ECurveType;

// Kept per runtime; NoisePosition writes the index and NoiseIndex reads it back.
struct State {
    int noiseIdx = 0;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("AcquireableMoney", "#85bb65");
    return printer;
}

engine::Handle<AcquireableMoney> Spawn(engine::Vector3 spawnPos)
{
    return PoolManager::SpawnObject<AcquireableMoney>(EPool::AcquireableMoney, spawnPos);
}

}  // namespace

// --- drops ---------------------------------------------------------------------------------

void AcquireableMoney::DropCurrency(int index, engine::Vector3 spawnPos, engine::Vector3 dropPos, int moneyType,
                                    int amount, const Action& action)
{
    struct Bill {
        int model;
        int amount;
    };
    std::vector<Bill> bills;
    // For an amount of 20, level 2 variant 3 gives two model 2 bills of 10 each.
    if (moneyType == 2 && index == 3) {
        bills = {{2, amount / 2}, {2, amount / 2}};
    } else if (moneyType == 2) {
        bills = {{2, amount}};
    } else if (moneyType == 3 && index == 3) {
        // For an amount of 30 this gives a model 3 bill of 20 and a model 2 bill of 10.
        bills = {{3, 2 * (amount / 3)}, {2, amount / 3}};
    } else if (moneyType == 3) {
        bills = {{3, amount}};
    } else {
        // Any other level, such as 1, falls back to one model 2 bill with the whole amount.
        bills = {{2, amount}};
    }
    for (const Bill& b : bills) {
        const engine::Handle<AcquireableMoney> bill = Spawn(spawnPos);
        if (bill) {
            // Each bill draws its own noise, so split bills can land apart. Each also gets its own
            // copy of the action, which therefore runs once per bill picked up, not once per drop.
            bill->Drop(dropPos + NoisePosition(), b.model, b.amount, action, true);
        }
    }
}

engine::Handle<AcquireableMoney> AcquireableMoney::DropCurrency(engine::Vector3 spawnPos, engine::Vector3 dropPos,
                                                                int amount, const Action& action)
{
    const engine::Handle<AcquireableMoney> bill = Spawn(spawnPos);
    if (bill) {
        // Half the noise keeps this bill closer to its spot: at most 0.25 along an axis, against
        // 0.5 for a cell's drop. It lands without particle or dust.
        bill->Drop(dropPos + NoisePosition() * HALF_RATIO, 2, amount, action, false);
    }
    return bill;
}

engine::Vector3 AcquireableMoney::NoisePosition()
{
    const int index = engine::random().range_int(0, 8);
    state().noiseIdx = index;
    // The table's steps are 0.1 long, so the largest factor of 5 moves a bill 0.5 along an axis.
    // Index 0 is the zero vector and leaves the bill exactly on the spot.
    return noiseVectors[static_cast<std::size_t>(index)] * engine::random().range_float(0.0f, NOISE_SCALE_MAX);
}

int AcquireableMoney::NoiseIndex() { return state().noiseIdx; }

// --- looks ------------------------------------------------------------------------------------

void AcquireableMoney::ResetMoneyModel()
{
    for (const Transform& model : _mesh_models) {
        if (model) {
            model->set_active(false);
        }
    }
}

void AcquireableMoney::ShowModel(int model)
{
    if (_mesh_models.empty()) {
        return;
    }
    ResetMoneyModel();
    const int count = static_cast<int>(_mesh_models.size());
    // Model numbers start at 1 while the list starts at 0. With two models in the list, a request
    // for 3 is clamped to 2, logged, and shown from element 1.
    const int shown = std::clamp(model, 1, count);
    if (shown != model) {
        Printer().Warning("ShowModel", engine::compat::format("{0} has no model {1}; model {2} is shown", name(), model, shown));
    }
    if (const Transform& look = _mesh_models[static_cast<std::size_t>(shown - 1)]) {
        look->set_active(true);
    }
}

int AcquireableMoney::ShownModel() const
{
    for (std::size_t i = 0; i < _mesh_models.size(); ++i) {
        if (_mesh_models[i] && _mesh_models[i]->active_self()) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int AcquireableMoney::GetMeshIndex(int moneyAmount)
{
    // The condition covers both tests: on stage 2 an amount of 9 gives model 1 and 10 gives model
    // 2, while on stage 1 both give model 2.
    return Zuzeze::Data::UserData::Stage() == 1 || moneyAmount >= 10 ? 2 : 1;
}

// --- throw and restore ----------------------------------------------------------------------------

void AcquireableMoney::SetTrigger(bool on)
{
    if (_colliderBox) {
        _colliderBox->set_enabled(on);
    }
}

void AcquireableMoney::Drop(engine::Vector3 endPos, int moneyType, int moneyAmount, Action pickUoEvent,
                            bool activeParticle)
{
    // One flag decides both effects here, so a drop without the particle also settles without
    // dust.
    Throw(endPos, moneyType, moneyAmount, std::move(pickUoEvent), activeParticle, activeParticle);
}

void AcquireableMoney::Drop(engine::Vector3 endPos, int moneyType, int moneyAmount)
{
    // The room-upgrade view's bills carry no action and always settle in dust.
    Throw(endPos, moneyType, moneyAmount, {}, false, true);
}

void AcquireableMoney::Throw(engine::Vector3 endPos, int moneyType, int moneyAmount, Action action,
                             bool activeParticle, bool dust)
{
    // Undoes the last pick-up, which left the bill marked as picked, its collision box off and its
    // body kinematic. Without the cleared mark PickUpMoney would return at once.
    _isPicked = false;
    transform().set_local_scale(SPAWN_SCALE);
    // The trigger stays off through the flight; Landed switches it on.
    SetTrigger(false);
    if (_collisionBox) {
        _collisionBox->set_enabled(true);
    }
    if (_rigid) {
        _rigid->is_kinematic = false;
        _rigid->add_torque(engine::random().rotation().euler_angles());
    }
    _pickUpEvent = std::move(action);
    _value = moneyAmount;
    ShowModel(moneyType);
    const Transform me = game_object_handle();
    Tween::Rotation(me, engine::random().rotation(), EFFECT_DURATION);
    // The bill grows from 0.3 to 0.7 in 0.35 s, so it has its full size before the 0.5 s flight
    // ends.
    Tween::Scale(me, DEFAULT_SCALE, EFFECT_DURATION, Curve::Linear);
    const engine::Handle<AcquireableMoney> self_ = self<AcquireableMoney>();
    // The callback holds a handle instead of a raw pointer and tests it, because the bill may be
    // gone by the time the tween ends.
    Tween::DownJump(me, endPos, DROP_JUMP, 0.0f, DROP_TIME, Curve::EaseOut, [self_, activeParticle, dust] {
        if (self_) {
            self_->Landed(activeParticle, dust);
        }
    });
}

void AcquireableMoney::Landed(bool activeParticle, bool dust)
{
    const engine::Vector3 at = transform().position();
    if (activeParticle) {
        Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::Effect_Dollar, at);
    }
    if (dust) {
        _dust = Zuzeze::FX::VFXManager::ShowLoop(Zuzeze::FX::EParticle::PortalDust, at, game_object_handle(), true);
    }
    // From here on a touch can pick the bill up.
    SetTrigger(true);
}

void AcquireableMoney::LoadMoney(engine::Vector3 /*endPos*/, int moneyAmount, Action pickUpEvent)
{
    _isPicked = false;
    // No tween runs for a restored bill, so the final scale is set directly.
    transform().set_local_scale(DEFAULT_SCALE);
    transform().set_rotation(engine::random().rotation());
    SetTrigger(false);
    if (_collisionBox) {
        _collisionBox->set_enabled(true);
    }
    if (_rigid) {
        _rigid->is_kinematic = false;
    }
    _pickUpEvent = std::move(pickUpEvent);
    _value = moneyAmount;
    ShowModel(GetMeshIndex(moneyAmount));
    const engine::Vector3 at = transform().position();
    Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::Effect_Dollar, at);
    _dust = Zuzeze::FX::VFXManager::ShowLoop(Zuzeze::FX::EParticle::PortalDust, at, game_object_handle(), true);
    SetTrigger(true);
}

// --- pick-up -------------------------------------------------------------------------------------

void AcquireableMoney::EnterEvent()
{
    const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
    // Without a warden the target is empty, and PickUpMoney credits the bill on the spot.
    PickUpMoney(warden ? warden->GetResourceTransform() : Transform{});
}

void AcquireableMoney::PickUpMoney(const Transform& endTarget)
{
    if (_isPicked) {
        return;
    }
    // Set before anything else so that a second touch during the flight cannot credit the bill
    // twice; it stays set until the next Throw or LoadMoney.
    _isPicked = true;
    SetTrigger(false);
    if (_collisionBox) {
        _collisionBox->set_enabled(false);
    }
    if (_rigid) {
        // Physics lets go of the bill so that the tweens alone move it.
        _rigid->is_kinematic = true;
    }
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::GetMoney, 1.5f, 0.5f);
    Zuzeze::Util::Haptic::Play(Zuzeze::Util::Haptic::EHapticType::LightImpact);
    const engine::Handle<AcquireableMoney> self_ = self<AcquireableMoney>();
    if (!endTarget) {
        // Nobody to fly to: the money is the warden's all the same.
        Credit();
        return;
    }
    const Transform me = game_object_handle();
    const engine::Vector3 p = transform().position();
    const engine::Vector3 r = engine::random().inside_unit_sphere();
    Tween::Rotation(me, engine::random().rotation(), EFFECT_DURATION);
    // First leg: a short hop to a random side, up to 2 units off, at height 3. With p.x at 4 and
    // r.x at 0.5 the bill goes to x = 3. The second leg starts from this tween's callback.
    Tween::LocalMove(me, {p.x - 2.0f * r.x, STATIC_POS_Y, p.z - 2.0f * r.z}, EFFECT_DURATION, [self_, endTarget] {
        if (!self_) {
            return;
        }
        // The target may have vanished during the hop; the money is then credited without the
        // second leg.
        if (!endTarget) {
            self_->Credit();
            return;
        }
        // Jump, shrink and spin share this one duration, so they end together. Drawing it here
        // takes one value from CurrencyHelper's queue for each bill that gets this far.
        const float d = CurrencyHelper::GetRandomWeight();
        const Transform obj = self_->game_object_handle();
        Tween::Jump(obj, endTarget, VALUE_JUMP_POWER, VALUE_JUMP_HEIGHT, d, Curve::EaseIn, [self_] {
            if (self_) {
                self_->Credit();
            }
        });
        Tween::Scale(obj, SPAWN_SCALE, d, Curve::EaseIn);
        Tween::Rotation(obj, engine::random().rotation(), d);
    });
}

void AcquireableMoney::Credit()
{
    if (_pickUpEvent) {
        // The action is moved out and the member cleared before the call, so it cannot run twice
        // and an action stored during the call is not wiped afterwards.
        const Action pickUp = std::move(_pickUpEvent);
        _pickUpEvent = nullptr;
        pickUp();
    }
    // The stored action has already run at this point, so it sees the balance without this bill.
    Zuzeze::Data::UserStageData::ChangeMoney(_value);
    // Resets the bill while it is still in use; only then is it handed back to the pool.
    ReturnPool();
    PoolManager::ReturnObject(EPool::AcquireableMoney, game_object_handle());
}

void AcquireableMoney::ReturnPool()
{
    transform().set_local_scale(engine::Vector3::one());
    transform().set_rotation(engine::Quaternion::identity());
    SetTrigger(false);
    if (_dust) {
        // The loop has no end of its own here, so it is stopped and its handle dropped; otherwise
        // the dust would outlast the pick-up.
        _dust->stop();
    }
    _dust = {};
}

void AcquireableMoney::visit_refs(engine::RefVisitor& v)
{
    // The base class visits its own handles first; a new handle member of this class must be added
    // below.
    TriggerBase::visit_refs(v);
    v(_colliderBox);
    v(_collisionBox);
    v(_rigid);
    for (auto& model : _mesh_models) {
        v(model);
    }
    v(_dust);
}

}  // namespace Zuzeze::Currency

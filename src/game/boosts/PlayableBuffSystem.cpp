/*
 * Maps a boost kind to an effect object and holds the bodies of those effects. MakeBuffSystem
 * picks the class, and callers then go through the BuffOn and BuffOff of the base, which forward
 * to the overrides here. Warden effects look up the current warden on each call and do nothing
 * without one, the guard and cleaner effects go through WorldManager, and worker effects walk the
 * list they are given. Capacity and speed effects write one value on switching on and RESET_ABLITY
 * into that same value on switching off, so no earlier value is restored.
 */
#include "game/boosts/PlayableBuffSystem.h"

#include "game/world/WorldManager.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/sound/SoundManager.h"

namespace Zuzeze::Buff {

namespace {

using Zuzeze::FX::EParticle;
using Zuzeze::FX::VFXManager;
using Zuzeze::Playable::PlayableCharacter;

// Cuts towards zero instead of rounding: 1.9 gives 1, and 0.5 gives 0, so a boost below one has no
// effect where this is used.
int Whole(float amount) { return static_cast<int>(amount); }

// The character's position gives the spot and its game object is handed along with it, so the
// character must be alive here; callers check their handle first.
void Particle(Zuzeze::Character::CharacterBase& character, EParticle particle)
{
    VFXManager::Show(particle, character.transform().position(), character.game_object_handle());
}

void UpgradeSound() { Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Character_Upgrade); }

// Shared loop of the worker effects. Empty handles in the list are skipped, so write gets a live
// character by reference, and an empty list does nothing.
template <class Write>
void EachWorker(const WorkerList& workers, Write write)
{
    for (const auto& worker : workers) {
        if (worker) write(*worker);
    }
}

}  // namespace

// Each call creates a fresh object owned by the caller. The result has to be tested before use,
// since the default branch returns null.
std::unique_ptr<PlayableBuffSystem> MakeBuffSystem(EBuffType type)
{
    switch (type) {
    case EBuffType::Vehicle: return std::make_unique<VehicleBuff>(type);
    case EBuffType::PlayerCapacityUp: return std::make_unique<PlayerCapacityBuff>(type);
    case EBuffType::WorkerSpeedUp: return std::make_unique<WorkerSpeedBuff>(type);
    case EBuffType::WorkerStageSpeedUp: return std::make_unique<WorkerStageSpeedBuff>(type);
    case EBuffType::PrisonCleaner: return std::make_unique<PrisonPrisonCleanerBuff>(type);
    case EBuffType::PlayerStageSpeedUp: return std::make_unique<PlayerStageSpeedBuff>(type);
    case EBuffType::PlayerStageCapacityUp: return std::make_unique<PlayerStageCapacityBuff>(type);
    case EBuffType::PlayerWorldSpeedUp: return std::make_unique<PlayerWorldSpeedBuff>(type);
    case EBuffType::PlayerWorldCapacityUp: return std::make_unique<PlayerWorldCapacityBuff>(type);
    case EBuffType::PrisonEventGuard: return std::make_unique<PrisonEventGuardBuff>(type);
    default: return nullptr;
    }
}

// The amount is passed on uncut, fractions included; the other two arguments are left at their
// defaults.
void VehicleBuff::_BuffOn(float upAblity)
{
    if (const auto warden = PlayableCharacter::Current()) warden->VehicleRide({}, upAblity, {});
}

void VehicleBuff::_BuffOff()
{
    if (const auto warden = PlayableCharacter::Current()) warden->TestBuffOff();
}

// The capacity is a whole number, so 2.7 is stored as 2. The value is written rather than added,
// so a repeated call with the same amount does not stack.
void PlayerCapacityBuff::_BuffOn(float upAblity)
{
    const auto warden = PlayableCharacter::Current();
    if (!warden) return;
    warden->SetRvCapacity(Whole(upAblity));
    Particle(*warden, EParticle::Upgrade_Capacity);
    UpgradeSound();
}

void PlayerCapacityBuff::_BuffOff()
{
    if (const auto warden = PlayableCharacter::Current()) warden->SetRvCapacity(RESET_ABLITY);
}

// Writes the stage capacity, a value apart from the one PlayerCapacityBuff sets, so switching
// either off leaves the other's value alone.
void PlayerStageCapacityBuff::_BuffOn(float upAblity)
{
    const auto warden = PlayableCharacter::Current();
    if (!warden) return;
    warden->SetStageCapacity(Whole(upAblity));
    Particle(*warden, EParticle::PurchaseJailer);
}

void PlayerStageCapacityBuff::_BuffOff()
{
    if (const auto warden = PlayableCharacter::Current()) warden->SetStageCapacity(RESET_ABLITY);
}

// The warden's speed keeps its fraction: 1.5 is stored as 1.5, while WorkerStageSpeedBuff stores 1
// for the same amount.
void PlayerStageSpeedBuff::_BuffOn(float upAblity)
{
    const auto warden = PlayableCharacter::Current();
    if (!warden) return;
    warden->SetStageSpeed(upAblity);
    Particle(*warden, EParticle::PurchaseJailer);
}

void PlayerStageSpeedBuff::_BuffOff()
{
    if (const auto warden = PlayableCharacter::Current()) warden->SetStageSpeed(RESET_ABLITY);
}

void PlayerWorldCapacityBuff::_BuffOn(float upAblity)
{
    const auto warden = PlayableCharacter::Current();
    if (!warden) return;
    warden->SetWorldCapacity(Whole(upAblity));
    // An amount of 0 is still written above but shows no particle, so it works as a silent reset.
    if (upAblity != 0.0f) Particle(*warden, EParticle::PurchaseJailer);
}

void PlayerWorldCapacityBuff::_BuffOff()
{
    if (const auto warden = PlayableCharacter::Current()) warden->SetWorldCapacity(RESET_ABLITY);
}

void PlayerWorldSpeedBuff::_BuffOn(float upAblity)
{
    const auto warden = PlayableCharacter::Current();
    if (!warden) return;
    warden->SetWorldSpeed(upAblity);
    // The speed is already set at this point; the test affects the particle alone, so 0 clears the
    // boost without a visual.
    if (upAblity != 0.0f) Particle(*warden, EParticle::PurchaseJailer);
}

void PlayerWorldSpeedBuff::_BuffOff()
{
    if (const auto warden = PlayableCharacter::Current()) warden->SetWorldSpeed(RESET_ABLITY);
}

void PrisonEventGuardBuff::_BuffOn(float upAblity)
{
    // Zero or a negative amount leaves the guard as it is; taking the guard away is left to
    // _BuffOff.
    if (upAblity > 0.0f) Zuzeze::WorldManager::Instance().OnGuardJailer(true);
}

void PrisonEventGuardBuff::_BuffOff() { Zuzeze::WorldManager::Instance().OnGuardJailer(false); }

// The amount is ignored on purpose of the call site: PrisonCleanerHandler passes 0, so a test for
// a positive amount like the guard's would keep the cleaner from being placed.
void PrisonPrisonCleanerBuff::_BuffOn(float /*upAblity*/) { Zuzeze::WorldManager::Instance().OnCleanerJailer(true); }

void PrisonPrisonCleanerBuff::_BuffOff() { Zuzeze::WorldManager::Instance().OnCleanerJailer(false); }

// The particle and the sound are started once for each live worker, not once for the list.
void WorkerSpeedBuff::_BuffOn(const WorkerList& workers, float upAblity)
{
    EachWorker(workers, [upAblity](Zuzeze::Character::CharacterBase& worker) {
        // Cut to a whole number and turned back into a float because the setter takes a speed: 1.5
        // becomes 1, then 1.0.
        worker.SetRvSpeed(static_cast<float>(Whole(upAblity)));
        Particle(worker, EParticle::Upgrade_Speed);
        UpgradeSound();
    });
}

void WorkerSpeedBuff::_BuffOff(const WorkerList& workers)
{
    EachWorker(workers, [](Zuzeze::Character::CharacterBase& worker) { worker.SetRvSpeed(RESET_ABLITY); });
}

// Same cut as WorkerSpeedBuff but on the stage speed, and without particle or sound.
void WorkerStageSpeedBuff::_BuffOn(const WorkerList& workers, float upAblity)
{
    EachWorker(workers, [upAblity](Zuzeze::Character::CharacterBase& worker) {
        worker.SetStageSpeed(static_cast<float>(Whole(upAblity)));
    });
}

void WorkerStageSpeedBuff::_BuffOff(const WorkerList& workers)
{
    EachWorker(workers, [](Zuzeze::Character::CharacterBase& worker) { worker.SetStageSpeed(RESET_ABLITY); });
}

// Writes the world speed, so it can run beside the other two worker speed effects without
// overwriting their values.
void WorkerWorldSpeedBuff::_BuffOn(const WorkerList& workers, float upAblity)
{
    EachWorker(workers, [upAblity](Zuzeze::Character::CharacterBase& worker) {
        worker.SetWorldSpeed(static_cast<float>(Whole(upAblity)));
    });
}

void WorkerWorldSpeedBuff::_BuffOff(const WorkerList& workers)
{
    EachWorker(workers, [](Zuzeze::Character::CharacterBase& worker) { worker.SetWorldSpeed(RESET_ABLITY); });
}

// Here the cut value stays an int, as the capacity setters are given whole numbers.
void WorkerCapacityBuff::_BuffOn(const WorkerList& workers, float upAblity)
{
    EachWorker(workers, [upAblity](Zuzeze::Character::CharacterBase& worker) { worker.SetRvCapacity(Whole(upAblity)); });
}

void WorkerCapacityBuff::_BuffOff(const WorkerList& workers)
{
    EachWorker(workers, [](Zuzeze::Character::CharacterBase& worker) { worker.SetRvCapacity(RESET_ABLITY); });
}

void WorkerStageCapacityBuff::_BuffOn(const WorkerList& workers, float upAblity)
{
    EachWorker(workers,
               [upAblity](Zuzeze::Character::CharacterBase& worker) { worker.SetStageCapacity(Whole(upAblity)); });
}

void WorkerStageCapacityBuff::_BuffOff(const WorkerList& workers)
{
    EachWorker(workers, [](Zuzeze::Character::CharacterBase& worker) { worker.SetStageCapacity(RESET_ABLITY); });
}

void WorkerWorldCapacityBuff::_BuffOn(const WorkerList& workers, float upAblity)
{
    EachWorker(workers,
               [upAblity](Zuzeze::Character::CharacterBase& worker) { worker.SetWorldCapacity(Whole(upAblity)); });
}

void WorkerWorldCapacityBuff::_BuffOff(const WorkerList& workers)
{
    // The int 0 is written to each live worker; a worker missing from the list passed in keeps its
    // boosted value, so switch off with the workers that were switched on.
    EachWorker(workers, [](Zuzeze::Character::CharacterBase& worker) { worker.SetWorldCapacity(RESET_ABLITY); });
}

}  // namespace Zuzeze::Buff

/*
 * Plays one visit of the prisoner car at a time. Spawn checks the line and sets the busy flag, a
 * tween brings the car to the stop, Arrived starts the unloading routine, and DriveOff tweens the
 * car out and frees the flag. The flag stays set along this whole chain, so a path that leaves the
 * car alive has to reach DriveOff, or CanSpawn would refuse further cars.
 */
#include "game/facilities/PrisonerSpawner.h"

#include <cmath>
#include <string>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/facilities/Counter.h"
#include "game/world/camera/CameraController.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/world/util/CoroutineUtil.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Common {

namespace {

using Zuzeze::Pool::EPool;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonerSpawner", "#B47868");
    return printer;
}

}  // namespace

void PrisonerSpawner::Init()
{
    Kavendro::Util::CallJournal::Record("PrisonerSpawner.Init");
    // The data object is fetched once and kept, while its sheet row is read again on each call.
    if (!_spawnData) {
        if (engine::resources().has_asset(PrisonerSpawnData::PATH)) {
            _spawnData = engine::resources().load<PrisonerSpawnData>(PrisonerSpawnData::PATH);
        }
        if (!_spawnData) {
            Printer().Error("Init", std::string(PrisonerSpawnData::PATH) + " is missing: the base weights stand in");
            _spawnData = std::make_shared<PrisonerSpawnData>();
        }
    }
    _spawnData->Init();
}

bool PrisonerSpawner::CanSpawn(int watingCount) const
{
    const int maximum = Zuzeze::Prisoner::PrisonerManager::MaximumPrisonerCount();
    // Two limits apply, and this one includes its bound: a maximum of 25 gives ceil(7.5) = 8, so 8
    // waiting prisoners pass and 9 do not. The limit below excludes its bound.
    const double bound = std::ceil(static_cast<double>(maximum) * 0.3);
    if (static_cast<double>(watingCount) > bound) return false;
    return watingCount < _maxWatingCount && !_isSpawning;
}

void PrisonerSpawner::Spawn(const Zuzeze::Building::CounterPlatform& counter, int watingCount)
{
    Kavendro::Util::CallJournal::Record("PrisonerSpawner.Spawn", std::to_string(watingCount));
    if (!CanSpawn(watingCount)) return;
    const engine::Handle<Counter> desk = counter.GetCounter();
    if (!desk || !_car || !_stopTR) {
        Printer().Error("Spawn", "no counter, car or stop on this stage: no car comes");
        return;
    }
    // Set only after the references are checked, so the early returns leave the spawner free.
    _isSpawning = true;
    _car->set_active(true);
    // Without a start point the car sets off from where it stands.
    if (_spawnTR) {
        _car->transform().set_position(_spawnTR->transform().position());
        _car->transform().set_rotation(_spawnTR->transform().rotation());
    }
    const engine::Handle<engine::GameObject> car = _car;
    Zuzeze::Util::Tween::Move(_car, _stopTR, MOVE_TIME, [this, car, desk] {
        // The car is tested before the record is used, since the captured pointer cannot tell
        // whether the record still exists.
        if (car) Arrived(desk);
    });
}

void PrisonerSpawner::Arrived(engine::Handle<Counter> counter)
{
    Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Unload(this, _car, counter));
}

// Static, with the record as a plain pointer that keeps nothing alive: after each wait the car's
// handle must be tested before self is touched.
engine::Routine PrisonerSpawner::Co_Unload(PrisonerSpawner* self, engine::Handle<engine::GameObject> car,
                                           engine::Handle<Counter> counter)
{
    if (self->_animCar) self->_animCar->set_bool(ANIM_DOOR, true);
    // Covers a visit that comes before Init was called.
    if (!self->_spawnData) self->Init();
    const std::vector<EPool> kinds = self->_spawnData->GetRandomPrisoner(PRISONERS_PER_CAR);
    for (const EPool kind : kinds) {
        // The wait comes before each prisoner, the first included, so three prisoners take 1.5 s.
        co_await engine::wait_seconds(_spawnDelay);
        if (!car) co_return;
        // A lost counter ends the unloading but not the visit, so the car still closes its door
        // and leaves.
        if (!counter) break;
        // Without an unloading point the prisoners appear at the car itself.
        const engine::Handle<engine::GameObject> door = self->_spawnPrisonerTR ? self->_spawnPrisonerTR : car;
        const engine::Handle<Zuzeze::Prisoner::PrisonerBase> prisoner =
            Zuzeze::Pool::PoolManager::SpawnObject<Zuzeze::Prisoner::PrisonerBase>(
                kind, door->transform().position(), door->transform().rotation());
        if (!prisoner) {
            Printer().Error("Co_Unload", NO_PRISONER);
            break;
        }
        FirstSpawnVipOnboardCheck(kind, prisoner->game_object_handle());
        prisoner->Spawn(kind, counter->game_object_handle(), counter->CurrnetWatingLine());
        counter->AddPrisoner(prisoner);
    }
    // The car leaves in every case: a visit cut short must not keep the
    // spawner busy for good.
    if (self->_animCar) self->_animCar->set_bool(ANIM_DOOR, false);
    co_await engine::wait_seconds(_delay);
    if (!car) co_return;
    self->DriveOff();
}

void PrisonerSpawner::DriveOff()
{
    const engine::Handle<engine::GameObject> car = _car;
    // The one place that frees the spawner, run by the tween at the exit point or at once when the
    // stage has none.
    const auto hide = [this, car] {
        if (!car) return;
        car->set_active(false);
        _isSpawning = false;
    };
    if (_finishTR) {
        Zuzeze::Util::Tween::Move(_car, _finishTR, MOVE_TIME, hide);
    } else {
        hide();
    }
}

// Does nothing for common prisoners or once the flag is marked. The callback hands the camera back
// to the player.
void PrisonerSpawner::FirstSpawnVipOnboardCheck(EPool type, const engine::Handle<engine::GameObject>& prisoner)
{
    if (type != EPool::Vip_Prisoner || Zuzeze::Data::UserData::OnBoard::IsFirstSpawnVip()) return;
    // The flag reads true once stored false: storing false marks it done.
    Zuzeze::Data::UserData::OnBoard::IsFirstSpawnVip(false);
    Zuzeze::CameraController::ChangeTarget(prisoner, 1.5f, [] { Zuzeze::CameraController::SetTargetPlayer(); }, false);
}

}  // namespace Zuzeze::Common

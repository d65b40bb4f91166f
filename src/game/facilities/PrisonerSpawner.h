#pragma once
// The prisoner car of a stage: a plain record of the stage root whose
// references are set in the stage template. The stage asks it every 7 s;
// when the counter's line is short enough and no car is under way, the car
// drives in (1.5 s), unloads three prisoners 0.5 s apart into the counter's
// line, waits 1 s with the door closed and drives off (1.5 s). A visit
// always ends with the car gone and the spawner free again, also when the
// pool runs out of prisoners halfway.
//
// The visit runs on the stage-wide routine host; it holds the car's handle
// and stops at once when the car is gone (the car belongs to the stage, so
// the record it belongs to goes with it).

#include <memory>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/Animator.h"
#include "framework/pool/EPool.h"
#include "game/facilities/PrisonerSpawnData.h"

namespace Zuzeze::Building {
class CounterPlatform;
}

namespace Zuzeze::Common {

class Counter;

struct PrisonerSpawner {
    static constexpr const char* ANIM_DOOR = "IsOpendDoor";
    static constexpr float MOVE_TIME = 1.5f;
    static constexpr float _spawnDelay = 0.5f;
    static constexpr float _delay = 1.0f;
    static constexpr int PRISONERS_PER_CAR = 3;
    static constexpr const char* NO_PRISONER = "생성된 죄수가 없습니다.";

    void Init();
    [[nodiscard]] bool IsSpawning() const { return _isSpawning; }
    void Spawn(const Zuzeze::Building::CounterPlatform& counter, int watingCount);
    /// Whether a car may come for `watingCount` waiting prisoners.
    [[nodiscard]] bool CanSpawn(int watingCount) const;
    /// The camera's tour to the first VIP of this installation.
    static void FirstSpawnVipOnboardCheck(Zuzeze::Pool::EPool type, const engine::Handle<engine::GameObject>& prisoner);

    template <class Visitor>
    void visit_refs(Visitor& v)
    {
        v(_car);
        v(_animCar);
        v(_spawnTR);
        v(_stopTR);
        v(_finishTR);
        v(_spawnPrisonerTR);
    }

    // Set in the stage template.
    engine::Handle<engine::GameObject> _car;
    engine::Handle<engine::Animator> _animCar;
    engine::Handle<engine::GameObject> _spawnTR;
    engine::Handle<engine::GameObject> _stopTR;
    engine::Handle<engine::GameObject> _finishTR;
    engine::Handle<engine::GameObject> _spawnPrisonerTR;
    int _maxWatingCount = 9;
    std::shared_ptr<PrisonerSpawnData> _spawnData;

    /// A car is on its way in, unloading or on its way out.
    bool _isSpawning = false;

private:
    void Arrived(engine::Handle<Counter> counter);
    void DriveOff();
    static engine::Routine Co_Unload(PrisonerSpawner* self, engine::Handle<engine::GameObject> car,
                                     engine::Handle<Counter> counter);
};

}  // namespace Zuzeze::Common

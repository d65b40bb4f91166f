#pragma once
// The prisoner car of a stage: a plain record of the stage root whose
// references are set in the stage template. As far as the stage root uses it
// yet: Init when the car loop starts, whether a car is on a visit, and the
// arrival check with the counter's line length. Visits (drive in, unload
// three prisoners, drive off) come with the prisoner flow; until then a
// check is recorded and no car comes unless a test says a visit runs.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/world/Animator.h"

namespace Zuzeze::Building {
class CounterPlatform;
}

namespace Zuzeze::Common {

struct PrisonerSpawner {
    void Init();
    [[nodiscard]] bool IsSpawning() const { return _isSpawning; }
    void Spawn(const Zuzeze::Building::CounterPlatform& counter, int watingCount);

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

    /// A car is on its way in, unloading or on its way out.
    bool _isSpawning = false;
};

}  // namespace Zuzeze::Common

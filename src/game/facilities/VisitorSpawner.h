#pragma once
// The visiting room's spawner: it calls the room for visitors 2 s after its
// start and then every 2 s, as many times as its maximum; it spawns them
// from the pool at its spawn point with a random look, keeps the visitors
// sitting at waiting seats in arrival order, and counts visitors from spawn
// until they are taken back.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/Mesh.h"
#include "game/characters/visitor/Visitor.h"

namespace Zuzeze::Visit {

class VisitorSpawner {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using SpawnRequest = std::function<engine::Handle<Visitor>(const Transform&)>;

    /// The pause before the first call and between calls.
    static constexpr double _spawnDelay = 2.0;

    struct VisitorMeshInfo {
        /// The weights of the first three looks.
        static constexpr int LOOK_WEIGHT = 33;
        /// One of the first three looks, equally likely; none without looks.
        [[nodiscard]] std::shared_ptr<engine::Mesh> GetVisitorRandomMesh() const;
        std::vector<std::shared_ptr<engine::Mesh>> _visitorChangeMeshs;
    };

    VisitorSpawner();
    /// A copy is a fresh, uninitialised spawner with the same settings.
    VisitorSpawner(const VisitorSpawner& other);
    VisitorSpawner& operator=(const VisitorSpawner&) = delete;
    ~VisitorSpawner();

    /// Keeps the maximum and the room's call and starts the calls.
    void Init(int maximum, std::function<void()> spawnEvent);
    /// A visitor walking from the spawn point to `seat`; none at the maximum.
    engine::Handle<Visitor> SpawnVisitor(const Transform& seat);
    /// The first waiting visitor walks to the freed visitor side `seat` (a
    /// fresh one when its entry is empty); none when nobody waits.
    engine::Handle<Visitor> NextVisitorSeatPlace(const Transform& seat);
    /// A visitor (or an empty entry) joins the waiting queue.
    void GetWatingVisitor(const engine::Handle<Visitor>& visitor);
    /// A visitor that left is counted out and goes back to the pool.
    void ReleaseVisitor(const Transform& visitor);
    /// Ends the calls (the room goes away).
    void Stop();

    [[nodiscard]] bool IsInit() const { return _isInit; }
    [[nodiscard]] int CurrentPeople() const { return _currnetPeople; }
    [[nodiscard]] int Maximum() const { return _maximum; }
    [[nodiscard]] const std::deque<engine::Handle<Visitor>>& VisitorQueue() const { return _visitorQueue; }

    void visit_refs(engine::RefVisitor& v);

    SpawnRequest OnSpawnRequestDelegate;

    // --- set in the template ---------------------------------------------------------
    VisitorMeshInfo _meshInfo;
    Transform _spawnTR;

private:
    static engine::Routine Co_Spawn(std::weak_ptr<bool> life, int maximum, std::function<void()> spawnEvent);

    int _maximum = 0;
    int _currnetPeople = 0;
    std::function<void()> _spawnEvent;
    std::deque<engine::Handle<Visitor>> _visitorQueue;
    bool _isQueueReady = false;
    bool _isInit = false;
    engine::RoutineHandle _coSpawn;
    /// Lets callbacks handed out (the calls, the visitors' release) tell
    /// whether this spawner still exists.
    std::shared_ptr<bool> _life;
};

}  // namespace Zuzeze::Visit

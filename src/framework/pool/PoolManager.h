#pragma once
// The game's pool of world objects by kind. Initialize makes every object the
// data asset lists; a spawn hands out the object idle longest and grows the
// kind by one when it runs dry; objects are returned, never destroyed.
// Main thread only.

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/pool/EPool.h"
#include "framework/pool/IPool.h"
#include "framework/pool/PoolData.h"

namespace Zuzeze::Pool {

class PoolManager {
public:
    PoolManager() = delete;

    static constexpr const char* DataPath = "ObjectPool/PoolData";

    /// The objects of one kind that are out, in spawn order, each once.
    struct SpawnPoolType {
        EPool PoolType = EPool::Money;
        std::vector<engine::Handle<engine::Component>> PoolList;
        void AddPool(const engine::Handle<engine::Component>& pool);
        /// False when the object was not listed.
        bool RemovePool(const engine::Handle<engine::Component>& pool);
        [[nodiscard]] bool Contains(const engine::Handle<engine::Component>& pool) const;
    };

    /// Once per run; later calls change nothing.
    static void Initialize();

    /// None for a kind without a usable template (logged once at Initialize).
    static engine::Handle<engine::GameObject> SpawnObject(EPool kind, engine::Vector3 position);
    static engine::Handle<engine::GameObject> SpawnObject(EPool kind, engine::Vector3 position,
                                                          engine::Quaternion rotation);

    /// The spawned object's component T; none, with an error line, when it has none
    /// (the object then stays out until AllReturn).
    template <class T>
    static engine::Handle<T> SpawnObject(EPool kind, engine::Vector3 position)
    {
        return ComponentOf<T>(kind, SpawnObject(kind, position));
    }
    template <class T>
    static engine::Handle<T> SpawnObject(EPool kind, engine::Vector3 position, engine::Quaternion rotation)
    {
        return ComponentOf<T>(kind, SpawnObject(kind, position, rotation));
    }

    /// Takes back an object that is out under this kind; anything else is ignored,
    /// so an object can never be queued twice.
    static void ReturnObject(EPool kind, const engine::Handle<engine::GameObject>& object);
    /// Every object out, each after its own ReturnPool, the latest spawned first.
    static void AllReturn();

    // Introspection for tests and the stage switch.
    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static engine::Handle<engine::GameObject> Root();
    [[nodiscard]] static std::size_t IdleCount(EPool kind);
    [[nodiscard]] static std::size_t SpawnedCount(EPool kind);

private:
    /// Takes an object of `kind` out, placed at `position` (and `rotation`
    /// when given), at unit scale and active.
    static engine::Handle<engine::GameObject> Spawn(EPool kind, engine::Vector3 position,
                                                    const engine::Quaternion* rotation);

    struct State;
    static State& state();

    template <class T>
    static engine::Handle<T> ComponentOf(EPool kind, const engine::Handle<engine::GameObject>& object)
    {
        if (!object) {
            return {};
        }
        engine::Handle<T> component = object->get_handle<T>();
        if (!component) {
            LogMissingComponent(kind, object->name());
        }
        return component;
    }
    static void LogMissingComponent(EPool kind, const std::string& objectName);

    static void GeneratePoolObject(const engine::Handle<engine::GameObject>& prefab, EPool kind);
    static engine::Handle<engine::Component> PoolObject(EPool kind);
    static void Return(EPool kind, const engine::Handle<engine::GameObject>& object);
};

}  // namespace Zuzeze::Pool

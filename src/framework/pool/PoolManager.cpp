/*
 * Clones pooled objects from templates at start-up, then moves each between two lists of its kind:
 * an idle queue and a list of those out. A spawn takes the front of the queue, records the object
 * as out, places it and switches it on; a return switches it off and queues it at the back. Both
 * lists hold the object's IPool component and match it by handle id. The state is one State per
 * runtime; until Initialize has filled it, spawns give none and returns change nothing.
 */
#include "framework/pool/PoolManager.h"

#include <algorithm>

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"

namespace Zuzeze::Pool {

namespace {

constexpr const char* kNoIPool = " {0} 풀링 오브젝트가 IPool 인터페이스를 상속받지 않았습니다.";

// The first component that implements IPool wins. Generation and return both look it up here, so
// the same handle id stands for the object in both lists. When there is none, `handle` is left as
// it was.
IPool* FindIPool(const engine::GameObject& object, engine::Handle<engine::Component>* handle = nullptr)
{
    for (engine::Component* component : object.components()) {
        if (auto* pool = dynamic_cast<IPool*>(component)) {
            if (handle != nullptr) {
                *handle = component->self<engine::Component>();
            }
            return pool;
        }
    }
    return nullptr;
}

IPool* AsIPool(const engine::Handle<engine::Component>& handle)
{
    engine::Component* component = handle.get();
    return component != nullptr ? dynamic_cast<IPool*>(component) : nullptr;
}

}  // namespace

// Per runtime, so a test or a restarted app builds its pool afresh.
struct PoolManager::State {
    // Set before any queue exists and not null from then on, as a failed load leaves an empty
    // asset here. PoolObject relies on this and reads the models without a check.
    std::shared_ptr<Data::PoolData> _data;
    engine::Handle<engine::GameObject> _parent;
    std::map<EPool, std::deque<engine::Handle<engine::Component>>> _poolDictionary;
    // The objects that are out. Spawning moves an object here from _poolDictionary and returning
    // moves it back, so it is not in both at once.
    std::map<EPool, SpawnPoolType> _spawnPoolDic;
    bool _initialize = false;
    // One counter for all kinds, so no two clones share a number.
    int _index = 0;
};

PoolManager::State& PoolManager::state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

void PoolManager::SpawnPoolType::AddPool(const engine::Handle<engine::Component>& pool)
{
    if (!Contains(pool)) {
        PoolList.push_back(pool);
    }
}

bool PoolManager::SpawnPoolType::RemovePool(const engine::Handle<engine::Component>& pool)
{
    auto it = std::find_if(PoolList.begin(), PoolList.end(),
                           [&pool](const engine::Handle<engine::Component>& h) { return h.id() == pool.id(); });
    if (it == PoolList.end()) {
        return false;
    }
    // Erasing keeps the rest in spawn order, which AllReturn walks backwards.
    PoolList.erase(it);
    return true;
}

bool PoolManager::SpawnPoolType::Contains(const engine::Handle<engine::Component>& pool) const
{
    return std::any_of(PoolList.begin(), PoolList.end(),
                       [&pool](const engine::Handle<engine::Component>& h) { return h.id() == pool.id(); });
}

void PoolManager::Initialize()
{
    State& s = state();
    if (s._initialize) {
        return;
    }
    s._parent = engine::create_object("PoolManager");
    // Pooled objects are created under this root, so it has to outlive a scene change for them to
    // do so.
    engine::keep_across_loads(s._parent);
    s._data = engine::resources().load<Data::PoolData>(DataPath);
    if (!s._data) {
        engine::log(engine::LogType::Error, std::string("[PoolManager.Initialize] no pool data at ") + DataPath);
        s._data = std::make_shared<Data::PoolData>();
    }

    for (const Data::Model& model : s._data->Models()) {
        // Indexing also creates the entry, so a kind without a template still gets an empty queue;
        // PoolObject then finds nothing to clone and gives none.
        s._poolDictionary[model.Type()].clear();
        if (!model.Prefab()) {
            // Without a template there is nothing to clone: say so once here,
            // and spawns of the kind give none instead of touching a null object.
            engine::log(engine::LogType::Error,
                        engine::compat::format("[PoolManager.Initialize] EPool {0} has no template; its spawns give none",
                                               EPoolName(model.Type())));
            continue;
        }
        for (int i = 0; i < model.Size(); ++i) {
            GeneratePoolObject(model.Prefab(), model.Type());
        }
    }
    // Every kind gets its list, listed in the data or not: a kind the data
    // leaves out is simply never made, and its spawns give none.
    for (int i = 0; i < kEPoolCount; ++i) {
        const auto kind = static_cast<EPool>(i);
        s._spawnPoolDic[kind] = SpawnPoolType{kind, {}};
    }
    s._initialize = true;
}

void PoolManager::GeneratePoolObject(const engine::Handle<engine::GameObject>& prefab, EPool kind)
{
    State& s = state();
    engine::Handle<engine::GameObject> clone = engine::instantiate(prefab, s._parent);
    if (!clone) {
        return;
    }
    engine::Handle<engine::Component> pool;
    if (FindIPool(*clone, &pool) == nullptr) {
        engine::log(engine::LogType::Error, engine::compat::format(kNoIPool, EPoolName(kind)));
        return;
    }
    // A template named Coin with _index at 12 gives Coin_12. Only a clone that enters the pool
    // uses up a number.
    clone->set_name(engine::compat::format("{0}_{1}", prefab->name(), s._index));
    ++s._index;
    s._poolDictionary[kind].push_back(pool);
    clone->set_active(false);
}

engine::Handle<engine::Component> PoolManager::PoolObject(EPool kind)
{
    State& s = state();
    auto queue_it = s._poolDictionary.find(kind);
    // No queue means the kind is not in the data or Initialize has not run. Leaving here also
    // keeps _data from being read while it is null.
    if (queue_it == s._poolDictionary.end()) {
        return {};
    }
    std::deque<engine::Handle<engine::Component>>& queue = queue_it->second;
    // An object destroyed behind the pool's back (a caller moved it into a
    // scene that was unloaded) cannot be handed out again.
    while (!queue.empty() && !queue.front()) {
        queue.pop_front();
    }
    // With a size of 2 and both objects out, the third spawn clones one more. It passes through
    // the queue and is popped below, so the kind ends with none idle and three out.
    if (queue.empty()) {
        const auto& models = s._data->Models();
        auto model = std::find_if(models.begin(), models.end(), [kind](const Data::Model& m) { return m.Type() == kind; });
        if (model != models.end() && model->Prefab()) {
            GeneratePoolObject(model->Prefab(), kind);
        }
    }
    if (queue.empty()) {
        return {};
    }
    engine::Handle<engine::Component> pool = queue.front();
    queue.pop_front();
    s._spawnPoolDic[kind].AddPool(pool);
    return pool;
}

engine::Handle<engine::GameObject> PoolManager::SpawnObject(EPool kind, engine::Vector3 position)
{
    return Spawn(kind, position, nullptr);
}

engine::Handle<engine::GameObject> PoolManager::SpawnObject(EPool kind, engine::Vector3 position,
                                                            engine::Quaternion rotation)
{
    return Spawn(kind, position, &rotation);
}

engine::Handle<engine::GameObject> PoolManager::Spawn(EPool kind, engine::Vector3 position,
                                                      const engine::Quaternion* rotation)
{
    const engine::Handle<engine::Component> pool = PoolObject(kind);
    IPool* ipool = AsIPool(pool);
    if (ipool == nullptr) {
        return {};
    }
    engine::Handle<engine::GameObject> object = ipool->PoolObject();
    if (!object) {
        return {};
    }
    // Placement comes before activation, so code that runs on being switched on sees the final
    // transform. Scale is reset on each spawn, but without a rotation argument the object keeps
    // the one it last had.
    engine::Transform& t = object->transform();
    t.set_position(position);
    if (rotation != nullptr) {
        t.set_rotation(*rotation);
    }
    t.set_local_scale(engine::Vector3::one());
    object->set_active(true);
    return object;
}

void PoolManager::LogMissingComponent(EPool kind, const std::string& objectName)
{
    engine::log(engine::LogType::Error,
                engine::compat::format("해당 컴포넌트가 없습니다. \n EPool : {0} \n 오브젝트 이름 :{1} \n\n\n",
                                       EPoolName(kind), objectName));
}

void PoolManager::ReturnObject(EPool kind, const engine::Handle<engine::GameObject>& object) { Return(kind, object); }

void PoolManager::Return(EPool kind, const engine::Handle<engine::GameObject>& object)
{
    // A destroyed object leaves the lists untouched; its entry among those out stays until
    // AllReturn clears it.
    if (!object) {
        return;
    }
    engine::Handle<engine::Component> pool;
    if (FindIPool(*object, &pool) == nullptr) {
        engine::log(engine::LogType::Error, engine::compat::format(kNoIPool, EPoolName(kind)));
        return;
    }
    State& s = state();
    // Only an object that is out under this kind comes back; a second return
    // or a return under the wrong kind would queue it twice.
    auto spawned = s._spawnPoolDic.find(kind);
    if (spawned == s._spawnPoolDic.end() || !spawned->second.RemovePool(pool)) {
        return;
    }
    object->set_active(false);
    // A caller may have moved the object under another parent; back under the root it no longer
    // shares that parent's fate.
    object->set_parent(s._parent, true);
    s._poolDictionary[kind].push_back(pool);
}

void PoolManager::AllReturn()
{
    State& s = state();
    for (int i = 0; i < kEPoolCount; ++i) {
        const auto kind = static_cast<EPool>(i);
        auto spawned = s._spawnPoolDic.find(kind);
        if (spawned == s._spawnPoolDic.end()) {
            continue;
        }
        // A copy, because Return erases from PoolList during the loop and would invalidate
        // iterators into it.
        const std::vector<engine::Handle<engine::Component>> list = spawned->second.PoolList;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            IPool* ipool = AsIPool(*it);
            if (ipool == nullptr) {
                continue;
            }
            // Should ReturnPool hand the object back itself, the Return below finds it unlisted
            // and does nothing. With A, B and C out, the queue receives C, B, A, so C is the first
            // of them to be spawned again.
            ipool->ReturnPool();
            Return(kind, ipool->PoolObject());
        }
        // Drops what Return did not take out, such as entries of destroyed objects skipped above.
        spawned->second.PoolList.clear();
    }
}

bool PoolManager::IsInitialized() { return state()._initialize; }

engine::Handle<engine::GameObject> PoolManager::Root() { return state()._parent; }

// Counts handles, destroyed ones included: PoolObject drops those only when they reach the front.
std::size_t PoolManager::IdleCount(EPool kind)
{
    const State& s = state();
    auto it = s._poolDictionary.find(kind);
    return it == s._poolDictionary.end() ? 0 : it->second.size();
}

std::size_t PoolManager::SpawnedCount(EPool kind)
{
    const State& s = state();
    auto it = s._spawnPoolDic.find(kind);
    return it == s._spawnPoolDic.end() ? 0 : it->second.PoolList.size();
}

}  // namespace Zuzeze::Pool

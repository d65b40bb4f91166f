/*
 * Keeps a pool of emitter copies for each effect kind and plays effects from it. The show calls go
 * through Take, which makes the manager if needed, looks up the kind's entry and lets GetParticle
 * choose a copy or make more. The lookup table and the manager handle sit in a state outside the
 * object, and the table holds positions in the manager's _vfxs list, so that list must keep its
 * order once the pools are built.
 */
#include "game/world/fx/VFXManager.h"

#include <map>
#include <string>

#include "app/LogClassPrinter.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "game/world/GenerateManager.h"

namespace Zuzeze::FX {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("VFXManager", "#f0a060");
    return printer;
}

// Kept per runtime through engine::PerRuntime and not in plain statics.
struct State {
    engine::Handle<VFXManager> instance;
    /// Kind to its entry in the instance's list.
    std::map<EParticle, std::size_t> particleDic;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

engine::Handle<VFXManager> VFXManager::Instance()
{
    State& s = state();
    if (s.instance) {
        return s.instance;
    }
    // The stored positions belong to the list of the manager that is gone; BuildPools would take
    // leftovers for duplicate kinds.
    s.particleDic.clear();
    s.instance = GenerateManager::GenerateObject<VFXManager>(OBJECT_NAME, KEY_PATH, {});
    if (!s.instance) {
        return {};
    }
    engine::keep_across_loads(s.instance->game_object_handle());
    s.instance->BuildPools();
    return s.instance;
}

// A bad entry ends the whole build. If the third of five is a duplicate, the first two kinds work
// and the rest stay out of the table, so Take answers none for them.
void VFXManager::BuildPools()
{
    std::map<EParticle, std::size_t>& dic = state().particleDic;
    for (std::size_t i = 0; i < _vfxs.size(); ++i) {
        VFX& vfx = _vfxs[i];
        if (dic.count(vfx.Type) != 0) {
            Printer().Error("BuildPools", DUPLICATE_KEY);
            return;
        }
        if (!vfx.Particle) {
            Printer().Error("BuildPools", EMPTY_PREFAB);
            return;
        }
        vfx.Particle.emplace();
        MakeBatch(vfx);
        dic.emplace(vfx.Type, i);
    }
}

// The number in a name keeps counting across batches: with Capacity 3, Heal gets Heal_1 to Heal_3,
// then Heal_4 to Heal_6. A missing template adds no copies, yet BuildPools still registers the
// kind with an empty pool.
void VFXManager::MakeBatch(VFX& vfx)
{
    const std::string name(EParticleName(vfx.Type));
    const std::string path = std::string(PARTICLE_ROOT) + name;
    const engine::Handle<engine::GameObject> prefab = engine::resources().load_template(path);
    if (!prefab || prefab->get<engine::ParticleEmitter>() == nullptr) {
        Printer().Error("MakeBatch", "no particle template at " + path);
        return;
    }
    for (int k = 0; k < vfx.Capacity; ++k) {
        const engine::Handle<engine::GameObject> copy = engine::instantiate(prefab, game_object_handle());
        copy->set_name(name + "_" + std::to_string(++vfx.glovalCount));
        vfx.Particle->push_back(copy->get_handle<engine::ParticleEmitter>());
    }
}

engine::Handle<engine::ParticleEmitter> VFXManager::GetParticle(VFX& vfx)
{
    std::vector<engine::Handle<engine::ParticleEmitter>>& list = *vfx.Particle;
    // A grown pool: the copies in turn, playing or not; a destroyed one is
    // dropped and the next takes its turn.
    while (list.size() > static_cast<std::size_t>(ROTATION_LIMIT)) {
        // The index is in range: the loop needs at least 101 copies, and the counter holds 0 to
        // 100 because 101 is stored as 0.
        const std::size_t index = static_cast<std::size_t>(vfx.Count());
        if (!list[index]) {
            // The counter stays, as the next copy has moved into this position. Once 100 copies
            // are left the loop ends and the search for an idle one takes over.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        vfx.Count(vfx.Count() + 1);
        return list[index];
    }
    for (auto it = list.begin(); it != list.end();) {
        if (!*it) {
            it = list.erase(it);
            continue;
        }
        if (!(*it)->is_playing()) {
            return *it;
        }
        ++it;
    }
    // No copy is idle, so the pool grows by one batch and the newest copy is handed out. If
    // nothing could be made, this is the last busy copy, or none for an empty pool.
    MakeBatch(vfx);
    return list.empty() ? engine::Handle<engine::ParticleEmitter>{} : list.back();
}

engine::Handle<engine::ParticleEmitter> VFXManager::Take(EParticle key)
{
    const engine::Handle<VFXManager> manager = Instance();
    if (!manager) {
        return {};
    }
    const auto it = state().particleDic.find(key);
    if (it == state().particleDic.end()) {
        return {};
    }
    // Being in the table proves that the entry has its list, which GetParticle dereferences
    // without a test.
    return manager->GetParticle(manager->_vfxs[it->second]);
}

void VFXManager::Show(EParticle key, engine::Vector3 pos, const engine::Handle<engine::GameObject>& parent)
{
    (void)ShowLoop(key, pos, parent, false);
}

void VFXManager::Show(EParticle key, engine::Vector3 pos, engine::Vector3 scale,
                      const engine::Handle<engine::GameObject>& /*parent*/)
{
    const engine::Handle<engine::ParticleEmitter> copy = Take(key);
    if (!copy) {
        return;
    }
    engine::Transform& t = copy->transform();
    t.set_position(pos);
    t.set_local_scale(scale);
    copy->play();
}

engine::Handle<engine::ParticleEmitter> VFXManager::ShowLoop(EParticle key, engine::Vector3 pos,
                                                             const engine::Handle<engine::GameObject>& parent,
                                                             bool /*isLoop*/)
{
    const engine::Handle<engine::ParticleEmitter> copy = Take(key);
    if (!copy) {
        return {};
    }
    // A copy may still hang under the object of its last use, so the parent is set on each call,
    // before the position.
    copy->game_object().set_parent(parent ? parent : state().instance->game_object_handle());
    copy->transform().set_position(pos);
    copy->play();
    return copy;
}

// Unlike Take, this never creates the manager, so before the first effect the answer is null.
const VFXManager::VFX* VFXManager::GetPool(EParticle key)
{
    const engine::Handle<VFXManager> manager = state().instance;
    const auto it = state().particleDic.find(key);
    if (!manager || it == state().particleDic.end()) {
        return nullptr;
    }
    return &manager->_vfxs[it->second];
}

void VFXManager::visit_refs(engine::RefVisitor& v)
{
    for (VFX& vfx : _vfxs) {
        if (vfx.Particle) {
            for (auto& copy : *vfx.Particle) {
                v(copy);
            }
        }
    }
}

}  // namespace Zuzeze::FX

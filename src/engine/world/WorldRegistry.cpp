#include "engine/world/WorldRegistry.h"

#include <algorithm>
#include <string_view>

#include "engine/Runtime.h"
#include "engine/ui/Screen.h"
#include "engine/world/Animator.h"
#include "engine/world/AudioSource.h"
#include "engine/world/ClipPlayer.h"
#include "engine/world/ContactStep.h"
#include "engine/world/NavAgent.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/TimelineDirector.h"

namespace engine {

namespace {
// One runtime exists at a time, so one registry does; a registry whose
// runtime has gone is replaced by the next runtime's.
std::unique_ptr<WorldRegistry> g_registry;
std::uint32_t g_registry_serial = 0;
}  // namespace

WorldRegistry::WorldRegistry(Runtime& rt) : rt_(rt), contacts_(std::make_unique<ContactStep>(*this)) {
    // Cameras see the screen the input and screen system reports.
    screen_source_ = [] { return ScreenSize{Screen::width(), Screen::height()}; };
    layer_names_[0] = "Default";
    collide_mask_.fill(0xFFFFFFFFu);
    rt_.add_phase_hook(Runtime::HookPhase::AfterFixedUpdate, [this] { contacts_->run(); });
    rt_.add_phase_hook(Runtime::HookPhase::Simulation, [this] { run_simulation(); });
}

WorldRegistry::~WorldRegistry() = default;

WorldRegistry& WorldRegistry::current() {
    Runtime& rt = runtime();
    if (!g_registry || g_registry_serial != rt.serial()) {
        g_registry.reset();
        g_registry = std::make_unique<WorldRegistry>(rt);
        g_registry_serial = rt.serial();
    }
    return *g_registry;
}

WorldRegistry* WorldRegistry::existing(std::uint32_t serial) noexcept {
    const Runtime* rt = Runtime::current();
    if (rt == nullptr || rt->serial() != serial || !g_registry || g_registry_serial != serial) return nullptr;
    return g_registry.get();
}

void install_world_systems(Runtime& rt) {
    if (Runtime::current() != &rt) return;
    (void)WorldRegistry::current();
}

void WorldRegistry::enroll(WorldKind kind, const Component& c) {
    auto& entries = lists_[static_cast<std::size_t>(kind)];
    const std::int32_t id = c.instance_id();
    // Ids grow with creation, so sorted ids are creation order.
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const Entry& e, std::int32_t v) { return e.id < v; });
    if (it != entries.end() && it->id == id) return;
    entries.insert(it, Entry{id, const_cast<Component*>(&c)});
}

bool WorldRegistry::alive(std::int32_t id) const { return rt_.resolve(id) != nullptr; }

// A callback (an animation event, a director's stopped event) may destroy a
// later component at once, so the snapshot is read back by id, never by pointer.
// `idle` names the components whose tick would return at once (a stopped
// emitter): they are passed over without the guarded call.
template <class T, class Idle, class F>
void WorldRegistry::tick_each(WorldKind kind, std::string_view what, Idle idle, F tick) {
    std::vector<Entry> live;
    if (!spare_snapshots_.empty()) {
        live = std::move(spare_snapshots_.back());
        spare_snapshots_.pop_back();
    }
    live.clear();
    prune(kind, [&live](const Entry& e) { live.push_back(e); });
    // Ids are never reused: one that still resolves is still this component.
    // The call captures two pointers, small enough to need no allocation.
    for (const Entry& e : live) {
        if (rt_.resolve(e.id) == nullptr) continue;
        // Each kind is enrolled only by its own class's creation.
        T* c = static_cast<T*>(e.component);
        if (idle(*c)) continue;
        rt_.guarded(*c, what, [c, &tick] { tick(*c); });
    }
    live.clear();
    spare_snapshots_.push_back(std::move(live));
}

void WorldRegistry::run_simulation() {
    const auto never = [](const auto&) { return false; };
    tick_each<NavAgent>(WorldKind::NavAgent, "NavAgent", never, [](NavAgent& a) { a.simulate(); });
    tick_each<Animator>(WorldKind::Animator, "Animator", [](const Animator& a) { return !a.enabled(); },
                        [](Animator& a) { a.simulate(); });
    tick_each<ClipPlayer>(WorldKind::ClipPlayer, "ClipPlayer", [](const ClipPlayer& p) { return !p.is_playing(); },
                          [](ClipPlayer& p) { p.simulate(); });
    tick_each<TimelineDirector>(WorldKind::Director, "TimelineDirector",
                                [](const TimelineDirector& d) { return !d.is_playing(); },
                                [](TimelineDirector& d) { d.simulate(); });
    tick_each<ParticleEmitter>(WorldKind::Particles, "ParticleEmitter",
                               [](const ParticleEmitter& e) { return !e.is_playing(); },
                               [](ParticleEmitter& e) { e.simulate_frame(); });
    tick_each<AudioSource>(WorldKind::Audio, "AudioSource", never, [](AudioSource& s) { s.simulate(); });
}

const std::string& WorldRegistry::layer_name(int layer) const {
    static const std::string empty;
    if (layer < 0 || layer > 31) return empty;
    return layer_names_[static_cast<std::size_t>(layer)];
}

void WorldRegistry::set_layer_name(int layer, std::string name) {
    if (layer < 0 || layer > 31) return;
    layer_names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int WorldRegistry::layer_of(const std::string& name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (layer_names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

void WorldRegistry::set_layers_collide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    ++layers_version_;
    if (collide) {
        collide_mask_[ua] |= 1u << b;
        collide_mask_[ub] |= 1u << a;
    } else {
        collide_mask_[ua] &= ~(1u << b);
        collide_mask_[ub] &= ~(1u << a);
    }
}

bool WorldRegistry::layers_collide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (collide_mask_[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

}  // namespace engine

#include "engine/world/WorldRegistry.h"

#include <algorithm>
#include <string_view>

#include "engine/GameObject.h"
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
// The smallest list that drops its dead entries on a listing.
constexpr std::size_t kPruneFloor = 64;

template <class Entries>
auto first_from(Entries& entries, std::int32_t id) {
    return std::lower_bound(entries.begin(), entries.end(), id,
                            [](const auto& e, std::int32_t v) { return e.id < v; });
}
}  // namespace

WorldRegistry::WorldRegistry(Runtime& rt) : rt_(rt), contacts_(std::make_unique<ContactStep>(*this)) {
    // Cameras see the screen the input and screen system reports.
    screen_source_ = [] { return ScreenSize{Screen::width(), Screen::height()}; };
    layer_names_[0] = "Default";
    collide_mask_.fill(0xFFFFFFFFu);
    prune_at_.fill(kPruneFloor);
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

WorldRegistry* WorldRegistry::existing() noexcept {
    const Runtime* rt = Runtime::current();
    return rt != nullptr && g_registry && g_registry_serial == rt->serial() ? g_registry.get() : nullptr;
}

WorldRegistry* WorldRegistry::existing(std::uint32_t serial) noexcept {
    WorldRegistry* world = existing();
    return world != nullptr && g_registry_serial == serial ? world : nullptr;
}

void install_world_systems(Runtime& rt) {
    if (Runtime::current() != &rt) return;
    (void)WorldRegistry::current();
}

void WorldRegistry::enroll(WorldKind kind, const Component& c) {
    auto& entries = lists_[static_cast<std::size_t>(kind)];
    const std::int32_t id = c.instance_id();
    // Ids grow with creation, so sorted ids are creation order.
    auto it = first_from(entries, id);
    if (it != entries.end() && it->id == id) return;
    // A walk prunes this list only when it meets a dead entry, and the kinds
    // walked through their awake lists never read it, so a list drops its
    // dead entries here as it grows, before the new entry goes in.
    auto& limit = prune_at_[static_cast<std::size_t>(kind)];
    if (entries.size() + 1 >= limit) {
        prune(kind, [](const Entry&) {});
        limit = std::max(kPruneFloor, 2 * (entries.size() + 1));
        it = first_from(entries, id);
    }
    entries.insert(it, Entry{id, enroll_serial_++, const_cast<Component*>(&c)});
}

void WorldRegistry::wake(WorldKind kind, const Component& c) {
    auto& awake = awake_[static_cast<std::size_t>(kind)];
    const std::int32_t id = c.instance_id();
    const auto at = first_from(awake, id);
    if (at != awake.end() && at->id == id) return;
    // Only a listed component is ticked; its listing wakes it if it is busy by then.
    const auto& entries = lists_[static_cast<std::size_t>(kind)];
    const auto listed = first_from(entries, id);
    if (listed == entries.end() || listed->id != id) return;
    awake.insert(at, *listed);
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
    // The whole list is taken: an entry dead already is passed over like one
    // destroyed during the walk, and the list is pruned afterwards.
    const auto& entries = lists_[static_cast<std::size_t>(kind)];
    live.assign(entries.begin(), entries.end());
    // One call for the whole walk, aimed at each component in turn.
    T* c = nullptr;
    const std::function<void()> call = [&c, &tick] { tick(*c); };
    bool saw_dead = false;
    // Ids are never reused: one that still resolves is still this component.
    for (const Entry& e : live) {
        if (rt_.resolve(e.id) == nullptr) {
            saw_dead = true;
            continue;
        }
        // Each kind is enrolled only by its own class's creation.
        c = static_cast<T*>(e.component);
        if (idle(*c)) continue;
        rt_.guarded(*c, what, call);
    }
    if (saw_dead) prune(kind, [](const Entry&) {});
    live.clear();
    spare_snapshots_.push_back(std::move(live));
}

// The walk over a kind whose components are idle until a call of their own
// starts them: only the awake list is read, in id order as the full list
// would be. A component left out of it is idle, so its tick would have been
// passed over. The same components are ticked as by tick_each: those listed
// before the walk began, alive and not idle when the walk reaches them. A
// callback may destroy components or wake one at once, so the list is read
// back by id after each tick, never through a held position or pointer.
template <class T, class Idle, class F>
void WorldRegistry::tick_awake(WorldKind kind, std::string_view what, Idle idle, F tick) {
    auto& awake = awake_[static_cast<std::size_t>(kind)];
    // As with tick_each's snapshot, a component listed during the walk waits
    // for the next frame. Serials are compared as distances from the walk's
    // start, so their wrapping round does not matter.
    const std::uint32_t listed_before = enroll_serial_;
    std::int32_t last = 0;  // ids are positive
    std::size_t i = 0;
    // One call for the whole walk, aimed at each component in turn.
    T* c = nullptr;
    const std::function<void()> call = [&c, &tick] { tick(*c); };
    for (;;) {
        // `i` is the first entry after `last` unless a tick changed the list.
        const bool in_place =
            i <= awake.size() && (i == 0 || awake[i - 1].id <= last) && (i == awake.size() || awake[i].id > last);
        if (!in_place) {
            i = static_cast<std::size_t>(std::upper_bound(awake.begin(), awake.end(), last,
                                                          [](std::int32_t v, const Entry& e) { return v < e.id; }) -
                                         awake.begin());
        }
        if (i == awake.size()) break;
        const Entry e = awake[i];
        last = e.id;
        if (static_cast<std::uint32_t>(e.serial - listed_before) <
            static_cast<std::uint32_t>(enroll_serial_ - listed_before)) {
            ++i;
            continue;
        }
        // Ids are never reused: one that still resolves is still this component.
        if (rt_.resolve(e.id) == nullptr) {
            awake.erase(awake.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Each kind is enrolled (and woken) only by its own class.
        c = static_cast<T*>(e.component);
        if (idle(*c)) {
            awake.erase(awake.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        rt_.guarded(*c, what, call);
        ++i;
    }
}

void WorldRegistry::run_simulation() {
    tick_awake<NavAgent>(WorldKind::NavAgent, "NavAgent", [](const NavAgent& a) { return a.resting(); },
                         [](NavAgent& a) { a.simulate(); });
    // An animator on an inactive object returns at once from its tick. A
    // listed component that still resolves has its object still there (an
    // object outlives its components).
    tick_each<Animator>(WorldKind::Animator, "Animator",
                        [](const Animator& a) {
                            const GameObject* o = a.attached_object();
                            return !a.enabled() || o == nullptr || !o->active_in_hierarchy();
                        },
                        [](Animator& a) { a.simulate(); });
    tick_awake<ClipPlayer>(WorldKind::ClipPlayer, "ClipPlayer", [](const ClipPlayer& p) { return !p.is_playing(); },
                           [](ClipPlayer& p) { p.simulate(); });
    tick_awake<TimelineDirector>(WorldKind::Director, "TimelineDirector",
                                 [](const TimelineDirector& d) { return !d.is_playing(); },
                                 [](TimelineDirector& d) { d.simulate(); });
    tick_awake<ParticleEmitter>(WorldKind::Particles, "ParticleEmitter",
                                [](const ParticleEmitter& e) { return !e.is_playing(); },
                                [](ParticleEmitter& e) { e.simulate_frame(); });
    // A source that is not started has nothing to forget, so its tick does nothing.
    tick_awake<AudioSource>(WorldKind::Audio, "AudioSource", [](const AudioSource& s) { return !s.is_started(); },
                            [](AudioSource& s) { s.simulate(); });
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

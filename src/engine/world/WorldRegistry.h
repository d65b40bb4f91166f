#pragma once
// The per-runtime state of the world systems: which components take part in
// the contact step and the data simulation, the layer table, the screen size
// cameras project onto, and the quality flags. The first world component a
// runtime creates installs the phase hooks, so neither tests nor content have
// to remember a set-up call.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;
class Component;
class ContactStep;

/// The kinds of world component the registry lists, in the order phase 7
/// visits the simulated ones.
enum class WorldKind : std::uint8_t {
    Collider, NavSurface, NavAgent, Animator, ClipPlayer, Director, Particles, Audio, Camera, Count
};

struct ScreenSize {
    int width = 1080;
    int height = 1920;
};

class WorldRegistry {
public:
    explicit WorldRegistry(Runtime& rt);
    WorldRegistry(const WorldRegistry&) = delete;
    WorldRegistry& operator=(const WorldRegistry&) = delete;
    ~WorldRegistry();

    /// The registry of the current runtime, made (and its hooks installed) on first use.
    [[nodiscard]] static WorldRegistry& current();
    /// The registry of the current runtime when one has been made, else
    /// null; makes nothing.
    [[nodiscard]] static WorldRegistry* existing() noexcept;
    /// The same, when the current runtime has the given serial.
    [[nodiscard]] static WorldRegistry* existing(std::uint32_t serial) noexcept;

    /// Lists a component for its kind; listing twice is harmless.
    void enroll(WorldKind kind, const Component& c);
    /// Tells the data simulation that a listed nav agent, clip player,
    /// director, emitter or audio source may have work from now on: each of
    /// these kinds is idle until a call of its own (a destination, play and
    /// the like) or its enabling starts it, and the simulation visits only
    /// the ones woken since a tick last found them idle. Harmless for a
    /// component not listed yet (its listing asks again) or already awake.
    void wake(WorldKind kind, const Component& c);
    /// Live components of a kind in creation order, as a snapshot; ids of
    /// destroyed components are dropped on the way.
    template <class T>
    [[nodiscard]] std::vector<T*> live(WorldKind kind);
    /// The same snapshot into `out`, which is emptied first.
    template <class T>
    void live_into(WorldKind kind, std::vector<T*>& out);
    /// Whether a live component of a kind passes `test`, asked in creation
    /// order and without a snapshot: `test` must not create or destroy
    /// anything.
    template <class T, class Test>
    [[nodiscard]] bool any_live(WorldKind kind, Test test) const;

    [[nodiscard]] ContactStep& contacts() noexcept { return *contacts_; }

    // --- layers ---------------------------------------------------------------
    [[nodiscard]] const std::string& layer_name(int layer) const;
    void set_layer_name(int layer, std::string name);
    /// -1 for an unknown or empty name.
    [[nodiscard]] int layer_of(const std::string& name) const;
    void set_layers_collide(int a, int b, bool collide);
    [[nodiscard]] bool layers_collide(int a, int b) const;
    /// Moves on every change to which layers collide.
    [[nodiscard]] std::uint64_t layers_version() const noexcept { return layers_version_; }

    // --- screen and quality ---------------------------------------------------
    /// Cameras read the screen through this; the default reads the engine's
    /// Screen, and tests may replace it.
    void set_screen_source(std::function<ScreenSize()> source) { screen_source_ = std::move(source); }
    [[nodiscard]] ScreenSize screen() const { return screen_source_ ? screen_source_() : ScreenSize{}; }
    [[nodiscard]] bool shadows() const noexcept { return shadows_; }
    void set_shadows(bool on) noexcept { shadows_ = on; }

private:
    // An id is never given out again, so an entry whose id still resolves
    // still points at its own component.
    struct Entry {
        std::int32_t id;
        /// Which listing this was, counted over all kinds; a walk leaves out
        /// the components listed after it began.
        std::uint32_t serial;
        Component* component;
    };

    /// Drops the dead entries of a kind and hands each live one to `take`, in order.
    template <class F>
    void prune(WorldKind kind, F take);
    void run_simulation();
    template <class T, class Idle, class F>
    void tick_each(WorldKind kind, std::string_view what, Idle idle, F tick);
    template <class T, class Idle, class F>
    void tick_awake(WorldKind kind, std::string_view what, Idle idle, F tick);
    [[nodiscard]] bool alive(std::int32_t id) const;

    Runtime& rt_;
    std::array<std::vector<Entry>, static_cast<std::size_t>(WorldKind::Count)> lists_;
    /// Per kind, the listed components that may have work, by id; only the
    /// kinds ticked through tick_awake use theirs.
    std::array<std::vector<Entry>, static_cast<std::size_t>(WorldKind::Count)> awake_;
    /// A kind's list drops its dead entries on a listing once it has grown to this.
    std::array<std::size_t, static_cast<std::size_t>(WorldKind::Count)> prune_at_{};
    std::uint32_t enroll_serial_ = 0;
    /// Snapshot buffers kept from frame to frame; a tick takes one out while
    /// it runs, so a nested tick gets a buffer of its own.
    std::vector<std::vector<Entry>> spare_snapshots_;
    std::unique_ptr<ContactStep> contacts_;
    std::array<std::string, 32> layer_names_;
    std::array<std::uint32_t, 32> collide_mask_;
    std::uint64_t layers_version_ = 0;
    std::function<ScreenSize()> screen_source_;
    bool shadows_ = true;
};

/// Installs the world systems on `rt` now (normally done lazily).
void install_world_systems(Runtime& rt);

template <class T>
std::vector<T*> WorldRegistry::live(WorldKind kind) {
    std::vector<T*> out;
    live_into(kind, out);
    return out;
}

template <class F>
void WorldRegistry::prune(WorldKind kind, F take) {
    auto& entries = lists_[static_cast<std::size_t>(kind)];
    std::size_t keep = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!alive(entries[i].id)) continue;
        entries[keep++] = entries[i];
        take(entries[i]);
    }
    entries.resize(keep);
}

template <class T>
void WorldRegistry::live_into(WorldKind kind, std::vector<T*>& out) {
    out.clear();
    out.reserve(lists_[static_cast<std::size_t>(kind)].size());
    // Each kind is enrolled only by its own class's creation.
    prune(kind, [&out](const Entry& e) { out.push_back(static_cast<T*>(e.component)); });
}

template <class T, class Test>
bool WorldRegistry::any_live(WorldKind kind, Test test) const {
    for (const Entry& e : lists_[static_cast<std::size_t>(kind)]) {
        if (alive(e.id) && test(*static_cast<const T*>(e.component))) return true;
    }
    return false;
}

}  // namespace engine

#pragma once
// The headless runtime: one per process at a time. It owns every object, the
// clocks, the routine scheduler and the system services, and it runs frames
// as fast as the caller steps them.
//
// Phases of frame n (each loop over game code iterates a snapshot):
//   1 advance clocks   2 main-thread dispatch   3 on_start of pending components
//   4 fixed steps (fixed_update, contact step, fixed waits)   5 update
//   6 due named calls, then routines in start order   7 data simulation
//   8 late_update   9 on_gui   10 canvas update (UI layout), end-of-frame
//   waits, deferred destroys, pending scene switch, pending quit.
// Lifecycle of a component: on_create (once, when first on an active object),
// on_enable, on_start (next start phase), per-frame callbacks while active,
// enabled and started, on_disable, on_destroy (only when on_create ran).

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/system/Clock.h"
#include "engine/system/LogType.h"

namespace engine {

class Log;
class Prefs;
class FileSystem;
class Dispatcher;
class Platform;
class Random;
class Resources;
class SimTimeGate;
class WorkerGroup;

struct SceneDef {
    std::string name;
    std::function<void()> build;  ///< creates the scene's objects with create_object
};

struct Config {
    double frame_dt = 1.0 / 60.0;
    double fixed_dt = 0.0;                 ///< 0: same as frame_dt
    Ticks initial_utc = 0;                 ///< 0: 2026-01-01T00:00:00Z
    std::int64_t utc_offset_minutes = 0;
    std::string persistent_dir;            ///< required
    std::string content_root;              ///< text assets on disk
    std::string streaming_dir;             ///< read-only asset folder (defaults to content_root)
    std::uint32_t seed = 1;
    std::vector<SceneDef> scenes;
    bool capture_log = true;
    std::ostream* log_sink = nullptr;      ///< echo lines here (the executable)
    bool quiet = false;
    bool spurious_unpause_after_boot = false;
    /// Registers content (assets, templates, texts) before boot.
    std::function<void(Resources&)> register_content;
    /// Adjusts platform facts before boot.
    std::function<void(Platform&)> configure_platform;
};

class Runtime {
public:
    explicit Runtime(Config config);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// The runtime of this process, or null.
    [[nodiscard]] static Runtime* current() noexcept;
    [[nodiscard]] std::uint32_t serial() const noexcept { return serial_; }

    // --- driving -------------------------------------------------------------
    /// Loads build-list scene 0 with every clock at 0: creation and enable
    /// callbacks run here, start callbacks in frame 1.
    void boot();
    void step(double dt = 0.0);
    void run_frames(int n);
    void run_for(double seconds);
    /// Steps until pred holds; false when max_frames ran out first.
    bool run_until(const std::function<bool()>& pred, int max_frames);
    /// focus(false), pause(true), real time passes, pause(false), focus(true).
    void background(double seconds);
    void pause_only();
    void resume_only();
    [[nodiscard]] bool paused() const noexcept { return paused_; }
    /// Moves real time and the wall clock without a frame (any time, also in callbacks).
    void advance_real(double seconds);
    /// Asks to quit at the end of the current frame (at once when no frame runs).
    void quit();
    [[nodiscard]] bool ended() const noexcept { return ended_; }
    /// Drops unsaved prefs and ends without callbacks, as a killed process would.
    void crash();

    // --- services --------------------------------------------------------------
    [[nodiscard]] Clock& clock() noexcept { return clock_; }
    [[nodiscard]] Log& log() noexcept { return *log_; }
    [[nodiscard]] Prefs& prefs() noexcept { return *prefs_; }
    [[nodiscard]] FileSystem& files() noexcept { return *files_; }
    [[nodiscard]] Dispatcher& dispatcher() noexcept { return *dispatcher_; }
    [[nodiscard]] Platform& platform() noexcept { return *platform_; }
    [[nodiscard]] Random& random() noexcept { return *random_; }
    [[nodiscard]] Resources& resources() noexcept { return *resources_; }
    [[nodiscard]] SimTimeGate& time_gate() noexcept { return *gate_; }
    /// Background threads, stopped and joined at quit.
    [[nodiscard]] WorkerGroup& workers() noexcept { return *workers_; }
    [[nodiscard]] const Config& config() const noexcept { return config_; }
    /// How many components have been added to objects so far.
    [[nodiscard]] std::uint64_t components_added() const noexcept { return components_added_; }
    [[nodiscard]] bool is_main_thread() const noexcept { return std::this_thread::get_id() == main_thread_; }
    /// Objects, components, scenes and routines belong to the main thread;
    /// checked builds stop a call from any other thread with a logic_error.
    void require_main_thread(std::string_view what) const;

    // --- objects -----------------------------------------------------------
    Handle<GameObject> create_object(std::string name, ObjectSpace space = ObjectSpace::Scene);
    [[nodiscard]] EngineObject* resolve(std::int32_t id) const noexcept {
        return (id > 0 && static_cast<std::size_t>(id) < slots_.size()) ? slots_[id].get() : nullptr;
    }
    void destroy(EngineObject* obj);
    void destroy_immediate(EngineObject* obj);
    Handle<GameObject> instantiate(GameObject* src, GameObject* parent);
    void keep_across_loads(GameObject& obj);
    /// Objects active in the hierarchy, in scenes and the kept set, in creation order.
    template <class T>
    [[nodiscard]] T* find_first_of_type() const;
    [[nodiscard]] std::vector<GameObject*> root_objects() const;
    [[nodiscard]] GameObject* find_root(std::string_view name) const;

    // --- scenes ------------------------------------------------------------
    void load_scene(int index);
    void load_scene(std::string_view name);
    [[nodiscard]] const std::string& active_scene_name() const noexcept { return scene_name_; }
    [[nodiscard]] int active_scene_index() const noexcept { return scene_index_; }

    // --- routines ------------------------------------------------------------
    RoutineHandle start_routine(Behaviour& host, Routine r);
    void stop_routine(std::uint64_t id);
    void stop_routines_of(Behaviour& host);
    [[nodiscard]] bool routine_running(std::uint64_t id) const noexcept;
    [[nodiscard]] std::size_t routine_count() const noexcept { return chains_.size(); }

    // --- engine systems ---------------------------------------------------
    /// Hooks for engine systems (contacts, navigation, animation, audio...):
    /// AfterFixedUpdate runs inside each fixed step, Simulation in phase 7,
    /// CanvasUpdate (UI layout) at the start of phase 10 before end-of-frame
    /// waits, EndOfFrame after them.
    enum class HookPhase { AfterFixedUpdate, Simulation, EndOfFrame, CanvasUpdate };
    void add_phase_hook(HookPhase phase, std::function<void()> fn);

    // Internal entry points for components and routines.
    void on_enabled_changed(Behaviour& b, bool enabled);
    void on_active_changed(GameObject& obj);
    void on_component_added(GameObject& obj, Component& c);
    std::int32_t register_component(std::unique_ptr<Component> c) { return register_object(std::move(c)); }
    void on_reparented(GameObject& obj, bool was_root);
    void schedule_invoke(Behaviour& b, const std::string& name, double seconds);
    void cancel_invokes(Behaviour& b, const std::string* name);
    [[nodiscard]] bool has_invoke(const Behaviour& b, const std::string& name) const;
    void suspend(detail::RoutineChain* chain, std::coroutine_handle<> leaf, detail::WaitRecord&& w);
    void chain_faulted(detail::RoutineChain* chain, std::exception_ptr e);
    /// Runs a callback with the engine's catch-all: exceptions are logged with
    /// the stack "at <Type>.<callback>".
    void guarded(Component& c, std::string_view callback, const std::function<void()>& fn);

private:
    struct PendingInvoke {
        double due;
        std::uint64_t seq;
        std::int32_t behaviour;
        std::string name;
    };
    template <class F>
    void for_each_listed(std::vector<Behaviour*>& list, std::uint8_t bit, std::string_view name, F&& call);

    std::int32_t register_object(std::unique_ptr<EngineObject> obj);
    /// Lets handles see the slot list as it is now (see detail::SlotView).
    void show_slots() noexcept;
    void activate_tree(GameObject& obj);
    void deactivate_tree(GameObject& obj);
    void create_component(Component& c);
    void enable_component(Behaviour& b);
    void disable_component(Behaviour& b);
    void collect_subtree(GameObject& obj, std::vector<GameObject*>& out);
    void destroy_object_now(GameObject& obj);
    void destroy_component_now(Component& c);
    void unlist(Component& c);
    void run_start_phase();
    void run_fixed_steps();
    void run_invokes();
    void run_routines();
    void run_end_of_frame();
    void resume_chain(detail::RoutineChain* chain);
    void resume_slot(detail::RoutineSlot* slot);
    void relink_slot(std::size_t index);
    void after_resume(detail::RoutineChain* chain);
    void end_chain(detail::RoutineChain* chain);
    void park(std::size_t index);
    bool due_off_the_fast_path(std::size_t index, int frame, double real_now);
    void wake_parked(const double* now);
    void compact_routines();
    void broadcast(const std::function<void(Behaviour&)>& fn, std::string_view name);
    void do_pause(bool paused);
    void do_focus(bool focused);
    void do_quit();
    void switch_scene(int index);
    void build_scene(int index);
    void compact_lists();
    static void refresh_runnable(Component& c);
    void stop_workers();

    Config config_;
    std::uint32_t serial_;
    std::thread::id main_thread_;
    Clock clock_;
    std::unique_ptr<Log> log_;
    std::unique_ptr<FileSystem> files_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<SimTimeGate> gate_;
    std::unique_ptr<WorkerGroup> workers_;

    // Object registry: slot = instance id; slots are never reused.
    std::vector<std::unique_ptr<EngineObject>> slots_;
    std::vector<GameObject*> roots_;            ///< scene and kept roots, in creation order
    std::vector<Behaviour*> update_list_, fixed_list_, late_list_, gui_list_;
    std::vector<Component*> start_pending_;
    std::vector<std::int32_t> destroy_queue_;
    bool lists_dirty_ = false;

    // Routine scheduler.
    std::unordered_map<std::uint64_t, std::unique_ptr<detail::RoutineChain>> chains_;
    /// What the routine phase needs of a chain, packed so that a pass over
    /// thousands of waiting routines touches dense blocks, and a resume and a
    /// timed suspension touch only the slot and the frame. Slots sit in blocks
    /// of 64 that never move, one block per word of the awake bits; the
    /// frames of a chain point at its slot, so compaction relinks them.
    using RoutineSlot = detail::RoutineSlot;
    static constexpr std::size_t kSlotBlock = 64;
    [[nodiscard]] RoutineSlot& slot_at(std::size_t i) noexcept { return slot_blocks_[i / kSlotBlock][i % kSlotBlock]; }
    std::vector<std::unique_ptr<RoutineSlot[]>> slot_blocks_;
    std::size_t slot_count_ = 0;  ///< start order; ended chains leave holes
    std::size_t slot_holes_ = 0;
    /// One bit per slot: the slots the routine phase visits. A routine on a
    /// long clock wait is parked (its bit cleared, its due time queued by
    /// clock) and woken when its clock gets there, so it costs no frame
    /// while it sleeps.
    std::vector<std::uint64_t> awake_;
    struct ParkedWait {
        double due;
        std::uint64_t chain;
        friend bool operator>(const ParkedWait& a, const ParkedWait& b) { return a.due > b.due; }
    };
    std::vector<ParkedWait> parked_[3];  ///< min-heaps: scaled, unscaled and real time
    std::size_t parked_ended_ = 0;       ///< queued waits whose chain has ended since
    /// Chain ids, not pointers: a resume in the pass may end a later waiter.
    std::vector<std::uint64_t> eof_waiters_;
    std::vector<std::uint64_t> fixed_waiters_;
    std::uint64_t next_chain_id_ = 1;
    std::uint64_t fixed_step_count_ = 0;
    std::uint64_t components_added_ = 0;
    int phase_ = 0;

    std::vector<std::function<void()>> hooks_fixed_, hooks_sim_, hooks_eof_, hooks_canvas_;
    std::vector<PendingInvoke> invokes_;
    std::uint64_t next_invoke_seq_ = 1;
    double fixed_acc_ = 0.0;

    std::string scene_name_;
    int scene_index_ = -1;
    int pending_scene_ = -1;
    bool booted_ = false;
    bool paused_ = false;
    bool quit_pending_ = false;
    bool ended_ = false;
    bool in_frame_ = false;
};

// --- free functions on the current runtime --------------------------------
[[nodiscard]] Runtime& runtime();
[[nodiscard]] inline Clock& clock() { return runtime().clock(); }
/// Same as clock(), for code that also sees the C library's clock().
[[nodiscard]] inline Clock& sim_clock() { return runtime().clock(); }
[[nodiscard]] inline Log& log_sink() { return runtime().log(); }
void log(LogType type, std::string_view text, std::string_view stack = {});
[[nodiscard]] inline Prefs& prefs() { return runtime().prefs(); }
[[nodiscard]] inline FileSystem& files() { return runtime().files(); }
[[nodiscard]] inline Dispatcher& dispatcher() { return runtime().dispatcher(); }
[[nodiscard]] inline Platform& platform() { return runtime().platform(); }
[[nodiscard]] inline Random& random() { return runtime().random(); }
[[nodiscard]] inline Resources& resources() { return runtime().resources(); }
[[nodiscard]] bool is_main_thread() noexcept;

Handle<GameObject> create_object(std::string name);
/// Deferred to the end of the frame; the target stays alive until then.
void destroy(const Handle<GameObject>& h);
void destroy(EngineObject* obj);
template <class T>
void destroy(const Handle<T>& h) { destroy(static_cast<EngineObject*>(h.get())); }
void destroy_immediate(EngineObject* obj);
template <class T>
void destroy_immediate(const Handle<T>& h) { destroy_immediate(static_cast<EngineObject*>(h.get())); }
/// Deep copy of `src` (template or live object) with internal references remapped.
Handle<GameObject> instantiate(const Handle<GameObject>& src, const Handle<GameObject>& parent = {});
void keep_across_loads(const Handle<GameObject>& h);
template <class T>
[[nodiscard]] T* find_first_of_type() { return runtime().find_first_of_type<T>(); }
void load_scene(int index);
void load_scene(std::string_view name);

template <class T>
T* Runtime::find_first_of_type() const {
    // Components are created in id order, so the first slot hit is the oldest.
    for (std::size_t i = 1; i < slots_.size(); ++i) {
        auto* c = dynamic_cast<Component*>(slots_[i].get());
        if (c == nullptr) continue;
        T* t = dynamic_cast<T*>(c);
        if (t == nullptr) continue;
        const GameObject& o = c->game_object();
        if (o.active_in_hierarchy() && !o.is_template()) return t;
    }
    return nullptr;
}

namespace time {
[[nodiscard]] inline int frame_count() { return sim_clock().frame_count; }
[[nodiscard]] inline float delta_time() { return static_cast<float>(clock().delta_time); }
[[nodiscard]] inline float unscaled_delta_time() { return static_cast<float>(clock().unscaled_delta_time); }
[[nodiscard]] inline float time() { return static_cast<float>(clock().time); }
[[nodiscard]] inline double time_as_double() { return sim_clock().time; }
[[nodiscard]] inline float unscaled_time() { return static_cast<float>(clock().unscaled_time); }
[[nodiscard]] inline double unscaled_time_as_double() { return sim_clock().unscaled_time; }
[[nodiscard]] inline float fixed_time() { return static_cast<float>(clock().fixed_time); }
[[nodiscard]] inline float fixed_delta_time() { return static_cast<float>(clock().fixed_delta_time); }
inline void set_fixed_delta_time(double dt) { sim_clock().fixed_delta_time = dt; }
[[nodiscard]] inline double realtime_since_startup() { return sim_clock().realtime_since_startup(); }
[[nodiscard]] inline float time_scale() { return static_cast<float>(clock().time_scale); }
inline void set_time_scale(double s) { sim_clock().time_scale = s < 0.0 ? 0.0 : s; }
}  // namespace time

}  // namespace engine

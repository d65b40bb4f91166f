/*
 * Owns the objects and services of one running game and drives them frame by frame. step() moves
 * the clocks, then runs numbered phases from the dispatcher through starts, fixed steps, updates
 * and routines to the end of the frame. Objects live in slots_ indexed by id; the per-callback
 * lists hold plain pointers to them, nulled on destroy and compacted when the frame ends.
 * destroy() requests wait for the end of a frame, as do scene loads and quits asked for inside
 * one. Behaviour callbacks run under a catch that logs, so one that throws does not end the frame.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <stdexcept>

#include "engine/Lifecycle.h"
#include "engine/Resources.h"
#include "engine/RoutineChain.h"
#include "engine/math/Random.h"
#include "engine/system/Dispatcher.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Platform.h"
#include "engine/system/Prefs.h"
#include "engine/system/SimTimeGate.h"
#include "engine/system/TypeName.h"
#include "engine/system/WorkerGroup.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
// The first serial is 1, which keeps it apart from the 0 that current_serial() gives without a
// runtime.
std::atomic<std::uint32_t> g_next_serial{1};
// Slack for rounding in summed times: fifty additions of 0.02 may land just under 1.0, and that
// must not cost a frame or a fixed step.
constexpr double kEpsilon = 1e-6;
// 2026-01-01T00:00:00Z in ticks: a fixed, readable default for the wall clock.
constexpr Ticks kDefaultUtc = 639'028'512'000'000'000LL;
constexpr int kMaxFixedSteps = 8;

}  // namespace

namespace detail {
void throw_missing(std::int32_t id) {
    throw MissingObjectError("the object " + std::to_string(id) + " has been destroyed but you are still trying to access it");
}
std::uint32_t current_serial() noexcept { return g_current ? g_current->serial() : 0; }
}  // namespace detail

Runtime* Runtime::current() noexcept { return g_current; }

// Throws without a runtime, where Runtime::current() returns null. Code that may run after the
// runtime is gone, such as a query on an old handle, needs the latter.
Runtime& runtime() {
    if (g_current == nullptr) throw NoRuntimeError();
    return *g_current;
}

bool is_main_thread() noexcept { return g_current != nullptr && g_current->is_main_thread(); }

void log(LogType type, std::string_view text, std::string_view stack) { runtime().log().write(type, text, stack); }

Runtime::Runtime(Config config)
    : config_(std::move(config)), serial_(g_next_serial.fetch_add(1)), main_thread_(std::this_thread::get_id()) {
    // The checks come before g_current is assigned, so a rejected config leaves it as it was.
    if (g_current != nullptr) throw std::logic_error("a runtime is already running in this process");
    if (config_.persistent_dir.empty()) throw std::invalid_argument("Config.persistent_dir is required");
    if (!(config_.frame_dt > 0.0)) throw std::invalid_argument("Config.frame_dt must be > 0");
    g_current = this;
    detail::routine_clock = &clock_;
    // Without a positive fixed_dt, a fixed step is as long as the default frame.
    clock_.fixed_delta_time = config_.fixed_dt > 0.0 ? config_.fixed_dt : config_.frame_dt;
    clock_.set_utc(config_.initial_utc != 0 ? config_.initial_utc : kDefaultUtc);
    clock_.set_offset(config_.utc_offset_minutes);

    // The order matters from here on: later services take references to earlier ones, such as
    // Prefs to the files and the log, and WorkerGroup to the log and the gate.
    log_ = std::make_unique<Log>(clock_, main_thread_);
    log_->set_capture(config_.capture_log);
    log_->set_sink(config_.log_sink);
    log_->set_quiet(config_.quiet);
    files_ = std::make_unique<FileSystem>(config_.persistent_dir,
                                          config_.streaming_dir.empty() ? config_.content_root : config_.streaming_dir,
                                          log_.get());
    files_->create_directory(config_.persistent_dir);
    prefs_ = std::make_unique<Prefs>(*files_, *log_);
    dispatcher_ = std::make_unique<Dispatcher>(clock_, *log_, main_thread_);
    Dispatcher::set_ambient(dispatcher_.get());
    platform_ = std::make_unique<Platform>();
    random_ = std::make_unique<Random>();
    random_->init_state(static_cast<std::int32_t>(config_.seed));
    resources_ = std::make_unique<Resources>(config_.content_root);
    gate_ = std::make_unique<SimTimeGate>(clock_);
    workers_ = std::make_unique<WorkerGroup>(*log_, gate_.get());
    slots_.emplace_back();  // id 0 is never used
    show_slots();
    // The config's callbacks run last, so they find the services built and g_current set.
    if (config_.configure_platform) config_.configure_platform(*platform_);
    if (config_.register_content) config_.register_content(*resources_);
}

Runtime::~Runtime() {
    if (!ended_) {
        // Tear down without game callbacks: frames, then every object.
        ended_ = true;
        for (auto& [id, chain] : chains_) {
            // The innermost frame goes first, as a nested routine's locals may refer to those of
            // the frame that awaits it.
            for (auto it = chain->stack.rbegin(); it != chain->stack.rend(); ++it) it->destroy();
            chain->stack.clear();
        }
        chains_.clear();
    }
    stop_workers();
    dispatcher_->clear();
    if (Dispatcher::ambient() == dispatcher_.get()) Dispatcher::set_ambient(nullptr);
    // Objects are freed while g_current is still set, so their destructors can reach runtime().
    slots_.clear();
    detail::current_slots = {};
    detail::routine_clock = nullptr;
    g_current = nullptr;
}

// ---------------------------------------------------------------------------
// driving

void Runtime::boot() {
    if (booted_) return;
    // Set first, so that a step() made while the scene builds does not boot again.
    booted_ = true;
    if (!config_.scenes.empty()) build_scene(0);
    if (config_.spurious_unpause_after_boot) broadcast([](Behaviour& b) { b.on_app_pause(false); }, lifecycle::kOnAppPause);
}

// Runs one frame of dt seconds; zero or less takes config_.frame_dt. A paused or ended runtime
// returns before any clock moves, so a loop that waits for time to pass has to test for both.
void Runtime::step(double dt) {
    require_main_thread("step");
    if (ended_ || paused_) return;
    if (dt <= 0.0) dt = config_.frame_dt;
    if (!booted_) boot();
    in_frame_ = true;

    // 1 advance
    clock_.frame_count += 1;
    clock_.unscaled_delta_time = dt;
    // With dt 0.02 and a time_scale of 0.5, time gains 0.01 while unscaled_time gains 0.02.
    clock_.delta_time = dt * clock_.time_scale;
    clock_.time += clock_.delta_time;
    clock_.unscaled_time += dt;
    clock_.advance_real(dt);
    clock_.publish_frame();
    gate_->notify_advanced();

    // 2 dispatch
    phase_ = 2;
    dispatcher_->drain();
    // 3 start
    phase_ = 3;
    run_start_phase();
    // 4 fixed steps
    phase_ = 4;
    run_fixed_steps();
    // 5 update
    phase_ = 5;
    for_each_listed(update_list_, kUpdate, lifecycle::kUpdate, [](Behaviour& b) { b.update(); });
    // 6 named calls, then routines
    phase_ = 6;
    // Both come after the update pass, so they see the state that this frame's updates left.
    run_invokes();
    run_routines();
    // 7 data simulation
    phase_ = 7;
    for (std::size_t i = 0; i < hooks_sim_.size(); ++i) hooks_sim_[i]();
    // 8 late update, 9 GUI
    phase_ = 8;
    for_each_listed(late_list_, kLateUpdate, lifecycle::kLateUpdate, [](Behaviour& b) { b.late_update(); });
    phase_ = 9;
    for_each_listed(gui_list_, kOnGui, lifecycle::kOnGui, [](Behaviour& b) { b.on_gui(); });
    // 10 end of frame
    phase_ = 10;
    for (std::size_t i = 0; i < hooks_canvas_.size(); ++i) hooks_canvas_[i]();
    run_end_of_frame();
    for (std::size_t i = 0; i < hooks_eof_.size(); ++i) hooks_eof_[i]();
    // on_destroy may queue more objects, so this repeats until the queue stays empty. Ids are
    // queued instead of pointers: an object that already went with its parent no longer resolves
    // and is skipped.
    while (!destroy_queue_.empty()) {
        std::vector<std::int32_t> queue;
        queue.swap(destroy_queue_);
        for (std::int32_t id : queue)
            if (EngineObject* o = resolve(id)) destroy_immediate(o);
    }
    if (pending_scene_ >= 0) {
        // Cleared before the switch, so a load_scene() made while the new scene builds is kept for
        // the end of the next frame.
        const int index = std::exchange(pending_scene_, -1);
        switch_scene(index);
    }
    // Entries move here, so this has to come after the passes that index the lists and after the
    // destroys that leave holes in them.
    compact_lists();
    phase_ = 0;
    in_frame_ = false;
    if (quit_pending_) do_quit();
}

void Runtime::run_frames(int n) {
    for (int i = 0; i < n && !ended_; ++i) step();
}

// A pause ends the loop early: step() would no longer move the clock, and the end time would never
// be reached.
void Runtime::run_for(double seconds) {
    // Running 1 second at 0.02 aims for 0.999999, which the fiftieth step passes even if the sum
    // falls slightly short; without the epsilon a fifty-first could run.
    const double end = clock_.unscaled_time + seconds - kEpsilon;
    while (!ended_ && !paused_ && clock_.unscaled_time < end) step();
}

// The predicate is tested before the first step, so one that already holds costs no frame. While
// paused, the tries are used up without any progress, and max_frames is what ends the loop.
bool Runtime::run_until(const std::function<bool()>& pred, int max_frames) {
    if (pred()) return true;
    for (int i = 0; i < max_frames && !ended_; ++i) {
        step();
        if (pred()) return true;
    }
    return false;
}

void Runtime::background(double seconds) {
    pause_only();
    advance_real(seconds);
    resume_only();
}

// Focus goes before the pause and comes back after it, so resume_only() mirrors this order.
// Pausing twice sends no second round of callbacks.
void Runtime::pause_only() {
    if (paused_ || ended_) return;
    do_focus(false);
    do_pause(true);
}

void Runtime::resume_only() {
    if (!paused_ || ended_) return;
    do_pause(false);
    do_focus(true);
}

// Moves real time without running a frame. Zero and negative amounts are ignored, so real time
// does not run backwards through this call.
void Runtime::advance_real(double seconds) {
    if (seconds <= 0.0) return;
    clock_.advance_real(seconds);
    gate_->notify_advanced();
}

void Runtime::quit() {
    if (ended_) return;
    // Inside a frame the quit waits for the end of step(), which keeps on_app_quit and the
    // destroys out of the middle of a phase.
    quit_pending_ = true;
    if (!in_frame_) do_quit();
}

// Ends the runtime without on_app_quit, on_disable or on_destroy and without the save that
// do_quit() makes.
void Runtime::crash() {
    prefs_->crash();
    stop_workers();
    ended_ = true;
}

void Runtime::require_main_thread(std::string_view what) const {
#ifndef NDEBUG
    if (!is_main_thread()) throw std::logic_error(std::string(what) + " called off the main thread");
#else
    (void)what;
#endif
}

void Runtime::stop_workers() {
    if (workers_) workers_->stop_all();
}

void Runtime::do_pause(bool paused) {
    // Set before the callbacks, so a step() made from one of them while pausing returns at once.
    paused_ = paused;
    broadcast([paused](Behaviour& b) { b.on_app_pause(paused); }, lifecycle::kOnAppPause);
    // Saved after the callbacks, so that what they write to the prefs is included.
    if (paused) (void)prefs_->save();
}

void Runtime::do_focus(bool focused) {
    broadcast([focused](Behaviour& b) { b.on_app_focus(focused); }, lifecycle::kOnAppFocus);
}

void Runtime::do_quit() {
    if (ended_) return;
    quit_pending_ = false;
    broadcast([](Behaviour& b) { b.on_app_quit(); }, lifecycle::kOnAppQuit);
    // A copy, because destroying roots changes roots_ and runs callbacks that may create more.
    std::vector<GameObject*> roots = roots_;
    for (GameObject* r : roots)
        if (r != nullptr && resolve(r->instance_id()) == r) destroy_object_now(*r);
    // Saved after the destroys, so that values written by on_destroy are still stored. A failure
    // is logged and the quit goes on.
    if (!prefs_->save()) log_->error("prefs: could not be saved at quit");
    stop_workers();
    ended_ = true;
}

void Runtime::broadcast(const std::function<void(Behaviour&)>& fn, std::string_view name) {
    // Every created behaviour on an object active in the hierarchy, in creation order.
    const std::size_t n = slots_.size();
    for (std::size_t i = 1; i < n; ++i) {
        auto* b = dynamic_cast<Behaviour*>(slots_[i].get());
        if (b == nullptr || !b->created_ || b->owner_ == nullptr || !b->owner_->active_in_hierarchy_) continue;
        try {
            fn(*b);
        } catch (...) {
            log_->log_exception(std::current_exception(), b->type_name() + "." + std::string(name));
        }
    }
}

void Runtime::add_phase_hook(HookPhase phase, std::function<void()> fn) {
    switch (phase) {
        case HookPhase::AfterFixedUpdate: hooks_fixed_.push_back(std::move(fn)); break;
        case HookPhase::Simulation: hooks_sim_.push_back(std::move(fn)); break;
        case HookPhase::EndOfFrame: hooks_eof_.push_back(std::move(fn)); break;
        case HookPhase::CanvasUpdate: hooks_canvas_.push_back(std::move(fn)); break;
    }
}

// Runs one callback and logs what it throws, so the caller's bookkeeping after the call still
// takes place.
void Runtime::guarded(Component& c, std::string_view callback, const std::function<void()>& fn) {
    // The callback may destroy its own component, so name it beforehand.
    const std::type_info& type = typeid(c);
    try {
        fn();
    } catch (...) {
        log_->log_exception(std::current_exception(), demangled_name(type) + "." + std::string(callback));
    }
}

template <class F>
void Runtime::for_each_listed(std::vector<Behaviour*>& list, std::uint8_t, std::string_view name, F&& call) {
    // Entries added during the pass wait for the next frame; removed entries
    // are nulled in place, so indexing the live list is safe.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        // runnable_ is false for behaviours that are not started, are disabled or sit on an
        // inactive object; they keep their place in the list meanwhile.
        if (b == nullptr || !b->runnable_) continue;
        const std::int32_t id = b->instance_id();
        try {
            call(*b);
        } catch (...) {
            // A callback may destroy its own component before it throws.
            const std::string type = resolve(id) == b ? b->type_name() : std::string("(destroyed component)");
            log_->log_exception(std::current_exception(), type + "." + std::string(name));
        }
    }
}

void Runtime::run_start_phase() {
    // An on_start may activate or add behaviours. They are queued in the emptied start_pending_
    // and get their start in another round of this same phase.
    while (!start_pending_.empty()) {
        std::vector<Component*> batch;
        batch.swap(start_pending_);
        // A component destroyed while pending leaves a null entry behind.
        batch.erase(std::remove(batch.begin(), batch.end(), nullptr), batch.end());
        // Ids grow with creation, so on_start runs in creation order, whatever the order of
        // enabling was.
        std::sort(batch.begin(), batch.end(),
                  [](const Component* a, const Component* b) { return a->instance_id() < b->instance_id(); });
        for (Component* c : batch) {
            // Pending entries are cleared on destroy, so c is alive here unless
            // it died earlier in this batch.
            if (c == nullptr || resolve(c->instance_id()) != c) continue;
            auto* b = static_cast<Behaviour*>(c);
            // Cleared even when the start is skipped below, so that enabling the behaviour later
            // can queue it again.
            b->start_pending_ = false;
            if (b->started_ || !b->enabled_ || !b->owner_->active_in_hierarchy_) continue;
            // Set before the call, so an on_start that throws is not repeated. With runnable_
            // refreshed here, the fixed and normal updates of this very frame already reach the
            // behaviour.
            b->started_ = true;
            refresh_runnable(*b);
            guarded(*b, lifecycle::kOnStart, [b] { b->on_start(); });
        }
    }
}

void Runtime::run_fixed_steps() {
    // Scaled time feeds the steps, so a time_scale of 0 halts them. With steps of 0.02, a frame of
    // 0.05 runs two and carries 0.01 into the next frame.
    fixed_acc_ += clock_.delta_time;
    int steps = 0;
    const double fdt = clock_.fixed_delta_time;
    while (fdt > 0.0 && fixed_acc_ >= fdt - kEpsilon) {
        // A frame of 0.5 owes 25 steps of 0.02: eight run and the other 0.34 seconds are dropped.
        // Carrying them over would load the following frames with the backlog.
        if (steps == kMaxFixedSteps) {
            fixed_acc_ = 0.0;
            break;
        }
        ++steps;
        fixed_acc_ -= fdt;
        clock_.fixed_time += fdt;
        clock_.fixed_unscaled_time = clock_.unscaled_time;
        for_each_listed(fixed_list_, kFixedUpdate, lifecycle::kFixedUpdate, [](Behaviour& b) { b.fixed_update(); });
        for (std::size_t i = 0; i < hooks_fixed_.size(); ++i) hooks_fixed_[i]();
        ++fixed_step_count_;
        std::vector<std::uint64_t> waiting;
        // Taken out first, because a resumed routine may wait for another fixed step and must not
        // be met again in this loop.
        waiting.swap(fixed_waiters_);
        for (std::uint64_t id : waiting) {
            auto it = chains_.find(id);
            // The chain may have ended while its id was still queued.
            if (it == chains_.end()) continue;
            detail::RoutineChain* c = it->second.get();
            if (c->fixed_mark < fixed_step_count_) resume_chain(c);
            else fixed_waiters_.push_back(id);
        }
    }
}

// ---------------------------------------------------------------------------
// objects

std::int32_t Runtime::register_object(std::unique_ptr<EngineObject> obj) {
    if (slots_.size() >= static_cast<std::size_t>(INT32_MAX)) throw std::length_error("out of instance ids");
    // The id is the slot's index, and slots_ only grows while the runtime lives, so an id is not
    // given out twice and an old one cannot name a newer object.
    const auto id = static_cast<std::int32_t>(slots_.size());
    obj->id_ = id;
    // Cleared because a cloned component may arrive with its source's flags.
    obj->destroy_pending_ = false;
    obj->dying_ = false;
    slots_.push_back(std::move(obj));
    show_slots();
    return id;
}

// current_slots holds the raw address of the storage, so it has to be refreshed after an append,
// which may move it.
void Runtime::show_slots() noexcept { detail::current_slots = {slots_.data(), slots_.size(), serial_}; }

Handle<GameObject> Runtime::create_object(std::string name, ObjectSpace space) {
    require_main_thread("create_object");
    auto obj = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = obj.get();
    raw->space_ = space;
    raw->scene_ = scene_index_;
    const std::int32_t id = register_object(std::move(obj));
    // Templates stay out of roots_ and inactive, so components added to them get no callbacks.
    // Other objects can take the active flag directly, as there are no components to notify yet.
    if (space != ObjectSpace::Template) {
        roots_.push_back(raw);
        raw->active_in_hierarchy_ = raw->active_self_;
    }
    return {id, serial_};
}

void Runtime::on_reparented(GameObject& obj, bool was_root) {
    if (obj.is_template()) return;
    const bool is_root = obj.parent_ == nullptr;
    // The entry becomes a hole instead of being erased, so loops over roots_ keep their place;
    // lists_dirty_ makes compact_lists() close it.
    if (was_root && !is_root) std::replace(roots_.begin(), roots_.end(), &obj, static_cast<GameObject*>(nullptr)), lists_dirty_ = true;
    if (!was_root && is_root) roots_.push_back(&obj);
}

void Runtime::on_component_added(GameObject& obj, Component& c) {
    ++components_added_;
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b != nullptr) {
        // A behaviour joins the lists of the callbacks it has, even on an inactive object, since
        // runnable_ is tested in each pass. list_pos_ lets unlist() find the entry without a
        // search.
        auto list_in = [&](std::vector<Behaviour*>& list, int slot, std::uint8_t bit) {
            if ((c.callbacks_ & bit) == 0) return;
            c.list_pos_[slot] = static_cast<std::int32_t>(list.size());
            list.push_back(b);
        };
        list_in(update_list_, 0, kUpdate);
        list_in(fixed_list_, 1, kFixedUpdate);
        list_in(late_list_, 2, kLateUpdate);
        list_in(gui_list_, 3, kOnGui);
    }
    // On an inactive object, on_create waits until activate_tree() reaches the component.
    if (!obj.active_in_hierarchy_ || obj.is_template()) return;
    create_component(c);
    // on_create may have destroyed or disabled the component or deactivated its object, so all of
    // this is tested after it.
    if (b != nullptr && b->enabled_ && resolve(c.instance_id()) == &c && obj.active_in_hierarchy_) enable_component(*b);
}

void Runtime::create_component(Component& c) {
    if (c.created_) return;
    // Set before the callback, so that a nested activation out of on_create does not create the
    // component twice.
    c.created_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) guarded(*b, lifecycle::kOnCreate, [b] { b->on_create(); });
}

void Runtime::enable_component(Behaviour& b) {
    guarded(b, lifecycle::kOnEnable, [&b] { b.on_enable(); });
    // on_start runs once per behaviour, so only one not yet started is queued; start_pending_
    // prevents a second entry when it is switched off and on before the start phase.
    if (!b.started_ && !b.start_pending_ && resolve(b.instance_id()) == &b) {
        b.start_pending_ = true;
        start_pending_.push_back(&b);
    }
}

void Runtime::disable_component(Behaviour& b) {
    guarded(b, lifecycle::kOnDisable, [&b] { b.on_disable(); });
}

// runnable_ caches the conditions for the update passes, so that a pass tests one flag. Nothing
// recomputes it on reading: call this after changing any of its inputs.
void Runtime::refresh_runnable(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    c.runnable_ = b != nullptr && c.started_ && b->enabled_ && !c.dying_ && c.owner_ != nullptr &&
                  c.owner_->active_in_hierarchy_;
}

void Runtime::on_enabled_changed(Behaviour& b, bool enabled) {
    refresh_runnable(b);
    // On an inactive object only the flags change; activate_tree() calls on_enable later if the
    // behaviour is still enabled.
    if (b.owner_ == nullptr || !b.owner_->active_in_hierarchy_ || !b.created_) return;
    if (enabled) enable_component(b);
    else disable_component(b);
}

// Works from parent to child. It does nothing for an object that is already active, is switched
// off itself or sits under an inactive parent.
void Runtime::activate_tree(GameObject& obj) {
    if (obj.active_in_hierarchy_ || !obj.active_self_) return;
    if (obj.parent_ != nullptr && !obj.parent_->active_in_hierarchy_) return;
    // Set before the callbacks, so that components they add are handled by on_component_added();
    // the loop below walks a copy and does not see them.
    obj.active_in_hierarchy_ = true;
    const std::vector<Component*> comps = obj.components_;
    const std::int32_t oid = obj.instance_id();
    for (Component* c : comps) {
        if (resolve(oid) != &obj || !obj.active_in_hierarchy_) return;
        if (resolve(c->instance_id()) != c) continue;
        create_component(*c);
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b != nullptr && b->enabled_ && obj.active_in_hierarchy_ && resolve(c->instance_id()) == c) enable_component(*b);
        // A behaviour started during an earlier activation gets no new on_start, so its updates
        // have to be switched on again here.
        if (resolve(c->instance_id()) == c) refresh_runnable(*c);
    }
    const std::vector<GameObject*> kids = obj.children_;
    for (GameObject* k : kids)
        if (resolve(k->instance_id()) == k && k->parent_ == &obj) activate_tree(*k);
}

void Runtime::deactivate_tree(GameObject& obj) {
    if (!obj.active_in_hierarchy_) return;
    // Cleared first, so that callbacks see the object as inactive and a nested deactivation
    // returns at once.
    obj.active_in_hierarchy_ = false;
    const std::vector<Component*> comps = obj.components_;
    for (Component* c : comps) {
        c->runnable_ = false;
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b == nullptr || resolve(c->instance_id()) != c) continue;
        if (b->created_ && b->enabled_) disable_component(*b);
        // Comes after on_disable, so that routines started by that callback stop too. Disabled
        // behaviours are included, because on_enabled_changed() does not stop routines itself.
        stop_routines_of(*b);
    }
    const std::vector<GameObject*> kids = obj.children_;
    for (GameObject* k : kids)
        if (resolve(k->instance_id()) == k && k->parent_ == &obj) deactivate_tree(*k);
}

void Runtime::on_active_changed(GameObject& obj) {
    if (obj.is_template()) return;
    const bool should = obj.active_self_ && (obj.parent_ == nullptr || obj.parent_->active_in_hierarchy_);
    if (should) activate_tree(obj);
    else deactivate_tree(obj);
}

void Runtime::destroy(EngineObject* obj) {
    require_main_thread("destroy");
    // Repeated requests are dropped, so an object is queued once. It goes on running until the end
    // of the frame, or of the next one when asked for between frames.
    if (obj == nullptr || obj->dying_ || obj->destroy_pending_) return;
    obj->destroy_pending_ = true;
    destroy_queue_.push_back(obj->instance_id());
}

void Runtime::destroy_immediate(EngineObject* obj) {
    if (obj == nullptr || obj->dying_) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) destroy_object_now(*go);
    else if (auto* c = dynamic_cast<Component*>(obj)) destroy_component_now(*c);
}

void Runtime::collect_subtree(GameObject& obj, std::vector<GameObject*>& out) {
    out.push_back(&obj);
    for (GameObject* k : obj.children_) collect_subtree(*k, out);
}

void Runtime::destroy_object_now(GameObject& obj) {
    if (obj.dying_) return;
    std::vector<GameObject*> tree;
    collect_subtree(obj, tree);
    // Marked over the whole tree first, so a callback that destroys one of these objects finds
    // dying_ set and nothing is torn down twice.
    for (GameObject* o : tree) o->dying_ = true;

    // Disable over the subtree, then destroy over it, both in pre-order.
    for (GameObject* o : tree) {
        // Read before the flag is cleared: on_disable is owed only where the object was active.
        const bool was_active = o->active_in_hierarchy_;
        for (Component* c : o->components_) {
            c->runnable_ = false;
            auto* b = dynamic_cast<Behaviour*>(c);
            if (b == nullptr) continue;
            if (was_active && b->created_ && b->enabled_ && !c->dying_) disable_component(*b);
            stop_routines_of(*b);
            cancel_invokes(*b, nullptr);
        }
        o->active_in_hierarchy_ = false;
    }
    // Runs once the whole tree is disabled and before the loops that free it, so on_destroy can
    // still reach other objects of the tree.
    for (GameObject* o : tree) {
        for (Component* c : o->components_) {
            c->dying_ = true;
            // Pairs with on_create: a behaviour whose object was never active gets neither call.
            if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && b->created_)
                guarded(*b, lifecycle::kOnDestroy, [b] { b->on_destroy(); });
            // Routines started by on_destroy die with the object too.
            if (auto* b = dynamic_cast<Behaviour*>(c)) stop_routines_of(*b);
        }
    }

    // A dying parent clears its own children_, so only a surviving one needs the erase.
    if (obj.parent_ != nullptr && !obj.parent_->dying_) {
        auto& sib = obj.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &obj), sib.end());
    }
    if (obj.parent_ == nullptr) std::replace(roots_.begin(), roots_.end(), &obj, static_cast<GameObject*>(nullptr));
    lists_dirty_ = true;

    for (GameObject* o : tree) {
        for (Component* c : o->components_) {
            // Has to come before the reset, or the update lists would keep pointers to freed
            // components.
            unlist(*c);
            slots_[c->instance_id()].reset();
        }
        o->components_.clear();
        o->children_.clear();
    }
    // Children first so that no parent is freed before its subtree.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) slots_[(*it)->instance_id()].reset();
}

void Runtime::destroy_component_now(Component& c) {
    if (c.dying_) return;
    // Set before the callbacks, so a component that destroys itself in on_disable or on_destroy
    // does not enter here again.
    c.dying_ = true;
    c.runnable_ = false;
    GameObject* owner = c.owner_;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (owner != nullptr && owner->active_in_hierarchy_ && b->created_ && b->enabled_) disable_component(*b);
        stop_routines_of(*b);
        cancel_invokes(*b, nullptr);
        if (b->created_) guarded(*b, lifecycle::kOnDestroy, [b] { b->on_destroy(); });
        stop_routines_of(*b);
    }
    // Detached only after on_destroy, so during that call the component is still among its owner's
    // components.
    if (owner != nullptr) {
        auto& comps = owner->components_;
        comps.erase(std::remove(comps.begin(), comps.end(), &c), comps.end());
    }
    unlist(c);
    // Frees c; the reference must not be used after this.
    slots_[c.instance_id()].reset();
}

void Runtime::unlist(Component& c) {
    std::vector<Behaviour*>* lists[4] = {&update_list_, &fixed_list_, &late_list_, &gui_list_};
    for (int i = 0; i < 4; ++i) {
        // Erasing would shift the later entries and leave their list_pos_ wrong, so a hole stays
        // until compact_lists().
        if (c.list_pos_[i] >= 0) {
            (*lists[i])[static_cast<std::size_t>(c.list_pos_[i])] = nullptr;
            c.list_pos_[i] = -1;
            lists_dirty_ = true;
        }
    }
    if (c.start_pending_) std::replace(start_pending_.begin(), start_pending_.end(), &c, static_cast<Component*>(nullptr));
}

void Runtime::compact_lists() {
    if (lists_dirty_) {
        lists_dirty_ = false;
        std::vector<Behaviour*>* lists[4] = {&update_list_, &fixed_list_, &late_list_, &gui_list_};
        for (int i = 0; i < 4; ++i) {
            auto& l = *lists[i];
            // Closes the gaps in place and keeps the order: [A, null, B] becomes [A, B], and B's
            // position goes from 2 to 1. list_pos_ has to follow, or a later unlist() would null
            // another behaviour's entry.
            std::size_t w = 0;
            for (std::size_t r = 0; r < l.size(); ++r) {
                if (l[r] == nullptr) continue;
                l[r]->list_pos_[i] = static_cast<std::int32_t>(w);
                l[w++] = l[r];
            }
            l.resize(w);
        }
        roots_.erase(std::remove(roots_.begin(), roots_.end(), nullptr), roots_.end());
    }
    compact_routines();
}

namespace {
// Redirects references inside a copied tree to the copies. If object 5 and its component 6 became
// 20 and 21, a reference to 6 turns into 21, while one to 9, outside the tree, still names 9. A
// reference with another serial is left alone, as its id belongs to a different runtime.
struct CloneMap final : RefVisitor {
    std::unordered_map<std::int32_t, std::int32_t> ids;
    std::uint32_t serial = 0;
    void visit_id(std::int32_t& id, std::uint32_t& s) override {
        auto it = ids.find(id);
        if (it != ids.end() && s == serial) id = it->second;
    }
};
}  // namespace

Handle<GameObject> Runtime::instantiate(GameObject* src, GameObject* parent) {
    require_main_thread("instantiate");
    if (src == nullptr || src->dying_) {
        log_->error("Instantiate: the object to copy is null or destroyed");
        return {};
    }
    CloneMap map;
    map.serial = serial_;
    std::vector<GameObject*> made;
    std::vector<Component*> made_components;
    // A copy is Kept only under a Kept parent. Otherwise it belongs to the scene, even if the
    // source is a template or is Kept itself.
    const ObjectSpace space = (parent != nullptr && parent->space_ == ObjectSpace::Kept) ? ObjectSpace::Kept : ObjectSpace::Scene;

    // Copy the tree inactive (no callbacks), then activate once it is whole.
    std::function<GameObject*(const GameObject&, GameObject*)> copy = [&](const GameObject& s, GameObject* into) {
        auto obj = std::make_unique<GameObject>(s.name_);
        GameObject* o = obj.get();
        o->active_self_ = s.active_self_;
        o->layer_ = s.layer_;
        o->hide_flags_ = s.hide_flags_;
        o->space_ = space;
        o->scene_ = scene_index_;
        o->transform_.local_position_ = s.transform_.local_position_;
        o->transform_.local_rotation_ = s.transform_.local_rotation_;
        o->transform_.local_scale_ = s.transform_.local_scale_;
        o->transform_.touch();
        // Registering before the components and children gives the object a lower id than theirs,
        // so the start phase, which sorts by id, follows the order of the tree.
        map.ids[s.instance_id()] = register_object(std::move(obj));
        o->parent_ = into;
        if (into != nullptr) into->children_.push_back(o);
        made.push_back(o);
        for (const Component* c : s.components_) {
            std::unique_ptr<Component> cc = c->cloner_(*c);
            Component* raw = cc.get();
            raw->owner_ = o;
            raw->cloner_ = c->cloner_;
            raw->callbacks_ = c->callbacks_;
            // The cloner may bring the source's state along. Without these resets the copy could
            // miss on_create and on_start, and unlist() could null the source's entries in the
            // update lists.
            raw->created_ = raw->started_ = raw->start_pending_ = raw->runnable_ = false;
            for (auto& p : raw->list_pos_) p = -1;
            if (auto* b = dynamic_cast<Behaviour*>(raw)) b->routines_.clear();
            map.ids[c->instance_id()] = register_object(std::move(cc));
            o->components_.push_back(raw);
            made_components.push_back(raw);
        }
        for (const GameObject* k : s.children_) copy(*k, o);
        return o;
    };
    GameObject* root = copy(*src, nullptr);
    root->name_ += "(Clone)";
    // Done only when the whole tree has ids, because a component may refer to an object copied
    // after it.
    for (Component* c : made_components) c->visit_refs(map);
    for (Component* c : made_components) {
        // Listed in id order, like components added one by one.
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b == nullptr) continue;
        auto list_in = [&](std::vector<Behaviour*>& list, int slot, std::uint8_t bit) {
            if ((c->callbacks_ & bit) == 0) return;
            c->list_pos_[slot] = static_cast<std::int32_t>(list.size());
            list.push_back(b);
        };
        list_in(update_list_, 0, kUpdate);
        list_in(fixed_list_, 1, kFixedUpdate);
        list_in(late_list_, 2, kLateUpdate);
        list_in(gui_list_, 3, kOnGui);
    }

    if (parent != nullptr) {
        root->parent_ = parent;
        parent->children_.push_back(root);
        root->transform_.adopted();
    } else {
        roots_.push_back(root);
        // A root copy keeps the source's world pose.
        root->transform_.local_position_ = src->transform_.position();
        root->transform_.local_rotation_ = src->transform_.rotation();
        root->transform_.local_scale_ = src->transform_.lossy_scale();
        root->transform_.touch();
    }
    // The first callbacks on the copies run here. If the root is switched off or the parent is
    // inactive, nothing happens and the copy waits for a later activation.
    activate_tree(*root);
    return {root->instance_id(), serial_};
}

void Runtime::keep_across_loads(GameObject& obj) {
    if (obj.parent_ != nullptr) {
        log_->warning("keep_across_loads only works for root objects: \"" + obj.name_ + "\" is a child");
        return;
    }
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        // The whole subtree is marked, because a child that later becomes a root is judged by its
        // own space_ at a scene switch, and instantiate() reads that of the parent it is given.
        o.space_ = ObjectSpace::Kept;
        for (GameObject* k : o.children_) mark(*k);
    };
    mark(obj);
}

std::vector<GameObject*> Runtime::root_objects() const {
    std::vector<GameObject*> out;
    for (GameObject* r : roots_)
        if (r != nullptr && !r->dying_) out.push_back(r);
    return out;
}

// Finds active roots only; among several of the same name, the one earliest in roots_ wins.
GameObject* Runtime::find_root(std::string_view name) const {
    for (GameObject* r : roots_)
        if (r != nullptr && !r->dying_ && r->active_in_hierarchy_ && r->name_ == name) return r;
    return nullptr;
}

// ---------------------------------------------------------------------------
// scenes

void Runtime::load_scene(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= config_.scenes.size()) {
        log_->error("load_scene: no scene at build index " + std::to_string(index));
        return;
    }
    // A later call in the same frame replaces this one. Before boot the index stays pending: the
    // first step() builds scene 0 and switches at its end.
    pending_scene_ = index;
    if (!in_frame_ && booted_) {
        const int i = std::exchange(pending_scene_, -1);
        switch_scene(i);
    }
}

void Runtime::load_scene(std::string_view name) {
    for (std::size_t i = 0; i < config_.scenes.size(); ++i)
        if (config_.scenes[i].name == name) return load_scene(static_cast<int>(i));
    log_->error("load_scene: no scene named \"" + std::string(name) + "\"");
}

void Runtime::switch_scene(int index) {
    // Only Scene roots are destroyed: Kept ones stay, and templates are not in roots_. The old
    // scene goes completely before the new one is built.
    std::vector<GameObject*> roots = roots_;
    for (GameObject* r : roots)
        if (r != nullptr && resolve(r->instance_id()) == r && r->space_ == ObjectSpace::Scene) destroy_object_now(*r);
    build_scene(index);
}

void Runtime::build_scene(int index) {
    // Set before build(), because create_object() and instantiate() stamp new objects with
    // scene_index_.
    scene_index_ = index;
    scene_name_ = config_.scenes[static_cast<std::size_t>(index)].name;
    try {
        if (config_.scenes[static_cast<std::size_t>(index)].build) config_.scenes[static_cast<std::size_t>(index)].build();
    } catch (...) {
        // The objects made before the exception stay, and the game goes on with them.
        log_->log_exception(std::current_exception(), "Scene." + scene_name_);
    }
}

// ---------------------------------------------------------------------------
// named calls

void Runtime::schedule_invoke(Behaviour& b, const std::string& name, double seconds) {
    // Checking the name here reports a wrong one when the call is scheduled, not when it falls
    // due.
    bool known = false;
    for (const auto& call : b.calls_) known = known || call.name == name;
    if (!known) {
        log_->error("Trying to Invoke method: " + b.type_name() + "." + name + " couldn't be called.");
        return;
    }
    // At time 10, a delay of 2.5 is due at 12.5. Zero or less gives -1, which run_invokes() takes
    // as due whatever the clock says.
    const double due = seconds <= 0.0 ? -1.0 : clock_.time + seconds;
    invokes_.push_back({due, next_invoke_seq_++, b.instance_id(), name});
}

// Cancelled entries get behaviour 0, an id no object has, and the next run_invokes() drops them. A
// null name cancels all pending calls of the behaviour.
void Runtime::cancel_invokes(Behaviour& b, const std::string* name) {
    for (auto& inv : invokes_)
        if (inv.behaviour == b.instance_id() && (name == nullptr || inv.name == *name)) inv.behaviour = 0;
}

bool Runtime::has_invoke(const Behaviour& b, const std::string& name) const {
    for (const auto& inv : invokes_)
        if (inv.behaviour == b.instance_id() && inv.name == name) return true;
    return false;
}

void Runtime::run_invokes() {
    if (invokes_.empty()) return;
    const double now = clock_.time;
    const int frame = clock_.frame_count;
    (void)frame;
    std::vector<PendingInvoke> due;
    std::vector<PendingInvoke> keep;
    for (auto& inv : invokes_) {
        if (inv.behaviour == 0) continue;
        // A call made for "next frame" carries due = -1 and fires now.
        if (inv.due < 0.0 || now >= inv.due - kEpsilon) due.push_back(std::move(inv));
        else keep.push_back(std::move(inv));
    }
    // Swapped before any call runs, so a call scheduled by one of them lands in invokes_ and waits
    // for the next frame, even with no delay.
    invokes_.swap(keep);
    // Entries due at 1.5, -1 and 1.5 with seq 4, 9 and 7 run in the order 9, 4, 7: undelayed calls
    // first, then by time, then in the order of scheduling.
    std::stable_sort(due.begin(), due.end(), [](const PendingInvoke& a, const PendingInvoke& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (const auto& inv : due) {
        // Looked up for each entry, as an earlier call may have destroyed this behaviour.
        auto* b = dynamic_cast<Behaviour*>(resolve(inv.behaviour));
        if (b == nullptr) continue;
        for (const auto& call : b->calls_) {
            if (call.name != inv.name) continue;
            guarded(*b, inv.name, [&] { call.fn(*b); });
            // The call may have destroyed b, so calls_ must not be read again.
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// free functions

Handle<GameObject> create_object(std::string name) { return runtime().create_object(std::move(name)); }
void destroy(const Handle<GameObject>& h) { runtime().destroy(h.get()); }
void destroy(EngineObject* obj) { runtime().destroy(obj); }
void destroy_immediate(EngineObject* obj) { runtime().destroy_immediate(obj); }
// A null source is logged and gives an empty handle; a null parent makes the copy a root.
Handle<GameObject> instantiate(const Handle<GameObject>& src, const Handle<GameObject>& parent) {
    return runtime().instantiate(src.get(), parent.get());
}
void keep_across_loads(const Handle<GameObject>& h) {
    if (GameObject* o = h.get()) runtime().keep_across_loads(*o);
}
void load_scene(int index) { runtime().load_scene(index); }
void load_scene(std::string_view name) { runtime().load_scene(name); }

}  // namespace engine

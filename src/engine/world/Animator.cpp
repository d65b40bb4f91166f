/*
 * Steps one state machine per layer from controller data and calls functions by name as a state's
 * time passes its events. The setters store and log parameter values; simulate() later tests them
 * in try_transition and moves the time in advance when no transition is taken. A layer changes
 * state only through enter, which also voids its cached lists of pointers into the controller.
 * Events and log hooks can run game code that destroys the animator, so called_out travels up to
 * simulate, which resolves its own instance id again before touching members.
 */
#include "engine/world/Animator.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

namespace {

/// The parameter writes an animator remembers for whoever reads them back
/// (tests, tools): the latest ones only, between kKeptWrites and twice as
/// many, so a character animated for hours does not hold every write it
/// ever had.
constexpr std::size_t kKeptWrites = 1024;

void remember(std::vector<ParameterWrite>& writes, ParameterWrite write) {
    // At 2048 entries the oldest 1024 go in one erase, so the rest are shifted once per 1024
    // writes and not on each write.
    if (writes.size() >= 2 * kKeptWrites) {
        writes.erase(writes.begin(), writes.begin() + static_cast<std::ptrdiff_t>(writes.size() - kKeptWrites));
    }
    writes.push_back(std::move(write));
}
/// Loops that a frame can cross; more means a huge delta or a tiny length.
constexpr int kMaxCyclesPerFrame = 64;
/// A leaving list whose condition parameters are still to be looked up.
constexpr std::size_t kNotLookedUp = std::numeric_limits<std::size_t>::max();
}  // namespace

// 32-bit FNV-1a. The arithmetic is unsigned so that it wraps; hashes above the int range come out
// negative, which is fine for a key that is only compared for equality.
int Animator::string_to_hash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char ch : name) {
        // Where char is signed, a byte of 0x80 or more would sign-extend without this cast and
        // change the upper 24 bits too.
        h ^= static_cast<std::uint8_t>(ch);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// --- controller -------------------------------------------------------------

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
    // This may free the old controller while the layers still hold pointers into it; reset_layers
    // drops them before anything reads them. Clearing params_ matters for a null controller, where
    // reset_layers would otherwise keep the old names with zeroed values.
    controller_ = std::move(controller);
    params_.clear();
    reset_layers();
}

bool Animator::load_controller(const std::string& path) {
    // On failure the current controller, parameters and states stay as they are.
    auto c = resources().load<AnimatorController>(path);
    if (!c) {
        log(LogType::Error, "Animator: no controller at '" + path + "' for " + game_object().name());
        return false;
    }
    set_controller(std::move(c));
    return true;
}

void Animator::reset_layers() {
    // With a controller the parameter list is rebuilt from its defaults. Without one, the
    // parameters that earlier writes created keep their names and types and only lose their
    // values.
    if (controller_) {
        std::vector<Param> fresh;
        for (const AnimatorParameter& d : controller_->parameters) {
            Param p;
            p.name = d.name;
            p.hash = string_to_hash(d.name);
            p.type = d.type;
            p.f = d.default_float;
            p.i = d.default_int;
            // A trigger starts unset whatever default_bool says.
            p.b = d.type == AnimatorParamType::Trigger ? false : d.default_bool;
            fresh.push_back(std::move(p));
        }
        params_ = std::move(fresh);
    } else {
        for (Param& p : params_) {
            p.f = 0.0f;
            p.i = 0;
            p.b = false;
        }
    }
    // Clearing before the resize gives brand-new layers, so pending plays, custom weights and
    // cached pointers are all dropped. There is at least one layer even without controller data,
    // so layer 0 can be played.
    layers_.clear();
    const std::size_t n = controller_ && !controller_->layers.empty() ? controller_->layers.size() : 1;
    layers_.resize(n);
    for (std::size_t l = 0; l < n; ++l) {
        const AnimatorLayerDef* def = layer_def(l);
        std::string state;
        if (def != nullptr) {
            state = def->default_state;
            if (state.empty() && !def->states.empty()) state = def->states.front().name;
            // Layer 0 gets full weight whatever its default_weight; only the layers above it use
            // theirs.
            layers_[l].weight = l == 0 ? 1.0f : def->default_weight;
        }
        enter(l, state, 0.0f);
    }
    // Writes made before the reset must not restart the states that were just entered.
    reenter_pending_ = false;
}

void Animator::rebind() { reset_layers(); }

const AnimatorLayerDef* Animator::layer_def(std::size_t layer) const {
    // Null stands for "no data for this layer", which includes the single layer made when there is
    // no controller or it lists none.
    if (!controller_ || layer >= controller_->layers.size()) return nullptr;
    return &controller_->layers[layer];
}

void Animator::on_create() {
    WorldRegistry::current().enroll(WorldKind::Animator, *this);
    // A controller set earlier has already built the layers; resetting again would lose parameter
    // values and plays requested since.
    if (layers_.empty()) reset_layers();
}

// --- parameters -------------------------------------------------------------

int Animator::index_of(const std::string& name) const {
    // With duplicate names the first one wins, for reads, writes and conditions alike.
    for (std::size_t k = 0; k < params_.size(); ++k)
        if (params_[k].name == name) return static_cast<int>(k);
    return -1;
}
Animator::Param* Animator::find(const std::string& name) {
    const int k = index_of(name);
    return k < 0 ? nullptr : &params_[static_cast<std::size_t>(k)];
}
const Animator::Param* Animator::find(const std::string& name) const {
    const int k = index_of(name);
    return k < 0 ? nullptr : &params_[static_cast<std::size_t>(k)];
}
Animator::Param* Animator::find(int hash) {
    // Names are not compared, so if two names share a hash the one listed first is used.
    for (Param& p : params_)
        if (p.hash == hash) return &p;
    return nullptr;
}
const Animator::Param* Animator::find(int hash) const {
    for (const Param& p : params_)
        if (p.hash == hash) return &p;
    return nullptr;
}

// A controller that lists parameters fixes the set of names: an unknown one is warned about,
// logged with value 0 whatever the caller passed, and answered with null, which write_value
// ignores. Otherwise the name is added, and its first write decides its type.
Animator::Param* Animator::writable(const std::string& name, AnimatorParamType type) {
    if (Param* p = find(name)) return p;
    if (controller_ && !controller_->parameters.empty()) {
        log(LogType::Warning, "Animator: parameter '" + name + "' does not exist on " + game_object().name());
        remember(writes_, {name, type, 0.0f, time::frame_count()});
        return nullptr;
    }
    Param p;
    p.name = name;
    p.hash = string_to_hash(name);
    p.type = type;
    // Adding may move the whole vector, so a Param pointer is good only until the next new
    // parameter. Appending keeps the indices cached in leaving_params right.
    params_.push_back(std::move(p));
    return &params_.back();
}

void Animator::record(const Param& p, float value) { remember(writes_, {p.name, p.type, value, time::frame_count()}); }

// The setter's type, not the parameter's own, picks the field. set_int on a Float parameter
// therefore changes i, while conditions on that parameter go on reading f.
void Animator::write_value(Param* p, AnimatorParamType type, float value) {
    if (p == nullptr) return;
    bool changed = false;
    switch (type) {
        case AnimatorParamType::Float: changed = p->f != value; p->f = value; break;
        case AnimatorParamType::Int: {
            const int v = static_cast<int>(value);
            changed = p->i != v;
            p->i = v;
            break;
        }
        case AnimatorParamType::Bool:
        case AnimatorParamType::Trigger: {
            const bool v = value != 0.0f;
            changed = p->b != v;
            p->b = v;
            break;
        }
    }
    // Writes that change nothing are logged as well.
    remember(writes_, {p->name, type, value, time::frame_count()});
    const bool fallback = !controller_ || !controller_->has_transitions();
    const bool is_set_trigger = type == AnimatorParamType::Trigger && value != 0.0f;
    // Only a flag is set, so several writes before the next simulate() cause one re-entry.
    // Starting from 0, set_float("x", 2) requests one, and repeating it does not because the value
    // is unchanged; a set trigger asks each time, even when it is already set.
    if (fallback && (is_set_trigger || (changed && type != AnimatorParamType::Trigger))) reenter_pending_ = true;
}

void Animator::set_bool(const std::string& name, bool v) {
    write_value(writable(name, AnimatorParamType::Bool), AnimatorParamType::Bool, v ? 1.0f : 0.0f);
}
void Animator::set_int(const std::string& name, int v) {
    write_value(writable(name, AnimatorParamType::Int), AnimatorParamType::Int, static_cast<float>(v));
}
void Animator::set_float(const std::string& name, float v) {
    write_value(writable(name, AnimatorParamType::Float), AnimatorParamType::Float, v);
}
void Animator::set_trigger(const std::string& name) {
    write_value(writable(name, AnimatorParamType::Trigger), AnimatorParamType::Trigger, 1.0f);
}
void Animator::reset_trigger(const std::string& name) {
    // Uses find and not writable, so resetting an unknown trigger neither creates it nor warns. It
    // also never requests a re-entry.
    if (Param* p = find(name)) {
        p->b = false;
        record(*p, 0.0f);
    }
}

namespace {
void unknown_hash(const std::string& owner, int hash) {
    log(LogType::Warning, "Animator: no parameter with hash " + std::to_string(hash) + " on " + owner);
}
}  // namespace

void Animator::set_bool(int hash, bool v) {
    // A hash cannot be turned back into a name, so the hash setters never create a parameter. An
    // unknown hash is warned about but leaves no entry in writes_.
    if (Param* p = find(hash)) write_value(p, AnimatorParamType::Bool, v ? 1.0f : 0.0f);
    else unknown_hash(game_object().name(), hash);
}
void Animator::set_int(int hash, int v) {
    if (Param* p = find(hash)) write_value(p, AnimatorParamType::Int, static_cast<float>(v));
    else unknown_hash(game_object().name(), hash);
}
void Animator::set_float(int hash, float v) {
    if (Param* p = find(hash)) write_value(p, AnimatorParamType::Float, v);
    else unknown_hash(game_object().name(), hash);
}
void Animator::set_trigger(int hash) {
    if (Param* p = find(hash)) write_value(p, AnimatorParamType::Trigger, 1.0f);
    else unknown_hash(game_object().name(), hash);
}
void Animator::reset_trigger(int hash) {
    if (Param* p = find(hash)) {
        p->b = false;
        record(*p, 0.0f);
    }
}

// The getters read the field of the type asked for, and a missing parameter reads as false or 0.
bool Animator::get_bool(const std::string& name) const { const Param* p = find(name); return p && p->b; }
int Animator::get_int(const std::string& name) const { const Param* p = find(name); return p ? p->i : 0; }
float Animator::get_float(const std::string& name) const { const Param* p = find(name); return p ? p->f : 0.0f; }
bool Animator::get_bool(int hash) const { const Param* p = find(hash); return p && p->b; }
int Animator::get_int(int hash) const { const Param* p = find(hash); return p ? p->i : 0; }
float Animator::get_float(int hash) const { const Param* p = find(hash); return p ? p->f : 0.0f; }
bool Animator::has_parameter(const std::string& name) const { return find(name) != nullptr; }

// --- states -----------------------------------------------------------------

void Animator::play(const std::string& state, int layer, float normalized_time) {
    if (layers_.empty()) reset_layers();
    std::size_t target = 0;
    if (layer < 0) {
        // Without a controller there are no states to search, so any name is accepted, on layer 0.
        bool found = controller_ == nullptr;
        for (std::size_t l = 0; !found && l < layers_.size(); ++l) {
            const AnimatorLayerDef* def = layer_def(l);
            if (def != nullptr && def->find_state(state) != nullptr) {
                target = l;
                found = true;
            }
        }
        if (!found) {
            log(LogType::Warning, "Animator: state '" + state + "' could not be found on " + game_object().name());
            return;
        }
    } else {
        target = static_cast<std::size_t>(layer);
        if (target >= layers_.size()) {
            log(LogType::Warning, "Animator: layer " + std::to_string(layer) + " is out of range on " + game_object().name());
            return;
        }
        const AnimatorLayerDef* def = layer_def(target);
        // A layer without data accepts any state name; enter then gives it the default length and
        // no looping.
        if (def != nullptr && def->find_state(state) == nullptr) {
            log(LogType::Warning, "Animator: state '" + state + "' could not be found on " + game_object().name());
            return;
        }
    }
    Layer& L = layers_[target];
    // The request waits in the layer until simulate(), so a second play() on the same layer before
    // then replaces the first.
    L.play_pending = true;
    L.play_state = state;
    // kNoTime is negative infinity, so it can be tested with ==; NaN needs its own test because it
    // equals nothing.
    L.play_time = normalized_time == kNoTime || std::isnan(normalized_time) ? 0.0f : normalized_time;
}

AnimatorStateInfo Animator::current_state_info(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return {};
    const Layer& L = layers_[static_cast<std::size_t>(layer)];
    return {L.state, static_cast<float>(L.time), L.length, L.loop};
}

void Animator::set_layer_weight(int layer, float weight) {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return;
    // simulate() does not look at the weight: a layer at 0 still changes state and fires events.
    layers_[static_cast<std::size_t>(layer)].weight = weight;
}

float Animator::layer_weight(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

// `state` may refer to this layer's own state or play_state, so neither may be cleared before the
// name is assigned.
void Animator::enter(std::size_t layer, const std::string& state, float normalized_time) {
    Layer& L = layers_[layer];
    // Both lists depend on the state. Nulling their owners has them rebuilt on next use, even when
    // the same state is entered again.
    L.leaving_of = nullptr;
    L.events_of = nullptr;
    L.state = state;
    L.time = normalized_time;
    // These values stand when the controller does not describe the state.
    L.length = default_state_length;
    L.loop = false;
    L.state_speed = 1.0f;
    if (const AnimatorLayerDef* def = layer_def(layer)) {
        if (const AnimatorStateDef* s = def->find_state(state)) {
            L.length = s->length;
            L.loop = s->loop;
            L.state_speed = s->speed;
        }
    }
}

bool Animator::condition_holds(const AnimatorCondition& c, const Param* p) {
    // A missing parameter fails every mode, IfNot and NotEqual included.
    if (p == nullptr) return false;
    const bool is_float = p->type == AnimatorParamType::Float;
    switch (c.mode) {
        case ConditionMode::If: return p->b;
        case ConditionMode::IfNot: return !p->b;
        // For ints, the equality modes cut the threshold to a whole number while Greater and Less
        // compare as floats. With a threshold of 2.5, Equals holds for 2, and Greater holds for 3
        // but not for 2.
        case ConditionMode::Equals: return is_float ? p->f == c.threshold : p->i == static_cast<int>(c.threshold);
        case ConditionMode::NotEqual: return is_float ? p->f != c.threshold : p->i != static_cast<int>(c.threshold);
        case ConditionMode::Greater: return is_float ? p->f > c.threshold : static_cast<float>(p->i) > c.threshold;
        case ConditionMode::Less: return is_float ? p->f < c.threshold : static_cast<float>(p->i) < c.threshold;
    }
    return false;
}

// Takes the first candidate whose exit time and conditions all hold. The candidate list and the
// parameter indices are cached per entry, so a normal frame does no name lookups until a
// transition is taken.
bool Animator::try_transition(std::size_t layer, bool& called_out) {
    const AnimatorLayerDef* def = layer_def(layer);
    if (def == nullptr) return false;
    Layer& L = layers_[layer];
    if (L.leaving_of != def) {
        // Which transitions can leave a state depends on the state alone:
        // any-state ones first, then the state's own.
        L.leaving.clear();
        for (int pass = 0; pass < 2; ++pass) {
            const bool any_pass = pass == 0;
            for (const AnimatorTransition& t : def->transitions) {
                // The first pass keeps only transitions with an empty `from`, the second only
                // those that name a source.
                if (any_pass != t.from.empty()) continue;
                if (!any_pass && t.from != L.state) continue;
                if (any_pass && t.to == L.state && !t.can_transition_to_self) continue;
                // With neither a condition nor an exit time a transition would fire every frame.
                if (t.conditions.empty() && !t.has_exit_time) continue;
                L.leaving.push_back(&t);
            }
        }
        L.leaving_of = def;
        // The indices belong to the old candidate list, so a new list must force a lookup even if
        // the parameter count is the same.
        L.leaving_params_seen = kNotLookedUp;
    }
    if (L.leaving.empty()) return false;
    // Between two entries parameters are only ever added, at the end (a write
    // to a name a controller without parameters does not list), so the
    // indices stay right; a new parameter may be one a condition looked for.
    if (L.leaving_params_seen != params_.size()) {
        L.leaving_params.clear();
        for (const AnimatorTransition* t : L.leaving)
            for (const AnimatorCondition& c : t->conditions) L.leaving_params.push_back(index_of(c.parameter));
        L.leaving_params_seen = params_.size();
    }
    const auto param_at = [this](int k) -> Param* {
        return k < 0 ? nullptr : &params_[static_cast<std::size_t>(k)];
    };
    std::size_t first = 0;  // the candidate's first condition in leaving_params
    for (const AnimatorTransition* candidate : L.leaving) {
        const AnimatorTransition& t = *candidate;
        const std::size_t count = t.conditions.size();
        const int* params = L.leaving_params.data() + first;
        // Conditions of all candidates lie end to end in leaving_params: with 2, 0 and 1
        // conditions they start at 0, 2 and 2. The step must come before any `continue`, or later
        // candidates would read the wrong parameters.
        first += count;
        // Time is not wrapped in looping states, so an exit time of 0.9 is met at every time from
        // 0.9 on, not just at the end of each cycle.
        if (t.has_exit_time && L.time < t.exit_time) continue;
        bool ok = true;
        for (std::size_t k = 0; ok && k < count; ++k) ok = condition_holds(t.conditions[k], param_at(params[k]));
        if (!ok) continue;
        // Triggers are used up only once all conditions hold, so a failed candidate leaves them
        // set for the next one. This happens before the target is looked up, so an unknown target
        // uses them up too.
        for (std::size_t k = 0; k < count; ++k) {
            Param* p = param_at(params[k]);
            if (p != nullptr && p->type == AnimatorParamType::Trigger) p->b = false;
        }
        if (def->find_state(t.to) == nullptr) {
            called_out = true;  // a log hook runs game code
            log(LogType::Warning, "Animator: transition to unknown state '" + t.to + "' on " + game_object().name());
            // Later candidates are not tried; the false result lets simulate() advance the current
            // state instead.
            return false;
        }
        // The name lives in the controller, which entering leaves alone.
        enter(layer, t.to, 0.0f);
        return true;
    }
    return false;
}

void Animator::advance(std::size_t layer, const AnimatorLayerDef* def, double dt, bool& called_out) {
    Layer& L = layers_[layer];
    // A length of zero or less would divide by zero or run backwards, so it becomes a tiny
    // positive one.
    const double length = L.length > 0.0f ? L.length : 1e-6;
    const double prev = L.time;
    // Half a second at speed 1 and state speed 2 in a 4-second state adds 0.5 x 1 x 2 / 4 = 0.25.
    L.time = prev + dt * static_cast<double>(speed) * static_cast<double>(L.state_speed) / length;
    // Events fire only when time moves forward; the negated test also stops on NaN.
    if (def == nullptr || def->events.empty() || !(L.time > prev)) return;
    if (L.events_of == def && L.events.empty()) return;  // none on this state
    fire_events(layer, *def, prev, called_out);
}

void Animator::fire_events(std::size_t layer, const AnimatorLayerDef& def, double prev, bool& called_out) {
    Layer& L = layers_[layer];
    if (L.events_of != &def) {
        L.events.clear();
        for (const AnimationEventDef& e : def.events)
            if (e.state == L.state) L.events.push_back(&e);
        L.events_of = &def;
    }
    // The calls are listed before any event fires; an event may change the state.
    const double now = L.time;
    std::vector<std::string> due;
    for (const AnimationEventDef* e : L.events) {
        const double t = e->normalized_time;
        if (L.loop) {
            // Finds each cycle k, from 0 up, with prev < t + k <= now. For t = 0.25, prev = 0.9
            // and now = 2.3, first is 1 and last is 2, so the event fires for 1.25 and 2.25.
            // Leaving prev out and taking now in means an event exactly on a step boundary fires
            // once, not in both steps.
            const double first = std::max(0.0, std::floor(prev - t) + 1.0);
            const double last = std::floor(now - t);
            // One event is listed at most 64 times per step; further cycles are dropped.
            for (double k = first; k <= last && k - first < kMaxCyclesPerFrame; k += 1.0) due.push_back(e->function);
        } else if (prev < t && t <= now) {
            due.push_back(e->function);
        }
    }
    if (due.empty()) return;
    called_out = true;
    // An event may destroy this animator at once: only the id is safe to read then.
    const std::int32_t id = instance_id();
    for (const std::string& fn : due) {
        // Checked before each call because the previous one may have destroyed the animator. The
        // names in `due` are copies, so they also outlive a controller that an event replaces.
        if (Runtime::current()->resolve(id) != this) return;
        fire_event(fn);
    }
}

void Animator::fire_event(const std::string& function) {
    Runtime& rt = runtime();
    // The name is copied now because a call may destroy the object before the warning needs it.
    const std::string owner = game_object().name();
    std::vector<std::int32_t> ids;
    // Calls may add or remove components, which would upset a loop over the live list. Ids are
    // collected first and resolved one by one, so components added meanwhile do not get this call.
    for (const Component* c : game_object().components()) ids.push_back(c->instance_id());
    bool received = false;
    for (std::int32_t id : ids) {
        auto* b = dynamic_cast<Behaviour*>(rt.resolve(id));
        if (b == nullptr || b->dying()) continue;
        // Every behaviour gets the call, not just the first that knows it. call_named must stay
        // left of ||, or it would be skipped once one had received it.
        rt.guarded(*b, function, [&] { received = b->call_named(function) || received; });
    }
    if (!received) log(LogType::Warning, "Animation event '" + function + "' has no receiver on " + owner);
}

void Animator::simulate() {
    const GameObject* o = live_owner();
    if (!enabled() || o == nullptr || !o->active_in_hierarchy()) return;
    if (layers_.empty()) reset_layers();
    const bool reenter = reenter_pending_;
    if (reenter) {
        // Cleared before any layer runs, so a write made by an event during this pass requests a
        // re-entry in the next one.
        reenter_pending_ = false;
        // A re-entry is requested only when there are no transitions, so no transition would use
        // these triggers up.
        for (Param& p : params_)
            if (p.type == AnimatorParamType::Trigger) p.b = false;
    }
    const double dt = time::delta_time();
    const std::int32_t id = instance_id();
    // Only code outside the animator (an event's call, a log hook) can
    // destroy it or change its layers while it runs, so the id and the layer
    // count are read again only after such code may have run.
    bool called_out = false;
    std::size_t count = layers_.size();
    // Tells whether the animator was destroyed. It costs nothing unless outside code may have run,
    // and then it also refreshes the layer count.
    const auto gone = [&] {
        if (!called_out) return false;
        called_out = false;
        if (Runtime::current()->resolve(id) != this) return true;
        count = layers_.size();
        return false;
    };
    for (std::size_t l = 0;; ++l) {
        // gone() has to come first: it guards the read of layers_ below and updates the count that
        // `l` is compared with. Being at the top, it also covers what the previous layer called.
        if (gone() || l >= count) return;
        Layer& L = layers_[l];
        if (L.play_pending) {
            L.play_pending = false;
            // A layer that enters a state in this pass does not advance, so the state shows
            // exactly its start time for one phase.
            enter(l, L.play_state, L.play_time);
        } else if (reenter) {
            enter(l, L.state, 0.0f);
        } else {
            // Once its list is made, a state that no transition can leave is
            // not tried again until it is entered anew.
            const AnimatorLayerDef* def = layer_def(l);
            if (def != nullptr && (L.leaving_of != def || !L.leaving.empty()) && try_transition(l, called_out)) continue;
            if (called_out) {
                // The warning about a transition to an unknown state reached
                // the log hooks, which may have destroyed the animator or
                // given it another controller.
                if (gone() || l >= count) return;
                // The old pointer may belong to a controller that a log hook replaced.
                def = layer_def(l);
            }
            advance(l, def, dt, called_out);
        }
    }
}

}  // namespace engine

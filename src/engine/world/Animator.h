#pragma once
// A state animator driven by controller data, evaluated in the data-simulation
// phase: per layer, a play() the game asked for takes effect first, else the
// first matching transition (any-state ones before the current state's),
// else the state's time advances. Entering a state sets its normalized time
// to 0 (or the time play() gave); each later phase adds
// delta_time x speed / length without limit, so callers may take it mod 1.
// There is no blending. Without transition data, a trigger or a parameter
// change re-enters the current state at 0. Disabled: nothing advances.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/world/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float normalized_time = 0.0f;
    float length = 0.0f;
    bool loop = false;
    [[nodiscard]] bool is_name(std::string_view n) const { return name == n; }
};

/// One recorded parameter write; bools read 0/1, a trigger set 1 and a reset 0.
struct ParameterWrite {
    std::string name;
    AnimatorParamType type = AnimatorParamType::Bool;
    float value = 0.0f;
    int frame = 0;
};

class Animator : public Behaviour {
public:
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    /// Enters the controller's default states at 0 and resets the parameters.
    void set_controller(std::shared_ptr<const AnimatorController> controller);
    /// Loads a controller resource; false, with an error log, when missing.
    bool load_controller(const std::string& path);
    [[nodiscard]] const AnimatorController* controller() const noexcept { return controller_.get(); }

    [[nodiscard]] static int string_to_hash(std::string_view name);

    void set_bool(const std::string& name, bool v);
    void set_int(const std::string& name, int v);
    void set_float(const std::string& name, float v);
    void set_trigger(const std::string& name);
    void reset_trigger(const std::string& name);
    void set_bool(int hash, bool v);
    void set_int(int hash, int v);
    void set_float(int hash, float v);
    void set_trigger(int hash);
    void reset_trigger(int hash);
    [[nodiscard]] bool get_bool(const std::string& name) const;
    [[nodiscard]] int get_int(const std::string& name) const;
    [[nodiscard]] float get_float(const std::string& name) const;
    [[nodiscard]] bool get_bool(int hash) const;
    [[nodiscard]] int get_int(int hash) const;
    [[nodiscard]] float get_float(int hash) const;
    [[nodiscard]] bool has_parameter(const std::string& name) const;
    [[nodiscard]] const std::vector<ParameterWrite>& parameter_writes() const noexcept { return writes_; }

    /// Takes effect in the next data-simulation phase. Layer -1: the first
    /// layer that has the state. An unknown state logs a warning.
    void play(const std::string& state, int layer = -1, float normalized_time = kNoTime);
    [[nodiscard]] AnimatorStateInfo current_state_info(int layer = 0) const;
    [[nodiscard]] int layer_count() const noexcept { return static_cast<int>(layers_.size()); }

    /// Parameters back to their defaults, default states at 0.
    void rebind();
    void set_layer_weight(int layer, float weight);
    [[nodiscard]] float layer_weight(int layer) const;

    float speed = 1.0f;
    /// Length of states the controller does not describe (and of every state
    /// without a controller).
    float default_state_length = 1.0f;

    /// Test hook: runs an animation event's call on the object's behaviours now.
    void fire_event(const std::string& function);

    void on_create() override;
    /// One evaluation (phase 7).
    void simulate();

private:
    struct Param {
        std::string name;
        int hash = 0;
        AnimatorParamType type = AnimatorParamType::Bool;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Layer {
        std::string state;
        double time = 0.0;  ///< normalized
        float length = 1.0f;
        float state_speed = 1.0f;
        bool loop = false;
        bool play_pending = false;
        std::string play_state;
        float play_time = 0.0f;
        float weight = 1.0f;
        /// The transitions that may leave the state, in the order they are
        /// tried, made for `leaving_of` on the first try after each entry.
        std::vector<const AnimatorTransition*> leaving;
        const AnimatorLayerDef* leaving_of = nullptr;
        /// For each condition of `leaving`, in order: the index in params_ of
        /// the parameter it reads, -1 for none; looked up while params_ held
        /// `leaving_params_seen` parameters.
        std::vector<int> leaving_params;
        std::size_t leaving_params_seen = 0;
        /// The state's animation events in the controller's order, made for
        /// `events_of` on the first advance after each entry.
        std::vector<const AnimationEventDef*> events;
        const AnimatorLayerDef* events_of = nullptr;
    };

    Param* find(const std::string& name);
    /// The index in params_ that find(name) would point at, -1 for none.
    [[nodiscard]] int index_of(const std::string& name) const;
    [[nodiscard]] const Param* find(const std::string& name) const;
    Param* find(int hash);
    [[nodiscard]] const Param* find(int hash) const;
    /// The parameter to write: created on first use when no controller lists it.
    Param* writable(const std::string& name, AnimatorParamType type);
    void record(const Param& p, float value);
    void write_value(Param* p, AnimatorParamType type, float value);
    void reset_layers();
    void enter(std::size_t layer, const std::string& state, float normalized_time);
    /// `called_out` is set when code outside the animator may have run (a
    /// log hook, an event's call), which may have destroyed the animator.
    bool try_transition(std::size_t layer, bool& called_out);
    /// `p` is the parameter the condition reads, null for none.
    [[nodiscard]] static bool condition_holds(const AnimatorCondition& c, const Param* p);
    /// `def` is layer_def(layer).
    void advance(std::size_t layer, const AnimatorLayerDef* def, double dt, bool& called_out);
    /// Fires the state's events that the time went past since `prev`.
    void fire_events(std::size_t layer, const AnimatorLayerDef& def, double prev, bool& called_out);
    [[nodiscard]] const AnimatorLayerDef* layer_def(std::size_t layer) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<Layer> layers_;
    std::vector<ParameterWrite> writes_;
    bool reenter_pending_ = false;
};

}  // namespace engine

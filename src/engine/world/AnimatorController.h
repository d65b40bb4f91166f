#pragma once
// The data asset an animator runs: parameters, and per layer its states,
// transitions and animation events. Content registers controllers as
// resources and animators load them by path.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParamType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParamType type = AnimatorParamType::Bool;
    float default_float = 0.0f;
    int default_int = 0;
    bool default_bool = false;
};

/// If: a bool is true or a trigger is set; IfNot: a bool is false. Equals and
/// NotEqual compare ints; Greater and Less compare ints or floats.
enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  ///< empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool has_exit_time = false;
    float exit_time = 1.0f;  ///< normalized time the source state must reach
    /// Any-state transitions skip the state they lead to unless this is set.
    bool can_transition_to_self = false;
};

struct AnimatorStateDef {
    std::string name;
    float length = 1.0f;  ///< seconds of one cycle
    bool loop = false;
    float speed = 1.0f;
};

struct AnimationEventDef {
    std::string state;
    float normalized_time = 0.0f;
    std::string function;  ///< a call name the object's behaviours registered
};

struct AnimatorLayerDef {
    std::string name;
    std::string default_state;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimationEventDef> events;
    float default_weight = 1.0f;

    [[nodiscard]] const AnimatorStateDef* find_state(std::string_view state) const;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDef> layers;

    [[nodiscard]] bool has_transitions() const;
    [[nodiscard]] const AnimatorParameter* find_parameter(std::string_view parameter) const;
};

}  // namespace engine

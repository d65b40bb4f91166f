#pragma once
// Behaviours that want trigger callbacks inherit this beside Behaviour. The
// contact step finds them among the components of both objects of a pair
// and passes each side the other side's collider. Disabled behaviours are
// told too, so a trigger can switch its own behaviour back on.

namespace engine {

class Collider;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_trigger_stay(Collider& /*other*/) {}
    virtual void on_trigger_exit(Collider& /*other*/) {}

protected:
    TriggerListener() = default;
    TriggerListener(const TriggerListener&) = default;
    TriggerListener& operator=(const TriggerListener&) = default;
};

}  // namespace engine

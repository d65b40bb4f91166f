#pragma once
#include <cstdint>

namespace engine {

class Runtime;

/// Base of everything a handle can name: game objects and their components.
/// Owned by the runtime's registry; everyone else holds a Handle.
class EngineObject {
public:
    EngineObject() = default;
    EngineObject(const EngineObject&) = default;  // ids are reassigned by the registry
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject() = default;

    /// Unique positive id handed out in sequence; never reused in a runtime.
    [[nodiscard]] std::int32_t instance_id() const noexcept { return id_; }
    /// True while the object's own destruction runs.
    [[nodiscard]] bool dying() const noexcept { return dying_; }
    /// True once destroy() was asked and the end of frame has not come yet.
    [[nodiscard]] bool destroy_pending() const noexcept { return destroy_pending_; }

private:
    friend class Runtime;
    friend class GameObject;
    std::int32_t id_ = 0;
    bool destroy_pending_ = false;
    bool dying_ = false;  ///< inside its own destruction: further destroys are ignored
};

}  // namespace engine

#pragma once
// The pose of a game object. Local values are stored; world values are
// computed through the parents on demand (hierarchies are shallow). Every
// change of a local value, or of the parent, takes a fresh stamp from one
// clock, so whoever keeps a world value can tell whether it still holds.
// The world position and rotation keep their last reading that way: asked
// again while nothing on the way up has changed, they are not worked out anew.

#include <atomic>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    [[nodiscard]] GameObject& game_object() const { return *owner_; }
    /// The parent's transform, or null for a root.
    [[nodiscard]] Transform* parent() const;

    [[nodiscard]] Vector3 local_position() const { return local_position_; }
    void set_local_position(Vector3 p) {
        local_position_ = p;
        touch();
    }
    [[nodiscard]] Quaternion local_rotation() const { return local_rotation_; }
    void set_local_rotation(Quaternion q) {
        local_rotation_ = q;
        touch();
    }
    [[nodiscard]] Vector3 local_scale() const { return local_scale_; }
    void set_local_scale(Vector3 s) {
        local_scale_ = s;
        touch();
    }
    [[nodiscard]] Vector3 local_euler_angles() const;
    void set_local_euler_angles(Vector3 e);

    [[nodiscard]] Vector3 position() const;
    void set_position(Vector3 p);
    [[nodiscard]] Quaternion rotation() const;
    void set_rotation(Quaternion q);
    void set_position_and_rotation(Vector3 p, Quaternion q);
    /// Degrees, each in [0, 360).
    [[nodiscard]] Vector3 euler_angles() const;
    void set_euler_angles(Vector3 e);
    /// Component-wise product of the scales up the chain.
    [[nodiscard]] Vector3 lossy_scale() const;

    [[nodiscard]] Vector3 forward() const;
    [[nodiscard]] Vector3 right() const;
    [[nodiscard]] Vector3 up() const;
    void set_forward(Vector3 f);
    void set_up(Vector3 u);
    void look_at(Vector3 target, Vector3 world_up = Vector3::up());

    [[nodiscard]] Vector3 transform_point(Vector3 local) const;
    [[nodiscard]] Vector3 inverse_transform_point(Vector3 world) const;
    [[nodiscard]] Vector3 transform_direction(Vector3 local) const;
    [[nodiscard]] Vector3 inverse_transform_direction(Vector3 world) const;

    void translate(Vector3 delta) { set_position(position() + delta); }
    void reset_local() {
        local_position_ = Vector3::zero();
        local_rotation_ = Quaternion::identity();
        local_scale_ = Vector3::one();
        touch();
    }

    /// The pose clock's reading now: a change made later has a larger stamp.
    [[nodiscard]] static std::uint64_t pose_clock() noexcept { return clock_.load(std::memory_order_relaxed); }
    /// The newest stamp of this transform and its parents: a world value
    /// read at pose_clock() = C still holds while this stays at most C.
    [[nodiscard]] std::uint64_t newest_change() const noexcept;

    /// A component on this object that is told of pose changes (see
    /// Component::watches_pose): the object and its ancestors are watched
    /// from now on. Whoever reparents keeps the new ancestors watched.
    void watch_here() noexcept;
    /// Tells the watching components on this object alone (its layer moved).
    void tell_here() noexcept;
    /// Starts a new tell round: the next change of any watched transform
    /// tells its components again. Whoever takes in what they were told calls
    /// this first, so a change made after it is never lost.
    static void begin_tell_round() noexcept { tell_round_.fetch_add(1, std::memory_order_relaxed); }

private:
    friend class GameObject;
    friend class Runtime;
    void touch() noexcept {
        stamp_ = clock_.fetch_add(1, std::memory_order_relaxed) + 1;
        if (watched_) tell_moved();
    }
    /// Tells every watching component here and below, unless that was done
    /// in this tell round already.
    void tell_moved() noexcept;
    void tell_below(std::uint64_t round) noexcept;
    /// Watches the new ancestors when this subtree is watched.
    void adopted() noexcept;

    static inline std::atomic<std::uint64_t> clock_{0};
    static inline std::atomic<std::uint64_t> tell_round_{1};
    GameObject* owner_;
    std::uint64_t stamp_ = clock_.fetch_add(1, std::memory_order_relaxed) + 1;
    /// The tell round in which this subtree's watchers were last told.
    std::uint64_t told_round_ = 0;
    /// A watching component is here (holds) or here or below (watched).
    bool holds_watchers_ = false;
    bool watched_ = false;
    Vector3 local_position_{};
    Quaternion local_rotation_ = Quaternion::identity();
    Vector3 local_scale_ = Vector3::one();
    /// The last world position and rotation worked out, each with the pose
    /// clock's reading then (0: none yet). Only a child keeps them; a root's
    /// are its local values.
    mutable std::uint64_t position_at_ = 0;
    mutable std::uint64_t rotation_at_ = 0;
    mutable Vector3 world_position_{};
    mutable Quaternion world_rotation_ = Quaternion::identity();
};

}  // namespace engine

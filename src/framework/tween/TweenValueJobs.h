#pragma once
// The ready-made value jobs of the tween engine. Each keeps its target, its
// start and end, and the gap between them worked out once when it is made.

#include <functional>
#include <memory>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/tween/ColorTarget.h"
#include "framework/tween/ITweenJob.h"

namespace Kavendro::Util::TweenJobs {

/// Which side of the transform a job writes.
enum class Space { World, Local };

class PositionJob final : public ITweenJob {
public:
    PositionJob(Space space, engine::Handle<engine::GameObject> to, engine::Vector3 start, engine::Vector3 end);
    [[nodiscard]] bool IsInvalid() const override { return !to_; }
    void Set(float ratio) override;
    void SetStart() override { Write(start_); }
    void SetEnd() override { Write(end_); }

private:
    void Write(engine::Vector3 value);
    Space space_;
    engine::Handle<engine::GameObject> to_;
    engine::Vector3 start_, end_, gap_;
};

class RotationJob final : public ITweenJob {
public:
    /// From two rotations: the gap is the difference of their Euler angles as
    /// read back (each 0..360), so a turn may go the long way round.
    RotationJob(Space space, engine::Handle<engine::GameObject> to, engine::Quaternion start, engine::Quaternion end);
    /// From Euler angles: the gap is exactly end - start (0 to 720 turns twice).
    RotationJob(Space space, engine::Handle<engine::GameObject> to, engine::Vector3 startEuler, engine::Vector3 endEuler);
    [[nodiscard]] bool IsInvalid() const override { return !to_; }
    void Set(float ratio) override;
    void SetStart() override { Write(start_); }
    void SetEnd() override { Write(end_); }
    [[nodiscard]] engine::Vector3 Gap() const { return gap_; }

private:
    void Write(engine::Quaternion value);
    Space space_;
    engine::Handle<engine::GameObject> to_;
    engine::Quaternion start_, end_;
    engine::Vector3 gap_;
};

class ScaleJob final : public ITweenJob {
public:
    ScaleJob(engine::Handle<engine::GameObject> to, engine::Vector3 start, engine::Vector3 end);
    [[nodiscard]] bool IsInvalid() const override { return !to_; }
    void Set(float ratio) override;
    void SetStart() override;
    void SetEnd() override;

private:
    engine::Handle<engine::GameObject> to_;
    engine::Vector3 start_, end_, gap_;
};

/// Material, sprite renderer and UI graphic colours alike, through ColorTarget.
class ColorJob final : public ITweenJob {
public:
    ColorJob(ColorTarget to, engine::Color start, engine::Color end);
    [[nodiscard]] bool IsInvalid() const override { return !to_.Alive(); }
    void Set(float ratio) override;
    void SetStart() override { to_.Write(start_); }
    void SetEnd() override { to_.Write(end_); }

private:
    ColorTarget to_;
    engine::Color start_, end_, gap_;
};

template <class T>
struct EmptyReference {
    static bool Test(const T&) { return false; }
};
template <class U>
struct EmptyReference<std::shared_ptr<U>> {
    static bool Test(const std::shared_ptr<U>& p) { return p == nullptr; }
};
template <class U>
struct EmptyReference<U*> {
    static bool Test(U* p) { return p == nullptr; }
};
// A destroyed engine object that is still referenced counts as a target:
// only a handle that was never set is an empty reference.
template <class U>
struct EmptyReference<engine::Handle<U>> {
    static bool Test(const engine::Handle<U>& h) { return h.empty(); }
};

/// Hands the ratio to the caller's function; a value target is copied in and
/// the same stored value is passed on every step.
template <class T>
class ManualJob final : public ITweenJob {
public:
    using Interpolate = std::function<void(T&, float)>;
    ManualJob(T to, Interpolate interpolate) : to_(std::move(to)), interpolate_(std::move(interpolate)) {}
    [[nodiscard]] bool IsInvalid() const override { return EmptyReference<T>::Test(to_); }
    void Set(float ratio) override { interpolate_(to_, ratio); }
    void SetStart() override { interpolate_(to_, 0.0f); }
    void SetEnd() override { interpolate_(to_, 1.0f); }

private:
    T to_;
    Interpolate interpolate_;
};

}  // namespace Kavendro::Util::TweenJobs

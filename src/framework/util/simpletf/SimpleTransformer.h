#pragma once
// Moves one fixed target to named poses along named curves, after an
// optional delay on the scaled clock. Three channels, position (world or
// local), rotation (world or local) and local scale, each run at most one
// change: a new change or an instant jump on a channel stops the one before
// it where it stands. Begin and end are read when a change is asked for, so a
// pose that moves later is not followed. Poses and curves are found by the
// first entry with the key. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "framework/util/simpletf/SimpleTransformInfo.h"

namespace Kavendro::Util::SimpleTF {

class SimpleTransformer : public engine::Behaviour {
public:
    // --- editor data --------------------------------------------------------------
    engine::Handle<engine::GameObject> _target;
    std::vector<engine::Handle<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;

    // --- instant ------------------------------------------------------------------
    void ChangePositionImmediate(const std::string& key);
    void ChangeLocalPositionImmediate(const std::string& key);
    void ChangeRotationImmediate(const std::string& key);
    void ChangeLocalRotationImmediate(const std::string& key);
    void ChangeLocalScaleImmediate(const std::string& key);

    // --- timed: the curve's progress is clamped to 0..1 -----------------------------
    void ChangePosition(const std::string& key, const std::string& curveKey, float delay, float duration);
    void ChangeLocalPosition(const std::string& key, const std::string& curveKey, float delay, float duration);
    void ChangeRotation(const std::string& key, const std::string& curveKey, float delay, float duration);
    void ChangeLocalRotation(const std::string& key, const std::string& curveKey, float delay, float duration);
    void ChangeLocalScale(const std::string& key, const std::string& curveKey, float delay, float duration);

    [[nodiscard]] SimpleTransformInfo* GetInfo(const std::string& key) const;
    [[nodiscard]] const engine::AnimationCurve* GetCurve(const std::string& key) const;

    /// The running change of each channel; empty while the channel is idle.
    [[nodiscard]] const engine::RoutineHandle& PositionChange() const { return _coChangePosition; }
    [[nodiscard]] const engine::RoutineHandle& RotationChange() const { return _coChangeRotataion; }
    [[nodiscard]] const engine::RoutineHandle& ScaleChange() const { return _coChangeScale; }

    /// Waits `delay` seconds of scaled time, then runs the curve from begin
    /// to end over `duration` and applies the end value exactly before
    /// calling `finish`. Without an interpolation or an apply function it
    /// ends at once.
    template <class T>
    [[nodiscard]] static engine::Routine Co_Change(T begin, T end, engine::AnimationCurve curve, float delay,
                                                   float duration, std::function<T(T, T, float)> interpolate,
                                                   std::function<void(T)> apply, std::function<void()> finish);

    void visit_refs(engine::RefVisitor& v) override;

private:
    enum class Channel { Position, Rotation, Scale };

    [[nodiscard]] engine::RoutineHandle& HandleOf(Channel channel);
    /// The target, then the pose; false (after the operation's error line) when either is missing.
    [[nodiscard]] bool Check(const char* operation, const std::string& key, SimpleTransformInfo*& pose) const;
    /// Check, then the curve.
    [[nodiscard]] bool CheckTimed(const char* operation, const std::string& key, const std::string& curveKey,
                                  SimpleTransformInfo*& pose, const engine::AnimationCurve*& curve) const;
    void StopChannel(Channel channel);
    template <class T>
    void StartChange(Channel channel, T begin, T end, const engine::AnimationCurve& curve, float delay,
                     float duration, std::function<T(T, T, float)> interpolate, std::function<void(T)> apply);

    engine::RoutineHandle _coChangePosition;
    engine::RoutineHandle _coChangeRotataion;
    engine::RoutineHandle _coChangeScale;
};

}  // namespace Kavendro::Util::SimpleTF

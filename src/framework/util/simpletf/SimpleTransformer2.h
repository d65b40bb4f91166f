#pragma once
// Moves engine objects between named poses along named curves: an instant
// jump, a timed change of position, rotation and scale in any combination,
// a quadratic Bezier flight through a middle pose, and a horizontal shake.
// Each motion is a timed routine on this component, so it ends with the
// component's object; the timed changes and the flights hand back the
// routine's handle, and a stopped motion leaves the target where it stands
// and calls nothing.
//
// Poses and curves are looked up by their key text; when two entries share
// a key the later one in the list wins. The tables are built once, when the
// component starts or at the first operation before that: entries added to
// the lists later are not seen. Every misuse is an error line, and an
// operation that takes a done callback calls it on failure too, so a caller
// waiting for it goes on. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "framework/util/simpletf/SimpleTransformInfo.h"

namespace Kavendro::Util::SimpleTF {

class SimpleTransformer2 : public engine::Behaviour {
public:
    /// What a change moves; flags combine.
    enum class EOption : int { Position = 1, Rotation = 2, Scale = 4 };
    /// Which step a Bezier flight advances on.
    enum class EUpdateOption : int { Update = 0, FixedUpdate = 1 };

    using Target = engine::Handle<engine::GameObject>;
    using DoneCallback = std::function<void()>;

    /// One shared wait for the next physics step.
    static const engine::TimedWait WFFU;

    // --- editor data --------------------------------------------------------------
    std::vector<engine::Handle<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;

    // --- lookups: none or the zero vector for an empty or unknown key --------------
    [[nodiscard]] engine::Transform* GetTransform(const std::string& key);
    [[nodiscard]] engine::Vector3 GetPosition(const std::string& key);
    /// Euler angles in degrees.
    [[nodiscard]] engine::Vector3 GetRotation(const std::string& key);
    [[nodiscard]] engine::Vector3 GetScale(const std::string& key);
    [[nodiscard]] const engine::AnimationCurve* GetCurve(const std::string& key);

    // --- motions --------------------------------------------------------------------
    void ChangeImmediate(Target target, EOption option, const std::string& endKey);
    /// From the target's own pose to the pose `endKey`; flags above 4 are
    /// ignored once one of 1, 2, 4 is set. Without isClamped an overshooting
    /// curve carries the target past the end.
    engine::RoutineHandle Change(Target target, EOption option, float duration, const std::string& endKey,
                                 const std::string& curveKey, DoneCallback doneCallback, bool isClamped);
    /// From the pose `beginKey` to the pose `endKey`.
    engine::RoutineHandle Change(Target target, EOption option, float duration, const std::string& beginKey,
                                 const std::string& endKey, const std::string& curveKey, DoneCallback doneCallback,
                                 bool isClamped);
    engine::RoutineHandle ChangePositionBezier(Target target, EUpdateOption updateOption, float duration,
                                               const std::string& middleKey, const std::string& endKey,
                                               const std::string& curveKey, DoneCallback doneCallback);
    /// As ChangePositionBezier, with the middle and end points shifted on each
    /// axis by a draw from -range/2 to +range/2.
    engine::RoutineHandle ChangeRangePositionBezier(Target target, EUpdateOption updateOption, float duration,
                                                    const std::string& middleKey, engine::Vector3 middleRange,
                                                    const std::string& endKey, engine::Vector3 endRange,
                                                    const std::string& curveKey, DoneCallback doneCallback);
    /// shakingCount + 1 legs of duration / shakingCount each, around the
    /// target's position, ending back on it.
    void Shake(Target target, float duration, int shakingCount, float maxRange, float rangeRatio, bool toSmall);

    // --- internal operations ------------------------------------------------------
    void InitSet();
    [[nodiscard]] static float CalcShakeToLargeRange(float range, float ratio, int count);
    [[nodiscard]] static engine::Vector3 LerpBezier(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end,
                                                    float delta);

    [[nodiscard]] static engine::Routine Co_ChangeAll(Target target, Target begin, engine::Handle<SimpleTransformInfo> end,
                                                      float duration, engine::AnimationCurve curve,
                                                      DoneCallback doneCallback, bool isClamped);
    [[nodiscard]] static engine::Routine Co_ChangePositionAndRotation(Target target, Target begin,
                                                                      engine::Handle<SimpleTransformInfo> end,
                                                                      float duration, engine::AnimationCurve curve,
                                                                      DoneCallback doneCallback, bool isClamped);
    [[nodiscard]] static engine::Routine Co_ChangePositionAndScale(Target target, Target begin,
                                                                   engine::Handle<SimpleTransformInfo> end,
                                                                   float duration, engine::AnimationCurve curve,
                                                                   DoneCallback doneCallback, bool isClamped);
    [[nodiscard]] static engine::Routine Co_ChangeRotationAndScale(Target target, Target begin,
                                                                   engine::Handle<SimpleTransformInfo> end,
                                                                   float duration, engine::AnimationCurve curve,
                                                                   DoneCallback doneCallback, bool isClamped);
    [[nodiscard]] static engine::Routine Co_ChangePosition(Target target, Target begin,
                                                           engine::Handle<SimpleTransformInfo> end, float duration,
                                                           engine::AnimationCurve curve, DoneCallback doneCallback,
                                                           bool isClamped);
    [[nodiscard]] static engine::Routine Co_ChangeRotation(Target target, Target begin,
                                                           engine::Handle<SimpleTransformInfo> end, float duration,
                                                           engine::AnimationCurve curve, DoneCallback doneCallback,
                                                           bool isClamped);
    [[nodiscard]] static engine::Routine Co_ChangeScale(Target target, Target begin,
                                                        engine::Handle<SimpleTransformInfo> end, float duration,
                                                        engine::AnimationCurve curve, DoneCallback doneCallback,
                                                        bool isClamped);
    [[nodiscard]] static engine::Routine Co_ChangePositionBezier(Target target, EUpdateOption updateOption,
                                                                 float duration, engine::Handle<SimpleTransformInfo> middle,
                                                                 engine::Vector3 middleRange,
                                                                 engine::Handle<SimpleTransformInfo> end,
                                                                 engine::Vector3 endRange, engine::AnimationCurve curve,
                                                                 DoneCallback doneCallback);
    [[nodiscard]] static engine::Routine Co_Shake(Target target, float duration, int shakingCount, float maxRange,
                                                  float rangeRatio, bool toSmall);

    void on_start() override;
    void visit_refs(engine::RefVisitor& v) override;

private:
    /// Which of position (1), rotation (2) and scale (4) a change routine moves.
    [[nodiscard]] static engine::Routine Co_ChangeChannels(int channels, Target target, Target begin,
                                                           engine::Handle<SimpleTransformInfo> end, float duration,
                                                           engine::AnimationCurve curve, DoneCallback doneCallback,
                                                           bool isClamped);
    engine::RoutineHandle StartChange(Target target, EOption option, float duration, const std::string* beginKey,
                                      const std::string& endKey, const std::string& curveKey, DoneCallback doneCallback,
                                      bool isClamped);
    engine::RoutineHandle StartBezier(Target target, EUpdateOption updateOption, float duration,
                                      const std::string& middleKey, engine::Vector3 middleRange,
                                      const std::string& endKey, engine::Vector3 endRange, const std::string& curveKey,
                                      DoneCallback doneCallback);
    [[nodiscard]] SimpleTransformInfo* FindInfo(const std::string& key);
    [[nodiscard]] const CurveInfo* FindCurve(const std::string& key);

    bool _initedSet = false;
    std::map<std::string, engine::Handle<SimpleTransformInfo>, std::less<>> _infoSet;
    std::map<std::string, CurveInfo, std::less<>> _curveSet;
};

[[nodiscard]] constexpr SimpleTransformer2::EOption operator|(SimpleTransformer2::EOption a,
                                                              SimpleTransformer2::EOption b)
{
    return static_cast<SimpleTransformer2::EOption>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Kavendro::Util::SimpleTF

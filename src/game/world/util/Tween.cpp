/*
 * Builds timed motions on one shared loop. A motion call reads its starting value, wraps the
 * writes in small functions and hands them to Run, which starts Co_Run on the stage host. The loop
 * asks whether the tween may go on, then writes the value for the elapsed ratio and waits a frame,
 * or writes the end value and calls back. The curved forms take their easing from per-runtime
 * state that Init fills, so Init has to come first. FillAmount has a loop of its own and leaves
 * starting it to the caller.
 */
#include "game/world/util/Tween.h"

#include <string>
#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::Util {

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

struct State {
    std::map<Tween::ECurveType, std::shared_ptr<const AnimationCurveData>> _curveDic;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

Kavendro::Util::LogClassPrinter& printer()
{
    static Kavendro::Util::LogClassPrinter instance("Tween", "#A0E0FF");
    return instance;
}

// The kinds Init loads; a new enum value needs an entry here and a case in CurveName, or CurveType
// will not find its curve.
constexpr Tween::ECurveType kCurveTypes[] = {Tween::ECurveType::Linear, Tween::ECurveType::EaseIn,
                                             Tween::ECurveType::EaseOut};

/// The loop every tween shares. `alive` is asked before each step; a false
/// answer ends the tween without its callback. `apply` writes the value of a
/// ratio below 1, `finish` the end value.
engine::Routine Co_Run(float duration, std::function<bool()> alive, std::function<void(float)> apply,
                       std::function<void()> finish, Tween::Action callback)
{
    float time = 0.0f;
    while (true) {
        if (!alive()) {
            co_return;
        }
        // Tested before the division below, so a duration of 0 or less ends here and never
        // divides.
        if (time >= duration) {
            // The end value is written before the callback, so the callback sees the object in
            // place and may start the next tween from there.
            finish();
            if (callback) {
                callback();
            }
            co_return;
        }
        apply(time / duration);
        // Time grows after the write, so the first ratio is 0. With a duration of 1 and frames of
        // 0.25 s the steps apply 0, 0.25, 0.5 and 0.75, and the fifth step finishes.
        time += engine::time::delta_time();
        co_await engine::next_frame();
    }
}

void Run(float duration, std::function<bool()> alive, std::function<void(float)> apply, std::function<void()> finish,
         Tween::Action callback)
{
    // The functions are moved into the routine because it outlives this call. For the same reason
    // the lambdas given to Run capture by value: a reference to a caller's local would dangle
    // after the first wait.
    CoroutineUtil::CoroutineStart(
        Co_Run(duration, std::move(alive), std::move(apply), std::move(finish), std::move(callback)));
}

/// The curved ratio; the plain ratio when the curve is missing.
float Curved(const std::shared_ptr<const AnimationCurveData>& curve, float r)
{
    return curve ? curve->AnimationCurve().evaluate(r) : r;
}

/// The arc of a jump at curved ratio c.
Vector3 JumpAt(Vector3 start, Vector3 end, Vector3 axis, float jump, float height, float c)
{
    // The arc term is 0 at c = 0 and c = 1, so the path meets both ends. It peaks at c = 0.5 with
    // a quarter of jump × height: jump 2 and height 4 give 2 × (2 − 1) = 2. The clamp holds the
    // line part between the ends; the arc term takes c as the curve gives it.
    return start + (end - start) * Mathf::clamp01(c) + axis * (jump * (c * height - c * c * height));
}

}  // namespace

void Tween::Init()
{
    State& s = state();
    // Emptied first, so that a repeated Init keeps no curve whose asset no longer loads.
    s._curveDic.clear();
    for (ECurveType type : kCurveTypes) {
        const std::string path = std::string(CURVE_ROOT) + std::string(CurveName(type));
        // A null result is not stored, so an entry found in the map always holds a curve.
        if (std::shared_ptr<const AnimationCurveData> curve = engine::resources().load<AnimationCurveData>(path)) {
            s._curveDic[type] = std::move(curve);
        }
    }
}

std::string_view Tween::CurveName(ECurveType type)
{
    switch (type) {
    case ECurveType::Linear:
        return "Linear";
    case ECurveType::EaseIn:
        return "EaseIn";
    case ECurveType::EaseOut:
        return "EaseOut";
    }
    // Reached by a value outside the enum. CurveType compares against this text and logs the
    // number instead, so a kind cast from 7 is reported as "7".
    return "Unknown";
}

std::shared_ptr<const AnimationCurveData> Tween::CurveType(ECurveType type)
{
    const State& s = state();
    const auto it = s._curveDic.find(type);
    if (it == s._curveDic.end()) {
        const std::string name = CurveName(type) == "Unknown" ? std::to_string(static_cast<int>(type))
                                                               : std::string(CurveName(type));
        printer().Error("CurveType",
                        engine::compat::format(
                            "{0}에 해당하는 커브 데이터가 없습니다 커브 데이터를 등록 후 사용하여 주세요", name));
        return nullptr;
    }
    return it->second;
}

void Tween::Move(Transform start, Transform end, float duration, Action callback)
{
    // Read once at the call, before the loop has asked whether the object lives; the test keeps an
    // empty handle from being dereferenced here.
    const Vector3 from = start ? start->transform().position() : Vector3::zero();
    Run(
        duration, [start, end] { return start.alive() && end.alive(); },
        [start, end, from](float r) {
            // The start stays fixed while the target is read anew. From x = 0 at ratio 0.5, a
            // target at 10 puts the object at 5; if the target has moved to 20 by then, at 10.
            start->transform().set_position(from + (end->transform().position() - from) * Mathf::clamp01(r));
        },
        [start, end] { start->transform().set_position(end->transform().position()); }, std::move(callback));
}

void Tween::Move(Transform start, Vector3 end, float duration, Action callback)
{
    const Vector3 from = start ? start->transform().position() : Vector3::zero();
    Run(
        duration, [start] { return start.alive(); },
        [start, from, end](float r) { start->transform().set_position(Vector3::lerp(from, end, r)); },
        [start, end] { start->transform().set_position(end); }, std::move(callback));
}

void Tween::Move(engine::Handle<engine::UiRect> start, Vector2 end, float duration, Action callback)
{
    const Vector2 from = start ? start->anchored_position() : Vector2::zero();
    Run(
        duration, [start] { return start.alive(); },
        [start, from, end](float r) { start->set_anchored_position(Vector2::lerp(from, end, r)); },
        [start, end] { start->set_anchored_position(end); }, std::move(callback));
}

void Tween::LocalMove(Transform start, Vector3 end, float duration, Action callback)
{
    // Start and end are both in the parent's space, so a parent that moves meanwhile carries the
    // motion along.
    const Vector3 from = start ? start->transform().local_position() : Vector3::zero();
    Run(
        duration, [start] { return start.alive(); },
        [start, from, end](float r) { start->transform().set_local_position(Vector3::lerp(from, end, r)); },
        [start, end] { start->transform().set_local_position(end); }, std::move(callback));
}

void Tween::Rotation(Transform start, Transform end, float duration, Action callback)
{
    // The target rotation is fixed here, yet the alive test below still includes the target
    // object, so the tween ends early if that object goes.
    const Quaternion target = end ? end->transform().rotation() : Quaternion::identity();
    Run(
        duration, [start, end] { return start.alive() && end.alive(); },
        [start, target](float r) {
            // Because the start is the current rotation, the steps compound: 90 degrees to go with
            // ratios 0, 0.25, 0.5 and 0.75 leaves about 90, 67.5, 33.8 and 8.4 before the end
            // value is set. The path therefore depends on the frame rate.
            start->transform().set_rotation(Quaternion::lerp(start->transform().rotation(), target, r));
        },
        [start, target] { start->transform().set_rotation(target); }, std::move(callback));
}

void Tween::Rotation(Transform start, Quaternion end, float duration, Action callback)
{
    Run(
        duration, [start] { return start.alive(); },
        [start, end](float r) {
            start->transform().set_rotation(Quaternion::lerp(start->transform().rotation(), end, r));
        },
        [start, end] { start->transform().set_rotation(end); }, std::move(callback));
}

void Tween::LookAt(Transform start, Vector3 end, float duration, Action callback)
{
    // The direction becomes a rotation once, at the call, and the quaternion form of Rotation does
    // the rest.
    Rotation(std::move(start), Quaternion::look_rotation(end), duration, std::move(callback));
}

void Tween::Scale(Transform start, Vector3 end, float duration, ECurveType curveType, Action callback)
{
    // Looked up once per call, so a missing curve logs one error rather than one a step. The
    // lambda shares ownership, so a later Init cannot take the curve from a running tween.
    const std::shared_ptr<const AnimationCurveData> curve = CurveType(curveType);
    const Vector3 from = start ? start->transform().local_scale() : Vector3::zero();
    // Always answering true is what lets the callback run after the object is gone; in return both
    // writes below must test the handle themselves.
    Run(
        duration, [] { return true; },
        [start, from, end, curve](float r) {
            if (start) {
                // The clamp cuts off a curve that overshoots: a value of 1.2 gives the end scale,
                // not more.
                start->transform().set_local_scale(Vector3::lerp(from, end, Mathf::clamp01(Curved(curve, r))));
            }
        },
        [start, end] {
            if (start) {
                start->transform().set_local_scale(end);
            }
        },
        std::move(callback));
}

void Tween::Jump(Transform start, Transform end, float jump, float height, float duration, ECurveType curveType,
                 Action callback)
{
    const std::shared_ptr<const AnimationCurveData> curve = CurveType(curveType);
    const Vector3 from = start ? start->transform().position() : Vector3::zero();
    Run(
        duration, [start, end] { return start.alive() && end.alive(); },
        [start, end, from, jump, height, curve](float r) {
            // The arc is laid over the line from the fixed start to the target's present position,
            // so a moving target bends the path but is still met at the end.
            start->transform().set_position(
                JumpAt(from, end->transform().position(), Vector3::up(), jump, height, Curved(curve, r)));
        },
        [start, end] { start->transform().set_position(end->transform().position()); }, std::move(callback));
}

void Tween::Jump(Transform start, Vector3 end, float jump, float height, float duration, ECurveType curveType,
                 Action callback)
{
    const std::shared_ptr<const AnimationCurveData> curve = CurveType(curveType);
    const Vector3 from = start ? start->transform().position() : Vector3::zero();
    Run(
        duration, [start] { return start.alive(); },
        [start, end, from, jump, height, curve](float r) {
            start->transform().set_position(JumpAt(from, end, Vector3::up(), jump, height, Curved(curve, r)));
        },
        [start, end] { start->transform().set_position(end); }, std::move(callback));
}

void Tween::DownJump(Transform start, Vector3 end, float jump, float height, float duration, ECurveType curveType,
                     Action callback)
{
    const std::shared_ptr<const AnimationCurveData> curve = CurveType(curveType);
    const Vector3 from = start ? start->transform().position() : Vector3::zero();
    Run(
        duration, [start] { return start.alive(); },
        [start, end, from, jump, height, curve](float r) {
            // Only the axis differs from Jump. The offset is 0 at both ends, so start and end
            // positions are the same as there.
            start->transform().set_position(JumpAt(from, end, Vector3::down(), jump, height, Curved(curve, r)));
        },
        [start, end] { start->transform().set_position(end); }, std::move(callback));
}

engine::Routine Tween::FillAmount(engine::Handle<engine::Image> fill, float duration, Action callback)
{
    float f = 0.0f;
    while (true) {
        // Asked again after each wait, since the image can go away between frames; the routine
        // then ends without the callback.
        if (!fill) {
            co_return;
        }
        // A fill of no duration is full at once, like every other tween.
        if (f >= END_TIME || duration <= 0.0f) {
            fill->set_fill_amount(END_TIME);
            if (callback) {
                callback();
            }
            co_return;
        }
        fill->set_fill_amount(f);
        // Here f is a ratio, not seconds: a duration of 2 with frames of 0.5 s shows 0, 0.25, 0.5
        // and 0.75, then full on the fifth step. The test above has already ruled out dividing by
        // 0.
        f += engine::time::delta_time() / duration;
        co_await engine::next_frame();
    }
}

}  // namespace Zuzeze::Util

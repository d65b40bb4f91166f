/*
 * Turns a tween ratio into a transform or colour write. Constructors store start, end and their
 * difference, so Set only scales that gap and adds it to the start. SetStart and SetEnd write the
 * stored endpoints without that arithmetic. The transform writes dereference the handle untested,
 * so IsInvalid must be false beforehand.
 */
#include "framework/tween/TweenValueJobs.h"

namespace Kavendro::Util::TweenJobs {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

PositionJob::PositionJob(Space space, engine::Handle<engine::GameObject> to, Vector3 start, Vector3 end)
    : space_(space), to_(std::move(to)), start_(start), end_(end), gap_(end - start)
{
}

// From x 2 to 10 the gap is 8, so ratio 0.25 writes 4; ratios outside 0..1 overshoot the
// endpoints.
void PositionJob::Set(float ratio) { Write(start_ + gap_ * ratio); }

void PositionJob::Write(Vector3 value)
{
    engine::Transform& t = to_->transform();
    if (space_ == Space::World) {
        t.set_position(value);
    } else {
        t.set_local_position(value);
    }
}

// About one axis, 350 to 10 degrees gives a gap of -340, not +20.
RotationJob::RotationJob(Space space, engine::Handle<engine::GameObject> to, Quaternion start, Quaternion end)
    : space_(space), to_(std::move(to)), start_(start), end_(end), gap_(end.euler_angles() - start.euler_angles())
{
}

// Only gap_ keeps whole turns: for 0 to 720, end_ is the same orientation as start_, yet ratio
// 0.25 turns 180 degrees.
RotationJob::RotationJob(Space space, engine::Handle<engine::GameObject> to, Vector3 startEuler, Vector3 endEuler)
    : space_(space),
      to_(std::move(to)),
      start_(Quaternion::from_euler(startEuler)),
      end_(Quaternion::from_euler(endEuler)),
      gap_(endEuler - startEuler)
{
}

// The growing turn is applied in the frame of the start rotation.
void RotationJob::Set(float ratio) { Write(start_ * Quaternion::from_euler(gap_ * ratio)); }

// SetEnd passes end_ itself, so the final pose doesn't depend on the Euler gap.
void RotationJob::Write(Quaternion value)
{
    engine::Transform& t = to_->transform();
    if (space_ == Space::World) {
        t.set_rotation(value);
    } else {
        t.set_local_rotation(value);
    }
}

ScaleJob::ScaleJob(engine::Handle<engine::GameObject> to, Vector3 start, Vector3 end)
    : to_(std::move(to)), start_(start), end_(end), gap_(end - start)
{
}

// Scale is written only locally, hence no Space.
void ScaleJob::Set(float ratio) { to_->transform().set_local_scale(start_ + gap_ * ratio); }
void ScaleJob::SetStart() { to_->transform().set_local_scale(start_); }
void ScaleJob::SetEnd() { to_->transform().set_local_scale(end_); }

ColorJob::ColorJob(ColorTarget to, Color start, Color end)
    : to_(std::move(to)), start_(start), end_(end), gap_(end - start)
{
}

// The ratio isn't clamped here, so an overshooting one reaches ColorTarget as a colour beyond
// end_.
void ColorJob::Set(float ratio) { to_.Write(start_ + gap_ * ratio); }

}  // namespace Kavendro::Util::TweenJobs

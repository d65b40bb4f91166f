#pragma once
// A named pose: the world position, world rotation and local scale of the
// engine object that carries this marker. The transformers move objects to
// poses by key.

#include <string>

#include "engine/Component.h"
#include "engine/math/AnimationCurve.h"

namespace Kavendro::Util::SimpleTF {

class SimpleTransformInfo : public engine::Behaviour {
public:
    std::string Key;
};

/// A named, editor-authored curve from time 0..1 to a progress value, which
/// may leave 0..1 where its author wants an overshoot.
struct CurveInfo {
    std::string Key;
    engine::AnimationCurve Curve;
};

}  // namespace Kavendro::Util::SimpleTF

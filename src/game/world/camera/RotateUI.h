#pragma once
// A spinning icon: every frame it turns about its backward axis.

#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Common {

class RotateUI final : public Kavendro::Util::BehaviourBase {
public:
    void update() override;

    /// Degrees per frame; set in the scene.
    float _rotateSpeed = 0.0f;
};

}  // namespace Zuzeze::Common

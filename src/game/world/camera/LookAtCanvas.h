#pragma once
// A billboard: after every frame's updates it takes the main camera's
// rotation. The camera is looked up once, by the first billboard made, and
// shared by all.

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Common {

class LookAtCanvas : public Kavendro::Util::BehaviourBase {
public:
    /// The main camera's object.
    [[nodiscard]] static engine::Handle<engine::GameObject> TR_Camera();

    void on_create() override;
    void late_update() override;

private:
    // The facing last set and the pose stamp of this transform and its
    // parents right after: while neither moves, setting it again would
    // give the same local rotation.
    bool _faced = false;
    std::uint64_t _facedAt = 0;
    engine::Quaternion _facedWith;
};

}  // namespace Zuzeze::Common

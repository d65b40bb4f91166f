#pragma once
// A billboard: after every frame's updates it takes the main camera's
// rotation. The camera is looked up once, by the first billboard made, and
// shared by all.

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
};

}  // namespace Zuzeze::Common

#pragma once
// Shows an object when it is created and tours the camera to it and back to
// the warden.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Common {

class SpawnCameraTracking final : public Kavendro::Util::BehaviourBase {
public:
    void on_create() override;
    void visit_refs(engine::RefVisitor& v) override { v(_unlockObject); }

    /// Set in the scene.
    engine::Handle<engine::GameObject> _unlockObject;
};

}  // namespace Zuzeze::Common

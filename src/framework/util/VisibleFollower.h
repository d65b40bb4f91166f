#pragma once
// Shows a list of other objects one frame after its own object becomes
// active, and hides them at once when it becomes inactive.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Kavendro::Util {

class VisibleFollower : public engine::Behaviour {
public:
    /// Authored in the template; absent entries are allowed.
    std::vector<engine::Handle<engine::GameObject>> _followers;

    void SetVisibleFollowers(bool visible);

    void on_enable() override;
    void on_disable() override;
    void visit_refs(engine::RefVisitor& visitor) override;

private:
    engine::Routine Co_ShowNextFrame();
};

}  // namespace Kavendro::Util

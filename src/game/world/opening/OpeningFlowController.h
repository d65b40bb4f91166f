#pragma once
// The opening cinematic of stage 1, as far as the stage root starts it:
// Init takes the game scene's parts of the opening. The reveal, the
// decorative guards and the welcome dialog come with the opening.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/world/Animator.h"
#include "framework/util/BehaviourBase.h"
#include "game/world/opening/OpeningFlowHelper.h"

namespace Zuzeze::Opening {

class OpeningFlowController : public Kavendro::Util::BehaviourBase {
public:
    void Init(const Zuzeze::Common::OpeningFlowHelper& helper);
    [[nodiscard]] bool IsInited() const { return _isInited; }

    void visit_refs(engine::RefVisitor& v) override;

    // Set in the stage template.
    std::vector<engine::Handle<engine::Animator>> _decoGuards;
    std::vector<engine::Handle<engine::GameObject>> _openingObject;
    engine::Handle<engine::GameObject> _backgroundOrigin;

private:
    Zuzeze::Common::OpeningFlowHelper _helper;
    bool _isInited = false;
};

}  // namespace Zuzeze::Opening

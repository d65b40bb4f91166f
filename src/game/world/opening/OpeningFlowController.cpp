#include "game/world/opening/OpeningFlowController.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Opening {

void OpeningFlowController::Init(const Zuzeze::Common::OpeningFlowHelper& helper)
{
    Kavendro::Util::CallJournal::Record("OpeningFlowController.Init");
    _helper = helper;
    _isInited = true;
}

void OpeningFlowController::visit_refs(engine::RefVisitor& v)
{
    for (auto& g : _decoGuards) {
        v(g);
    }
    for (auto& o : _openingObject) {
        v(o);
    }
    v(_backgroundOrigin);
    _helper.visit_refs(v);
}

}  // namespace Zuzeze::Opening

#pragma once
// The parts of the opening cinematic that live in the game scene rather than
// in the stage template: the timeline director, its camera, its background
// and the actors. The game scene sets them on its initialiser, which hands
// them to every world build.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/world/TimelineDirector.h"

namespace Zuzeze::Common {

struct OpeningFlowHelper {
    engine::Handle<engine::TimelineDirector> _playableDirector;
    engine::Handle<engine::GameObject> _directorCamera;
    engine::Handle<engine::GameObject> _backgroundDirector;
    engine::Handle<engine::GameObject> _actors;

    template <class Visitor>
    void visit_refs(Visitor& v)
    {
        v(_playableDirector);
        v(_directorCamera);
        v(_backgroundDirector);
        v(_actors);
    }
};

}  // namespace Zuzeze::Common

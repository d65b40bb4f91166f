#pragma once
// Stage content of the toilet-paper round: the parts of a cell toilet that
// the toilet shows (its effects), the stage's toilet-paper maker with its
// pick-up pile and roll template, and the rewarded cleaner's body.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"

namespace Zuzeze::Toilet {
class Toilet;
class ToiletPaperMaker;
}  // namespace Zuzeze::Toilet

namespace Zuzeze::Jailer {
class CleanerJailer;
}

namespace content {

/// The toilet's dust, broken and cleaned effects, under its object.
void BuildToiletEffects(engine::GameObject& toiletObj, Zuzeze::Toilet::Toilet& toilet);

/// The maker as an object of its own under `parent` at `position`, hidden
/// until it starts: its pile in front (towards +x, where the warden comes
/// from), the roll template and the tutorial.
engine::Handle<Zuzeze::Toilet::ToiletPaperMaker> BuildToiletPaperMaker(engine::GameObject& parent,
                                                                       engine::Vector3 position);

/// The cleaner's layer, agent, body collider and animator, whose start-up
/// state plays again on "IsInit".
void BuildCleanerBody(engine::GameObject& person, Zuzeze::Jailer::CleanerJailer& cleaner);

}  // namespace content

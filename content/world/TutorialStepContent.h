#pragma once
// Stage content of the tutorial steps that live in the world: a cell
// step on every cell platform and the way-back step of every facility,
// given its type and the needs it watches.

namespace Zuzeze {
class World;
}

namespace content {

/// Gives every cell platform of the built world its cell step (pointing at
/// the cell and the world's pick-up zone) and sets each facility's way-back
/// step from the facility: its waiting line, its need, the release need
/// that need leaves and its facility type.
void LinkTutorialSteps(Zuzeze::World& world);

}  // namespace content

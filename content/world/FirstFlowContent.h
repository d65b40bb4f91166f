#pragma once
// Stage content of the first-flow tutorial: one step per stage, on the
// stage's first cell, pointing at that cell, the pick-up zone and the
// release desk.

namespace Zuzeze {
class World;
}

namespace content {

/// Puts the first-flow step on the cell platform with the lowest id (the
/// stage's first cell) of the built world; a stage without cells gets none.
void LinkFirstFlow(Zuzeze::World& world);

}  // namespace content

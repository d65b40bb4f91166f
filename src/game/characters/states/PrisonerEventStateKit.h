#pragma once
// What the six prison-event states of a prisoner share: the spots of its
// cell they walk to, the walk that comes back only to the state that asked
// for it, the motion drawn for the riot and brawl clips, and the leaving
// line of the bystanders.

#include <functional>

#include "engine/Handle.h"
#include "engine/GameObject.h"
#include "game/characters/EPrisonerState.h"
#include "game/characters/state/IState.h"
#include "game/facilities/Room.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

namespace EventStateKit {

/// Where in the cell a state's prisoner gathers.
enum class ESpot {
    /// Where rioting and breaking prisoners stand.
    RiotPos,
    /// Where brawling prisoners gather.
    AcquireableCenter,
};

/// The prisoner's bed slot in its cell; none without a cell or bed.
[[nodiscard]] Zuzeze::Room::Room::Info* CellInfo(const PrisonerBase& entity);
/// The spot of the prisoner's cell; none when the cell lacks it.
[[nodiscard]] engine::Handle<engine::GameObject> Spot(const PrisonerBase& entity, ESpot spot);

/// Targets the cell's spot and walks there. `arrived` runs on arrival only
/// while the prisoner lives the same life and its table still holds `state`
/// under `key` (it may have left the state on the way: `arrived` decides).
/// A cell without the spot is logged and the prisoner takes part where it
/// stands: `arrived` runs at once.
void WalkToSpot(PrisonerBase& entity, ESpot spot, const Zuzeze::State::IState<PrisonerBase>* state,
                EPrisonerState key, std::function<void(PrisonerBase&)> arrived);

/// Whether `state` is the prisoner's current state.
[[nodiscard]] bool IsCurrent(const PrisonerBase& entity, const Zuzeze::State::IState<PrisonerBase>* state);

/// A whole motion number 0, 1 or 2, each as likely.
[[nodiscard]] float DrawMotion();

/// The bystander's leaving line: its name followed by ", exit".
void LogExit(const PrisonerBase& entity);

}  // namespace EventStateKit

}  // namespace Zuzeze::Prisoner

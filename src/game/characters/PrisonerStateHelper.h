#pragma once
// The registry of prisoners, as far as the game scene starts it per stage and
// a cell's building swap finds the sleeper of a bed. The search by condition
// for the jailers comes with the characters. The registry holds handles, so a
// prisoner gone from the world is simply not found. State belongs to the
// current runtime.

#include <vector>

#include "engine/Handle.h"
#include "game/facilities/Room.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateHelper {
public:
    /// Empties the registry.
    static void Initialize();
    static void Regist(const engine::Handle<PrisonerBase>& prisoner);
    static void UnRegist(const engine::Handle<PrisonerBase>& prisoner);
    /// The registered prisoner sleeping in that bed slot, or none.
    [[nodiscard]] static engine::Handle<PrisonerBase> FindPrisoner(const Zuzeze::Room::Room::Info& info);

    PrisonerStateHelper() = delete;
};

}  // namespace Zuzeze::Prisoner

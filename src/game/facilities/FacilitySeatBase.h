#pragma once
// A seat of a facility, as far as the prisoners use it yet: the reward a
// served prisoner leaves, which is recorded. Seats, queues and piles come
// with the facilities.

#include <string>

#include "framework/util/BehaviourBase.h"
#include "framework/util/CallJournal.h"
#include "game/characters/EPrisonerType.h"

namespace Zuzeze::Common::ForFacility {

class FacilitySeatBase : public Kavendro::Util::BehaviourBase {
public:
    /// Pays the reward of a prisoner of that kind into the seat's pile.
    virtual void Pay(Zuzeze::Prisoner::EPrisonerType type)
    {
        Kavendro::Util::CallJournal::Record("FacilitySeatBase.Pay",
                                            name() + ", " + std::to_string(static_cast<int>(type)));
    }
};

}  // namespace Zuzeze::Common::ForFacility

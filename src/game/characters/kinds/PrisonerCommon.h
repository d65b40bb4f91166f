#pragma once
// The ordinary prisoner: the full state table, picked up by touch, part of
// every prison event.

#include "game/characters/kinds/TouchPickUpPrisoner.h"

namespace Zuzeze::Prisoner {

class PrisonerCommon : public TouchPickUpPrisoner {
public:
    void Follow(Zuzeze::Character::FollowingSystem& followTarget, const Transform& target) override
    {
        FollowInOrder(followTarget, target, false);
    }

protected:
    void Initialize() override { HideBubbleCanvas(); }
    void AddState(StateTable& table) override;
};

}  // namespace Zuzeze::Prisoner

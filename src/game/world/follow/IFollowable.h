#pragma once
// What the zones see of a character's follower train: its state, and the
// hand-over operations through which cells, facility entrances and the
// release desk take prisoners off it.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/facilities/Room.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Character {

class IFollowable {
public:
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;

    virtual ~IFollowable() = default;

    [[nodiscard]] virtual bool Initialized() const = 0;
    [[nodiscard]] virtual bool IsMaximumFollow() const = 0;
    [[nodiscard]] virtual bool IsPlayable() const = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> Parent() const = 0;
    [[nodiscard]] virtual float FollowerMoveSpeed() const = 0;
    /// Adds the prisoner at the back; the callers test the maximum.
    virtual void Follow(const PrisonerHandle& prisoner) = 0;
    /// The prisoner takes the cell as its own and leaves the train.
    virtual void EnterPrison(const engine::Handle<Zuzeze::Room::Room>& room, const PrisonerHandle& prisoner,
                             Zuzeze::Room::Room::Info* bed) = 0;
    virtual void UnFollow(const PrisonerHandle& prisoner) = 0;
    virtual void PlayMaxCapacity() = 0;
    /// From the back: the first active follower bound for a cell; none otherwise.
    [[nodiscard]] virtual PrisonerHandle FindPrisonerForImprisonment() const = 0;
    /// From the front: the first follower with the condition leaves and is
    /// answered; none otherwise.
    virtual PrisonerHandle ConditionEnterEvent(Zuzeze::Prisoner::EPrisonerCondition condition) = 0;

protected:
    IFollowable() = default;
    IFollowable(const IFollowable&) = default;
    IFollowable& operator=(const IFollowable&) = default;
};

}  // namespace Zuzeze::Character

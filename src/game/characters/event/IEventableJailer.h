#pragma once
// What a riot needs of the jailer whose pick-up started it. Implemented by
// the jailers, which register with the prison-event manager when they start.

#include <string>

#include "engine/math/Vector3.h"
#include "game/characters/PrisonEventManager.h"

namespace Zuzeze::PrisonEvent {

class IEventableJailer {
public:
    virtual ~IEventableJailer() = default;

    virtual void OnJailerEvent(PrisonEventManager::EPrisonEvnetType type) = 0;
    virtual void SetJailerEvent(bool isEvent) = 0;
    virtual void RegistInEventManager() = 0;
    /// The jailer stands at `position`, in the riot's cell, afraid.
    virtual void SetJailerPosition(engine::Vector3 position) = 0;
    /// The riot is over: back to work.
    virtual void IsEventDone() = 0;
    /// The scene object's name, which tells the jailer's post (see JailerType).
    [[nodiscard]] virtual std::string GetName() const = 0;
};

}  // namespace Zuzeze::PrisonEvent

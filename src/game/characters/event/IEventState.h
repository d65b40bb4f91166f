#pragma once
// A running prison event as the manager drives it: made, started in a cell
// with that cell's list of prisoners, and done through its done callback.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/characters/PrisonEventManager.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::PrisonEvent {

class IEventState {
public:
    using EPrisonEvnetType = PrisonEventManager::EPrisonEvnetType;
    /// The cell's prisoners that take part in events; the very list the
    /// manager keeps for the cell, so prisoners leaving the cell leave it.
    using EventableList = std::vector<engine::Handle<Zuzeze::Prisoner::PrisonerBase>>;
    using DoneCallback = std::function<void(IEventState&)>;
    using Transform = engine::Handle<engine::GameObject>;

    virtual ~IEventState() = default;

    virtual void Init(std::shared_ptr<EventableList> eventablePrisoners, int roomId, DoneCallback eventDone) = 0;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
    [[nodiscard]] virtual bool IsCleared() const = 0;
    [[nodiscard]] virtual bool IsRun() const = 0;
    [[nodiscard]] virtual int GetRoomId() const = 0;
    [[nodiscard]] virtual EPrisonEvnetType GetEvnetType() const = 0;
    [[nodiscard]] virtual Transform GetTransform() const = 0;
    [[nodiscard]] virtual Transform GetTransformEnterance() const = 0;
    [[nodiscard]] virtual std::string GetJailerName() const = 0;
};

}  // namespace Zuzeze::PrisonEvent

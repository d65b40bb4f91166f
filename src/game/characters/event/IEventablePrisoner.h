#pragma once
// What a prison event needs of a prisoner of its cell. Implemented by the
// prisoners; the events reach them through the cell's list of handles, so a
// prisoner that is gone is simply skipped.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/characters/PrisonEventManager.h"
#include "game/world/fx/EParticle.h"

namespace Zuzeze::PrisonEvent {

class IEventablePrisoner {
public:
    using EPrisonEvnetType = PrisonEventManager::EPrisonEvnetType;
    using Action = std::function<void()>;
    using Transform = engine::Handle<engine::GameObject>;

    virtual ~IEventablePrisoner() = default;

    virtual void OnPrisonEvent(EPrisonEvnetType ePrisonEvnetType, Action done) = 0;
    virtual void OffPrisonEvent(EPrisonEvnetType ePrisonEvnetType, Action done, bool isSuccece) = 0;
    /// Whether the prisoner may take part in events (its cell registered it).
    virtual void SetPrisonEvent(bool isPrisonEvent) = 0;
    virtual void SetPrisonerBreaking(bool isBreaking) = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> GetWorldPosition() const = 0;
    virtual void ShowEmoji(Zuzeze::FX::EParticle particle) = 0;
    [[nodiscard]] virtual bool IsMainTarget() const = 0;
    [[nodiscard]] virtual int GetRoomID() const = 0;
    /// The cell's centre.
    [[nodiscard]] virtual Transform GetRoomTransform() const = 0;
    [[nodiscard]] virtual Transform GetRoomEnteranceTransform() const = 0;
    [[nodiscard]] virtual bool GetPrisonEvent() const = 0;
    virtual void Release() = 0;
    [[nodiscard]] virtual bool isVipPrionser() const = 0;
};

}  // namespace Zuzeze::PrisonEvent

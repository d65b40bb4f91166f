#pragma once
// A floor pile that producers fill and from which a character standing on
// it picks up one item per interval. The interval is shared by every pile:
// 0.25 s until the first pile starts, then "TP_ST_DR" milliseconds (integer,
// default 0; 0 means one item per frame).
//
// The pick-up stops when the picker's column is full and starts again only
// when the picker steps off the pile and on again. Items put on the pile sit
// where they were put; only the marker rises for the next one.

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "game/world/stack/StackableBase.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Character {
class CharacterBase;
}

namespace Zuzeze::Common {

class StackPlace final : public Zuzeze::Trigger::TriggerBase {
public:
    static constexpr double DEFAULT_STACK_DELAY = 0.25;
    static constexpr const char* ALREADY_ON_PILE = "StackPlace GetItem ";

    /// The shared pick-up interval, in seconds.
    [[nodiscard]] static double StackDelay();

    /// Puts an item on the pile, at the marker; an item already on it is
    /// ignored with a warning.
    void GetItem(const engine::Handle<StackableBase>& item);
    /// The top item, taken off the pile; none when empty.
    engine::Handle<StackableBase> StaffGetItem();
    void RemoveItem(const engine::Handle<StackableBase>& item);
    [[nodiscard]] int CurrentCount() const { return static_cast<int>(_itemList.size()); }
    [[nodiscard]] int MaxCount() const { return _maxCount; }
    [[nodiscard]] const std::vector<engine::Handle<StackableBase>>& Items() const { return _itemList; }
    engine::compat::EventToken RegistPlayableStackInvoke(std::function<void()> action);
    void UnRegistPlayableStackInvoke(engine::compat::EventToken token);
    /// The character whose column picks up here.
    void SetStacker(const engine::Handle<Zuzeze::Character::CharacterBase>& stacker);
    [[nodiscard]] bool IsPickingUp() const { return _coTrigger.running(); }

    void OnStart() override;
    void EnterEvent() override;
    void ExitEvent() override;

    void visit_refs(engine::RefVisitor& v) override;

    // Set in the scene.
    int _maxCount = 0;
    engine::Handle<engine::GameObject> _spawnTr;

private:
    engine::Routine Co_PickUp();
    /// Takes the item off the list and lowers the marker by its height.
    void TakeOff(const engine::Handle<StackableBase>& item);

    engine::Handle<Zuzeze::Character::CharacterBase> _stacker;
    engine::RoutineHandle _coTrigger;
    std::vector<engine::Handle<StackableBase>> _itemList;
    engine::compat::Event<> _playableStackInvoke;
};

}  // namespace Zuzeze::Common

#pragma once
// The stage's toilet-paper maker. Started once per stage (when the stage is
// built with the maker opened before, or when the first toilet runs out), it
// makes a first batch of rolls and then, every 0.35 s while its stack place
// has room, puts one ready roll there for the warden to pick up, making five
// more when none is ready. Every roll it makes stays its own: a roll used at
// a toilet comes back through its return event and is queued again. The
// stage release takes every roll back and stops the making.

#include <deque>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "framework/util/BehaviourBase.h"
#include "game/world/stack/StackableBase.h"

namespace Zuzeze::Common {
class StackPlace;
}

namespace Zuzeze::Onboard {
class ToiletPaperOnboard;
}

namespace Zuzeze::Toilet {

class ToiletPaperMaker : public Kavendro::Util::BehaviourBase {
public:
    using Item = engine::Handle<Zuzeze::Common::StackableBase>;

    static constexpr int FIRST_ITEMS = 10;
    static constexpr int MORE_ITEMS = 5;
    static constexpr const char* ALREADY_QUEUED = "ReturnItem Enqueue ";

    /// Shows the maker and starts the making (once); the warden picks up at
    /// the stack place; with an onboarding set, the stage's first-open mark
    /// is stored and the tutorial plays.
    void Init();
    /// Every roll made goes back, the pool and the queue empty, the making stops.
    void Release();
    /// `count` rolls from the template, hidden and queued, named "food_{0}"
    /// with their index in the batch.
    void GenerateItem(int count);
    /// A roll comes back; one already queued is refused with a warning.
    void ReturnItem(const Item& item);

    [[nodiscard]] bool IsInited() const { return _isInited; }
    [[nodiscard]] bool IsMaking() const { return _coMake.running(); }
    [[nodiscard]] const std::deque<Item>& ItemQueue() const { return _itemQueue; }
    [[nodiscard]] const std::vector<Item>& ItemPool() const { return _itemPool; }

    void visit_refs(engine::RefVisitor& v) override;

    // Set in the scene.
    Item _item;
    engine::Handle<Zuzeze::Common::StackPlace> _stackPlace;
    engine::Handle<Zuzeze::Onboard::ToiletPaperOnboard> _toiletPaperOnboard;
    float _coolTime = 0.35f;
    float _delay = 0.35f;

private:
    static engine::Routine Co_Make(engine::Handle<ToiletPaperMaker> self);

    std::deque<Item> _itemQueue;
    std::vector<Item> _itemPool;
    engine::RoutineHandle _coMake;
    bool _isInited = false;
};

}  // namespace Zuzeze::Toilet

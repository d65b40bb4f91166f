#pragma once
// The HUD's list of running boosts: one item per boost kind with a HUD item
// (vehicle, warden capacity, worker speed, event guard, cleaner). Items
// stand in fixed slots in the order in which they became active and close
// up when one ends. The buff manager makes the view from "Buff/BuffView",
// hands it the timers and restarts the items' updates after every grant and
// every stage switch.

#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "game/boosts/EBuffType.h"
#include "game/boosts/IBuffView.h"
#include "uikit/UIBase.h"

namespace Zuzeze::Buff {

class BuffItemView;

class BuffView_Base : public Kavendro::UIv2::UIBase {};

class BuffView : public BuffView_Base, public IBuffView {
public:
    struct ItemInfo {
        ItemInfo(EBuffType buffType, engine::Handle<BuffItemView> itemView)
            : BuffType(buffType), ItemView(itemView)
        {
        }
        EBuffType BuffType = EBuffType::Unknown;
        engine::Handle<BuffItemView> ItemView;
    };

    /// Each timer's item gets the timer and the slot callback, in list order.
    /// A timer whose kind has no item is skipped with an error.
    void Init(const std::vector<IBuffInst*>& timers) override;
    void RefreshView() override;
    /// The items listed as active on or off; the others are left alone.
    void Show() override;
    void Hide() override;
    /// The slot callback: an item that became active joins the end of the
    /// list (once), one that ended leaves it; every listed item then stands
    /// on the slot of its place in the list.
    void ViewPostionUpdata(engine::Handle<engine::UiRect> item, bool isActive);

    [[nodiscard]] BuffItemView* Item(EBuffType type) const;
    /// The listed items, in slot order.
    [[nodiscard]] const std::vector<engine::Handle<engine::UiRect>>& ListedItems() const { return _itemViewList; }

    void on_create() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    std::vector<ItemInfo> _infos;
    /// Slot i is where the i-th active item stands.
    std::vector<engine::Handle<engine::UiRect>> _viewBasePositions;

private:
    std::map<EBuffType, engine::Handle<BuffItemView>> _itemViewDict;
    std::vector<engine::Handle<engine::UiRect>> _itemViewList;
};

}  // namespace Zuzeze::Buff

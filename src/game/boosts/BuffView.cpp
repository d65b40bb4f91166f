/*
 * Binds each boost timer to its HUD item and keeps the running items packed into fixed slots. Init
 * gives every item a callback; when an item starts or ends, it reports through it to
 * ViewPostionUpdata, which updates the list of shown items and places them again. Show and Hide
 * work on that list only, so items that are not running are left alone.
 */
#include "game/boosts/BuffView.h"

#include <algorithm>
#include <string>

#include "app/LogClassPrinter.h"
#include "engine/compat/Format.h"
#include "game/boosts/BuffInst.h"
#include "game/boosts/BuffItemView.h"
#include "game/boosts/IBuffInst.h"

namespace Zuzeze::Buff {

namespace {

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("BuffView", "#234685");
    return printer;
}

}  // namespace

void BuffView::on_create()
{
    _itemViewDict.clear();
    for (const ItemInfo& info : _infos) {
        // Entries without an item are skipped, and the first entry of a kind wins over later ones.
        if (info.ItemView) _itemViewDict.try_emplace(info.BuffType, info.ItemView);
    }
    _itemViewList.clear();
}

void BuffView::Init(const std::vector<IBuffInst*>& timers)
{
    // Covers an Init that arrives before on_create has filled the table.
    if (_itemViewDict.empty()) on_create();
    const engine::Handle<BuffView> view = self<BuffView>();
    for (const IBuffInst* timer : timers) {
        if (timer == nullptr) continue;
        BuffItemView* item = Item(timer->BuffType());
        if (item == nullptr) {
            Printer().Error("Init", engine::compat::format("BuffType({0})의 아이템이 없습니다.",
                                                           BuffTypeName(timer->BuffType())));
            continue;
        }
        // The callback holds the view by handle, so a report that arrives after the view is gone
        // is dropped.
        item->Init(timer, [view](engine::Handle<engine::UiRect> rect, bool isActive) {
            if (view) view->ViewPostionUpdata(rect, isActive);
        });
    }
}

void BuffView::RefreshView()
{
    for (auto& [type, item] : _itemViewDict) {
        if (item) item->InitUpdater();
    }
}

void BuffView::Show()
{
    for (const auto& rect : _itemViewList) {
        if (rect) rect->game_object().set_active(true);
    }
}

void BuffView::Hide()
{
    for (const auto& rect : _itemViewList) {
        if (rect) rect->game_object().set_active(false);
    }
}

// List order decides the slot. With A, B and C shown, the end of A moves B to slot 0 and C to slot
// 1; a new item joins at the end. Without slots nothing is listed either.
void BuffView::ViewPostionUpdata(engine::Handle<engine::UiRect> item, bool isActive)
{
    if (_viewBasePositions.empty()) return;
    const auto listed = std::find(_itemViewList.begin(), _itemViewList.end(), item);
    if (isActive) {
        // Listed twice it would hold two slots.
        if (listed == _itemViewList.end()) _itemViewList.push_back(item);
    } else if (listed != _itemViewList.end()) {
        _itemViewList.erase(listed);
    }
    // Items past the last slot keep their place until one frees up.
    const std::size_t placed = std::min(_itemViewList.size(), _viewBasePositions.size());
    for (std::size_t i = 0; i < placed; ++i) {
        const auto& rect = _itemViewList[i];
        const auto& slot = _viewBasePositions[i];
        if (rect && slot) rect->set_position(slot->position());
    }
}

BuffItemView* BuffView::Item(EBuffType type) const
{
    const auto it = _itemViewDict.find(type);
    return it == _itemViewDict.end() ? nullptr : it->second.get();
}

void BuffView::visit_refs(engine::RefVisitor& v)
{
    for (ItemInfo& info : _infos) v(info.ItemView);
    for (auto& rect : _viewBasePositions) v(rect);
    for (auto& [type, item] : _itemViewDict) v(item);
    for (auto& rect : _itemViewList) v(rect);
}

}  // namespace Zuzeze::Buff

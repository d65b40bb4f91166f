#include "uikit/SnapScrollView.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/UiRect.h"

namespace Kavendro::UI {

SnapScrollView::SnapScrollView() : _curve(engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f))
{
    horizontal = true;
    vertical = false;
}

void SnapScrollView::Init()
{
    if (_isInited) {
        return;
    }
    _isInited = true;
    const engine::UiRect* item = RTF_Item.get();
    _itemWidth = item != nullptr ? item->size_delta().x : 0.0f;
    const engine::UiRect* view = viewport.get() != nullptr ? viewport.get() : game_object().get<engine::UiRect>();
    const float viewWidth = view != nullptr ? view->size().x : 0.0f;
    _padding = (viewWidth - _itemWidth) * 0.5f;
    const engine::HorizontalLayoutGroup* group = HLG_Contents.get();
    _spacing = group != nullptr ? group->spacing : 0.0f;
    const engine::Handle<SnapScrollView> self = this->self<SnapScrollView>();
    on_value_changed.add([self](engine::Vector2) {
        if (SnapScrollView* view = self.get()) {
            view->OnValueChanged();
        }
    });
}

void SnapScrollView::ResetItemNormals()
{
    _itemNormlas.clear();
    engine::UiRect* c = content.get();
    const engine::UiRect* view = viewport.get() != nullptr ? viewport.get() : game_object().get<engine::UiRect>();
    if (c == nullptr || view == nullptr) {
        return;
    }
    engine::Layout::force_rebuild_immediate(*c);
    const float contentWidth = c->size().x;
    const float room = contentWidth - view->size().x;
    const float step = _itemWidth + _spacing;
    if (contentWidth - _padding <= 0.0f || step <= 0.0f) {
        return;
    }
    if (room <= 0.0f) {
        _itemNormlas.push_back(0.0f);
        return;
    }
    // Every item whose centre the view can reach: k x step runs up to the
    // scroll room, a hair of float error allowed, so the last sits at 1.
    const float tolerance = step * 1e-4f;
    for (int k = 0; static_cast<float>(k) * step <= room + tolerance; ++k) {
        _itemNormlas.push_back(std::fmin(static_cast<float>(k) * step / room, 1.0f));
    }
}

void SnapScrollView::on_begin_drag(engine::PointerEventData& e)
{
    if (DragLock) {
        return;
    }
    OnBeginScrollEvent.invoke();
    _isOnDrag = true;
    engine::stop(_coSnap);
    _coSnap = {};
    _isSnapping = false;
    ScrollView::on_begin_drag(e);
}

void SnapScrollView::on_drag(engine::PointerEventData& e)
{
    if (DragLock) {
        return;
    }
    ScrollView::on_drag(e);
}

void SnapScrollView::on_end_drag(engine::PointerEventData& e)
{
    if (DragLock) {
        return;
    }
    _isOnDrag = false;
    ScrollView::on_end_drag(e);
    const float v = velocity.x;
    if (-_snapThreshold <= v && v < _snapThreshold) {
        StartSnap();
    }
}

void SnapScrollView::OnValueChanged()
{
    if (_coSnap.running() || _isSnapping || _isGliding || _isOnDrag) {
        return;
    }
    const float v = velocity.x;
    if (-_snapLimitVelocity <= v && v <= _snapLimitVelocity) {
        StartSnap();
    }
}

void SnapScrollView::GoItemPos(int index, bool immediately)
{
    if (index < 0 || index >= TotalItemCount()) {
        return;
    }
    const float target = _itemNormlas[static_cast<std::size_t>(index)];
    if (immediately) {
        _isOnDrag = true;
        set_horizontal_normalized_position(target);
        _isOnDrag = false;
        SetItemIndex(index);
        return;
    }
    const int from = _itemIndex >= 0 && _itemIndex < TotalItemCount() ? _itemIndex : 0;
    start_routine(Co_GoItem(_itemNormlas[static_cast<std::size_t>(from)], target, index));
}

void SnapScrollView::SetItemIndex(int index)
{
    if (index == _itemIndex) {
        return;
    }
    _itemIndex = index;
    OnChangeItemIndexEvent.invoke(index);
}

void SnapScrollView::StartSnap()
{
    if (_itemNormlas.empty()) {
        return;
    }
    engine::stop(_coSnap);
    _coSnap = {};
    _isSnapping = true;
    _coSnap = start_routine(Co_Snap());
}

engine::Routine SnapScrollView::Co_GoItem(float begin, float target, int index)
{
    float timer = 0.0f;
    while (timer < GO_ITEM_DURATION) {
        _isGliding = true;
        set_horizontal_normalized_position(begin + (target - begin) * _curve.evaluate(timer / GO_ITEM_DURATION));
        _isGliding = false;
        co_await engine::next_frame();
        timer += engine::time::delta_time();
    }
    _isGliding = true;
    set_horizontal_normalized_position(target);
    _isGliding = false;
    SetItemIndex(index);
}

engine::Routine SnapScrollView::Co_Snap()
{
    const float begin = horizontal_normalized_position();
    int nearest = 0;
    for (int i = 1; i < TotalItemCount(); ++i) {
        if (std::fabs(_itemNormlas[static_cast<std::size_t>(i)] - begin) <
            std::fabs(_itemNormlas[static_cast<std::size_t>(nearest)] - begin)) {
            nearest = i;
        }
    }
    const float target = _itemNormlas[static_cast<std::size_t>(nearest)];
    SetItemIndex(nearest);
    const float duration = _snapLimitDuration;
    float timer = 0.0f;
    while (timer < duration) {
        set_horizontal_normalized_position(begin + (target - begin) * _curve.evaluate(timer / duration));
        co_await engine::next_frame();
        timer += engine::time::delta_time();
    }
    set_horizontal_normalized_position(target);
    _coSnap = {};
    _isSnapping = false;
    OnEndedScrollEvent.invoke();
}

void SnapScrollView::visit_refs(engine::RefVisitor& v)
{
    ScrollView::visit_refs(v);
    v(HLG_Contents);
    v(RTF_Item);
}

}  // namespace Kavendro::UI

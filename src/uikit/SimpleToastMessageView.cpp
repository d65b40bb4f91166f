#include "uikit/SimpleToastMessageView.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace Kavendro::Util::STM {

void SimpleToastMessageItemView::visit_refs(engine::RefVisitor& v)
{
    v(_imageBg);
    v(_tmpMessage);
    v(_canvas);
    v(_canvasGroup);
    v(_rtfSelf);
}

void SimpleToastMessageItemView::SetBackground(const std::shared_ptr<engine::Sprite>& sprite, engine::Color color)
{
    if (!_imageBg) {
        return;
    }
    if (sprite != nullptr) {
        _imageBg->sprite = sprite;
    }
    _imageBg->set_color(color);
}

void SimpleToastMessageItemView::SetFont(const std::shared_ptr<engine::Font>& fontAsset,
                                         const std::shared_ptr<engine::Material>& fontMaterial)
{
    if (!_tmpMessage) {
        return;
    }
    _tmpMessage->font = fontAsset;
    _fontMaterial = fontMaterial;
    _tmpMessage->set_all_dirty();
}

void SimpleToastMessageItemView::Show(const std::string& message, std::function<void()> doneCallback,
                                      int sortingOrder)
{
    if (_tmpMessage) {
        _tmpMessage->text = message;
    }
    if (_canvas) {
        _canvas->sorting_order = sortingOrder;
    }
    if (_coShow.running()) {
        engine::stop(_coShow);
    }
    _coShow = {};
    _doneCallback = std::move(doneCallback);
    _coShow = start_routine(Co_Show());
}

float SimpleToastMessageItemView::Ease(float t) const
{
    return std::clamp(_curve.evaluate(t / kMoveDuration), 0.0f, 1.0f);
}

void SimpleToastMessageItemView::Place(float y, float alpha)
{
    if (_rtfSelf) {
        _rtfSelf->set_anchored_position({0.0f, y});
    }
    if (_canvasGroup) {
        _canvasGroup->alpha = alpha;
    }
}

engine::Routine SimpleToastMessageItemView::Co_Show()
{
    float t = 0.0f;
    while (t < kMoveDuration) {
        Place(kHoldY * Ease(t), t / kMoveDuration);
        co_await engine::next_frame();
        t += engine::time::delta_time();
    }
    Place(kHoldY, 1.0f);

    t = 0.0f;
    while (t < kHoldDuration) {
        co_await engine::next_frame();
        t += engine::time::delta_time();
    }

    t = 0.0f;
    while (t < kMoveDuration) {
        Place(kHoldY + (kEndY - kHoldY) * Ease(t), 1.0f - t / kMoveDuration);
        co_await engine::next_frame();
        t += engine::time::delta_time();
    }
    Place(kEndY, 0.0f);
    _coShow = {};
    std::function<void()> done = std::exchange(_doneCallback, nullptr);
    if (done) {
        done();
    }
}

void SimpleToastMessageView::visit_refs(engine::RefVisitor& v)
{
    v(_rtfAlign);
    v(_itemView);
    v(_canvas);
}

void SimpleToastMessageView::Init(engine::Vector2 posOffset, const std::shared_ptr<engine::Sprite>& bgSprite,
                                  engine::Color bgColor, const std::shared_ptr<engine::Font>& fontAsset,
                                  const std::shared_ptr<engine::Material>& fontMaterial)
{
    if (_rtfAlign) {
        if (!_orgAlignPos.has_value()) {
            _orgAlignPos = _rtfAlign->anchored_position();
        }
        _rtfAlign->set_anchored_position(*_orgAlignPos + posOffset);
    }
    if (_itemView) {
        _itemView->SetBackground(bgSprite, bgColor);
        _itemView->SetFont(fontAsset, fontMaterial);
    }
}

void SimpleToastMessageView::SetSortingOrder(int sortingOrder)
{
    if (!_canvas) {
        _canvas = game_object().get_handle<engine::Canvas>();
    }
    if (_canvas) {
        _canvas->sorting_order = sortingOrder;
    }
}

void SimpleToastMessageView::SetFont(const std::shared_ptr<engine::Font>& fontAsset,
                                     const std::shared_ptr<engine::Material>& fontMaterial)
{
    if (_itemView) {
        _itemView->SetFont(fontAsset, fontMaterial);
    }
}

void SimpleToastMessageView::Show(const std::string& message, std::function<void()> doneCallback, int sortingOrder)
{
    if (_itemView) {
        _itemView->Show(message, std::move(doneCallback), sortingOrder);
    }
}

}  // namespace Kavendro::Util::STM

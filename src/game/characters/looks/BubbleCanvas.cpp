/*
 * Drives the bubble's gauge with one routine at a time, whose handle sits in _coFill. Each start
 * goes through StartFill, which first ends the running fill, and Co_Fill then waits for the image
 * tween, shrinks the bubble and runs the callback. Each way to stop ends in StopFill, so a fill
 * that was cut short does not call back.
 */
#include "game/characters/looks/BubbleCanvas.h"

#include <utility>

#include "game/world/util/CoroutineUtil.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Prisoner {

using Zuzeze::Util::CoroutineUtil;
using Zuzeze::Util::Tween;

void BubbleCanvas::Show(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (_imgSprite) _imgSprite->sprite = sprite;
    if (_imgFill) _imgFill->set_fill_amount(0.0f);
    if (_objCanvas) {
        _objCanvas->transform().set_local_scale(ORIGIN_SIZE);
        _objCanvas->set_active(true);
    }
}

void BubbleCanvas::ShowWithFullGauge(const std::shared_ptr<engine::Sprite>& sprite)
{
    Show(sprite);
    // StartFill takes the 0 as it is, where StartFillGague would turn it into 0.3 s.
    StartFill(0.0f, {});
}

void BubbleCanvas::Hide()
{
    StopFill();
    game_object().set_active(false);
}

void BubbleCanvas::StartFillGague(float time, Action callback)
{
    if (_imgFill) {
        _imgFill->set_fill_amount(0.0f);
        _imgFill->game_object().set_active(true);
    }
    StartFill(time == 0.0f ? GAUGE_FILL_TIME : time, std::move(callback));
}

void BubbleCanvas::StopFillGauge()
{
    StopFill();
    if (_objCanvas) Tween::Scale(_objCanvas, ORIGIN_SIZE, SHRINK_TIME, Tween::ECurveType::Linear);
    if (_imgFill) _imgFill->set_fill_amount(0.0f);
}

void BubbleCanvas::PauseFillGauge() { StopFill(); }

void BubbleCanvas::ResumeFillGauge(float time, Action donecallback)
{
    StartFill(time == 0.0f ? GAUGE_FILL_TIME : time, std::move(donecallback));
}

void BubbleCanvas::IsActivityExpIcon(bool isActive)
{
    if (_exitExpIcon) _exitExpIcon->set_active(isActive);
}

void BubbleCanvas::StartFill(float time, Action callback)
{
    // Without this stop the old fill's handle would be overwritten, and its callback could still
    // run.
    StopFill();
    _coFill = CoroutineUtil::CoroutineStart(Co_Fill(self<BubbleCanvas>(), time, std::move(callback)));
}

void BubbleCanvas::StopFill()
{
    CoroutineUtil::CoroutineStop(_coFill);
    _coFill = {};
}

engine::Routine BubbleCanvas::Co_Fill(engine::Handle<BubbleCanvas> self, float time, Action callback)
{
    if (!self) co_return;
    engine::Routine fill = Tween::FillAmount(self->_imgFill, time);
    co_await fill;
    // The routine runs on the stage host, so the bubble may be gone by the time the tween ends.
    if (!self) co_return;
    if (self->_objCanvas) {
        Tween::Scale(self->_objCanvas, FOLLOW_SIZE, SHRINK_TIME, Tween::ECurveType::Linear);
    }
    // Cleared before the callback, which may start a new fill: clearing afterwards would lose that
    // fill's handle.
    self->_coFill = {};
    if (callback) callback();
}

void BubbleCanvas::on_disable()
{
    // The stage host keeps running while the bubble is hidden: a fill of a
    // hidden bubble must not call back.
    StopFill();
}

void BubbleCanvas::visit_refs(engine::RefVisitor& v)
{
    v(_objCanvas);
    v(_imgSprite);
    v(_imgFill);
    v(_exitExpIcon);
}

}  // namespace Zuzeze::Prisoner

/*
 * Fades and scales a set of UI objects in or out, at once or over _duration. Show and Hide both go
 * through Request, which drops repeats, stops a running transition and then either applies the end
 * look or starts Co_Directing. The routine and the immediate path write through ApplyAlpha and
 * ApplyScale, so the listed targets share one alpha and one scale.
 */
#include "uikit/popup/ShowHideDirector.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiGroup.h"
#include "framework/util/ColorExtensions.h"

namespace Kavendro::UI::Popup {

ShowHideDirector::ShowHideDirector()
    : _curveForShow(engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f)),
      _curveForHide(engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f))
{
}

// Applies the hidden look without recording a state, so a first Hide is still carried out.
void ShowHideDirector::Init()
{
    ApplyAlpha(0.0f);
    ApplyScale(0.0f);
}

void ShowHideDirector::Show(DoneCallback doneCallback, bool isImmediately)
{
    Request(true, std::move(doneCallback), isImmediately);
}

void ShowHideDirector::Hide(DoneCallback doneCallback, bool isImmediately)
{
    Request(false, std::move(doneCallback), isImmediately);
}

void ShowHideDirector::Request(bool show, DoneCallback doneCallback, bool isImmediately)
{
    // A repeat of the current direction is dropped and its callback is not called. _isSetToIsShown
    // lets the first request through whatever _isShown holds.
    if (_isSetToIsShown && _isShown == show) {
        return;
    }
    _isSetToIsShown = true;
    _isShown = show;
    engine::stop(_coDirecting);
    _coDirecting = {};

    // Transitions start from these fixed looks, not from the current one, so a Hide during a Show
    // begins at full alpha. _normalizedProgress flips the scale ends of a hide: a curve value of
    // 0.25 gives scale 0.25 with it and 0.75 without.
    const Look begin = show ? Look{0.0f, 0.0f} : Look{1.0f, _normalizedProgress ? 0.0f : 1.0f};
    const Look end = show ? Look{1.0f, 1.0f} : Look{0.0f, _normalizedProgress ? 1.0f : 0.0f};
    if (isImmediately || _duration <= 0.0f) {
        ApplyAlpha(end.alpha);
        ApplyScale(end.scale);
        if (doneCallback) {
            doneCallback();
        }
        return;
    }
    const engine::AnimationCurve* curve = show ? &_curveForShow : &_curveForHide;
    _coDirecting = start_routine(Co_Directing(begin, end, curve, std::move(doneCallback)));
}

engine::Routine ShowHideDirector::Co_Directing(Look begin, Look end, const engine::AnimationCurve* curve,
                                               DoneCallback doneCallback)
{
    float timer = 0.0f;
    // With _duration 0.5 and frames of 0.2 the looks are drawn at p = 0, 0.4 and 0.8. The loop
    // ends before p reaches 1, so the end look has to be applied after it.
    while (timer < _duration) {
        const float p = timer / _duration;
        ApplyAlpha(begin.alpha + p * (end.alpha - begin.alpha));
        ApplyScale(begin.scale + (end.scale - begin.scale) * curve->evaluate(p));
        co_await engine::next_frame();
        timer += engine::time::delta_time();
    }
    ApplyAlpha(end.alpha);
    ApplyScale(end.scale);
    if (doneCallback) {
        doneCallback();
    }
}

void ShowHideDirector::ApplyAlpha(float alpha)
{
    for (const auto& group : _canvasGroupList) {
        if (engine::UiGroup* g = group.get()) {
            g->alpha = alpha;
        }
    }
    for (const auto& raw : _rawImageList) {
        Util::ColorExtensions::SetAlpha(raw, alpha);
    }
    for (const auto& image : _imageList) {
        Util::ColorExtensions::SetAlpha(image, alpha);
    }
}

void ShowHideDirector::ApplyScale(float scale)
{
    for (const auto& target : _transforms) {
        if (engine::GameObject* obj = target.get()) {
            obj->transform().set_local_scale({scale, scale, scale});
        }
    }
}

void ShowHideDirector::visit_refs(engine::RefVisitor& v)
{
    for (auto& h : _canvasGroupList) v(h);
    for (auto& h : _rawImageList) v(h);
    for (auto& h : _imageList) v(h);
    for (auto& h : _transforms) v(h);
}

}  // namespace Kavendro::UI::Popup

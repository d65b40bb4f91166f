#pragma once
// The appear and disappear animation of a popup: it fades a set of canvas
// groups, raw images and images and scales a set of transforms together over
// one duration, then calls back. A popup calls Init once, Show when it opens
// and Hide when it closes (deactivating itself in the hide's callback).
//
// Its rules: a request for the state already asked for does nothing and
// never calls back, except that the very first request always runs (so the
// first Hide of a popup that starts hidden still plays); a new request stops
// a running animation, whose callback is then never called. An immediate
// request, or a duration of 0 or less, applies the end look and calls back
// before the request returns; otherwise the first step runs at timer 0 in the
// request's own frame and each later frame adds the scaled delta time.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class UiGroup;
}  // namespace engine

namespace Kavendro::UI::Popup {

class ShowHideDirector : public engine::Behaviour {
public:
    using DoneCallback = std::function<void()>;

    ShowHideDirector();

    /// The hidden look at once (transparency 0, scale zero); leaves IsShown,
    /// the first-request rule and a running animation alone.
    void Init();
    void Show(DoneCallback doneCallback = {}, bool isImmediately = false);
    void Hide(DoneCallback doneCallback = {}, bool isImmediately = false);
    void SetDuration(float seconds) { _duration = seconds; }

    /// The state last asked for.
    [[nodiscard]] bool IsShown() const noexcept { return _isShown; }
    void SetIsShown(bool value) noexcept { _isShown = value; }
    [[nodiscard]] bool IsDirecting() const noexcept { return _coDirecting.running(); }

    void visit_refs(engine::RefVisitor& v) override;

    // From the popup's template.
    std::vector<engine::Handle<engine::UiGroup>> _canvasGroupList;
    std::vector<engine::Handle<engine::RawImage>> _rawImageList;
    std::vector<engine::Handle<engine::Image>> _imageList;
    std::vector<engine::Handle<engine::GameObject>> _transforms;
    float _duration = 0.3f;
    engine::AnimationCurve _curveForShow;
    engine::AnimationCurve _curveForHide;
    /// The hide curve gives the scale itself (falling from 1 to 0) instead of
    /// the progress towards zero; a hide then ends at scale one.
    bool _normalizedProgress = false;

private:
    struct Look {
        float alpha;
        float scale;
    };
    void Request(bool show, DoneCallback doneCallback, bool isImmediately);
    engine::Routine Co_Directing(Look begin, Look end, const engine::AnimationCurve* curve, DoneCallback doneCallback);
    void ApplyAlpha(float alpha);
    void ApplyScale(float scale);

    engine::RoutineHandle _coDirecting;
    bool _isSetToIsShown = false;
    bool _isShown = false;
};

}  // namespace Kavendro::UI::Popup

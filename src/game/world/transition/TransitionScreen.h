#pragma once
// The way the game shows and hides the stage-switch canvas. The canvas is
// made from its template at the scene root the first time the screen is
// used and is kept across scene loads for the rest of the run. Without the
// template the screen has no canvas: that is logged once at creation and
// every later request logs an error and does nothing. State belongs to the
// current runtime.

#include <functional>

#include "engine/Handle.h"
#include "game/world/transition/TransitionScreenCanvas.h"

namespace Zuzeze::TransitionScreen {

class TransitionScreen {
public:
    using Action = std::function<void()>;

    static constexpr const char* CANVAS_PATH = "TransitionScreen/TransitionScreenCanvas";
    static constexpr const char* INVALID_PATH = "경로(TransitionScreen/TransitionScreenCanvas)가 유효하지 않습니다.";
    static constexpr const char* NO_CANVAS = "no transition canvas: the request is dropped";

    /// The screen of this runtime, made (with its canvas) on first use.
    [[nodiscard]] static TransitionScreen& Instance();

    /// Turns the canvas on and plays its show clip; `doneCallback` (may be
    /// empty) runs once the clip has played. Dropped while a clip plays.
    void Show(Action doneCallback = {});
    /// The same with the hide clip.
    void Hide(Action doneCallback = {});

    [[nodiscard]] engine::Handle<TransitionScreenCanvas> Canvas() const { return _canvas; }

    /// Made by Instance only.
    TransitionScreen();

private:
    TransitionScreenCanvas* Ready(const char* funcName);

    engine::Handle<TransitionScreenCanvas> _canvas;
};

}  // namespace Zuzeze::TransitionScreen

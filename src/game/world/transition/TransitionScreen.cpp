#include "game/world/transition/TransitionScreen.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "framework/util/ObjectUtil.h"

namespace Zuzeze::TransitionScreen {

namespace {

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("TransitionScreen", "#f0e68c");
    return printer;
}

}  // namespace

TransitionScreen& TransitionScreen::Instance()
{
    static engine::PerRuntime<TransitionScreen> current;
    return current.get();
}

TransitionScreen::TransitionScreen()
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("TransitionScreen");
    log.Begin();
    _canvas = Kavendro::Util::ObjectUtil::LoadAndInstantiate<TransitionScreenCanvas>(CANVAS_PATH, {});
    if (!_canvas) {
        log.Error(INVALID_PATH);
    } else {
        engine::keep_across_loads(_canvas->game_object_handle());
    }
    log.End();
}

TransitionScreenCanvas* TransitionScreen::Ready(const char* funcName)
{
    TransitionScreenCanvas* canvas = _canvas.get();
    if (canvas == nullptr) {
        Printer().GetFuncPrinter(funcName).Error(NO_CANVAS);
        return nullptr;
    }
    canvas->game_object().set_active(true);
    return canvas;
}

void TransitionScreen::Show(Action doneCallback)
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Show");
    log.Begin();
    if (TransitionScreenCanvas* canvas = Ready("Show")) {
        canvas->Show(std::move(doneCallback));
    }
    log.End();
}

void TransitionScreen::Hide(Action doneCallback)
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Hide");
    log.Begin();
    if (TransitionScreenCanvas* canvas = Ready("Hide")) {
        canvas->Hide(std::move(doneCallback));
    }
    log.End();
}

}  // namespace Zuzeze::TransitionScreen

#include "game/world/transition/TransitionScreenCanvas.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/compat/Format.h"
#include "framework/util/CoroutineUtil.h"

namespace Zuzeze::TransitionScreen {

namespace {

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("TransitionScreenCanvas", "#8b008b");
    return printer;
}

}  // namespace

void TransitionScreenCanvas::Show(Action doneCallback)
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Show");
    log.Begin();
    Request("Show", true, ANI_SHOW, std::move(doneCallback));
    log.End();
}

void TransitionScreenCanvas::Hide(Action doneCallback)
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Hide");
    log.Begin();
    Request("Hide", false, ANI_HIDE, std::move(doneCallback));
    log.End();
}

bool TransitionScreenCanvas::Request(const char* funcName, bool visible, const char* clipName, Action doneCallback)
{
    if (_coAnimate.running()) {
        Printer().GetFuncPrinter(funcName).Log(ALREADY_PLAYING);
        return false;
    }
    _isVisible = visible;
    _coAnimate = start_routine(Co_Animate(clipName, std::move(doneCallback)));
    return true;
}

engine::Routine TransitionScreenCanvas::Co_Animate(std::string clipName, Action doneCallback)
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Co_Animate");
    log.Begin("clipName(" + clipName + ")");
    engine::ClipPlayer* player = ANI_Animation.get();
    const engine::AnimationClip* clip = player != nullptr ? player->get_clip(clipName) : nullptr;
    // A canvas without the clip covers nothing and calls back at once.
    const double duration = clip != nullptr ? clip->length : 0.0;
    log.Call("ANI_Animation.Play(clipName)");
    if (player != nullptr) {
        player->play(clipName);
    }
    log.Log(engine::compat::format("Wait.. duration({0})", static_cast<float>(duration)));
    engine::Routine wait = Kavendro::Util::CoroutineUtil::WaitForSeconds(duration);
    co_await wait;
    log.Log("wait done");
    _coAnimate = {};
    log.Callback("doneCallback");
    if (doneCallback) {
        doneCallback();
    }
    log.End();
}

}  // namespace Zuzeze::TransitionScreen

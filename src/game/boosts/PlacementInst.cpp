/*
 * Decides when a boost placement may appear, using two routines that share the ready flag _isCool.
 * Co_Cool waits for the stage level, counts _curCooltime up to _cooltime and sets the flag;
 * Co_Update polls the flag and calls _onActive when a spot qualifies. The two are started
 * separately, and the loop does nothing until the flag is set.
 */
#include "game/boosts/PlacementInst.h"

#include <utility>

#include "app/App.h"
#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "framework/util/CoroutineUtil.h"
#include "game/boosts/RVCoolTimeHelper.h"

namespace Zuzeze::RV {

namespace {

using Kavendro::Core::App;

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("PlacementInst", "#fffacd");
    return printer;
}

}  // namespace

PlacementInst::PlacementInst(EPlatformType platformType, int minLevel, float cooltime,
                             std::function<int()> onGetStageLevel, std::function<bool()> onDetectPoints,
                             std::function<void()> onActive)
    : _platformType(platformType), _minLevel(minLevel), _cooltime(cooltime),
      _onGetStageLevel(std::move(onGetStageLevel)), _onDetectPoints(std::move(onDetectPoints)),
      _onActive(std::move(onActive))
{
    // With a weight of 0.25 and a cool-down of 60, counting starts at 15 and takes 45 seconds.
    // Co_Cool ends by setting the counter to 0, so the next run takes the full 60.
    _curCooltime = RVCoolTimeHelper::GetRandomWeight() * cooltime;
}

PlacementInst::~PlacementInst()
{
    // Only in the runtime that started the routines: state of an ended
    // runtime is dropped when the next one first asks for it.
    if (const engine::Runtime* rt = engine::Runtime::current(); rt != nullptr && rt->serial() == _runtimeSerial) {
        App::ReleaseCoroutine(_coCool);
        App::ReleaseCoroutine(_coUpdate);
    }
}

void PlacementInst::StartUpdate() { App::SwapCoroutine(_coUpdate, Co_Update()); }

void PlacementInst::StartCool() { App::SwapCoroutine(_coCool, Co_Cool()); }

void PlacementInst::StartCool(float /*cooltime*/)
{
    _curCooltime = _cooltime + 1.0f;
    StartCool();
}

// StartCool alone won't bring the placement loop back afterwards; that takes StartUpdate.
void PlacementInst::StopCool()
{
    _curCooltime = 0.0f;
    App::ReleaseCoroutine(_coCool);
    App::ReleaseCoroutine(_coUpdate);
}

engine::Routine PlacementInst::Co_Cool()
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Co_Cool");
    const float percent = _cooltime > 0.0f ? _curCooltime / _cooltime * 100.0f : 0.0f;
    log.Begin(engine::compat::format("Cooltime({0}), curCool({1}, %:{2})", _cooltime, _curCooltime, percent));
    int level = _onGetStageLevel ? _onGetStageLevel() : 0;
    // The level is read again about once a second. The ready flag keeps its old value during this
    // wait and is cleared only when counting begins.
    while (level < _minLevel) {
        level = _onGetStageLevel ? _onGetStageLevel() : 0;
        engine::Routine second = Kavendro::Util::CoroutineUtil::WaitForSeconds(1.0);
        co_await second;
    }
    _isCool = false;
    while (_curCooltime < _cooltime) {
        co_await engine::next_frame();
        _curCooltime += engine::time::delta_time();
    }
    _coCool = {};
    _isCool = true;
    _curCooltime = 0.0f;
    log.End("쿨타임 종료");
}

engine::Routine PlacementInst::Co_Update()
{
    Printer().GetFuncPrinter("Co_Update").Begin();
    for (;;) {
        engine::Routine tick = Kavendro::Util::CoroutineUtil::WaitForSeconds(UPDATE_SEC);
        co_await tick;
        if (!_isCool) {
            co_await engine::next_frame();
            continue;
        }
        const int level = _onGetStageLevel ? _onGetStageLevel() : 0;
        int minimum = 0;
        if (Zuzeze::Data::UserData::Stage() == MINLEVEL_APPLY_STAGE) {
            minimum = _minLevel;
        } else {
            // Clears the minimum for good, not just for this pass. Co_Cool reads the same field,
            // so its level wait is lifted too.
            _minLevel = 0;
        }
        // Forcing skips the level gate only; the cool-down and the spot check still apply.
        if (level < minimum && !_isForced) {
            co_await engine::next_frame();
            continue;
        }
        if (!_onDetectPoints || !_onDetectPoints()) {
            co_await engine::next_frame();
            continue;
        }
        // Repeats on each pass while the flag is set and a spot qualifies, so the callback must
        // cope with being called again.
        if (_onActive) {
            _onActive();
        }
    }
}

}  // namespace Zuzeze::RV

#include "game/world/common/PerformanceManager.h"

#include <memory>

#include "app/App.h"
#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "engine/PerRuntime.h"
#include "engine/world/QualitySettings.h"
#include "framework/util/FrameHelper.h"

namespace Zuzeze::Common {

namespace {

struct State {
    std::unique_ptr<PerformanceManager> instance;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

Kavendro::Util::LogClassPrinter& printer()
{
    static Kavendro::Util::LogClassPrinter instance("PerformanceManager", "#F0A040");
    return instance;
}

}  // namespace

PerformanceManager& PerformanceManager::Instance()
{
    State& s = state();
    if (s.instance == nullptr) {
        s.instance = std::make_unique<PerformanceManager>();
    }
    return *s.instance;
}

bool PerformanceManager::IsChecking() const { return _coChecker.running(); }

void PerformanceManager::Initialize()
{
    _isLowPerformance = Data::UserData::PerformanceOption::IsLowPerformance();
    if (_isLowPerformance) {
        engine::QualitySettings::set_shadows(false);
        return;
    }
    // Developer builds start the counter at the game-scene start; elsewhere
    // nothing would measure, and the check must count only real readings.
    if (!Kavendro::Util::FrameHelper::IsRunning()) {
        Kavendro::Util::FrameHelper::Init(true, AVERAGE_FRAMES);
    }
    Kavendro::Core::App::SwapCoroutine(_coChecker, Co_Checker());
}

engine::Routine PerformanceManager::Co_Checker()
{
    while (!_isLowPerformance) {
        co_await engine::wait_seconds(WAIT_SECONDS);
        Check();
    }
}

void PerformanceManager::Check()
{
    // An average over a window not yet filled holds the window's zeros.
    if (!Kavendro::Util::FrameHelper::ValidAvgFPS()) {
        return;
    }
    if (Kavendro::Util::FrameHelper::AvgFPS() >= BASE_FPS) {
        _checkCount = 0;
        return;
    }
    if (++_checkCount < MAX_COUNT) {
        return;
    }
    engine::QualitySettings::set_shadows(false);
    Data::UserData::PerformanceOption::IsLowPerformance(true);
    // The mark is stored for good: checking on would only write it again.
    _isLowPerformance = true;
    printer().Log("Check", "저사양 기기로 판단되어 그림자를 끕니다.");
}

}  // namespace Zuzeze::Common

/*
 * Two keys drive the transition screen directly, while the on_start methods lead to
 * RVPlatformManager::Init, one at once and one through a routine that polls the loader.
 */
#include "game/devtools/dev/TestProbes.h"

#include "app/Loader.h"
#include "engine/Runtime.h"
#include "engine/ui/Input.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/world/transition/TransitionScreen.h"

void TEST::update()
{
    using Zuzeze::TransitionScreen::TransitionScreen;
    if (engine::Input::key_down(engine::KeyCode::Q)) {
        TransitionScreen::Instance().Show([] { engine::log(engine::LogType::Log, "Show Done"); });
    }
    if (engine::Input::key_down(engine::KeyCode::W)) {
        TransitionScreen::Instance().Hide([] { engine::log(engine::LogType::Log, "Hide Done"); });
    }
}

Kavendro::Util::LogClassPrinter& TEST_Base::Printer()
{
    // Built on the first call and shared from then on, so the returned reference stays valid
    // between calls.
    static Kavendro::Util::LogClassPrinter printer("TEST", "#413689");
    return printer;
}

void TEST_RVPlatformPoint::on_start() { start_routine(Co_WaitForLoader()); }

engine::Routine TEST_RVPlatformPoint::Co_WaitForLoader()
{
    // The flag is tested before the first wait, so a loader that is already done adds no frame of
    // delay.
    while (!Kavendro::Core::Loader::IsDone()) {
        co_await engine::next_frame();
    }
    Zuzeze::RV::RVPlatformManager::Init({});
}

namespace Zuzeze::RVPlatform::Test::Update {

void TEST::on_start()
{
    Printer().Log("Start", "RVPlatformManager.Init");
    Zuzeze::RV::RVPlatformManager::Init({});
}

}  // namespace Zuzeze::RVPlatform::Test::Update

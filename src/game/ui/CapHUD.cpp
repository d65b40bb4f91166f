#include "game/ui/CapHUD.h"

#include "engine/PerRuntime.h"
#include "engine/ui/Screen.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::UI {

namespace {

struct State {
    engine::Vector3 upgradeCapPos{};
    bool hasDefault = false;
    engine::Vector3 defaultCapPos{};
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

engine::Vector3 CapHUD::UPGRADE_CAP_POS() { return state().upgradeCapPos; }

void CapHUD::SetUpgradeCapPos(engine::Vector3 pos) { state().upgradeCapPos = pos; }

engine::Vector3 CapHUD::DEFAULT_CAP_POS()
{
    State& s = state();
    if (!s.hasDefault) {
        return {static_cast<float>(engine::Screen::width() / 2), static_cast<float>(engine::Screen::height() / 2), 0.0f};
    }
    return s.defaultCapPos;
}

void CapHUD::SetUseAbsorbFX(bool use) { Kavendro::Util::CallJournal::Record("CapHUD.SetUseAbsorbFX", use ? "True" : "False"); }

void CapHUD::RefreshCapHUD() { Kavendro::Util::CallJournal::Record("CapHUD.RefreshCapHUD"); }

}  // namespace Zuzeze::UI

#include "game/ui/SettingPanel.h"

#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::UI {

namespace {

struct State {
    std::shared_ptr<Zuzeze::Data::Setting::ISetting> setting;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void SettingPanel::SetUserSetting(std::shared_ptr<Zuzeze::Data::Setting::ISetting> setting)
{
    Kavendro::Util::CallJournal::Record("SettingPanel.SetUserSetting");
    state().setting = std::move(setting);
}

std::shared_ptr<Zuzeze::Data::Setting::ISetting> SettingPanel::Setting() { return state().setting; }

void SettingPanel::Initialize()
{
    Kavendro::Util::CallJournal::Record("SettingPanel.Initialize");
    game_object().set_active(false);
}

void SettingPanel::Pop()
{
    Kavendro::Util::CallJournal::Record("SettingPanel.Pop");
    ++_popCount;
    game_object().set_active(true);
}

void SettingPanel::Push()
{
    Kavendro::Util::CallJournal::Record("SettingPanel.Push");
    game_object().set_active(false);
}

}  // namespace Zuzeze::UI

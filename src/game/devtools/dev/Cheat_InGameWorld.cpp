/*
 * Gives the first child of the HUD's coin counter a button that adds stage money on each tap. Init
 * does all the wiring in one pass, and outside developer builds it returns before touching the
 * HUD.
 */
#include "game/devtools/dev/Cheat_InGameWorld.h"

#include "app/BuildSetting.h"
#include "data/save/UserStageData.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/util/CallJournal.h"
#include "game/ui/CoinHUD.h"

namespace Zuzeze::Cheat {

void Cheat_InGameWorld::Init()
{
    Kavendro::Util::CallJournal::Record("Cheat_InGameWorld.Init");
    // Set before the build check and the lookup, so IsInited tells that Init ran, not that a
    // button exists.
    _isInited = true;
    if constexpr (!Kavendro::BuildTools::BuildSetting::IS_DEV()) {
        return;
    }
    Zuzeze::UI::CoinHUD* counter = engine::find_first_of_type<Zuzeze::UI::CoinHUD>();
    engine::GameObject* frame = nullptr;
    if (counter != nullptr && counter->game_object().child_count() > 0) frame = &counter->game_object().child(0);
    if (frame != nullptr) _cheat_MoneyBtn = frame->add<engine::Button>();
    // Null covers a missing counter, a counter without children and a failed add, so one error
    // line serves all three.
    engine::Button* button = _cheat_MoneyBtn.get();
    if (button == nullptr) {
        engine::log(engine::LogType::Error, NO_MONEY_BUTTON);
        return;
    }
    // The frame's picture takes the taps for the button.
    if (engine::Graphic* picture = frame->get<engine::Graphic>()) {
        picture->raycast_target = true;
        button->target_graphic = frame->get_handle<engine::Graphic>();
    }
    button->on_click.add([] { Zuzeze::Data::UserStageData::ChangeMoney(ADD_MONEY); });
}

}  // namespace Zuzeze::Cheat

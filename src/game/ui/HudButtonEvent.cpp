/*
 * Adds a click listener to the button that forwards to the UIManager found among the object's
 * parents on creation. Without a button or such a parent nothing is bound.
 */
#include "game/ui/HudButtonEvent.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/UIManager.h"

namespace Zuzeze::UI {

void HudButtonEvent::on_create()
{
    engine::Button* button = game_object().get<engine::Button>();
    UIManager* hud = game_object().get_in_parent<UIManager>();
    if (button == nullptr || hud == nullptr) {
        return;
    }
    const engine::Handle<UIManager> owner = hud->self<UIManager>();
    // Copied into the listener, which so needs nothing from this component; changing _handler
    // after creation has no effect.
    const EHandler handler = _handler;
    button->on_click.add([owner, handler] {
        UIManager* ui = owner.get();
        if (ui == nullptr) {
            return;
        }
        switch (handler) {
        case EHandler::OpenWorldMap: ui->OpenWorldMap(); break;
        case EHandler::TrackingEventPosition: ui->TrackingEventPosition(); break;
        case EHandler::OnClickButtonEmptyTolietPaper: ui->OnClickButtonEmptyTolietPaper(); break;
        case EHandler::PlayButtonSfx: ui->PlayButtonSfx(); break;
        }
    });
}

}  // namespace Zuzeze::UI

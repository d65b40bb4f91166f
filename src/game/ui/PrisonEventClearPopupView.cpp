#include "game/ui/PrisonEventClearPopupView.h"

#include <utility>

#include "engine/GameObject.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::UI {

void PrisonEventClearPopupView::Show(Action onHide)
{
    Kavendro::Util::CallJournal::Record("PrisonEventClearPopupView.Show");
    _onHideCallback = std::move(onHide);
    game_object().set_active(true);
}

void PrisonEventClearPopupView::Hide()
{
    game_object().set_active(false);
    Action hide = std::move(_onHideCallback);
    _onHideCallback = {};
    if (hide) hide();
}

}  // namespace Zuzeze::UI

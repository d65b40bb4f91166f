#include "game/ui/PrisonEventNotifyPopupView.h"

#include <utility>

#include "engine/GameObject.h"
#include "framework/util/CallJournal.h"
#include "game/ui/UIManager.h"

namespace Zuzeze::UI {

void PrisonEventNotifyPopupView::Show(Action onHide, bool isTimerIcon)
{
    Kavendro::Util::CallJournal::Record("PrisonEventNotifyPopupView.Show", isTimerIcon ? "True" : "False");
    _onHideCallback = std::move(onHide);
    _isTimerIcon = isTimerIcon;
    game_object().set_active(true);
    UpdateIconValue();
}

void PrisonEventNotifyPopupView::Hide()
{
    game_object().set_active(false);
    Action hide = std::move(_onHideCallback);
    _onHideCallback = {};
    if (hide) hide();
}

void PrisonEventNotifyPopupView::UpdateIconValue()
{
    if (UIManager* hud = UIManager::Instance()) hud->AddEventAlertCount(1);
}

void PrisonEventNotifyPopupView::DecreaseIconValue()
{
    Kavendro::Util::CallJournal::Record("PrisonEventNotifyPopupView.DecreaseIconValue");
    if (UIManager* hud = UIManager::Instance()) hud->AddEventAlertCount(-1);
}

}  // namespace Zuzeze::UI

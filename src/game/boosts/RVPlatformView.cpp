#include "game/boosts/RVPlatformView.h"

#include "engine/GameObject.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::RV {

void RVPlatformView::Init()
{
    if (_isInitialized) {
        return;
    }
    Kavendro::Util::CallJournal::Record("RVPlatformView.Init", name());
    _isInitialized = true;
}

void RVPlatformView::Show()
{
    Kavendro::Util::CallJournal::Record("RVPlatformView.Show", name());
    game_object().set_active(true);
}

void RVPlatformView::Hide()
{
    Kavendro::Util::CallJournal::Record("RVPlatformView.Hide", name());
    game_object().set_active(false);
}

}  // namespace Zuzeze::RV

#include "game/ui/RVPlatformPopupView.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/compat/Format.h"
#include "engine/Runtime.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/IPopup.h"

namespace Zuzeze::UI {

namespace {

std::string PopupName(const Zuzeze::RV::IPopup* popup)
{
    if (popup == nullptr) {
        return "null";
    }
    const engine::Handle<engine::GameObject> root = popup->Root();
    return root ? root->name() : std::string("popup");
}

}  // namespace

void RVPlatformPopupView::Register(Zuzeze::RV::IPopup* popup)
{
    if (popup == nullptr || std::find(_registereds.begin(), _registereds.end(), popup) != _registereds.end()) {
        return;
    }
    engine::log(engine::LogType::Warning, engine::compat::format("[RVPlatformPopupView] Register : {0} | {1}",
                                                                 PopupName(popup), static_cast<int>(_registereds.size())));
    _registereds.push_back(popup);
}

void RVPlatformPopupView::Unregister(Zuzeze::RV::IPopup* popup)
{
    engine::log(engine::LogType::Warning, engine::compat::format("[RVPlatformPopupView] Unregister : {0} | {1}",
                                                                 PopupName(popup), static_cast<int>(_registereds.size())));
    const auto it = std::find(_registereds.begin(), _registereds.end(), popup);
    if (it != _registereds.end()) {
        _registereds.erase(it);
    }
}

void RVPlatformPopupView::OnChangeActivation(Zuzeze::RV::IPopup* popup, bool isVisible)
{
    Kavendro::Util::CallJournal::Record("RVPlatformPopupView.OnChangeActivation",
                                        PopupName(popup) + (isVisible ? ", true" : ", false"));
}

}  // namespace Zuzeze::UI

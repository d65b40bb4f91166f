#pragma once
// The pager of the boost offer popups on the HUD. The boost placements
// register their popup while their pad is up and tell it when the popup
// opens or closes; the paging, the dimming and the page dots come with the
// boost spot HUD views (until then every activation change is recorded).

#include <vector>

#include "uikit/UIBase.h"

namespace Zuzeze::RV {
class IPopup;
}

namespace Zuzeze::UI {

class RVPlatformPopupView : public Kavendro::UIv2::UIBase {
public:
    /// Once per popup: a second registration changes nothing.
    void Register(Zuzeze::RV::IPopup* popup);
    void Unregister(Zuzeze::RV::IPopup* popup);
    void OnChangeActivation(Zuzeze::RV::IPopup* popup, bool isVisible);
    [[nodiscard]] const std::vector<Zuzeze::RV::IPopup*>& Registereds() const { return _registereds; }

private:
    std::vector<Zuzeze::RV::IPopup*> _registereds;
};

}  // namespace Zuzeze::UI

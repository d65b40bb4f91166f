#pragma once
// The pager of the boost offer popups on the HUD. The boost placements
// register their popup while their pad is up and tell it when the popup
// opens or closes. While a popup is open the screen behind it is dimmed;
// with more than one popup registered when the pager opened, page dots and
// previous/next arrows slide between them.

#include <vector>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "uikit/UIBase.h"

namespace Zuzeze::RV {
class IPopup;
}

namespace Zuzeze::UI {

/// The template's widgets.
class RVPlatformPopupView_Base : public Kavendro::UIv2::UIBase {
public:
    /// The template page dot.
    struct ColorDot {
        engine::Handle<engine::GameObject> GO_Self;
        engine::Handle<engine::UiRect> RTF_Self;
        engine::Handle<engine::Image> IMG_Dot;
    };

    void visit_refs(engine::RefVisitor& v) override
    {
        v(CLS_Dot.GO_Self);
        v(CLS_Dot.RTF_Self);
        v(CLS_Dot.IMG_Dot);
        v(BTN_Prev);
        v(BTN_Next);
        v(RTF_Dimd);
        v(RTF_Pages);
        v(RTF_Navigator);
    }

    ColorDot CLS_Dot;
    engine::Handle<engine::Button> BTN_Prev;
    engine::Handle<engine::Button> BTN_Next;
    engine::Handle<engine::UiRect> RTF_Dimd;
    engine::Handle<engine::UiRect> RTF_Pages;
    engine::Handle<engine::UiRect> RTF_Navigator;
};

class RVPlatformPopupView : public RVPlatformPopupView_Base {
public:
    static constexpr float SLIDE_DISTANCE = 720.0f;
    static constexpr float SLIDE_DURATION = 0.25f;
    static constexpr engine::Color _activeColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color _inactiveColor{1.0f, 1.0f, 1.0f, 0.35f};

    /// Once per popup: a second registration changes nothing.
    void Register(Zuzeze::RV::IPopup* popup);
    void Unregister(Zuzeze::RV::IPopup* popup);
    void OnChangeActivation(Zuzeze::RV::IPopup* popup, bool isVisible);
    [[nodiscard]] const std::vector<Zuzeze::RV::IPopup*>& Registereds() const { return _registereds; }
    [[nodiscard]] const std::vector<Zuzeze::RV::IPopup*>& Actives() const { return _actives; }
    [[nodiscard]] Zuzeze::RV::IPopup* CurrentPopup() const { return _currentPopup; }
    [[nodiscard]] int CurrentPopupIndex() const { return _currentPopupIndex; }
    /// The parent under which the handlers make their popups.
    [[nodiscard]] engine::Handle<engine::UiRect> Root() const { return _root; }
    /// The page dots, the template first.
    [[nodiscard]] const std::vector<ColorDot>& Dots() const { return _dots; }

    void PrevPopup();
    void NextPopup();

    void OnButtonEvent(engine::Button& button) override;
    void on_start() override;
    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::UiRect> _root;

private:
    void Bind();
    void Refresh();
    [[nodiscard]] Zuzeze::RV::IPopup* GetPopup(int index) const;
    [[nodiscard]] int IndexOf(Zuzeze::RV::IPopup* popup) const;
    void Page(int to, bool previous);

    std::vector<Zuzeze::RV::IPopup*> _registereds;
    std::vector<Zuzeze::RV::IPopup*> _actives;
    std::vector<ColorDot> _dots;
    Zuzeze::RV::IPopup* _currentPopup = nullptr;
    int _currentPopupIndex = -1;
    bool _isVisible = false;
    bool _bound = false;
};

}  // namespace Zuzeze::UI

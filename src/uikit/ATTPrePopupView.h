#pragma once
// The tracking pre-popup: a title, a message and one button, in the device's
// language (English where the table lacks it). The button closes the view:
// the stored callback runs once, then the view deactivates. Shown again while
// still up, it keeps the earlier callback too: on closing the earlier runs
// first, then the newer.

#include <functional>
#include <map>
#include <string>

#include "app/IATTPrePopupView.h"
#include "engine/Handle.h"
#include "engine/system/SystemLanguage.h"
#include "uikit/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kavendro::Core::ATTPrePopup {

class ATTPrePopupView_Base : public UIv2::UIBase {
public:
    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Button> BTN_OK;
    engine::Handle<engine::Text> TXT_Title;
    engine::Handle<engine::Text> TXT_Message;
    engine::Handle<engine::Text> TXT_OK;
};

class ATTPrePopupView : public ATTPrePopupView_Base, public IATTPrePopupView {
public:
    struct LocalizeText {
        std::string Title;
        std::string Message;
        std::string Update;
    };

    [[nodiscard]] static const std::map<engine::SystemLanguage, LocalizeText>& TextSet();

    void Show(std::function<void()> onHideCallback) override;
    void Hide() override;
    void OnButtonEvent(engine::Button& button) override;

private:
    void RefreshView();

    std::function<void()> _onHideCallback;
    bool _bound = false;
};

}  // namespace Kavendro::Core::ATTPrePopup

/*
 * Gathers the widget handles of the money offer so that OfferPopup, which takes this class as its
 * base, can bind the two buttons by name. A handle added here also needs its line in visit_refs to
 * reach the visitor.
 */
#pragma once
// The widgets of the money offer popup's template.

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "uikit/UIBase.h"

namespace Zuzeze::RV {

class MoneyPopup_Base : public Kavendro::UIv2::UIBase {
public:
    void visit_refs(engine::RefVisitor& v) override
    {
        v(BTN_Close);
        v(BTN_Reward);
        v(TMP_Ribbon);
        v(TMP_Title);
        v(TMP_Effect);
        v(TMP_Free);
    }

    engine::Handle<engine::Button> BTN_Close;
    engine::Handle<engine::Button> BTN_Reward;
    engine::Handle<engine::RichLabel> TMP_Ribbon;
    engine::Handle<engine::RichLabel> TMP_Title;
    engine::Handle<engine::RichLabel> TMP_Effect;
    engine::Handle<engine::RichLabel> TMP_Free;
};

}  // namespace Zuzeze::RV

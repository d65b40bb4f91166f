#pragma once
// The widgets of the prison-event popups' template: the content's rectangle
// and its resting place, the popup's animator and the timer mark.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "uikit/UIBase.h"

namespace Zuzeze::UI {

class PrisonEventNotifyPopupView_Base : public Kavendro::UIv2::UIBase {
public:
    void visit_refs(engine::RefVisitor& v) override
    {
        v(_rtContents);
        v(_popupAnimator);
        v(_img_timerMark);
    }

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::UiRect> _rtContents;
    engine::Vector2 _originAnchorPos{};
    engine::Handle<engine::Animator> _popupAnimator;
    engine::Handle<engine::GameObject> _img_timerMark;
};

}  // namespace Zuzeze::UI

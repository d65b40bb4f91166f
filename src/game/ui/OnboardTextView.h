#pragma once
// One line of onboarding text over the HUD. The view keeps its object on;
// only the label's object is shown and hidden.

#include <string>

#include "engine/Handle.h"
#include "engine/ui/RichLabel.h"
#include "uikit/UIBase.h"

namespace Zuzeze::UI {

class OnboardTextView_Base : public Kavendro::UIv2::UIBase {
public:
    void visit_refs(engine::RefVisitor& v) override { v(_onboard_TMP); }

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::RichLabel> _onboard_TMP;
};

class OnboardTextView : public OnboardTextView_Base {
public:
    static constexpr const char* PATH = "Onboard/OnboardTextView";

    /// The label shows `text`, then the view shows.
    void View(const std::string& text);
    void Show();
    void Hide();
    [[nodiscard]] bool IsShown() const;
};

}  // namespace Zuzeze::UI

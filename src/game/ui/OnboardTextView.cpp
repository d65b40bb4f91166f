/*
 * Sets the label's text and switches the label's object on and off; without a label the calls do
 * nothing and IsShown gives false.
 */
#include "game/ui/OnboardTextView.h"

#include "engine/GameObject.h"

namespace Zuzeze::UI {

void OnboardTextView::View(const std::string& text)
{
    if (_onboard_TMP) _onboard_TMP->set_text(text);
    Show();
}

void OnboardTextView::Show()
{
    if (_onboard_TMP) _onboard_TMP->game_object().set_active(true);
}

void OnboardTextView::Hide()
{
    if (_onboard_TMP) _onboard_TMP->game_object().set_active(false);
}

bool OnboardTextView::IsShown() const { return _onboard_TMP && _onboard_TMP->game_object().active_self(); }

}  // namespace Zuzeze::UI

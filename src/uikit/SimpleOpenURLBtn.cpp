#include "uikit/SimpleOpenURLBtn.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace Kavendro::UIv2 {

void SimpleOpenURLBtn::OnClickButton_OpenUrlEvent(engine::Button& button)
{
    if (&button != _button.get() || _url.empty()) {
        return;
    }
    engine::platform().open_url(_url);
}

}  // namespace Kavendro::UIv2

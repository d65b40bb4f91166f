#pragma once
// A button that opens a link in the system browser; link and button are
// set in the template.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Button;
}

namespace Kavendro::UIv2 {

class SimpleOpenURLBtn : public engine::Behaviour {
public:
    /// Opens the link only for this component's own button and a link that is not empty.
    void OnClickButton_OpenUrlEvent(engine::Button& button);

    void visit_refs(engine::RefVisitor& v) override { v(_button); }

    std::string _url;
    engine::Handle<engine::Button> _button;
};

}  // namespace Kavendro::UIv2

#pragma once
// What every cheat item view has: the item's name, a description panel that
// starts hidden, and the info and description buttons that toggle it.
// Developer builds only.

#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"
#include "game/devtools/dev/cheat/CheatContext.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Kavendro::Util::Cheat {

class CheatItemBase : public Kavendro::Util::BehaviourBase {
public:
    void visit_refs(engine::RefVisitor& v) override;

    // Bound in the template.
    engine::Handle<engine::Text> _textName;
    engine::Handle<engine::GameObject> _objDescription;
    engine::Handle<engine::Text> _textDescription;
    engine::Handle<engine::Button> _btnDescription;
    engine::Handle<engine::Button> _buttonInfo;

protected:
    /// Name, description (hidden) and the two toggling buttons.
    void InitBase(const Context::ICheatContext& cheatContext);
    void ToggleDescription();
};

}  // namespace Kavendro::Util::Cheat

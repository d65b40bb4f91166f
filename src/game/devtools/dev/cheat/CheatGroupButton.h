#pragma once
// One group of the cheat console's group list: its name, and an info button
// that shows the group's description when it has one. Developer builds only.

#include <functional>

#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"
#include "game/devtools/dev/cheat/CheatItem.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Kavendro::Util::Cheat {

class CheatGroupButton final : public Kavendro::Util::BehaviourBase {
public:
    void Init(const CheatGroupInfo& groupInfo, std::function<void()> onClickGroupTab);
    /// Removes the listeners of its buttons.
    void Release();

    void visit_refs(engine::RefVisitor& v) override;

    // Bound in the template; the description button may be absent.
    engine::Handle<engine::Text> _textName;
    engine::Handle<engine::Button> _groupBtn;
    engine::Handle<engine::Button> _btnInfo;
    engine::Handle<engine::GameObject> _objDescription;
    engine::Handle<engine::Button> _btnDescription;
    engine::Handle<engine::Text> _textDescription;
};

}  // namespace Kavendro::Util::Cheat

/*
 * Fills one group entry from a CheatGroupInfo and wires its buttons. Init adds listeners without
 * clearing earlier ones, so Release has to run before the same view is given another group. The
 * description panel's own active flag is the only record of whether it is open.
 */
#include "game/devtools/dev/cheat/CheatGroupButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kavendro::Util::Cheat {

void CheatGroupButton::visit_refs(engine::RefVisitor& v)
{
    v(_textName);
    v(_groupBtn);
    v(_btnInfo);
    v(_objDescription);
    v(_btnDescription);
    v(_textDescription);
}

void CheatGroupButton::Init(const CheatGroupInfo& groupInfo, std::function<void()> onClickGroupTab)
{
    if (engine::Text* name = _textName.get()) name->text = groupInfo.GroupName();
    if (engine::Button* group = _groupBtn.get()) {
        group->on_click.add([onClickGroupTab = std::move(onClickGroupTab)] {
            if (onClickGroupTab) onClickGroupTab();
        });
    }
    const bool hasDescription = !groupInfo.Description().empty();
    if (engine::Button* info = _btnInfo.get()) info->game_object().set_active(hasDescription);
    // Without a description the info button is hidden and neither panel listener is added.
    if (!hasDescription) return;
    if (engine::Text* description = _textDescription.get()) description->text = groupInfo.Description();
    if (engine::GameObject* panel = _objDescription.get()) panel->set_active(false);
    // The listeners copy this handle and resolve it at each press, so a panel that no longer
    // resolves makes the press do nothing.
    const engine::Handle<engine::GameObject> panel = _objDescription;
    if (engine::Button* info = _btnInfo.get()) {
        info->on_click.add([panel] {
            if (engine::GameObject* p = panel.get()) p->set_active(!p->active_self());
        });
    }
    if (engine::Button* close = _btnDescription.get()) {
        close->on_click.add([panel] {
            if (engine::GameObject* p = panel.get()) p->set_active(false);
        });
    }
}

void CheatGroupButton::Release()
{
    // Clears the whole listener list of each button, including listeners added from elsewhere.
    for (const engine::Handle<engine::Button>& button : {_groupBtn, _btnInfo, _btnDescription}) {
        if (engine::Button* b = button.get()) b->on_click.remove_all();
    }
}

}  // namespace Kavendro::Util::Cheat

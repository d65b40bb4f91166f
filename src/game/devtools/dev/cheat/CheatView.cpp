/*
 * Switches one panel between a list of groups and the items of the group that was picked. Init
 * builds the group buttons and leaves the panel transparent; Show and Hide then open and close it.
 * Pressing a group button first calls the owner's callback, which can fill the item list through
 * CreateCheatItemView, and then ShowItemMode swaps the lists. BackToGroupList and Hide empty the
 * item list again. Widgets are reached through handles, and a missing one is skipped.
 */
#include "game/devtools/dev/cheat/CheatView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "framework/util/ObjectUtil.h"
#include "game/devtools/dev/cheat/CheatGroupButton.h"
#include "game/devtools/dev/cheat/CheatItemButton.h"
#include "game/devtools/dev/cheat/CheatItemCheckBox.h"
#include "game/devtools/dev/cheat/CheatItemDropdown.h"
#include "game/devtools/dev/cheat/CheatItemInputField.h"
#include "game/devtools/dev/cheat/CheatItemLabel.h"
#include "game/devtools/dev/cheat/CheatItemSlider.h"

namespace Kavendro::Util::Cheat {

namespace {

// Empty when the scroll view or its content is missing; RemoveCheatItemViews then has nothing to
// do.
engine::Handle<engine::GameObject> ContentOf(const engine::Handle<engine::ScrollView>& scroll)
{
    const engine::ScrollView* view = scroll.get();
    if (view == nullptr) return {};
    const engine::UiRect* content = view->content.get();
    return content != nullptr ? content->game_object_handle() : engine::Handle<engine::GameObject>{};
}

// The pack holds the status text for kinds that show a remembered value and is empty for buttons
// and labels, so View::Init must accept exactly those arguments. A view that could not be made is
// left out of the list.
template <class View, class... Status>
void MakeItemView(const char* path, const engine::Handle<engine::GameObject>& parent, const CheatItem& item,
                  const Status&... status)
{
    const engine::Handle<View> view = Kavendro::Util::ObjectUtil::LoadAndInstantiate<View>(path, parent);
    if (View* v = view.get()) v->Init(item.CheatContext(), status...);
}

}  // namespace

void CheatView::visit_refs(engine::RefVisitor& v)
{
    v(_panelGroup);
    v(_scrollRectGroup);
    v(_scrollRectItem);
    v(_btnClose);
    v(_btnBack);
    v(_textHeader);
}

void CheatView::Init(const std::vector<CheatGroupInfo>& groupInfoList, GroupClick onClickGroupButton,
                     std::int32_t selectIndex, const std::string& headerTitle)
{
    static_cast<void>(selectIndex);
    _onClickGroupButton = std::move(onClickGroupButton);
    _headerTitle = headerTitle;
    // The listeners hold a handle instead of this: a press that arrives after the view is gone
    // finds null and does nothing. Each Init adds listeners to both buttons, so call it once per
    // view.
    const engine::Handle<CheatView> me = self<CheatView>();
    if (engine::Button* close = _btnClose.get()) {
        close->on_click.add([me] {
            if (CheatView* view = me.get()) view->Hide();
        });
    }
    if (engine::Button* back = _btnBack.get()) {
        back->on_click.add([me] {
            if (CheatView* view = me.get()) view->BackToGroupList();
        });
    }
    _groupButtons.clear();
    const engine::Handle<engine::GameObject> content = ContentOf(_scrollRectGroup);
    for (std::size_t i = 0; i < groupInfoList.size(); ++i) {
        const CheatGroupInfo& info = groupInfoList[i];
        const engine::Handle<CheatGroupButton> button =
            Kavendro::Util::ObjectUtil::LoadAndInstantiate<CheatGroupButton>(GROUP_BUTTON_PATH, content);
        if (!button) continue;
        // The position comes from the group list, not from _groupButtons: with three groups and
        // the second button failing to load, the third still reports 2 although it is stored at 1.
        const auto index = static_cast<std::int32_t>(i);
        const std::string groupName = info.GroupName();
        button->Init(info, [me, index, groupName] {
            CheatView* view = me.get();
            if (view == nullptr) return;
            if (view->_onClickGroupButton) view->_onClickGroupButton(index);
            // The callback is the owner's code and could destroy the view, so the handle is looked
            // up again before the lists are swapped.
            if (CheatView* still = me.get()) still->ShowItemMode(groupName);
        });
        _groupButtons.push_back(button);
    }
    if (engine::UiGroup* panel = _panelGroup.get()) {
        panel->alpha = 0.0f;
        panel->interactable = false;
        panel->blocks_input = false;
    }
    ShowGroupMode();
}

void CheatView::ShowGroupMode()
{
    _isInGroupMode = true;
    SetShown(_scrollRectGroup, true);
    SetShown(_scrollRectItem, false);
    SetShown(_btnClose, true);
    SetShown(_btnBack, false);
    if (engine::Text* header = _textHeader.get()) header->text = _headerTitle;
    ResetGroupScrollPosition();
}

void CheatView::ShowItemMode(const std::string& groupName)
{
    // Kept after going back to the groups, so CurrentGroupName gives the last group opened, even
    // while the group list is on screen.
    _currentGroupName = groupName;
    _isInGroupMode = false;
    SetShown(_scrollRectGroup, false);
    SetShown(_scrollRectItem, true);
    SetShown(_btnClose, false);
    SetShown(_btnBack, true);
    if (engine::Text* header = _textHeader.get()) header->text = groupName;
    ResetItemScrollPosition();
}

void CheatView::ResetGroupScrollPosition() { ScrollToTop(_scrollRectGroup); }

void CheatView::ResetItemScrollPosition() { ScrollToTop(_scrollRectItem); }

void CheatView::SetCanvasAlpha(float alpha)
{
    engine::UiGroup* panel = _panelGroup.get();
    if (panel == nullptr) return;
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    panel->alpha = clamped;
    _lastAlpha = clamped;
}

// Reads the panel itself, so it gives 0 after Init or Hide until the alpha is raised again,
// whatever _lastAlpha holds.
float CheatView::GetCanvasAlpha() const
{
    const engine::UiGroup* panel = _panelGroup.get();
    return panel != nullptr ? panel->alpha : 1.0f;
}

void CheatView::SetHeaderTitle(const std::string& title)
{
    if (title.empty()) return;
    _headerTitle = title;
    // In item mode the header shows the group's name; the new title then waits for the next
    // ShowGroupMode.
    if (engine::Text* header = _textHeader.get(); header != nullptr && _isInGroupMode) header->text = _headerTitle;
}

void CheatView::BackToGroupList()
{
    RemoveCheatItemViews();
    ShowGroupMode();
}

void CheatView::CreateCheatItemView(const CheatItem& cheatItem, const std::string& status, E_CheatType cheatType)
{
    const engine::Handle<engine::GameObject> parent = CheatItemViewParent();
    // The argument picks the view; the item's own kind is not consulted here. A value outside
    // these cases builds nothing.
    switch (cheatType) {
    case E_CheatType::Button:
        MakeItemView<CheatItemButton>("CheatItemButton", parent, cheatItem);
        break;
    case E_CheatType::CheckBox:
        MakeItemView<CheatItemCheckBox>("CheatItemCheckBox", parent, cheatItem, status);
        break;
    case E_CheatType::InputField:
        MakeItemView<CheatItemInputField>("CheatItemInputField", parent, cheatItem, status);
        break;
    case E_CheatType::Slider:
        MakeItemView<CheatItemSlider>("CheatItemSlider", parent, cheatItem, status);
        break;
    case E_CheatType::Label:
        MakeItemView<CheatItemLabel>("CheatItemLabel", parent, cheatItem);
        break;
    case E_CheatType::Dropdown:
        MakeItemView<CheatItemDropdown>("CheatItemDropdown", parent, cheatItem, status);
        break;
    }
}

void CheatView::RemoveCheatItemViews()
{
    engine::GameObject* content = CheatItemViewParent().get();
    if (content == nullptr) return;
    // Destruction waits for the end of the frame: out of the list (and its
    // layout) at once, gone then.
    for (int i = content->child_count() - 1; i >= 0; --i) {
        // Going from the last child down keeps the remaining positions valid whether or not a
        // child leaves the parent's list during the loop.
        engine::GameObject& child = content->child(i);
        child.set_active(false);
        engine::destroy(child.handle());
    }
}

void CheatView::Show()
{
    game_object().set_active(true);
    if (engine::UiGroup* panel = _panelGroup.get()) {
        // An alpha of 0.3 set before Hide comes back as 0.3 here.
        panel->alpha = _lastAlpha;
        panel->interactable = true;
        panel->blocks_input = true;
    }
    // Item views already built stay in their hidden list: unlike BackToGroupList, this only
    // switches the lists.
    ShowGroupMode();
}

void CheatView::Hide()
{
    if (engine::UiGroup* panel = _panelGroup.get()) {
        // Written directly, because SetCanvasAlpha would also store the 0 and the next Show would
        // open an invisible panel.
        panel->alpha = 0.0f;
        panel->interactable = false;
        panel->blocks_input = false;
    }
    RemoveCheatItemViews();
    game_object().set_active(false);
}

engine::Handle<engine::GameObject> CheatView::CheatItemViewParent() const { return ContentOf(_scrollRectItem); }

void CheatView::on_destroy()
{
    // A button may already be destroyed at this point; its handle then gives null and it is
    // skipped.
    for (const engine::Handle<engine::Button>& button : {_btnClose, _btnBack}) {
        if (engine::Button* b = button.get()) b->on_click.remove_all();
    }
    for (const engine::Handle<CheatGroupButton>& button : _groupButtons) {
        if (CheatGroupButton* b = button.get()) b->Release();
    }
}

void CheatView::ScrollToTop(const engine::Handle<engine::ScrollView>& scroll)
{
    engine::ScrollView* view = scroll.get();
    if (view == nullptr || !view->content) return;
    // 1 is the top edge, 0 the left one.
    view->set_vertical_normalized_position(1.0f);
    view->set_horizontal_normalized_position(0.0f);
}

void CheatView::SetShown(const engine::Handle<engine::ScrollView>& scroll, bool shown)
{
    if (engine::ScrollView* view = scroll.get()) view->game_object().set_active(shown);
}

void CheatView::SetShown(const engine::Handle<engine::Button>& button, bool shown)
{
    if (engine::Button* b = button.get()) b->game_object().set_active(shown);
}

}  // namespace Kavendro::Util::Cheat

/*
 * Builds the cheat panel and its rows and registers them as templates. The panel has two lists
 * over the same area, one for groups and one for items, under a shared header. An item row is made
 * in three steps: ItemRow adds the common left part and the view, the build function adds its own
 * widgets, and FinishItemRow puts the description panel on top. The handles go straight into the
 * fields of the view components, and the row heights here drive the layout of the lists.
 */
#include "ui/dev/CheatTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaleRule.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/devtools/dev/cheat/CheatGroupButton.h"
#include "game/devtools/dev/cheat/CheatManagerBase.h"
#include "game/devtools/dev/cheat/CheatItemButton.h"
#include "game/devtools/dev/cheat/CheatItemCheckBox.h"
#include "game/devtools/dev/cheat/CheatItemDropdown.h"
#include "game/devtools/dev/cheat/CheatItemInputField.h"
#include "game/devtools/dev/cheat/CheatItemLabel.h"
#include "game/devtools/dev/cheat/CheatItemSlider.h"
#include "game/devtools/dev/cheat/CheatView.h"
#include "ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::UiRect;
using engine::Vector2;
namespace parts = content::ui_parts;
namespace cheat = Kavendro::Util::Cheat;

constexpr Vector2 kReference{720.0f, 1280.0f};
/// Above the HUD and popups, below the loading and toast overlays.
constexpr int kCheatOrder = 4000;
// Leaves 20 on either side of the 720 reference width.
constexpr float kListWidth = 680.0f;
constexpr float kGroupRowHeight = 100.0f;
constexpr float kItemRowHeight = 120.0f;

Handle<UiRect> Stretch(GameObject& obj)
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->stretch_to_parent();
    return rect;
}

// Adds a child with a text that lets taps through, so a caption never blocks the button under it.
Handle<engine::Text> TextAt(GameObject& parent, const std::string& name, Vector2 size, Vector2 anchor,
                            Vector2 position, engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft)
{
    Handle<GameObject> obj = parts::Panel(parent, name, size, anchor, position);
    Handle<engine::Text> text = obj->add<engine::Text>();
    text->raycast_target = false;
    text->alignment = alignment;
    text->font_size = 26;
    return text;
}

Handle<engine::Button> ButtonAt(GameObject& parent, const std::string& name, Vector2 size, Vector2 anchor,
                                Vector2 position, const std::string& caption)
{
    Handle<GameObject> obj = parts::Panel(parent, name, size, anchor, position);
    Handle<engine::Button> button = parts::ButtonOn(*obj);
    // An empty caption makes no label object at all; the check box relies on this to put its own
    // picture on the button.
    if (!caption.empty()) TextAt(*obj, "Label", size, {0.5f, 0.5f}, {}, engine::TextAnchor::MiddleCenter)->text = caption;
    return button;
}

/// A vertical list: the scroll view over the area, its content growing with
/// the rows stacked from the top.
Handle<engine::ScrollView> List(GameObject& root, const std::string& name, float rowSpacing)
{
    Handle<GameObject> area = root.create_child(name);
    Handle<UiRect> areaRect = area->add<UiRect>();
    areaRect->set_anchor_min({0.5f, 0.0f});
    areaRect->set_anchor_max({0.5f, 1.0f});
    // The anchors sit on the centre line and span the full height, so the width is fixed at 680
    // (-340 to 340) while the height follows the screen. The list ends 20 above the bottom and 140
    // below the top, which clears the 120 high header.
    areaRect->set_offset_min({-kListWidth / 2.0f, 20.0f});
    areaRect->set_offset_max({kListWidth / 2.0f, -140.0f});
    Handle<GameObject> content = area->create_child("Content");
    Handle<UiRect> contentRect = content->add<UiRect>();
    contentRect->set_anchor_min({0.0f, 1.0f});
    contentRect->set_anchor_max({1.0f, 1.0f});
    // Pinned to the top edge with a top pivot, so added rows make the content longer downwards and
    // the first row stays in place.
    contentRect->set_pivot({0.5f, 1.0f});
    contentRect->set_size_delta({0.0f, 10.0f});
    Handle<engine::VerticalLayoutGroup> column = content->add<engine::VerticalLayoutGroup>();
    column->spacing = rowSpacing;
    // Without this the column would spread spare height over the rows instead of keeping their own
    // heights.
    column->child_force_expand_height = false;
    // Sets the content's height from its rows, so the 10 given above is only a starting value.
    content->add<engine::SizeFitter>()->vertical_fit = engine::FitMode::PreferredSize;
    Handle<engine::ScrollView> scroll = area->add<engine::ScrollView>();
    scroll->content = contentRect;
    scroll->horizontal = false;
    scroll->movement = engine::ScrollMovement::Clamped;
    return scroll;
}

void BuildCheatView(GameObject& root)
{
    Stretch(root);
    root.add<engine::Canvas>()->sorting_order = kCheatOrder;
    Handle<engine::CanvasScaleRule> scaler = root.add<engine::CanvasScaleRule>();
    scaler->mode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->reference_resolution = kReference;
    // Weighs width and height equally when the screen's shape differs from 720 by 1280.
    scaler->match_width_or_height = 0.5f;
    Handle<cheat::CheatView> view = root.add<cheat::CheatView>();
    // On the root, so the group covers the backdrop, both lists and the header.
    view->_panelGroup = root.add<engine::UiGroup>();
    // The backdrop takes the taps that miss the widgets, so nothing behind the panel gets them.
    Handle<GameObject> backdrop = root.create_child("Backdrop");
    Stretch(*backdrop);
    backdrop->add<engine::Image>();
    // Both lists fill the same area, and the item list, made second, lies over the group list.
    view->_scrollRectGroup = List(root, "GroupList", 10.0f);
    view->_scrollRectItem = List(root, "ItemList", 10.0f);
    // Last, so the header's buttons sit above a list scrolled under them.
    Handle<GameObject> header = parts::Panel(root, "Header", {720.0f, 120.0f}, {0.5f, 1.0f}, {0.0f, -60.0f});
    // A plain image that keeps taking taps, so a tap on the header does not reach a row scrolled
    // under it.
    header->add<engine::Image>();
    view->_textHeader = TextAt(*header, "Title", {460.0f, 100.0f}, {0.5f, 0.5f}, {}, engine::TextAnchor::MiddleCenter);
    view->_btnClose = ButtonAt(*header, "BTN_Close", {100.0f, 100.0f}, {1.0f, 0.5f}, {-60.0f, 0.0f}, "X");
    view->_btnBack = ButtonAt(*header, "BTN_Back", {100.0f, 100.0f}, {0.0f, 0.5f}, {60.0f, 0.0f}, "<");
}

/// A row of a list, as tall as `height` in the column.
void Row(GameObject& root, float height)
{
    root.add<UiRect>()->set_size_delta({kListWidth, height});
    Handle<engine::LayoutElement> element = root.add<engine::LayoutElement>();
    // Preferred and minimum height are equal, so the column cannot squeeze a row when there are
    // many.
    element->preferred_height = height;
    element->min_height = height;
}

/// The description panel over the row, hidden until the info button shows it.
Handle<GameObject> DescriptionPanel(GameObject& row, float height, Handle<engine::Text>& text,
                                    Handle<engine::Button>& closeButton)
{
    Handle<GameObject> panel = parts::Panel(row, "Description", {kListWidth, height});
    // The whole panel is the button, so a tap anywhere on it counts as the close button. The
    // button and the text go back through the reference parameters, the panel as the return value.
    closeButton = parts::ButtonOn(*panel);
    text = TextAt(*panel, "Text", {kListWidth - 40.0f, height - 10.0f}, {0.5f, 0.5f}, {});
    panel->set_active(false);
    return panel;
}

void BuildGroupButton(GameObject& root)
{
    Row(root, kGroupRowHeight);
    Handle<cheat::CheatGroupButton> button = root.add<cheat::CheatGroupButton>();
    // The row itself is the button that opens the group. The info button is a child lying over it
    // and takes its own taps.
    button->_groupBtn = parts::ButtonOn(root);
    button->_textName = TextAt(root, "Name", {520.0f, 80.0f}, {0.0f, 0.5f}, {290.0f, 0.0f});
    button->_btnInfo = ButtonAt(root, "BTN_Info", {80.0f, 80.0f}, {1.0f, 0.5f}, {-50.0f, 0.0f}, "?");
    button->_objDescription =
        DescriptionPanel(root, kGroupRowHeight, button->_textDescription, button->_btnDescription);
}

/// The parts every item view has: its name and info button on the left.
template <class View>
Handle<View> ItemRow(GameObject& root)
{
    // The row's rect must exist before the picture and the view are added. The picture is only a
    // background and lets taps through.
    Row(root, kItemRowHeight);
    parts::Picture(root);
    Handle<View> view = root.add<View>();
    view->_textName = TextAt(root, "Name", {220.0f, 100.0f}, {0.0f, 0.5f}, {125.0f, 0.0f});
    view->_buttonInfo = ButtonAt(root, "BTN_Info", {60.0f, 60.0f}, {0.0f, 0.5f}, {270.0f, 0.0f}, "?");
    return view;
}

/// The description panel goes last so it covers the row's widgets while shown.
template <class View>
void FinishItemRow(GameObject& root, View& view)
{
    // The references passed here are the view's own fields, so one call fills all three
    // description fields.
    view._objDescription = DescriptionPanel(root, kItemRowHeight, view._textDescription, view._btnDescription);
}

Handle<engine::Button> ExecuteButton(GameObject& root, const std::string& caption = "Run")
{
    return ButtonAt(root, "BTN_Execute", {140.0f, 90.0f}, {1.0f, 0.5f}, {-80.0f, 0.0f}, caption);
}

/// The room between the info button and the execute button.
constexpr Vector2 kMiddleSize{220.0f, 90.0f};
// Centred at 420 and 220 wide, this runs from 310 to 530. The info button ends at 270 + 30 = 300,
// and the execute button starts at 680 - 80 - 70 = 530, so widening one part means moving the
// others.
constexpr Vector2 kMiddleAt{420.0f, 0.0f};

void BuildItemButton(GameObject& root)
{
    Handle<cheat::CheatItemButton> view = ItemRow<cheat::CheatItemButton>(root);
    view->_buttonExecute = ExecuteButton(root);
    FinishItemRow(root, *view);
}

void BuildItemCheckBox(GameObject& root)
{
    Handle<cheat::CheatItemCheckBox> view = ItemRow<cheat::CheatItemCheckBox>(root);
    view->_buttonExecute = ButtonAt(root, "BTN_Execute", {90.0f, 90.0f}, {1.0f, 0.5f}, {-80.0f, 0.0f}, "");
    // The mark is a child of the button and a Picture, so taps on it still reach the button. The
    // view gets the object, not the image, to show or hide it.
    Handle<GameObject> check = parts::Panel(*view->_buttonExecute->game_object_handle(), "Check", {60.0f, 60.0f});
    parts::Picture(*check);
    view->_iconCheck = check;
    FinishItemRow(root, *view);
}

void BuildItemInputField(GameObject& root)
{
    Handle<cheat::CheatItemInputField> view = ItemRow<cheat::CheatItemInputField>(root);
    Handle<GameObject> field = parts::Panel(root, "InputField", kMiddleSize, {0.0f, 0.5f}, kMiddleAt);
    // The field needs an image of its own as target graphic, and it is the part that takes the
    // taps, since both texts let them through.
    Handle<engine::Image> back = field->add<engine::Image>();
    Handle<engine::InputField> input = field->add<engine::InputField>();
    input->target_graphic = back;
    view->_placeholder = TextAt(*field, "Placeholder", kMiddleSize, {0.5f, 0.5f}, {});
    // The view and the input field share one placeholder text, so a change through either is seen
    // by both. It covers the same area as the typed text.
    input->placeholder = view->_placeholder;
    input->text_component = TextAt(*field, "Text", kMiddleSize, {0.5f, 0.5f}, {});
    view->_inputField = input;
    view->_buttonExecute = ExecuteButton(root);
    FinishItemRow(root, *view);
}

void BuildItemSlider(GameObject& root)
{
    Handle<cheat::CheatItemSlider> view = ItemRow<cheat::CheatItemSlider>(root);
    Handle<GameObject> track = parts::Panel(root, "Slider", kMiddleSize, {0.0f, 0.5f}, kMiddleAt);
    Handle<engine::Image> back = track->add<engine::Image>();
    Handle<engine::Slider> slider = track->add<engine::Slider>();
    slider->target_graphic = back;
    Handle<GameObject> fill = track->create_child("Fill");
    Handle<UiRect> fillRect = fill->add<UiRect>();
    // Both anchors are on the left edge and span the full height, so the fill begins at the left
    // end of the track.
    fillRect->set_anchor_min({0.0f, 0.0f});
    fillRect->set_anchor_max({0.0f, 1.0f});
    parts::Picture(*fill);
    slider->fill_rect = fillRect;
    view->_slider = slider;
    view->_buttonExecute = ExecuteButton(root);
    FinishItemRow(root, *view);
}

void BuildItemLabel(GameObject& root)
{
    Handle<cheat::CheatItemLabel> view = ItemRow<cheat::CheatItemLabel>(root);
    // Runs from 310 to 670: this row has no execute button, so the text takes that room as well as
    // the middle.
    view->_label = TextAt(root, "Label", {360.0f, 100.0f}, {0.0f, 0.5f}, {490.0f, 0.0f});
    FinishItemRow(root, *view);
}

void BuildItemDropdown(GameObject& root)
{
    Handle<cheat::CheatItemDropdown> view = ItemRow<cheat::CheatItemDropdown>(root);
    Handle<GameObject> box = parts::Panel(root, "Dropdown", kMiddleSize, {0.0f, 0.5f}, kMiddleAt);
    Handle<engine::Image> back = box->add<engine::Image>();
    Handle<engine::Dropdown> dropdown = box->add<engine::Dropdown>();
    dropdown->target_graphic = back;
    // The caption lets taps through to the box image, which is the dropdown's target graphic.
    dropdown->caption_text = TextAt(*box, "Caption", kMiddleSize, {0.5f, 0.5f}, {});
    view->_dropdown = dropdown;
    view->_buttonExecute = ExecuteButton(root);
    FinishItemRow(root, *view);
}

}  // namespace

namespace content {

void register_cheat_templates(engine::Resources& resources)
{
    resources.register_template(cheat::CheatManagerBase::VIEW_PATH, BuildCheatView);
    resources.register_template(cheat::CheatView::GROUP_BUTTON_PATH, BuildGroupButton);
    // The item templates are registered under plain names, so these strings must match the names
    // they are looked up by, letter for letter.
    resources.register_template("CheatItemButton", BuildItemButton);
    resources.register_template("CheatItemCheckBox", BuildItemCheckBox);
    resources.register_template("CheatItemInputField", BuildItemInputField);
    resources.register_template("CheatItemSlider", BuildItemSlider);
    resources.register_template("CheatItemLabel", BuildItemLabel);
    resources.register_template("CheatItemDropdown", BuildItemDropdown);
}

}  // namespace content

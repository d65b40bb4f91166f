/*
 * Builds the settings panel on a given root and registers the two background sprites of its
 * switches. build_setting_panel adds the SettingPanel component first, then creates the widgets
 * with the helpers Switch and Social and stores their handles in the component's fields and lists.
 * The order in which widgets are pushed fixes their index in those lists, so a reordering here
 * changes what an index means.
 */
#include "ui/SettingTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Sprite.h"
#include "game/boosts/BrightSettings.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/SnsItem.h"
#include "ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using Zuzeze::UI::SettingPanel;
using Zuzeze::UI::Setting::SettingResources;
namespace parts = content::ui_parts;

constexpr int kStageCount = 5;

Handle<engine::Button> ButtonAt(GameObject& parent, const std::string& name, Vector2 size, Vector2 position)
{
    Handle<GameObject> obj = parts::Panel(parent, name, size, {0.5f, 0.5f}, position);
    return parts::ButtonOn(*obj);
}

/// A switch: the button with the knob and the label inside it.
SettingPanel::Panel Switch(GameObject& body, const std::string& name, float y)
{
    SettingPanel::Panel panel;
    Handle<GameObject> row = parts::Panel(body, name, {560.0f, 90.0f}, {0.5f, 0.5f}, {0.0f, y});
    // `name` serves as both the object's name and the visible title. The title ignores raycasts,
    // so it never takes a tap meant for something else.
    parts::Label(*row, "Title", {260.0f, 60.0f}, name)->raycast_target = false;
    panel.BTN_ON_OFF = ButtonAt(*row, "BTN_ON_OFF", {250.0f, 80.0f}, {150.0f, 0.0f});
    // The knob is anchored to the button's left middle, so ON_CIRCLE_X is measured from the left
    // edge. Knob and text both start in the on position.
    Handle<GameObject> circle = parts::Panel(*panel.BTN_ON_OFF->game_object_handle(), "Circle", {70.0f, 70.0f},
                                             {0.0f, 0.5f}, {SettingResources::ON_CIRCLE_X, 0.0f});
    parts::Picture(*circle);
    panel.RTF_Circle = circle->get_handle<engine::UiRect>();
    Handle<engine::RichLabel> text =
        parts::Label(*panel.BTN_ON_OFF->game_object_handle(), "Text", {90.0f, 60.0f}, SettingResources::ON_TEXT);
    // Moves the text's anchors to the button's left middle, the same reference the knob uses.
    // ON_TEXT_X only means the right place once both anchors are there.
    text->game_object().get<engine::UiRect>()->set_anchor_min({0.0f, 0.5f});
    text->game_object().get<engine::UiRect>()->set_anchor_max({0.0f, 0.5f});
    text->game_object().get<engine::UiRect>()->set_anchored_position({SettingResources::ON_TEXT_X, 0.0f});
    panel.TMP_Text = text;
    panel.RTF_Text = text->game_object().get_handle<engine::UiRect>();
    return panel;
}

Handle<SnsItem> Social(GameObject& body, const std::string& name, ESnsType type, float x, float y)
{
    Handle<GameObject> obj = parts::Panel(body, name, {170.0f, 170.0f}, {0.5f, 0.5f}, {x, y});
    Handle<SnsItem> item = obj->add<SnsItem>();
    item->_snsType = type;
    item->BTN_Sns = parts::ButtonOn(*obj);
    // As large as the item itself, so while active this picture covers the whole 170 x 170 button.
    Handle<GameObject> entered = parts::Panel(*obj, "Enter", {170.0f, 170.0f});
    parts::Picture(*entered);
    item->_gbEnter = entered;
    Handle<GameObject> money = parts::Panel(*obj, "IconMoney", {48.0f, 48.0f}, {0.5f, 0.5f}, {-40.0f, -60.0f});
    item->_iconMoney = parts::Picture(*money);
    Handle<GameObject> dot = parts::Panel(*obj, "Reddot", {30.0f, 30.0f}, {0.5f, 0.5f}, {70.0f, 70.0f});
    item->_iconReddot = parts::Picture(*dot);
    item->TMP_RewardMount = parts::Label(*obj, "RewardMount", {100.0f, 48.0f});
    item->TMP_RewardMount->game_object().get<engine::UiRect>()->set_anchored_position({20.0f, -60.0f});
    return item;
}

}  // namespace

void build_setting_panel(GameObject& root)
{
    Handle<SettingPanel> panel = root.add<SettingPanel>();
    panel->Bright_SDK_LINK = Zuzeze::Bright::BrightSettings::Current().UsersPage;

    Handle<GameObject> body = parts::Panel(root, "Parent", {640.0f, 1100.0f});
    parts::ButtonOn(*body)->set_interactable(false);  // the body takes the taps that miss its widgets
    panel->_parent = body;
    Handle<GameObject> rows = parts::Panel(*body, "Layout", {600.0f, 10.0f}, {0.5f, 1.0f}, {0.0f, -5.0f});
    panel->_layOut = rows->add<engine::VerticalLayoutGroup>();

    panel->_close_BTNS.push_back(ButtonAt(*body, "BTN_Close", {80.0f, 80.0f}, {270.0f, 500.0f}));
    parts::Label(*body, "Title", {300.0f, 70.0f}, "SETTINGS")->game_object().get<engine::UiRect>()->set_anchored_position(
        {0.0f, 500.0f});

    // Index 0 is music, 1 is sound and 2 is vibration. The rows are 110 apart and 90 tall, which
    // leaves a gap of 20 between them.
    panel->_panels.push_back(Switch(*body, "Music", 380.0f));
    panel->_panels.push_back(Switch(*body, "Sound", 270.0f));
    panel->_panels.push_back(Switch(*body, "Vibration", 160.0f));

    Handle<GameObject> web = parts::Panel(*body, "WebIndexing", {560.0f, 90.0f}, {0.5f, 0.5f}, {0.0f, 50.0f});
    panel->_webObject = web;
    // Kept apart from _panels, inside a wrapper of the same size as a row, so the whole row can be
    // hidden through _webObject. The wrapper's y of 50 continues the 110 step from the vibration
    // row at 160.
    panel->_webPanel = Switch(*web, "Web Indexing", 0.0f);

    panel->_snsItems.push_back(Social(*body, "Youtube", ESnsType::YOUTUBE, -190.0f, -120.0f));
    panel->_snsItems.push_back(Social(*body, "Instagram", ESnsType::INSTAGRAM, 0.0f, -120.0f));
    panel->_snsItems.push_back(Social(*body, "Tiktok", ESnsType::TIKTOK, 190.0f, -120.0f));
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // Index 0 holds Coin_1, so the coin of stage n is at n - 1.
        panel->_imgMoneys.push_back(engine::resources().load<engine::Sprite>("Sprites/Currency/Coin_" + std::to_string(stage)));
    }

    panel->_cheatBtn = ButtonAt(*body, "BTN_Cheat", {200.0f, 80.0f}, {-180.0f, -330.0f});
    parts::Label(*panel->_cheatBtn->game_object_handle(), "Label", {180.0f, 60.0f}, "CHEAT");
    // The OK button joins BTN_Close in the same list, so both count as close buttons. The label
    // line below finds it with back() and has to follow this push directly.
    panel->_close_BTNS.push_back(ButtonAt(*body, "BTN_Ok", {200.0f, 80.0f}, {180.0f, -330.0f}));
    parts::Label(*panel->_close_BTNS.back()->game_object_handle(), "Label", {180.0f, 60.0f}, "OK");
    panel->_buildVersion_TMP = parts::Label(*body, "Version", {300.0f, 50.0f});
    panel->_buildVersion_TMP->game_object().get<engine::UiRect>()->set_anchored_position({0.0f, -500.0f});
}

void register_setting_templates(engine::Resources& resources)
{
    // Both sprites are 250 x 80, the size Switch gives its button, so they fit it without
    // stretching.
    resources.register_asset<engine::Sprite>(SettingResources::ON_SPRITE,
                                             [] { return engine::Sprite::create("BTN_On", 250.0f, 80.0f); });
    resources.register_asset<engine::Sprite>(SettingResources::OFF_SPRITE,
                                             [] { return engine::Sprite::create("BTN_Off", 250.0f, 80.0f); });
}

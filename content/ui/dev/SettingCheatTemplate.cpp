/*
 * Builds the object tree of a developer settings screen and passes its controls to the
 * SettingCheat component on the root by filling that component's fields. Small helpers create one
 * kind of control each and return its handle; the builder stores those handles while it works down
 * the panel with a running y. No click or toggle listener is attached here, so behaviour has to
 * come through the stored handles. Creation order matters where siblings overlap, since later ones
 * are drawn on top.
 */
#include "ui/dev/SettingCheatTemplate.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaleRule.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/devtools/dev/SettingCheat.h"
#include "ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
namespace parts = content::ui_parts;
using Zuzeze::Cheat::SettingCheat;

/// Above the HUD, below the cheat console.
constexpr int kPanelOrder = 3900;
// Step from one row to the next. The controls placed with it are 80 units high, which leaves a gap
// of 10.
constexpr float kRow = 90.0f;

// Positions count from the parent's top centre, so a lower row has a more negative y. The text is
// left unset for whoever holds the returned handle.
Handle<engine::Text> Label(GameObject& parent, const std::string& name, Vector2 size, Vector2 position)
{
    Handle<GameObject> obj = parts::Panel(parent, name, size, {0.5f, 1.0f}, position);
    Handle<engine::Text> text = obj->add<engine::Text>();
    text->raycast_target = false;
    text->font_size = 24;
    return text;
}

Handle<engine::Button> Button(GameObject& parent, const std::string& name, const std::string& caption,
                              Vector2 position, Vector2 size = {150.0f, 80.0f})
{
    Handle<GameObject> obj = parts::Panel(parent, name, size, {0.5f, 1.0f}, position);
    Handle<engine::Button> button = parts::ButtonOn(*obj);
    Handle<GameObject> captionObj = parts::Panel(*obj, "Label", size);
    Handle<engine::Text> text = captionObj->add<engine::Text>();
    // The caption is as large as the button and lies over it, so it is kept out of hit testing and
    // the button's own graphic takes the tap.
    text->raycast_target = false;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->text = caption;
    return button;
}

Handle<engine::Toggle> Toggle(GameObject& parent, const std::string& name, Vector2 position)
{
    Handle<GameObject> obj = parts::Panel(parent, name, {80.0f, 80.0f}, {0.5f, 1.0f}, position);
    Handle<engine::Image> image = obj->add<engine::Image>();
    Handle<engine::Toggle> toggle = obj->add<engine::Toggle>();
    toggle->target_graphic = image;
    Handle<GameObject> mark = parts::Panel(*obj, "Checkmark", {50.0f, 50.0f});
    toggle->graphic = parts::Picture(*mark);
    return toggle;
}

/// Three buttons and a readout on one row: up, down, reset.
void StepperRow(GameObject& panel, const std::string& name, float y, Handle<engine::Button>& up,
                Handle<engine::Button>& down, Handle<engine::Button>& reset, Handle<engine::Text>& readout)
{
    // The 80 wide buttons sit 90 apart. The 360 wide readout centred at 150 starts at -30, which
    // is 20 past the reset button's right edge at -50.
    up = Button(panel, name + "Up_BTN", "+", {-270.0f, y}, {80.0f, 80.0f});
    down = Button(panel, name + "Down_BTN", "-", {-180.0f, y}, {80.0f, 80.0f});
    reset = Button(panel, name + "Reset_BTN", "0", {-90.0f, y}, {80.0f, 80.0f});
    readout = Label(panel, name + "_TMP", {360.0f, 80.0f}, {150.0f, y});
}

void BuildSettingCheat(GameObject& root)
{
    parts::Rect(root, {720.0f, 1280.0f});
    root.add<engine::Canvas>()->sorting_order = kPanelOrder;
    Handle<engine::CanvasScaleRule> scaler = root.add<engine::CanvasScaleRule>();
    scaler->mode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->reference_resolution = {720.0f, 1280.0f};
    // A match of 0.5 weighs width and height equally. The reference size equals the root's, so the
    // literal positions below are in those units.
    scaler->match_width_or_height = 0.5f;
    Handle<SettingCheat> cheat = root.add<SettingCheat>();

    // A child of the root rather than of the panel, so hiding the panel leaves this button on
    // screen.
    cheat->_open_BTN = Button(root, "Open_BTN", "DEV", {-300.0f, -220.0f}, {100.0f, 80.0f});

    Handle<GameObject> panel = parts::Panel(root, "Panel", {720.0f, 1280.0f});
    panel->add<engine::Image>();
    cheat->_parent = panel;
    cheat->_close_BTN = Button(*panel, "Close_BTN", "X", {300.0f, -60.0f}, {90.0f, 90.0f});

    // Centre line of the current row, lowered by kRow before each new one: toggles at -160, speed
    // at -250, capacity at -340, down to the camera readouts at -700.
    float y = -160.0f;
    cheat->_interstital_Toggle = Toggle(*panel, "Interstital_Toggle", {-270.0f, y});
    cheat->_rewardedVideo_Toggle = Toggle(*panel, "RewardedVideo_Toggle", {-170.0f, y});
    cheat->_bgm_Toggle = Toggle(*panel, "Bgm_Toggle", {-70.0f, y});
    y -= kRow;
    StepperRow(*panel, "_speed", y, cheat->_speedUp_BTN, cheat->_speedDown_BTN, cheat->_speedReset_BTN,
               cheat->_playerCurSpeed_TMP);
    y -= kRow;
    StepperRow(*panel, "_capacity", y, cheat->_capacityUp_BTN, cheat->_capacityDown_BTN, cheat->_capacityReset_BTN,
               cheat->_playerCurCapacity_TMP);
    y -= kRow;
    StepperRow(*panel, "_worker_speed", y, cheat->_worker_speedUp_BTN, cheat->_worker_speedDown_BTN,
               cheat->_worker_speedReset_BTN, cheat->_workerCurrnetSpeed_TMP);
    y -= kRow;
    cheat->_changeStage_BTN = Button(*panel, "ChangeStage_BTN", "Stage", {-240.0f, y});
    cheat->_addMoney_BTN = Button(*panel, "AddMoney_BTN", "+1000", {-80.0f, y});
    cheat->_clearData_BTN = Button(*panel, "ClearData_BTN", "Clear Data", {80.0f, y});
    y -= kRow;
    cheat->_totalPlayTime_TMP = Label(*panel, "TotalPlayTime_TMP", {640.0f, 80.0f}, {0.0f, y});
    y -= kRow;
    // Three 200 wide readouts with gaps of 20 span -320 to 320, the same 640 as the play time line
    // above.
    cheat->_camAngle = Label(*panel, "CamAngle", {200.0f, 80.0f}, {-220.0f, y});
    cheat->_camSpeed = Label(*panel, "CamSpeed", {200.0f, 80.0f}, {0.0f, y});
    cheat->_camZoom = Label(*panel, "CamZoom", {200.0f, 80.0f}, {220.0f, y});

    // The clear-data confirmation, last so it covers the panel while shown.
    Handle<GameObject> popup = parts::Panel(*panel, "ClearDataPopup", {720.0f, 1280.0f});
    popup->add<engine::Image>();
    // The entry is completed before push_back, which stores the struct as it stands at that
    // moment.
    SettingCheat::DepthPopup confirm;
    confirm.PopupType = SettingCheat::EDepthPop::ClearDataPopup;
    confirm.OBJ_Popup = popup;
    confirm.BTN_Select = Button(*popup, "BTN_Select", "OK", {-110.0f, -640.0f}, {180.0f, 90.0f});
    confirm.BTN_Cancel = Button(*popup, "BTN_Cancel", "Cancel", {110.0f, -640.0f}, {180.0f, 90.0f});
    cheat->_pops.push_back(confirm);
}

}  // namespace

namespace content {

void register_setting_cheat_template(engine::Resources& resources)
{
    resources.register_template(SETTING_CHEAT_PATH, BuildSettingCheat);
}

}  // namespace content

/*
 * Registers the consent popup's template and has the platform template registered along with it.
 * The popup builder dims the whole parent and puts two bodies of equal size under the root, the
 * offer and the web data page. Each body is made of panels, labels and buttons from the shared UI
 * parts, and its component keeps handles to the ones it needs. The builder does not choose between
 * the bodies: it leaves their active state as the panel helper made it.
 */
#include "ui/BrightTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "game/boosts/BrightManager.h"
#include "game/boosts/BrightPopup.h"
#include "ui/UiParts.h"
#include "world/BrightPlatformTemplate.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using Zuzeze::UI::Popup::BrightContents;
using Zuzeze::UI::Popup::BrightPopup;
using Zuzeze::UI::Popup::PublicWebData;
namespace parts = content::ui_parts;

constexpr int kStageCount = 5;

// The caption is a child named "Label", and BuildContents finds the agree button's caption by that
// name, so a rename has to be made in both places.
Handle<engine::Button> ButtonAt(GameObject& parent, const std::string& name, Vector2 size, Vector2 position,
                                const std::string& text)
{
    Handle<GameObject> obj = parts::Panel(parent, name, size, {0.5f, 0.5f}, position);
    Handle<engine::Button> button = parts::ButtonOn(*obj);
    parts::Label(*obj, "Label", size, text);
    return button;
}

Handle<engine::RichLabel> LabelAt(GameObject& parent, const std::string& name, Vector2 size, Vector2 position,
                                  const std::string& text = {})
{
    Handle<engine::RichLabel> label = parts::Label(parent, name, size, text);
    // The label helper takes no position, so the rect is moved afterwards. This relies on the
    // helper having put a UiRect on the label's object.
    label->game_object().get<engine::UiRect>()->set_anchored_position(position);
    return label;
}

// Panels and buttons are placed from the centre of the 1000-unit body, so y runs from 500 at the
// top to -500 at the bottom. The agree button at -300 thus stands 200 units above the lower edge.
Handle<BrightContents> BuildContents(GameObject& root)
{
    // The body's image takes the taps on its texts: their links are looked
    // up where the tap landed.
    Handle<GameObject> obj = parts::Panel(root, "BrightContents", {640.0f, 1000.0f});
    obj->add<engine::Image>();
    Handle<BrightContents> contents = obj->add<BrightContents>();
    contents->TMP_Title = LabelAt(*obj, "TMP_Title", {560.0f, 80.0f}, {0.0f, 440.0f}, "Web Indexing");
    Handle<GameObject> icon = parts::Panel(*obj, "Icon", {120.0f, 120.0f}, {0.5f, 0.5f}, {0.0f, 320.0f});
    contents->_icon = parts::Picture(*icon);
    // The sprites are loaded when the popup is built, not at registration, so they have to be
    // available by then. Coin_1 comes first, which puts a stage's sprite at index stage - 1.
    for (int stage = 1; stage <= kStageCount; ++stage) {
        contents->_iconSprites.push_back(
            engine::resources().load<engine::Sprite>("Sprites/Currency/Coin_" + std::to_string(stage)));
    }
    // No text is passed, so this label starts empty, as do the reward value and the privacy line.
    contents->TMP_Desc = LabelAt(*obj, "TMP_Desc", {560.0f, 360.0f}, {0.0f, 60.0f});
    // The reward's icon and amount are children of this panel, so switching it off hides both at
    // once.
    Handle<GameObject> reward = parts::Panel(*obj, "GO_FreeReward", {240.0f, 80.0f}, {0.5f, 0.5f}, {0.0f, -180.0f});
    contents->GO_FreeReward = reward;
    Handle<GameObject> rewardIcon = parts::Panel(*reward, "IMG_Reward", {60.0f, 60.0f}, {0.5f, 0.5f}, {-70.0f, 0.0f});
    contents->IMG_Reward = parts::Picture(*rewardIcon);
    contents->TMP_RewardValue = LabelAt(*reward, "TMP_RewardValue", {140.0f, 60.0f}, {40.0f, 0.0f});
    // Agree stands on the right and Disagree on the left. Measured about their centres, two
    // buttons 260 wide at 140 and -140 leave a gap of 20.
    contents->BTN_Agree = ButtonAt(*obj, "BTN_Agree", {260.0f, 90.0f}, {140.0f, -300.0f}, "Agree");
    contents->TMP_Agree = contents->BTN_Agree->game_object().find("Label")->get_handle<engine::RichLabel>();
    contents->BTN_Disagree = ButtonAt(*obj, "BTN_Disagree", {260.0f, 90.0f}, {-140.0f, -300.0f}, "Disagree");
    contents->BTN_Close = ButtonAt(*obj, "BTN_Close", {80.0f, 80.0f}, {270.0f, 450.0f}, "X");
    contents->TMP_PrivacyPolicy = LabelAt(*obj, "TMP_PrivacyPolicy", {560.0f, 60.0f}, {0.0f, -420.0f});
    return contents;
}

Handle<PublicWebData> BuildWebData(GameObject& root)
{
    Handle<GameObject> obj = parts::Panel(root, "PublicWebData", {640.0f, 1000.0f});
    obj->add<engine::Image>();
    Handle<PublicWebData> page = obj->add<PublicWebData>();
    page->TMP_WebData_Title = LabelAt(*obj, "TMP_WebData_Title", {560.0f, 80.0f}, {0.0f, 440.0f}, "Public Web Data");
    page->TMP_WebData_SubDesc = LabelAt(*obj, "TMP_WebData_SubDesc", {560.0f, 120.0f}, {0.0f, 320.0f},
                                        "What Is Public Web Data?");
    // The page's texts are fixed here, in contrast to the offer, whose description starts empty.
    page->TMP_WebData_Desc = LabelAt(
        *obj, "TMP_WebData_Desc", {560.0f, 500.0f}, {0.0f, 0.0f},
        "Public web data is information anyone can see on the open web, such as prices, news and public "
        "listings. The service reads only such pages; it never reads what is on your device.");
    page->BTN_WebData_Close = ButtonAt(*obj, "BTN_WebData_Close", {260.0f, 90.0f}, {0.0f, -400.0f}, "Close");
    return page;
}

void BuildBrightPopup(GameObject& root)
{
    root.add<engine::UiRect>()->stretch_to_parent();
    root.add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.6f});
    // The popup component is added before its bodies exist, so its two handles are set only once
    // each body has been built.
    Handle<BrightPopup> popup = root.add<BrightPopup>();
    popup->_brightPopup = BuildContents(root);
    popup->_webDataPopup = BuildWebData(root);
}

}  // namespace

void register_bright_templates(engine::Resources& resources)
{
    resources.register_template(Zuzeze::Bright::BrightManager::BRIGHT_POPUP_PATH, BuildBrightPopup);
    register_bright_platform_template(resources);
}

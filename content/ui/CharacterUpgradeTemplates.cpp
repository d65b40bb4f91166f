/*
 * Builds the character-upgrade panel and registers it with the sprites it uses. BuildUpgradeView
 * makes two tabs, fills each tab's content with rows and stores all handles in the view
 * controller, which finds tabs and rows by their position in its lists; the order of the push_back
 * calls is therefore part of the contract. The panel loads its tab and coin sprites while it is
 * being built, so those assets must be registered before the template is first created.
 */
#include "ui/CharacterUpgradeTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/world/ParticleEmitter.h"
#include "game/progression/CharacterUpgradeManager.h"
#include "game/progression/CharacterUpgradeViewController.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::UiRect;
using engine::Vector2;
using Kavendro::Statics::ECharacterType;
using Zuzeze::UI::Upgrade::CharacterUpgradeView;
using Zuzeze::UI::Upgrade::CharacterUpgradeViewController;

// How many coin icons are loaded, one per stage, named from Coin_1 to Coin_5.
constexpr int kStageCount = 5;

// Adds the rect as well, so callers put only graphics or behaviour on the returned object.
Handle<GameObject> Child(GameObject& parent, const std::string& name, Vector2 size, Vector2 position = {})
{
    Handle<GameObject> child = parent.create_child(name);
    Handle<UiRect> rect = child->add<UiRect>();
    rect->set_size_delta(size);
    rect->set_anchored_position(position);
    return child;
}

Handle<engine::RichLabel> Label(GameObject& parent, const std::string& name, Vector2 size, Vector2 position)
{
    return Child(parent, name, size, position)->add<engine::RichLabel>();
}

// The button needs a graphic on its own object to receive presses, so the image is added first and
// then set as its target.
Handle<engine::Button> ButtonAt(GameObject& parent, const std::string& name, Vector2 size, Vector2 position)
{
    Handle<GameObject> obj = Child(parent, name, size, position);
    Handle<engine::Image> image = obj->add<engine::Image>();
    Handle<engine::Button> button = obj->add<engine::Button>();
    button->target_graphic = image;
    return button;
}

/// One row: thumbnail, level, price with its money icon, lock sign, head
/// count, and the upgrade, free-upgrade and magnifier buttons.
Handle<CharacterUpgradeView> BuildRow(GameObject& list, const std::string& name, ECharacterType type, float y)
{
    Handle<GameObject> obj = Child(list, name, {600.0f, 90.0f}, {0.0f, y});
    Handle<CharacterUpgradeView> row = obj->add<CharacterUpgradeView>();
    // The type alone does not identify a row: both of the warden's rows carry Player. Speed and
    // capacity are told apart by their place in the controller's list.
    row->_viewType = type;
    row->_animator = obj->add<engine::Animator>();
    row->_background = Child(*obj, "Background", {600.0f, 90.0f});
    // The background is only decoration and lets taps through, as do the thumbnail and the money
    // icon.
    row->_background->add<engine::Image>()->raycast_target = false;
    row->_thumnail = Child(*obj, "Thumbnail", {80.0f, 80.0f}, {-240.0f, 0.0f})->add<engine::Image>();
    row->_thumnail->raycast_target = false;
    row->_level_TMP = Label(*obj, "Level", {120.0f, 40.0f}, {-110.0f, 20.0f});
    row->_count_TMP = Label(*obj, "Count", {80.0f, 30.0f}, {-110.0f, -25.0f});
    row->_upgrade_Btn = ButtonAt(*obj, "BTN_Upgrade", {180.0f, 80.0f}, {170.0f, 0.0f});
    // The money icon and the price are children of the upgrade button, so they move and hide with
    // it; their offsets count from its centre.
    row->_money_Img = Child(row->_upgrade_Btn->game_object(), "Money", {40.0f, 40.0f}, {-55.0f, 0.0f})
                          ->add<engine::Image>();
    row->_money_Img->raycast_target = false;
    row->_cost_TMP = Label(row->_upgrade_Btn->game_object(), "Cost", {110.0f, 40.0f}, {20.0f, 0.0f});
    row->_upgrade_Rv_Btn = ButtonAt(*obj, "BTN_Upgrade_RV", {120.0f, 80.0f}, {30.0f, 0.0f});
    // The free upgrade is an extra offer, so its button stays hidden until it is switched on.
    row->_upgrade_Rv_Btn->game_object().set_active(false);
    // Same size and place as the upgrade button and created after it, so an active lock hides the
    // button and takes its presses.
    Handle<GameObject> lock = Child(*obj, "LevelUnlock", {180.0f, 80.0f}, {170.0f, 0.0f});
    lock->add<engine::Image>();  // covers the upgrade button while locked
    row->_levelUnlock = lock;
    row->_levelUnlock_TMP = Label(*lock, "Level", {120.0f, 40.0f}, {0.0f, 0.0f});
    lock->set_active(false);
    // The warden's rows get no magnifier, so there the handle stays empty. Code that goes through
    // all rows must check it before use.
    if (type != ECharacterType::Player) {
        row->_magnifier_Btn = ButtonAt(*obj, "BTN_Magnifier", {50.0f, 50.0f}, {-170.0f, -20.0f});
    }
    return row;
}

// Makes a tab's button, its red dot and its list, and returns their handles as one entry. The dot
// sits near the button's upper right corner and starts hidden.
CharacterUpgradeViewController::Category BuildTab(GameObject& root, const std::string& name, float x)
{
    CharacterUpgradeViewController::Category tab;
    tab.BTN_CategoryTap = ButtonAt(root, "BTN_" + name, {200.0f, 60.0f}, {x, 260.0f});
    tab.Red_Dot = Child(tab.BTN_CategoryTap->game_object(), "RedDot", {30.0f, 30.0f}, {85.0f, 30.0f});
    tab.Red_Dot->add<engine::Image>()->raycast_target = false;
    tab.Red_Dot->set_active(false);
    // Both tabs put their list in the same place, so only one may be visible at a time. Neither is
    // hidden here; that choice is left to the controller.
    tab.GO_Category = Child(root, name, {640.0f, 520.0f}, {0.0f, -30.0f});
    Handle<GameObject> content = Child(*tab.GO_Category, "Content", {640.0f, 520.0f});
    // Rows become children of this rect's object, not of the category object above it.
    tab.RTF_Scroll_Content = content->get_handle<UiRect>();
    return tab;
}

/// The panel: the two tabs, the warden's two rows and the six staff rows
/// (in the manager's row order), the close button and the purchase effect.
void BuildUpgradeView(GameObject& root)
{
    // The upper half of the screen: the joystick keeps the lower half, so
    // the warden can walk out of the room with the panel open.
    Handle<UiRect> rect = root.add<UiRect>();
    // Both anchors sit at the middle of the top edge, so the size is absolute. With a height of
    // 600 and a centre 340 below the edge, the panel runs from 40 to 640 units under the top of
    // the screen.
    rect->set_anchor_min({0.5f, 1.0f});
    rect->set_anchor_max({0.5f, 1.0f});
    rect->set_size_delta({680.0f, 600.0f});
    rect->set_anchored_position({0.0f, -340.0f});
    root.add<engine::Image>()->set_color({0.1f, 0.1f, 0.15f, 0.95f});
    Handle<CharacterUpgradeViewController> view = root.add<CharacterUpgradeViewController>();
    view->_animator = root.add<engine::Animator>();
    // The warden's tab must be entry 0 and the staff tab entry 1, because the two lines that fetch
    // the row parents rely on these indices.
    view->_categorys.push_back(BuildTab(root, "Playable", -110.0f));
    view->_categorys.push_back(BuildTab(root, "Worker", 110.0f));
    GameObject& playable = view->_categorys[0].RTF_Scroll_Content->game_object();
    GameObject& worker = view->_categorys[1].RTF_Scroll_Content->game_object();
    // Speed comes before capacity, and both come before the staff. Swapping rows here would tie a
    // row to the wrong upgrade even though it still looks right.
    view->_views.push_back(BuildRow(playable, "Row_Player_Speed", ECharacterType::Player, 150.0f));
    view->_views.push_back(BuildRow(playable, "Row_Player_Capacity", ECharacterType::Player, 50.0f));
    const std::pair<const char*, ECharacterType> staff[] = {
        {"Row_Jailer", ECharacterType::Jailer},   {"Row_Miner", ECharacterType::Miner},
        {"Row_Chef", ECharacterType::RestaurantStaff}, {"Row_Trainer", ECharacterType::Trainer},
        {"Row_Doctor", ECharacterType::Doctor},   {"Row_Visit", ECharacterType::Visit},
    };
    // Rows are 90 high and step by 92, leaving 2 units between them. The six centres fall at 210,
    // 118, 26, -66, -158 and -250.
    float y = 210.0f;
    for (const auto& [name, type] : staff) {
        view->_views.push_back(BuildRow(worker, name, type, y));
        y -= 92.0f;
    }
    view->_exit = ButtonAt(root, "BTN_Exit", {60.0f, 60.0f}, {300.0f, 260.0f});
    Handle<GameObject> vfx = Child(root, "CompleteVFX", {10.0f, 10.0f});
    vfx->add<engine::ParticleEmitter>();
    // Kept inactive so the effect does not run when the panel first opens.
    vfx->set_active(false);
    view->_completeVFX = vfx;
    // These two keys are among those registered at the end of this code; renaming one means
    // changing both places.
    view->_category_On_Sprite = engine::resources().load<engine::Sprite>("Sprites/CharacterUpgrade/Tab_On");
    view->_category_Off_Sprite = engine::resources().load<engine::Sprite>("Sprites/CharacterUpgrade/Tab_Off");
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // Stages count from 1 but the list from 0, so the icon of stage 3, Coin_3, is found at
        // index 2.
        view->_iconSprites.push_back(
            engine::resources().load<engine::Sprite>("Sprites/Currency/Coin_" + std::to_string(stage)));
    }
    root.set_active(false);
}

}  // namespace

void register_character_upgrade_templates(engine::Resources& resources)
{
    for (const char* name : {"Btn_Green", "Btn_Gray", "Money_Gray", "Tab_On", "Tab_Off"}) {
        // The lambda captures a plain pointer and may run after the loop has ended. That works
        // because the names are string literals, which live as long as the program; a pointer into
        // a temporary string would not do.
        resources.register_asset<engine::Sprite>(std::string("Sprites/CharacterUpgrade/") + name,
                                                 [name] { return engine::Sprite::create(name, 64.0f, 64.0f); });
    }
    resources.register_template(Zuzeze::UI::Upgrade::CharacterUpgradeManager::KEY_VIEW_PATH, BuildUpgradeView);
}

/*
 * Builds the full-screen popup that tells the player an ad is about to play, and registers it with
 * its stage pictures. BuildPrisonView creates the dim, the texts, the icons and two buttons,
 * stores their handles in DISWPPrisonView and hands the root group and the contents to a
 * ShowHideDirector. The stage pictures are loaded by path during the build, so they have to be
 * registered before the popup is created.
 */
#include "ui/InterstitialPopupTemplates.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiGroup.h"
#include "game/ads/DISWPPrisonView.h"
#include "ui/UiParts.h"
#include "uikit/popup/ShowHideDirector.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::UI::DISWPPrisonView;
namespace parts = content::ui_parts;

constexpr const char* kPath = "Popup/Interstitial/DISWPPrisonView";
constexpr int kStages = 5;
/// Above the HUD and its popups, below the loading and notice overlays.
constexpr int kOrder = 900;
/// The icon shown with each title, in title order.
constexpr std::array<const char*, 5> kIcons = {"Icon_Lunch", "Icon_Break", "Icon_Escape", "Icon_Scout",
                                               "Icon_Stretch"};

// Key for both registering and loading a picture; stage 2 gives "Popup/Sprites/DISWP_Stage_2".
std::string StagePicturePath(int stage) { return "Popup/Sprites/DISWP_Stage_" + std::to_string(stage); }

// Returns the button and hands the caption label back through `caption`. The position is fixed, so
// the two buttons built with it lie exactly on top of each other, the later one in front; showing
// one in place of the other needs no layout change.
Handle<engine::Button> CaptionedButton(GameObject& parent, const char* name, const char* captionName,
                                       Handle<engine::RichLabel>& caption, const char* text)
{
    Handle<GameObject> obj = parts::Panel(parent, name, {320.0f, 100.0f}, {0.5f, 0.12f});
    Handle<engine::Button> button = parts::ButtonOn(*obj);
    caption = parts::Label(*obj, captionName, {300.0f, 90.0f}, text);
    return button;
}

void BuildPrisonView(GameObject& root)
{
    root.add<engine::UiRect>()->stretch_to_parent();
    root.add<engine::Canvas>()->sorting_order = kOrder;
    // The group sits on the root, so fading it fades the dim together with the contents.
    Handle<engine::UiGroup> group = root.add<engine::UiGroup>();
    // The dim takes the taps behind the popup.
    root.add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.6f});
    Handle<DISWPPrisonView> view = root.add<DISWPPrisonView>();

    Handle<GameObject> contents = parts::Panel(root, "Contents", {640.0f, 760.0f});
    parts::Picture(*contents);
    view->TMP_PopupTitle = parts::Label(*contents, "TMP_PopupTitle", {600.0f, 140.0f});
    view->TMP_PopupTitle->game_object().get<engine::UiRect>()->set_anchored_position({0.0f, 290.0f});
    view->TMP_PopupMessage = parts::Label(*contents, "TMP_PopupMessage", {600.0f, 80.0f}, "An ad will play shortly.");
    view->TMP_PopupMessage->game_object().get<engine::UiRect>()->set_anchored_position({0.0f, -170.0f});

    Handle<GameObject> icon = parts::Panel(*contents, "IMG_Icon", {280.0f, 280.0f}, {0.5f, 0.5f}, {0.0f, 40.0f});
    view->IMG_Icon = parts::Picture(*icon);
    // Both fields refer to the same image, so a sprite set through one replaces what the other
    // shows.
    view->_icon = view->IMG_Icon;
    for (int stage = 1; stage <= kStages; ++stage) {
        view->_iconSprites.push_back(engine::resources().load<engine::Sprite>(StagePicturePath(stage)));
    }
    // front() on an empty vector is undefined behaviour, so the first picture is set only if there
    // is one. Stage s is at index s - 1.
    if (!view->_iconSprites.empty()) {
        view->_icon->sprite = view->_iconSprites.front();
    }
    Handle<GameObject> icons = parts::Panel(*contents, "Icons", {200.0f, 200.0f}, {0.5f, 0.5f}, {180.0f, 120.0f});
    // The position in _goIcons has to match the title order, so keep kIcons sorted that way. The
    // icons share one spot and start hidden; switch on one at a time.
    for (const char* name : kIcons) {
        Handle<GameObject> obj = parts::Panel(*icons, name, {200.0f, 200.0f});
        parts::Picture(*obj)->sprite = engine::Sprite::create(name, 200.0f, 200.0f);
        obj->set_active(false);
        view->_goIcons.push_back(obj);
    }

    view->BTN_GetReward =
        CaptionedButton(*contents, "BTN_GetReward", "TMP_GetRewardCaption", view->TMP_GetRewardCaption, "GET");
    view->BTN_OK = CaptionedButton(*contents, "BTN_OK", "TMP_OKCaption", view->TMP_OKCaption, "OK");

    Handle<Kavendro::UI::Popup::ShowHideDirector> director = root.add<Kavendro::UI::Popup::ShowHideDirector>();
    director->_canvasGroupList = {group};
    // The director gets the contents panel but not the root as a transform, so the full-screen dim
    // is not moved or scaled with it.
    director->_transforms = {contents};
    director->SetDuration(0.25f);
    view->_showHideDirector = director;
}

}  // namespace

void register_interstitial_popup_templates(engine::Resources& resources)
{
    for (int stage = 1; stage <= kStages; ++stage) {
        // Copied into the lambda, because the string does not outlive the loop pass.
        const std::string name = "diswp_stage_" + std::to_string(stage);
        resources.register_asset<engine::Sprite>(StagePicturePath(stage),
                                                 [name] { return engine::Sprite::create(name, 280.0f, 280.0f); });
    }
    resources.register_template(kPath, BuildPrisonView);
}

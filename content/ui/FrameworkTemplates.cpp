/*
 * Registers the framework's overlays: loading screen, toast, tracking pre-popup, update notice and
 * refund help, along with settings assets for three of them. Each Register function binds a
 * builder to the path constant of its manager, and the builder adds components to the root and
 * fills the view's public handles. The overlays are stacked by canvas sorting order, with loading
 * at the top value, the pre-popup one below it and refund help two below, so a change to one order
 * has to be weighed against the others.
 */
#include "ui/FrameworkTemplates.h"

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "app/ATTPrePopupManager.h"
#include "engine/ui/Button.h"
#include "uikit/ATTPrePopupView.h"
#include "app/AppUpdateNotifyManager.h"
#include "uikit/AppUpdateNotifyPopupView.h"
#include "framework/cs/CustomerServiceManager.h"
#include "framework/cs/CustomerServiceSettings.h"
#include "uikit/AppleRefundHelpPopupView.h"
#include "uikit/popup/ShowHideDirector.h"
#include "uikit/SimpleLoading.h"
#include "uikit/SimpleLoadingSettings.h"
#include "uikit/SimpleLoadingView.h"
#include "uikit/SimpleToastMessage.h"
#include "uikit/SimpleToastMessageSettings.h"
#include "uikit/SimpleToastMessageView.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::UiRect;
using engine::Vector2;

/// Drawn above every screen of the game.
constexpr int kOverlayOrder = 5000;

// Adds the rect itself, so it is meant for an object that has none yet. The same holds for
// Centred.
Handle<UiRect> Stretch(GameObject& obj)
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->stretch_to_parent();
    return rect;
}

// Both anchors share one point, so the size is absolute and does not grow with the parent. The
// anchor is a fraction of the parent: 0.9 in a panel 700 high puts the rect at 630 from its
// bottom.
Handle<UiRect> Centred(GameObject& obj, Vector2 size, Vector2 anchor = {0.5f, 0.5f})
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->set_anchor_min(anchor);
    rect->set_anchor_max(anchor);
    rect->set_size_delta(size);
    return rect;
}

// Builds one loading screen and writes its handles straight into the view's own ScreenInfo, which
// is why that comes in by reference. Image and group sit on the same object, so the group's alpha
// fades dim and picture together.
void LoadingScreen(GameObject& root, const char* name, Vector2 pictureSize,
                   Kavendro::Util::SimpleLoadingView::ScreenInfo& info)
{
    Handle<GameObject> self = root.create_child(name);
    Stretch(*self);
    info.Self = self;
    info.CanvasGroup = self->add<engine::UiGroup>();
    info.Dimd = self->add<engine::Image>();
    Handle<GameObject> picture = self->create_child("Thumbnail");
    info.ThumbnailRtf = Centred(*picture, pictureSize);
    info.Thumbnail = picture->add<engine::Image>();
    // The picture passes taps on to the dim, which is what blocks them.
    info.Thumbnail->raycast_target = false;
    // Each screen is switched on its own, so the view can show one without the other while the
    // root stays active.
    self->set_active(false);
}

void RegisterLoading(engine::Resources& resources)
{
    using Kavendro::Util::SimpleLoading;
    using Kavendro::Util::SimpleLoadingSettings;
    using Kavendro::Util::SimpleLoadingView;
    // The settings are default-constructed, so the values in use are those set in the class
    // itself.
    resources.register_asset<SimpleLoadingSettings>(SimpleLoading::SettingsPath,
                                                    [] { return std::make_shared<SimpleLoadingSettings>(); });
    resources.register_template(SimpleLoading::ViewPath, [](GameObject& root) {
        Stretch(root);
        root.add<engine::Canvas>()->sorting_order = kOverlayOrder;
        Handle<SimpleLoadingView> view = root.add<SimpleLoadingView>();
        // Both dims catch the taps behind them while a load is under way.
        LoadingScreen(root, "FullOfScreen", {720.0f, 1280.0f}, view->_fullOfScreen);
        // Both screens stretch over everything and differ only in their picture: 720 by 1280 for
        // the full one, a 96 by 96 sign for this one.
        LoadingScreen(root, "PartsOfScreen", {96.0f, 96.0f}, view->_partsOfScreen);
    });
}

// The toast is nested as root, Align, Bar and Message. Align fixes the resting place on the screen
// and the bar sits inside it, so the bar can be moved relative to Align without knowing the
// screen's size.
void RegisterToast(engine::Resources& resources)
{
    using Kavendro::Util::STM::SimpleToastMessage;
    using Kavendro::Util::STM::SimpleToastMessageItemView;
    using Kavendro::Util::STM::SimpleToastMessageSettings;
    using Kavendro::Util::STM::SimpleToastMessageView;
    resources.register_asset<SimpleToastMessageSettings>(SimpleToastMessage::SettingsPath,
                                                         [] { return std::make_shared<SimpleToastMessageSettings>(); });
    resources.register_template(SimpleToastMessage::ViewPath, [](GameObject& root) {
        Stretch(root);
        root.add<engine::Canvas>();
        Handle<SimpleToastMessageView> view = root.add<SimpleToastMessageView>();
        Handle<GameObject> align = root.create_child("Align");
        // The anchor at 0.2 keeps the toast a fifth of the way up on any screen height.
        view->_rtfAlign = Centred(*align, {600.0f, 80.0f}, {0.5f, 0.2f});
        Handle<GameObject> bar = align->create_child("Bar");
        Handle<SimpleToastMessageItemView> item = bar->add<SimpleToastMessageItemView>();
        view->_itemView = item;
        item->_rtfSelf = Centred(*bar, {600.0f, 80.0f});
        // The bar's own sorting layer: a caller's explicit order (a notice's
        // confirmation, say) lifts the bar alone over that caller's screen.
        item->_canvas = bar->add<engine::Canvas>();
        // Without the override a nested canvas takes its place from the root's canvas, and an
        // order set on the bar would have no effect.
        item->_canvas->override_sorting = true;
        item->_canvasGroup = bar->add<engine::UiGroup>();
        // The bar starts invisible through its alpha, not by being inactive, so its components
        // stay live and a toast only has to raise the value.
        item->_canvasGroup->alpha = 0.0f;
        item->_imageBg = bar->add<engine::Image>();
        // Neither the bar nor its text catches taps, so a toast never blocks the screen under it.
        item->_imageBg->raycast_target = false;
        // An ease-out: quick to move, gentle to settle.
        item->_curve = engine::AnimationCurve(
            std::vector<engine::Keyframe>{engine::Keyframe(0.0f, 0.0f, 2.0f, 2.0f), engine::Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
        Handle<GameObject> text = bar->create_child("Message");
        // The message fills the bar and has no group of its own, so it moves and fades with the
        // bar.
        Stretch(*text);
        item->_tmpMessage = text->add<engine::Text>();
        item->_tmpMessage->alignment = engine::TextAnchor::MiddleCenter;
        item->_tmpMessage->font_size = 28;
        item->_tmpMessage->raycast_target = false;
    });
}

// Text placed by anchor fraction instead of by offset. It lets taps through, so a caption lying
// over a button does not take the button's press.
engine::Handle<engine::Text> Label(GameObject& parent, const char* name, Vector2 size, Vector2 anchor, int fontSize)
{
    Handle<GameObject> obj = parent.create_child(name);
    Centred(*obj, size, anchor);
    Handle<engine::Text> text = obj->add<engine::Text>();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->font_size = fontSize;
    text->raycast_target = false;
    return text;
}

void RegisterATTPrePopup(engine::Resources& resources)
{
    using Kavendro::Core::ATTPrePopup::ATTPrePopupManager;
    using Kavendro::Core::ATTPrePopup::ATTPrePopupView;
    resources.register_template(ATTPrePopupManager::VIEW_PREFAB_PATH, [](GameObject& root) {
        Stretch(root);
        // One below the loading overlay, so a load that starts meanwhile still covers this popup.
        root.add<engine::Canvas>()->sorting_order = kOverlayOrder - 1;
        // The dim is on the root itself and remains a raycast target, so taps beside the panel do
        // not reach the game.
        root.add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.6f});
        Handle<ATTPrePopupView> view = root.add<ATTPrePopupView>();
        Handle<GameObject> panel = root.create_child("Contents");
        Centred(*panel, {600.0f, 700.0f});
        panel->add<engine::Image>();
        view->TXT_Title = Label(*panel, "TXT_Title", {560.0f, 80.0f}, {0.5f, 0.9f}, 40);
        view->TXT_Message = Label(*panel, "TXT_Message", {540.0f, 400.0f}, {0.5f, 0.55f}, 26);
        Handle<GameObject> button = panel->create_child("BTN_OK");
        // At 0.12 of the panel's 700 the centre lies 84 above the bottom; with a height of 90 the
        // button runs from 39 to 129.
        Centred(*button, {300.0f, 90.0f}, {0.5f, 0.12f});
        button->add<engine::Image>();
        view->BTN_OK = button->add<engine::Button>();
        view->TXT_OK = Label(*button, "TXT_OK", {280.0f, 80.0f}, {0.5f, 0.5f}, 30);
    });
}

// Delivers two handles at once: the button as the result and its text through the caption
// reference. Callers pass the view's own field for the caption, so both are wired by one
// statement. The caption is a child of the button and hides with it.
engine::Handle<engine::Button> CaptionedButton(GameObject& parent, const char* name, Vector2 anchor,
                                               const char* captionName, Handle<engine::Text>& caption)
{
    Handle<GameObject> button = parent.create_child(name);
    Centred(*button, {300.0f, 90.0f}, anchor);
    button->add<engine::Image>();
    caption = Label(*button, captionName, {280.0f, 80.0f}, {0.5f, 0.5f}, 30);
    return button->add<engine::Button>();
}

void RegisterAppUpdateNotify(engine::Resources& resources)
{
    using Kavendro::Core::AppUpdateNotify::AppUpdateNotifyManager;
    using Kavendro::Core::AppUpdateNotify::AppUpdateNotifyPopupView;
    resources.register_template(AppUpdateNotifyManager::VIEW_PREFAB_PATH, [](GameObject& root) {
        Stretch(root);
        // Below the toast bar, so the copy confirmation shows over the notice.
        root.add<engine::Canvas>()->sorting_order = AppUpdateNotifyPopupView::COPIED_TOAST_ORDER - 1;
        root.add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.6f});
        Handle<AppUpdateNotifyPopupView> view = root.add<AppUpdateNotifyPopupView>();
        Handle<GameObject> panel = root.create_child("Contents");
        Centred(*panel, {600.0f, 600.0f});
        panel->add<engine::Image>();
        view->TXT_Title = Label(*panel, "TXT_Title", {560.0f, 80.0f}, {0.5f, 0.88f}, 40);
        view->TXT_Message = Label(*panel, "TXT_Message", {540.0f, 240.0f}, {0.5f, 0.6f}, 28);
        view->BTN_Update = CaptionedButton(*panel, "BTN_Update", {0.72f, 0.2f}, "TXT_UpdateCaption",
                                           view->TXT_UpdateCaption);
        view->BTN_NotNow = CaptionedButton(*panel, "BTN_NotNow", {0.28f, 0.2f}, "TXT_NotNowCaption",
                                           view->TXT_NotNowCaption);
        // A child of the root, not of the panel, so it lies near the bottom of the screen, below
        // the notice.
        Handle<GameObject> deviceId = root.create_child("BTN_DeviceId");
        Centred(*deviceId, {600.0f, 60.0f}, {0.5f, 0.08f});
        // Fully transparent, yet still needed: the image gives the button a surface to press, so
        // the visible text alone appears as the control.
        deviceId->add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.0f});
        view->BTN_DeviceId = deviceId->add<engine::Button>();
        view->TXT_DeviceId = Label(*deviceId, "TXT_DeviceId", {580.0f, 50.0f}, {0.5f, 0.5f}, 22);
        // Hidden at first along with its text, so the notice shows no empty line before an ID has
        // been filled in.
        deviceId->set_active(false);
    });
}

void RegisterAppleRefundHelp(engine::Resources& resources)
{
    using Kavendro::Core::Common::CS::AppleRefundHelpPopupView;
    using Kavendro::Core::Common::CS::CustomerServiceManager;
    using Kavendro::Core::Common::CS::CustomerServiceSettings;
    resources.register_asset<CustomerServiceSettings>(CustomerServiceSettings::SettingsPath, [] {
        // A fresh object is filled before it is handed out. The support address and refund page
        // are set here and not in the class, so this is the place to change them.
        auto settings = std::make_shared<CustomerServiceSettings>();
        settings->_supportEmail = "support@example.com";
        settings->_refundPageUrl = "https://store.example.com/report-a-problem";
        return settings;
    });
    resources.register_template(CustomerServiceManager::APPLE_REFUND_HELP_POPUP_PATH, [](GameObject& root) {
        Stretch(root);
        // Two below the loading overlay and one below the tracking pre-popup, so either of them
        // covers this popup.
        root.add<engine::Canvas>()->sorting_order = kOverlayOrder - 2;
        // The group is on the root, so its alpha covers the dim and the contents alike.
        Handle<engine::UiGroup> group = root.add<engine::UiGroup>();
        Handle<AppleRefundHelpPopupView> view = root.add<AppleRefundHelpPopupView>();
        Handle<GameObject> dimd = root.create_child("IMG_Dimd");
        Stretch(*dimd);
        view->IMG_Dimd = dimd->add<engine::Image>();
        view->IMG_Dimd->set_color({0.0f, 0.0f, 0.0f, 0.6f});
        Handle<GameObject> contents = root.create_child("RTF_Contents");
        view->RTF_Contents = Centred(*contents, {640.0f, 900.0f});
        contents->add<engine::Image>();
        view->TXT_Title = Label(*contents, "TXT_Title", {600.0f, 80.0f}, {0.5f, 0.93f}, 40);
        view->TXT_Message = Label(*contents, "TXT_Message", {600.0f, 560.0f}, {0.5f, 0.55f}, 22);
        Handle<GameObject> link = contents->create_child("BTN_AppleLink");
        Centred(*link, {600.0f, 70.0f}, {0.5f, 0.2f});
        // A clear image again, this time so that the link looks like plain text but reacts over
        // its whole 600 by 70 area.
        link->add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.0f});
        view->BTN_AppleLink = link->add<engine::Button>();
        view->TXT_AppleLink = Label(*link, "TXT_AppleLink", {580.0f, 60.0f}, {0.5f, 0.5f}, 22);
        view->BTN_OK = CaptionedButton(*contents, "BTN_OK", {0.5f, 0.07f}, "TXT_BtnOKCaption", view->TXT_BtnOKCaption);
        Handle<Kavendro::UI::Popup::ShowHideDirector> director = root.add<Kavendro::UI::Popup::ShowHideDirector>();
        // The director receives the root's group but only the contents as a transform: the whole
        // popup can fade while the dim keeps its full-screen size and place. Both handles must
        // exist by now, so the director is set up last.
        director->_canvasGroupList = {group};
        director->_transforms = {contents};
        director->SetDuration(0.25f);
        view->_showHideDirector = director;
    });
}

}  // namespace

// Must run before a manager asks for one of these paths. The calls share no state, so their order
// among themselves is free; a new overlay needs its own Register function and a line here.
void register_framework_templates(engine::Resources& resources)
{
    RegisterLoading(resources);
    RegisterToast(resources);
    RegisterATTPrePopup(resources);
    RegisterAppUpdateNotify(resources);
    RegisterAppleRefundHelp(resources);
}

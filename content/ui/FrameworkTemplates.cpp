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

Handle<UiRect> Stretch(GameObject& obj)
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->stretch_to_parent();
    return rect;
}

Handle<UiRect> Centred(GameObject& obj, Vector2 size, Vector2 anchor = {0.5f, 0.5f})
{
    Handle<UiRect> rect = obj.add<UiRect>();
    rect->set_anchor_min(anchor);
    rect->set_anchor_max(anchor);
    rect->set_size_delta(size);
    return rect;
}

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
    info.Thumbnail->raycast_target = false;
    self->set_active(false);
}

void RegisterLoading(engine::Resources& resources)
{
    using Kavendro::Util::SimpleLoading;
    using Kavendro::Util::SimpleLoadingSettings;
    using Kavendro::Util::SimpleLoadingView;
    resources.register_asset<SimpleLoadingSettings>(SimpleLoading::SettingsPath,
                                                    [] { return std::make_shared<SimpleLoadingSettings>(); });
    resources.register_template(SimpleLoading::ViewPath, [](GameObject& root) {
        Stretch(root);
        root.add<engine::Canvas>()->sorting_order = kOverlayOrder;
        Handle<SimpleLoadingView> view = root.add<SimpleLoadingView>();
        // Both dims catch the taps behind them while a load is under way.
        LoadingScreen(root, "FullOfScreen", {720.0f, 1280.0f}, view->_fullOfScreen);
        LoadingScreen(root, "PartsOfScreen", {96.0f, 96.0f}, view->_partsOfScreen);
    });
}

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
        view->_rtfAlign = Centred(*align, {600.0f, 80.0f}, {0.5f, 0.2f});
        Handle<GameObject> bar = align->create_child("Bar");
        Handle<SimpleToastMessageItemView> item = bar->add<SimpleToastMessageItemView>();
        view->_itemView = item;
        item->_rtfSelf = Centred(*bar, {600.0f, 80.0f});
        item->_canvasGroup = bar->add<engine::UiGroup>();
        item->_canvasGroup->alpha = 0.0f;
        item->_imageBg = bar->add<engine::Image>();
        item->_imageBg->raycast_target = false;
        // An ease-out: quick to move, gentle to settle.
        item->_curve = engine::AnimationCurve(
            std::vector<engine::Keyframe>{engine::Keyframe(0.0f, 0.0f, 2.0f, 2.0f), engine::Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
        Handle<GameObject> text = bar->create_child("Message");
        Stretch(*text);
        item->_tmpMessage = text->add<engine::Text>();
        item->_tmpMessage->alignment = engine::TextAnchor::MiddleCenter;
        item->_tmpMessage->font_size = 28;
        item->_tmpMessage->raycast_target = false;
    });
}

}  // namespace

void register_framework_templates(engine::Resources& resources)
{
    RegisterLoading(resources);
    RegisterToast(resources);
}

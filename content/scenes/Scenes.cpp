/*
 * Defines the loading scene and the game scene, each as a name with a function that builds its
 * objects in code. The loading scene creates the app object, the loading screen and the input
 * dispatcher. BuildLoader() makes the screen's parts first, keeps their handles and gives them to
 * the loader component at the end. The game scene creates the opening's helper objects and stores
 * them in the game initialiser.
 */
#include "scenes/Scenes.h"

#include <memory>
#include <string>

#include "app/App.h"
#include "app/Loader.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaleRule.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiInputDispatcher.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/TimelineDirector.h"
#include "game/world/GameInitializer.h"
#include "world/StageSwitchContent.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;

// The controller is made on the first call and shared by every logo afterwards, so it is handed
// out as const.
std::shared_ptr<const engine::AnimatorController> LogoController()
{
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "LoaderLogo";
        engine::AnimatorLayerDef layer;
        layer.name = "Base Layer";
        layer.default_state = "Idle";
        // "Idle" is the default state, and no transition or parameter is defined, so "Logo" is
        // entered only when code plays it by name.
        layer.states = {{"Idle", 1.0f, true, 1.0f}, {"Logo", 1.0f, false, 1.0f}};
        c->layers.push_back(layer);
        return c;
    }();
    return controller;
}

// Adds the rect as well as sizing it, so call it once per object, and before anything that needs
// the rect.
Handle<engine::UiRect> Rect(GameObject& obj, engine::Vector2 size)
{
    Handle<engine::UiRect> rect = obj.add<engine::UiRect>();
    rect->set_size_delta(size);
    return rect;
}

// Builds one logo under the parent and returns the handles the loader needs to drive it. The name
// also labels the sprite and the sub-logo: "Partner" gives "Partner_logo" and a child called
// "PartnerSub".
Kavendro::Core::Loader::LogoInfo Logo(GameObject& parent, const std::string& name, bool withSubLogo)
{
    Handle<GameObject> obj = parent.create_child(name);
    Kavendro::Core::Loader::LogoInfo info;
    info._rtfSelf = Rect(*obj, {400.0f, 200.0f});
    info._animator = obj->add<engine::Animator>();
    info._animator->set_controller(LogoController());
    info._mainLogo = obj->add<engine::Image>();
    info._mainLogo->sprite = engine::Sprite::create(name + "_logo", 400.0f, 200.0f);
    // Without a sub-logo the list stays empty, so its readers have to cope with zero entries.
    if (withSubLogo) {
        Handle<GameObject> sub = obj->create_child(name + "Sub");
        Rect(*sub, {120.0f, 60.0f});
        info._subLogos.push_back(sub->add<engine::Image>());
    }
    return info;
}

/// The loading screen: a canvas with the background, both logo layouts, the
/// gauge bar (hidden until the logo has faded) and the loading picture.
void BuildLoader()
{
    Handle<GameObject> root = engine::create_object("Loader");
    root->add<engine::Canvas>();
    Handle<engine::CanvasScaleRule> scaler = root->add<engine::CanvasScaleRule>();
    scaler->mode = engine::CanvasScaleMode::ScaleWithScreenSize;
    // The sizes below are in units of this 720 × 1280 portrait layout, and the scaler fits them to
    // the real screen.
    scaler->reference_resolution = {720.0f, 1280.0f};
    root->add<engine::UiRect>();

    Handle<GameObject> bg = root->create_child("BG");
    Handle<engine::UiRect> bgRect = Rect(*bg, {720.0f, 1280.0f});
    bg->add<engine::Image>();

    // The two logo layouts are siblings, each with its own group, so one can be faded or hidden
    // without the other. Both are left active here; choosing between them isn't done in this
    // function.
    Handle<GameObject> only = root->create_child("LogoKavendroOnly");
    Rect(*only, {720.0f, 400.0f});
    Kavendro::Core::Loader::LogoKavendroOnly kavendroOnly;
    kavendroOnly._canvasGroup = only->add<engine::UiGroup>();
    kavendroOnly._kavendro = Logo(*only, "Kavendro", false);

    Handle<GameObject> partner = root->create_child("LogoWithPartner");
    Rect(*partner, {720.0f, 400.0f});
    Kavendro::Core::Loader::LogoWithPartner withPartner;
    withPartner._canvasGroup = partner->add<engine::UiGroup>();
    withPartner._kavendro = Logo(*partner, "Kavendro", false);
    withPartner._partner = Logo(*partner, "Partner", true);

    Handle<GameObject> bar = root->create_child("Bar");
    Rect(*bar, {600.0f, 40.0f});
    Handle<GameObject> gauge = bar->create_child("Gauge");
    // The gauge starts at the bar's full 600 width. The loader receives this rect, not the image,
    // as its gauge.
    Handle<engine::UiRect> gaugeRect = Rect(*gauge, {600.0f, 40.0f});
    gauge->add<engine::Image>();
    bar->set_active(false);

    Handle<GameObject> message = root->create_child("LoadingMessage");
    Rect(*message, {600.0f, 300.0f});
    Handle<engine::Image> messageImage = message->add<engine::Image>();
    // Hidden like the bar, but the loader is given the image here and the object itself for the
    // bar.
    message->set_active(false);

    // The component sits on the canvas root and is wired field by field. A new part of the screen
    // needs its handle stored below, or the loader can't reach it.
    Handle<Kavendro::Core::Loader> loader = root->add<Kavendro::Core::Loader>();
    loader->_canvasScaler = scaler;
    loader->_bgRtf = bgRect;
    loader->_loadingGauge = gaugeRect;
    loader->_bar = bar;
    loader->_loadingMessage = messageImage;
    // The three lists grow together, so one index means the same picture in each: index 0 is
    // "loading_1", "loading_kr_1" and "loading_jp_1". Keep them equally long.
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        loader->_loadingMessageSprites.push_back(engine::Sprite::create("loading_" + n, 600.0f, 300.0f));
        loader->_loadingMessageSprites_kr.push_back(engine::Sprite::create("loading_kr_" + n, 600.0f, 300.0f));
        loader->_loadingMessageSprites_jp.push_back(engine::Sprite::create("loading_jp_" + n, 600.0f, 300.0f));
    }
    // These structs are copied in only now, after their groups and logos have been filled.
    loader->_logoKavendroOnly = kavendroOnly;
    loader->_logoWithParnter = withPartner;
}

}  // namespace

// The app object is created before the loading screen, and the input dispatcher after it on an
// object of its own.
engine::SceneDef loader_scene() {
    return {"Loader", [] {
                engine::create_object("App")->add<Kavendro::Core::App>();
                BuildLoader();
                engine::create_object("EventSystem")->add<engine::UiInputDispatcher>();
            }};
}

engine::SceneDef game_scene() {
    return {"Game", [] {
                // The opening's parts that live outside the stage templates,
                // beside the initialiser that hands them to every world build.
                Handle<GameObject> helper = engine::create_object("OpeningFlowHelper");
                // All four parts are children of the helper object, so they move and are removed
                // with it. Only the background starts hidden.
                Handle<GameObject> director = helper->create_child("PlayableDirector");
                Handle<GameObject> camera = helper->create_child("DirectorCamera");
                Handle<GameObject> background = helper->create_child("BackgroundDirector");
                Handle<GameObject> actors = helper->create_child("Actors");
                background->set_active(false);
                Handle<Zuzeze::Common::GameInitializer> initializer =
                    engine::create_object("GameInitializer")->add<Zuzeze::Common::GameInitializer>();
                // The director field takes the timeline component, while the other three fields
                // take plain objects.
                initializer->_openingFlowHelper._playableDirector = director->add<engine::TimelineDirector>();
                initializer->_openingFlowHelper._directorCamera = camera;
                initializer->_openingFlowHelper._backgroundDirector = background;
                initializer->_openingFlowHelper._actors = actors;
                // Called last because it works on the helper struct, whose four handles have to be
                // set by then.
                DressOpeningHelper(initializer->_openingFlowHelper);
            }};
}

}  // namespace content

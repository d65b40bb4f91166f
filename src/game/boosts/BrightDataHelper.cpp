/*
 * Holds at most one waiting callback each for initialisation, opt-in and opt-out, and answers them
 * from a component's frame update. A Try method makes that component if needed and then stores its
 * callback; RunReserved takes it out, does the work and calls it. A stored function is the sole
 * sign of a waiting request, so a slot must be filled with something callable and emptied before
 * the answer. The service's client is looked up at each use, and its work is skipped when there is
 * none.
 */
#include "game/boosts/BrightDataHelper.h"

#include <string>
#include <utility>

#include "app/BuildSetting.h"
#include "app/LogClassPrinter.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Record.h"
#include "engine/Runtime.h"
#include "services/ServiceHub.h"
#include "services/WebIndexingClient.h"

namespace Kavendro::BrightData {

namespace {

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("BrightDataHelper", "#1e90ff");
    return printer;
}

/// Runs the reserved requests once a frame.
class ReservedManager final : public engine::Behaviour {
public:
    void update() override { BrightDataHelper::RunReserved(); }
};

// Kept per runtime. A slot holding a function means a request waits, an empty one means the kind
// is free.
struct State {
    engine::Handle<engine::GameObject> runner;
    BrightDataHelper::Done reservedInit;
    BrightDataHelper::Done reservedOptIn;
    BrightDataHelper::Done reservedOptOut;
    // Set by InitClient once the client has been started; from then on TryInit answers true at
    // once.
    bool isInited = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

// Borrowed pointer, possibly null: callers test it and don't store it.
services::WebIndexingClient* Client()
{
    return services::ServiceHub::Current().web_indexing.get();
}

/// The client's consent screen as the game shows it; the images and fonts
/// are files of the app's read-only asset folder.
engine::compat::Json ClientConfig()
{
    using Json = engine::compat::Json;
    Json c = Json::object();
    c["title"] = "To support this app";
    c["agree_button"] = "I Agree";
    c["disagree_button"] = "I disagree";
    c["opt_out_instructions"] = "Just a test text of opt-out instructions.";
    c["app_icon"] = "appicon.png";
    c["background_portrait"] = "portrait";
    c["background_landscape"] = "landscape.jpg";
    c["background_scale"] = "aspect_fill";
    c["opt_out_background"] = "opt_out_bg.png";
    c["opt_out_text"] = "opt_out_text.png";
    c["title_font"] = "CroissantOne-Regular.ttf";
    c["title_font_size"] = 20;
    c["text_font"] = "CroissantOne-Regular.ttf";
    c["text_font_size"] = 16;
    c["button_font"] = "CroissantOne-Regular.ttf";
    c["button_font_size"] = 16;
    c["licence_font"] = "BebasNeue-Regular";
    c["licence_font_size"] = 14;
    c["background_color"] = "EFF0E9";
    c["title_color"] = "741313";
    c["message_color"] = "50C7C7";
    c["message_link_color"] = "506BC7";
    c["privacy_color"] = "658582";
    c["privacy_link_color"] = "656785";
    c["consent_action_color"] = "DB8E5A";
    c["consent_action_text_color"] = "36271D";
    return c;
}

}  // namespace

bool BrightDataHelper::CreateComponent()
{
    State& s = state();
    // Later requests end here and share the first runner.
    if (s.runner) return true;
    const engine::Handle<engine::GameObject> obj = engine::runtime().create_object("BrightDataHelper", engine::ObjectSpace::Kept);
    if (!obj) {
        Printer().Error("CreateComponent", CREATE_OBJECT_FAILED);
        return false;
    }
    if (!obj->add<ReservedManager>()) {
        Printer().Error("CreateComponent", CREATE_RUNNER_FAILED);
        return false;
    }
    // Stored last, so after a failure the handle stays empty and the next request tries again.
    s.runner = obj;
    return true;
}

bool BrightDataHelper::HasRunner() { return static_cast<bool>(state().runner); }

bool BrightDataHelper::IsInited() { return state().isInited; }

// The answer is the same on every call, yet this isn't a pure query: it also makes the runner.
EDeviceStatus BrightDataHelper::DeviceStatusEnum()
{
    auto& log = Printer().GetFuncPrinter("DeviceStatusEnum");
    CreateComponent();
    log.Begin();
    log.Stop("Not supported device");
    return EDeviceStatus::NotSupportedDevice;
}

void BrightDataHelper::TryInit(Done done)
{
    auto& log = Printer().GetFuncPrinter("TryInit");
    CreateComponent();
    log.Begin();
    State& s = state();
    if (s.isInited) {
        if (done) done(true);
        return;
    }
    // A second request can't replace the waiting callback, which would then never be answered.
    if (s.reservedInit) {
        if (done) done(false);
        return;
    }
    // An empty callback becomes one that does nothing. Stored as it is, it would leave the slot
    // looking free and the request would be lost.
    s.reservedInit = done ? std::move(done) : Done([](bool) {});
    log.End();
}

// Doesn't look at isInited, so it can be reserved before any initialisation.
void BrightDataHelper::TryOptIn(Done done)
{
    auto& log = Printer().GetFuncPrinter("TryOptIn");
    CreateComponent();
    log.Begin();
    State& s = state();
    if (s.reservedOptIn) {
        if (done) done(false);
        return;
    }
    s.reservedOptIn = done ? std::move(done) : Done([](bool) {});
    log.End();
}

void BrightDataHelper::TryOptOut(Done done)
{
    auto& log = Printer().GetFuncPrinter("TryOptOut");
    CreateComponent();
    log.Begin();
    State& s = state();
    if (s.reservedOptOut) {
        if (done) done(false);
        return;
    }
    s.reservedOptOut = done ? std::move(done) : Done([](bool) {});
    log.End();
}

// Goes to the client within the call, with no reservation or runner.
void BrightDataHelper::NotifyConsentShown()
{
    auto& log = Printer().GetFuncPrinter("NotifyConsentShown");
    log.Begin();
    if (services::WebIndexingClient* client = Client()) client->notify_consent_shown();
    log.End();
}

void BrightDataHelper::ChoiceChanged(int choice)
{
    auto& log = Printer().GetFuncPrinter("ChoiceChanged");
    log.Log("no choice: " + std::to_string(services::WebIndexingClient::kNoChoice));
    log.Log(std::string("agreed: ") + (choice == services::WebIndexingClient::kAgreed ? "True" : "False"));
}

void BrightDataHelper::InitClient()
{
    auto& log = Printer().GetFuncPrinter("InitClient");
    services::WebIndexingClient* client = Client();
    // Leaves isInited false, so a later TryInit is reserved again rather than answered at once.
    if (client == nullptr) return;
    log.Log("Auth SDK Status before init: " + client->auth_status);
    client->init(ClientConfig(), [](int choice) { BrightDataHelper::ChoiceChanged(choice); });
    log.Log("SDK Status: " + std::to_string(services::WebIndexingClient::kNoChoice));
    // The device id identifies the installation: only developer builds print it.
    if constexpr (Kavendro::BuildTools::BuildSetting::IS_DEV()) {
        log.Log("SDK UUID: " + client->device_id);
    }
    log.Log("Auth SDK Status: " + client->auth_status);
    log.End();
    state().isInited = true;
}

void BrightDataHelper::RunReserved()
{
    State& s = state();
    if (s.reservedInit) {
        // Moved out and cleared before the call, so the callback may reserve the same kind again;
        // a moved-from std::function has no guaranteed state, hence the explicit clear. Slots are
        // tested in turn: a TryOptIn made inside the initialisation callback is answered in this
        // same pass, while one made inside the opt-in callback waits for the next frame.
        Done done = std::move(s.reservedInit);
        s.reservedInit = {};
        InitClient();
        done(true);
    }
    if (s.reservedOptIn) {
        Done done = std::move(s.reservedOptIn);
        s.reservedOptIn = {};
        Printer().GetFuncPrinter("TryOptIn").Warning(NOT_SUPPORTED);
        done(false);
    }
    if (s.reservedOptOut) {
        Done done = std::move(s.reservedOptOut);
        s.reservedOptOut = {};
        if (services::WebIndexingClient* client = Client()) client->opt_out("consent");
        Printer().GetFuncPrinter("TryOptOut").End("result: TRUE");
        done(true);
    }
}

}  // namespace Kavendro::BrightData

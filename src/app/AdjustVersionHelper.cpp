/*
 * Configures and starts the attribution service, then passes on what it reports: ids, channel and
 * campaign go to slots in AppHooks, and registered listeners are told that an attribution came.
 * InitAdjust installs the handler before it starts the service; a report then runs
 * OnAdjustAttChanged, which raises the flag, refreshes the device id and, inside that refresh,
 * fills the channel slot and calls the listeners. Flag and listener list share one State per
 * runtime, so code that subscribes late can check the flag first.
 */
#include "app/AdjustVersionHelper.h"

#include <charconv>
#include <memory>
#include <vector>

#include "app/AppHooks.h"
#include "app/BuildSetting.h"
#include "app/LogClassPrinter.h"
#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/system/Platform.h"
#include "services/AttributionService.h"
#include "services/ServiceHub.h"

namespace Kavendro::Core {

namespace {

using BuildTools::BuildSetting;

struct State {
    bool isChangedAttribution = false;
    engine::compat::Event<> onChangedAttribution;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

const Util::LogClassPrinter& Printer()
{
    static const Util::LogClassPrinter printer("App.AdjustVersionHelper", "#cc88ff");
    return printer;
}

void Log(std::string_view func, std::string_view text) { Printer().Log(func, text); }

}  // namespace

// Takes "(1, 20, 3, 4, 5)" to "1,20,3,4,5" and returns id 1 with parts 20, 3, 4, 5. One bad number
// rejects the whole text, so a caller does not see a half-filled secret.
std::optional<AdjustVersionHelper::AppSecret> AdjustVersionHelper::ParseAppSecret(std::string_view text)
{
    std::string cleaned;
    for (const char c : text) {
        if (c != ' ' && c != '(' && c != ')') {
            cleaned += c;
        }
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = cleaned.find(',', start);
        // The piece after the last comma is stored too, even when empty: "1,2,3,4,5," makes six
        // pieces and fails the count below.
        parts.push_back(cleaned.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    if (parts.size() != 5) {
        return std::nullopt;
    }
    std::int64_t values[5] = {0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string& p = parts[i];
        const char* first = p.data();
        const char* last = p.data() + p.size();
        // std::from_chars accepts a leading '-' but not a '+', so the plus is stepped over by hand
        // and "+7" reads as 7.
        if (!p.empty() && *first == '+') {
            ++first;
        }
        const auto [end, ec] = std::from_chars(first, last, values[i]);
        // The end check refuses trailing characters such as "12a", and the error code covers
        // numbers that do not fit in 64 bits.
        if (p.empty() || ec != std::errc() || end != last) {
            return std::nullopt;
        }
    }
    AppSecret secret;
    secret.id = values[0];
    for (int i = 0; i < 4; ++i) {
        secret.parts[i] = values[i + 1];
    }
    return secret;
}

void AdjustVersionHelper::InitAdjust()
{
    Log("InitAdjust", "BEGIN");
    const std::string& key = BuildSetting::ADJUST_KEY();
    // Without a key nothing is created or started, and the device id is not read either.
    if (key.empty()) {
        Log("InitAdjust", "STOP | Key is null or empty");
        return;
    }
    constexpr bool dev = BuildSetting::IS_DEV();
    engine::keep_across_loads(engine::create_object("Adjust"));

    services::AttributionService& service = *services::ServiceHub::Current().attribution;
    service.add_session_parameter("app_version", engine::platform().app().version);

    services::AttributionConfig config;
    config.app_token = key;
    config.environment = dev ? services::AttributionEnvironment::Sandbox : services::AttributionEnvironment::Production;
    config.log_level = dev ? services::AttributionLogLevel::Info : services::AttributionLogLevel::Error;
    config.allow_suppress_log_level = config.log_level == services::AttributionLogLevel::Suppress;
    config.send_in_background = true;
    config.on_attribution_changed = [](const services::AttributionData& data) { OnAdjustAttChanged(data); };
    service.configure(std::move(config));

    const std::string& secretText = BuildSetting::ADJUST_SECRET();
    // A secret of no or one character counts as not set. One that does not parse is passed over,
    // and the service starts without it.
    if (secretText.size() > 1) {
        if (const auto secret = ParseAppSecret(secretText)) {
            service.set_app_secret(secret->id, secret->parts[0], secret->parts[1], secret->parts[2], secret->parts[3]);
        }
    }

    service.start();
    service.get_google_ad_id([](const std::string& id) {
        // The slot is looked up when the id arrives, not when it is asked for, so a hook filled in
        // between still receives it.
        if (const auto& hook = AppHooks::Current().SetGoogleAdId) {
            hook(id);
        }
    });
    Log("InitAdjust", "END");
    UpdateAdid({});
}

// The callback runs before this returns, after the SetAdjustId slot has the id. OnAdjustAttChanged
// relies on that: its listeners run inside the call.
void AdjustVersionHelper::UpdateAdid(const std::function<void(const std::string&)>& callback)
{
    const std::string id = services::ServiceHub::Current().attribution->get_adid();
    if (const auto& hook = AppHooks::Current().SetAdjustId) {
        hook(id);
    }
    Log("UpdateAdid", "Adjust ID set: " + id);
    if (callback) {
        callback(id);
    }
}

engine::compat::EventToken AdjustVersionHelper::RegisterOnChangedAttribution(std::function<void()> listener)
{
    return state().onChangedAttribution.add(std::move(listener));
}

void AdjustVersionHelper::UnregisterOnChangedAttribution(engine::compat::EventToken token)
{
    state().onChangedAttribution.remove(token);
}

bool AdjustVersionHelper::IsChangedAttribution() { return state().isChangedAttribution; }
void AdjustVersionHelper::IsChangedAttribution(bool value) { state().isChangedAttribution = value; }

void AdjustVersionHelper::OnAdjustAttChanged(const services::AttributionData& attribution)
{
    Log("OnAdjustAttChanged", "BEGIN");
    try {
        // Raised before the listeners run, so one that reads IsChangedAttribution() from its
        // handler already gets true.
        IsChangedAttribution(true);
        const std::string campaign = attribution.campaign.value_or("");
        const std::string network = attribution.network.value_or("Unattributed");
        UpdateAdid([campaign, network](const std::string&) {
            // The network counts only together with a campaign: network "N" with campaign "" is
            // reported as "Unattributed", and with campaign "C" as "N".
            const std::string channel = campaign.empty() ? "Unattributed" : network;
            if (const auto& hook = AppHooks::Current().SetUserAcquisitionChannel) {
                hook(channel, campaign);
            }
            Log("OnAdjustAttChanged", "Invoke att changed listeners");
            // A listener may unregister itself from inside this call, as
            // App::OnChangedAdjustAttribution does.
            state().onChangedAttribution.invoke();
        });
    } catch (const std::exception& e) {
        // Logged here and thrown on, so the service that called the handler still sees the
        // failure.
        engine::log(engine::LogType::Exception, e.what());
        throw;
    }
    Log("OnAdjustAttChanged", "END");
}

}  // namespace Kavendro::Core

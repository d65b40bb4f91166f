/*
 * Routes analytics through delegators built on first use and kept in per-runtime state. An
 * accessor runs Init before returning its delegator, so callers need no setup call; Init loads the
 * settings, builds the delegators, starts GameAnalytics, reports the first open to Adjust and tags
 * the player as new or old. User properties sit beside them in three maps split by value type,
 * which the TryAppend functions merge into an outgoing parameter list or map. Marks that must
 * outlast the run go to the preferences.
 */
#include "game/analytics/AnalyticsSender.h"

#include <memory>
#include <utility>

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/system/Platform.h"
#include "engine/system/Prefs.h"
#include "game/analytics/AdjustEventSettings.h"
#include "game/analytics/AdjustHelper.h"
#include "game/analytics/DebugLogger.h"
#include "services/AnalyticsService.h"
#include "services/GameAnalyticsService.h"
#include "services/ServiceHub.h"

namespace Kavendro::Analytics {

namespace {

struct State {
    std::unique_ptr<StageEventDelegator> stage;
    std::unique_ptr<OpenAdEventDelegator> openAd;
    std::unique_ptr<InterstitialEventDelegator> interstitial;
    std::unique_ptr<RewardedEventDelegator> rewarded;
    std::unique_ptr<BannerEventDelegator> banner;
    std::unique_ptr<NativeAdEventDelegator> nativeAd;
    std::unique_ptr<ResourceEventDelegator> resource;
    std::unique_ptr<FunnelEventDelegator> funnel;
    std::unique_ptr<CustomEventDelegator> custom;
    std::unique_ptr<DesignEventDelegator> design;
    std::unique_ptr<MobileNotificationEventDelegate> mobileNotification;
    std::unique_ptr<UserLevelEventDelegator> userLevel;
    // Null until LoadSettings succeeds, and still null after a failed load, so readers must check
    // it.
    std::shared_ptr<const AnalyticsV2Settings> settings;
    bool inited = false;
    // One map per value type, keyed by property name. The same name can therefore be present in
    // all three at once, and the TryAppend functions settle that differently.
    std::map<std::string, CustomEventStringParam> userPropertyString;
    std::map<std::string, CustomEventLongParam> userPropertyLong;
    std::map<std::string, CustomEventDoubleParam> userPropertyDouble;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

// Replaces whatever the slot holds: an earlier delegator gets Release before it is destroyed, and
// the new one is in its slot before its own Init runs. References handed out for the earlier
// object are dangling afterwards.
template <class T>
void InitDelegator(std::unique_ptr<T>& slot)
{
    if (slot) {
        slot->Release();
    }
    slot = std::make_unique<T>();
    slot->Init();
}

void LoadSettings()
{
    State& s = state();
    if (s.settings) {
        engine::log(engine::LogType::Log, "<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> already loaded.");
        return;
    }
    s.settings = engine::resources().load<AnalyticsV2Settings>(AnalyticsV2Settings::RESOURCE_PATH);
    if (!s.settings) {
        engine::log(engine::LogType::Error, "[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
        return;
    }
    engine::log(engine::LogType::Log,
                "<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> 셋팅 파일 로드에 성공했습니다.");
}

// The token itself is the preference key of the once-only mark, so a changed token counts as a new
// event and is sent again. An empty token stops the check before the preferences are read.
void SendFirstOpenEvent()
{
    std::string token;
    if (!Common::AdjustEventSettings::Instance().TryGetFirstOpenEventToken(Common::EFirstOpenStyle::App, token) ||
        token.empty() || engine::prefs().get_int(token, 0) == 1) {
        return;
    }
    // Marked before sending, so the event goes out at most once per stored mark; a send that fails
    // is not repeated.
    engine::prefs().set_int(token, 1);
    DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: " + token);
    AdjustHelper::trackEvent(token);
}

// The member pointer picks the slot and deduces the return type: &State::stage gives a
// StageEventDelegator&. Init has to come first, because the slots are empty until it has filled
// them.
template <class T>
T& Delegator(std::unique_ptr<T> State::*slot)
{
    AnalyticsSender::Init();
    return *(state().*slot);
}

}  // namespace

void AnalyticsSender::Init()
{
    State& s = state();
    if (s.inited) {
        return;
    }
    // A failed load does not stop Init; the delegators are still built and UseStageAutoFunnel
    // falls back to its default.
    LoadSettings();
    InitDelegator(s.stage);
    InitDelegator(s.openAd);
    InitDelegator(s.interstitial);
    InitDelegator(s.rewarded);
    InitDelegator(s.banner);
    InitDelegator(s.nativeAd);
    InitDelegator(s.resource);
    InitDelegator(s.funnel);
    InitDelegator(s.custom);
    InitDelegator(s.design);
    InitDelegator(s.mobileNotification);
    InitDelegator(s.userLevel);

    const engine::AppInfo& app = engine::platform().app();
    services::GameAnalyticsService& gameAnalytics = *services::ServiceHub::Current().game_analytics;
    gameAnalytics.configure_build(app.build_number);
    gameAnalytics.initialize();
    gameAnalytics.subscribe_ad_revenue();

    SendFirstOpenEvent();

    engine::Prefs& prefs = engine::prefs();
    // The running version is also the fallback, so an installation with nothing stored compares
    // equal and is "NEW". With "1.0" stored, running "1.0" stays "NEW" while "1.1" gives "OLD";
    // that branch leaves "1.0" in place, so later runs of "1.1" are "OLD" too.
    if (prefs.get_string(KEY_CURRENT_VERSION, app.version) == app.version) {
        gameAnalytics.set_custom_dimension01("NEW");
        prefs.set_string(KEY_CURRENT_VERSION, app.version);
    } else {
        gameAnalytics.set_custom_dimension01("OLD");
    }
    // Set last, so nothing called from Init may use the delegator accessors: they would see false
    // and start Init again.
    s.inited = true;
}

bool AnalyticsSender::IsInited() { return state().inited; }
// Setting false makes the next accessor rebuild every delegator, while loaded settings are kept.
// Setting true is valid only once the slots are filled, since the accessors dereference them
// unchecked.
void AnalyticsSender::IsInited(bool value) { state().inited = value; }
const AnalyticsV2Settings* AnalyticsSender::Settings() { return state().settings.get(); }

// Does not trigger Init; before the settings are loaded it answers with the value of a
// default-constructed settings object.
bool AnalyticsSender::UseStageAutoFunnel()
{
    const AnalyticsV2Settings* settings = Settings();
    return settings ? settings->UseStageAutoFunnel() : AnalyticsV2Settings{}.UseStageAutoFunnel();
}

StageEventDelegator& AnalyticsSender::StageEvent() { return Delegator(&State::stage); }
OpenAdEventDelegator& AnalyticsSender::AdsAppOpen() { return Delegator(&State::openAd); }
InterstitialEventDelegator& AnalyticsSender::AdsInterstitialEvent() { return Delegator(&State::interstitial); }
RewardedEventDelegator& AnalyticsSender::AdsRewardedVideoEvent() { return Delegator(&State::rewarded); }
BannerEventDelegator& AnalyticsSender::AdsBannerEvent() { return Delegator(&State::banner); }
NativeAdEventDelegator& AnalyticsSender::NativeAdEvent() { return Delegator(&State::nativeAd); }
ResourceEventDelegator& AnalyticsSender::ResourceEvent() { return Delegator(&State::resource); }
FunnelEventDelegator& AnalyticsSender::FunnelEvent() { return Delegator(&State::funnel); }
CustomEventDelegator& AnalyticsSender::CustomEvent() { return Delegator(&State::custom); }
DesignEventDelegator& AnalyticsSender::DesignEvent() { return Delegator(&State::design); }
MobileNotificationEventDelegate& AnalyticsSender::MobileNotificationEvent()
{
    return Delegator(&State::mobileNotification);
}
UserLevelEventDelegator& AnalyticsSender::UserLevelEvent() { return Delegator(&State::userLevel); }

void AnalyticsSender::OnApplicationPause(bool pauseStatus, const std::string& placement)
{
    services::GameAnalyticsService& gameAnalytics = *services::ServiceHub::Current().game_analytics;
    if (pauseStatus) {
        gameAnalytics.pause_timer(placement);
    } else {
        gameAnalytics.resume_timer(placement);
    }
}

// The event name is the preference key as it stands, with no prefix, so it must not collide with
// other keys, including the first-open token. A stored value other than 1 counts as not sent.
bool AnalyticsSender::IsSendedEvent(const std::string& eventName) { return engine::prefs().get_int(eventName, 0) == 1; }
void AnalyticsSender::SetSendedEvent(const std::string& eventName) { engine::prefs().set_int(eventName, 1); }

// Adding a key again replaces its value within the same type only; an entry of another type under
// that key remains.
void AnalyticsSender::AddUserProperty(const std::string& key, const std::string& value)
{
    state().userPropertyString[key] = CustomEventStringParam(key, value);
}
void AnalyticsSender::AddUserProperty(const std::string& key, std::int64_t value)
{
    state().userPropertyLong[key] = CustomEventLongParam(key, value);
}
void AnalyticsSender::AddUserProperty(const std::string& key, double value)
{
    state().userPropertyDouble[key] = CustomEventDoubleParam(key, value);
}
// The unnamed second argument only selects the overload, and so the map; its value is not
// compared. An absent key is ignored.
void AnalyticsSender::RemoveUserProperty(const std::string& key, const std::string&)
{
    state().userPropertyString.erase(key);
}
void AnalyticsSender::RemoveUserProperty(const std::string& key, std::int64_t) { state().userPropertyLong.erase(key); }
void AnalyticsSender::RemoveUserProperty(const std::string& key, double) { state().userPropertyDouble.erase(key); }

// Appends without looking for duplicates: a key held as both text and integer gives two entries,
// text first. A null list is accepted and the result is dropped.
void AnalyticsSender::TryAppendUserPropertiesToFBParam(std::vector<services::AnalyticsParam>* fbParams)
{
    std::vector<services::AnalyticsParam> scratch;
    std::vector<services::AnalyticsParam>& list = fbParams ? *fbParams : scratch;
    const State& s = state();
    for (const auto& [key, p] : s.userPropertyString) {
        list.push_back({p.Name, p.Value});
    }
    for (const auto& [key, p] : s.userPropertyLong) {
        list.push_back({p.Name, p.Value});
    }
    for (const auto& [key, p] : s.userPropertyDouble) {
        list.push_back({p.Name, p.Value});
    }
}

void AnalyticsSender::TryAppendUserPropertiesTo(std::map<std::string, std::string>* dest)
{
    std::map<std::string, std::string> scratch;
    std::map<std::string, std::string>& map = dest ? *dest : scratch;
    const State& s = state();
    // Later loops overwrite earlier ones, so text beats integer and integer beats double: "rank"
    // held as 2.5, 2 and "two" ends as "two". Entries already in the destination under the same
    // key are overwritten as well.
    for (const auto& [key, p] : s.userPropertyDouble) {
        map[key] = engine::compat::to_text(p.Value);
    }
    for (const auto& [key, p] : s.userPropertyLong) {
        map[key] = std::to_string(p.Value);
    }
    for (const auto& [key, p] : s.userPropertyString) {
        map[key] = p.Value;
    }
}

}  // namespace Kavendro::Analytics

// The ad handlers of the four analytics services, one class per ad kind and
// service: what each of the twelve ad operations sends where.

#include <charconv>
#include <map>
#include <string>

#include "app/User.h"
#include "engine/Engine.h"
#include "game/analytics/AdjustEventSettings.h"
#include "game/analytics/AdjustHelper.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/DebugLogger.h"
#include "game/analytics/EventHandlers.h"
#include "game/analytics/FirebaseHelper.h"
#include "game/analytics/GameAnalyticHelper.h"
#include "services/AbConfigService.h"
#include "services/GameAnalyticsService.h"
#include "services/ServiceHub.h"

namespace Kavendro::Analytics {

using Common::AdjustEventSettings;
using Common::ESpecificActionStyle;
using Common::ESpecificValueStyle;

// The code table is valid only for errors raised by the Max SDK, because another source may use
// the same number for something else. Code 509 from MaxSdk becomes NoFill, while 509 from a
// different source becomes Unknown.
EGAAdError GameAnalyticHelper::GetAdError(const ErrorInfo& info)
{
    if (info.ErrorFromType != EErrorFromType::MaxSdk) {
        return EGAAdError::Unknown;
    }
    return _GetAdError_FromMax(info.ErrorCode);
}

// Several codes fall into one category, so the mapping cannot be reversed: 508 and 510 both give
// InternalError. A code that is not listed becomes Unknown, so new codes need no change here to be
// reported.
EGAAdError GameAnalyticHelper::_GetAdError_FromMax(int errorCode)
{
    switch (errorCode) {
        case 508:
        case 510: return EGAAdError::InternalError;
        case 509: return EGAAdError::NoFill;
        case 520: return EGAAdError::Offline;
        case 524:
        case 526: return EGAAdError::UnableToPrecache;
        case 1022:
        case 1023:
        case 1036:
        case 1037: return EGAAdError::InvalidRequest;
        default: return EGAAdError::Unknown;
    }
}

namespace {

// The names serve the debug line of TrySendImpressionEvent only; the event token is looked up with
// the enum value itself.
std::string StyleName(ESpecificValueStyle style)
{
    switch (style) {
        case ESpecificValueStyle::Level: return "Level";
        case ESpecificValueStyle::User_Level: return "User_Level";
        case ESpecificValueStyle::AdImpression_All: return "AdImpression_All";
        case ESpecificValueStyle::AdImpression_Interstitial: return "AdImpression_Interstitial";
        case ESpecificValueStyle::AdImpression_RewardedVideo: return "AdImpression_RewardedVideo";
        case ESpecificValueStyle::AdImpression_Banner: return "AdImpression_Banner";
        default: return "Unknown";
    }
}

std::string Bool(bool value) { return value ? "true" : "false"; }

/// The shortest text that reads back as the same number, invariant.
std::string NumberText(double value)
{
    // The shortest round-trip form of a double fits well within 64 characters, so the "0" fallback
    // is only a guard. to_chars writes no terminating zero, which is why the string is built from
    // the begin and end pointers. 0.0125 gives "0.0125" whatever the device's locale.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::string FailLine(const std::string& placement, const ErrorInfo& e)
{
    // Code, source and message are joined by colons after the placement. The message is included
    // here, while NativeFail leaves it out.
    return "placement: " + placement + ",  " + std::to_string(e.ErrorCode) + ":" +
           std::string(ToString(e.ErrorFromType)) + ":" + e.ErrorStr;
}

std::string RevenueLine(const std::string& adUnitId, const RevenuePaidInfo& info)
{
    // The ad unit appears twice on purpose of comparison: first the id handed to the handler, then
    // the one inside the revenue record.
    return "adUnitId: " + adUnitId + ",  revenue: " + NumberText(info.Revenue) + ",  networkName: " +
           info.NetworkName + ",  adUnitId: " + info.AdUnitId + ",  placement: " + info.Placement;
}

// ---- analytics service ------------------------------------------------------

/// The first-show flag of one ad kind: 1 until its first show.
bool IsFirst(const char* key) { return engine::prefs().get_int(key, 1) == 1; }
// Nothing has to be written before the first show, because IsFirst reads a missing key as 1. After
// a show the key holds 0 and stays so across sessions as a stored preference.
void SetIsFirst(const char* key, bool value) { engine::prefs().set_int(key, value ? 1 : 0); }

// The sending shared by the Firebase handlers of one ad kind. An instance is constant and holds
// only names; the one thing that changes, the first-show flag, lives in the preferences under
// firstKey. KV_FIREBASE_ADS turns each handler method into a call on one of the instances below.
struct FirebaseKind {
    const char* cls;
    EFirebaseEvent event;
    // Identifies the stored flag on installed devices. A renamed key would read as missing, so the
    // next show there would be reported as the first once more.
    const char* firstKey;

    void Single(const char* op, EFirebaseAction action, const std::string& placement) const
    {
        // Read once, so the log line and the event carry the same value.
        const bool first = IsFirst(firstKey);
        DebugLogger::Log(cls, op, "placement: " + placement + ",  isFirst: " + Bool(first));
        FirebaseHelper::SendEvent(event, action, placement, first);
    }
    void Fail(const char* op, EFirebaseAction action, const std::string& placement, const ErrorInfo& e) const
    {
        // Failures carry the error instead of the first-show flag and leave that flag untouched; a
        // failed show therefore still lets the next successful one count as the first.
        DebugLogger::Log(cls, op, FailLine(placement, e));
        FirebaseHelper::SendFailEvent(event, action, placement, e);
    }
    void Show(const std::string& placement) const
    {
        // The event goes out before the flag is cleared. With no stored key, this show is sent
        // with isFirst true, then 0 is stored, and the next load, show or click is sent with
        // false. In the opposite order no show would ever be sent as the first.
        Single("Show", EFirebaseAction::show, placement);
        SetIsFirst(firstKey, false);
    }
    void Click(const std::string& adUnitId) const
    {
        DebugLogger::Log(cls, "Click", "adUnitId: " + adUnitId);
        // A click knows its ad unit rather than its placement, so the unit id travels in the
        // argument that the other operations use for the placement.
        FirebaseHelper::SendEvent(event, EFirebaseAction::click, adUnitId, IsFirst(firstKey));
    }
    void Revenue(const std::string& adUnitId, const RevenuePaidInfo& info) const
    {
        DebugLogger::Log(cls, "RevenuePaid", RevenueLine(adUnitId, info));
        // The record alone is sent. The separate adUnitId and the ad kind reach only the debug
        // line.
        FirebaseHelper::RevenuePaid(info);
    }
};

// Each kind has its own flag key, so the first banner show does not use up the first show of an
// interstitial, a rewarded video or an open ad. These constants must stay paired with the matching
// class in the expansions of KV_FIREBASE_ADS.
constexpr FirebaseKind kBannerFb{"BannerEventHandler_Firebase", EFirebaseEvent::ad_banner, "av2_beh_if"};
constexpr FirebaseKind kInterstitialFb{"InterstitialEventHandler_Firebase", EFirebaseEvent::ad_interstitial,
                                       "av2_ieh_if"};
constexpr FirebaseKind kRewardedFb{"RewardedEventHandler_Firebase", EFirebaseEvent::ad_rewarded, "av2_reh_if"};
constexpr FirebaseKind kOpenAdFb{"OpenAdEventHandler_Firebase", EFirebaseEvent::ad_openad, "av2_oaeh_if"};

// ---- game analytics ---------------------------------------------------------

services::GameAnalyticsService& GA() { return *services::ServiceHub::Current().game_analytics; }
// The SDK name put on every ad event sent to this service, by GASend, GAFail and the rewarded
// Show.
constexpr const char* kSdk = "applovin";

// Sends without logging; the handlers write their own GALine first, because the label of the id
// differs between a placement and an ad unit.
void GASend(const char* action, const char* type, const std::string& placement)
{
    GA().add_ad_event(action, type, kSdk, placement);
}

// The one path for failures of banner, interstitial and rewarded ads. The service receives the
// action "FailedShow" for each of them, so whether loading, starting, showing or completing failed
// can be told only from op in the debug line.
void GAFail(const char* cls, const char* op, const char* type, const std::string& placement, const ErrorInfo& e)
{
    DebugLogger::Log(cls, op, FailLine(placement, e));
    // The service takes the error category as a number: a MaxSdk error 520 is first mapped to
    // Offline and then cast to that enum value.
    GA().add_ad_event("FailedShow", type, kSdk, placement, static_cast<int>(GameAnalyticHelper::GetAdError(e)));
}

void GALine(const char* cls, const char* op, const std::string& text) { DebugLogger::Log(cls, op, text); }

// ---- A/B configuration service ----------------------------------------------

services::AbConfigService& AB() { return *services::ServiceHub::Current().ab_config; }

// The base of an event map. FailMap adds its error entries to it; ClickMap and RevenueMap build
// their own because they are keyed by ad unit.
services::Json Map(const char* action, const std::string& placement)
{
    services::Json m = services::Json::object();
    m["action"] = action;
    m["placement"] = placement;
    return m;
}

services::Json ClickMap(const std::string& adUnitId)
{
    services::Json m = services::Json::object();
    // The id goes under "unit_id" and there is no "placement" entry, as a click is given only the
    // ad unit.
    m["action"] = "Click";
    m["unit_id"] = adUnitId;
    return m;
}

services::Json FailMap(const char* action, const std::string& placement, const ErrorInfo& e)
{
    services::Json m = Map(action, placement);
    m["error_type"] = std::string(ToString(e.ErrorFromType));
    // Sent as text, so the values of the map are strings throughout, as with the revenue below.
    m["error_code"] = std::to_string(e.ErrorCode);
    m["error_str"] = e.ErrorStr;
    return m;
}

services::Json RevenueMap(const std::string& adUnitId, const RevenuePaidInfo& info)
{
    services::Json m = services::Json::object();
    m["action"] = "RevenuePaid";
    // The unit comes from the handler's argument and the remaining details from the record;
    // info.AdUnitId is not sent.
    m["unit_id"] = adUnitId;
    m["placement"] = info.Placement;
    m["network_name"] = info.NetworkName;
    m["network_placement"] = info.NetworkPlacement;
    m["revenue"] = NumberText(info.Revenue);
    return m;
}

/// The rewarded handler's sending: the user properties join the map, each
/// replacing an entry of its key.
void SendByteBrewCustomEvent(services::Json events)
{
    std::map<std::string, std::string> properties;
    // The result is not checked: if no properties were added, the loop below does nothing and the
    // event goes out with its own entries.
    AnalyticsSender::TryAppendUserPropertiesTo(&properties);
    for (const auto& [key, value] : properties) {
        // The properties are written last and therefore win: a user property called "placement"
        // would take the place of the ad's placement.
        events[key] = value;
    }
    AB().new_custom_event("ad_rv", std::move(events));
}

// ---- attribution ------------------------------------------------------------

void TrySendImpressionEvent(const char* cls, ESpecificValueStyle valueStyle, int value)
{
    // Sends an attribution event only when the settings hold a token for this style and this exact
    // lookup value. A failed lookup and an empty token both end quietly, so a count without a
    // configured event is a normal case and not an error.
    std::string token;
    if (!AdjustEventSettings::Instance().TryGetSpecificEventToken(valueStyle, ESpecificActionStyle::Allways, value,
                                                                  token) ||
        token.empty()) {
        return;
    }
    // Logged after the check, so a line here means that trackEvent follows.
    DebugLogger::Log(cls, "TrySendImpressionEvent",
                     "valueStyle: " + StyleName(valueStyle) + ",  value: " + std::to_string(value));
    AdjustHelper::trackEvent(token);
}

// Writes straight to the engine's info log instead of through DebugLogger. A show at placement
// "shop" gives "[AnalyticsV2.NativeAdEventHandler_Firebase.Show] placement: shop".
void LogNative(const char* cls, const char* op, const std::string& text)
{
    engine::log_sink().info(std::string("[AnalyticsV2.") + cls + "." + op + "] " + text);
}

std::string NativeFail(const std::string& placement, const ErrorInfo& e)
{
    // Source and code only; the error message is not part of the native line.
    return "placement: " + placement + ",  errorFrom: " + std::string(ToString(e.ErrorFromType)) +
           ",  errorCode: " + std::to_string(e.ErrorCode);
}

}  // namespace

// ---- the analytics service's handlers ---------------------------------------------

#define KV_FIREBASE_ADS(ClassName, Kind)                                                                       \
    void ClassName::Load(const std::string& p) { Kind.Single("Load", EFirebaseAction::load, p); }             \
    void ClassName::Loaded(const std::string& p) { Kind.Single("Loaded", EFirebaseAction::loaded, p); }       \
    void ClassName::Prompt(const std::string& p) { Kind.Single("Prompt", EFirebaseAction::prompt, p); }       \
    void ClassName::Start(const std::string& p) { Kind.Single("Start", EFirebaseAction::start, p); }          \
    void ClassName::Show(const std::string& p) { Kind.Show(p); }                                              \
    void ClassName::Complete(const std::string& p) { Kind.Single("Complete", EFirebaseAction::complete, p); } \
    void ClassName::Click(const std::string& id) { Kind.Click(id); }                                          \
    void ClassName::FailedToLoad(const std::string& p, ErrorInfo e)                                           \
    {                                                                                                          \
        Kind.Fail("FailedToLoad", EFirebaseAction::fail_load, p, e);                                          \
    }                                                                                                          \
    void ClassName::FailedToStart(const std::string& p, ErrorInfo e)                                          \
    {                                                                                                          \
        Kind.Fail("FailedToStart", EFirebaseAction::fail_start, p, e);                                        \
    }                                                                                                          \
    void ClassName::FailedToShow(const std::string& p, ErrorInfo e)                                           \
    {                                                                                                          \
        Kind.Fail("FailedToShow", EFirebaseAction::fail_show, p, e);                                          \
    }                                                                                                          \
    void ClassName::FailedToComplete(const std::string& p, ErrorInfo e)                                       \
    {                                                                                                          \
        Kind.Fail("FailedToComplete", EFirebaseAction::fail_complete, p, e);                                  \
    }                                                                                                          \
    void ClassName::RevenuePaid(const std::string& id, RevenuePaidInfo info) { Kind.Revenue(id, info); }

// Each expansion defines all twelve operations of one handler class on top of the given constant.
// A new operation has to be added to the macro once and is then present in all four classes; the
// macro is undefined afterwards so that it cannot be used elsewhere.
KV_FIREBASE_ADS(BannerEventHandler_Firebase, kBannerFb)
KV_FIREBASE_ADS(InterstitialEventHandler_Firebase, kInterstitialFb)
KV_FIREBASE_ADS(RewardedEventHandler_Firebase, kRewardedFb)
KV_FIREBASE_ADS(OpenAdEventHandler_Firebase, kOpenAdFb)
#undef KV_FIREBASE_ADS

// The native-ad handler logs to the engine's info log in every build, and keeps
// the same first-show flag scheme.
namespace {
constexpr const char* kNativeFb = "NativeAdEventHandler_Firebase";
// The native kind has its own key, so its first show is counted apart from the four kinds above.
constexpr const char* kNativeFirst = "av2_naeh_if";
// The native counterpart of FirebaseKind::Single: the flag is read at the moment of sending and,
// unlike there, is not part of the log line.
void NativeSend(const char* op, EFirebaseAction action, const std::string& placement)
{
    LogNative(kNativeFb, op, "placement: " + placement);
    FirebaseHelper::SendEvent(EFirebaseEvent::ad_native, action, placement, IsFirst(kNativeFirst));
}
// Like the other failure path, sends the error without the first-show flag and does not change it.
void NativeFailSend(const char* op, EFirebaseAction action, const std::string& placement, const ErrorInfo& e)
{
    LogNative(kNativeFb, op, NativeFail(placement, e));
    FirebaseHelper::SendFailEvent(EFirebaseEvent::ad_native, action, placement, e);
}
}  // namespace

// These operations differ only in the name for the log and the action for the service; the two
// must be kept in step, since nothing checks one against the other.
void NativeAdEventHandler_Firebase::Load(const std::string& p) { NativeSend("Load", EFirebaseAction::load, p); }
void NativeAdEventHandler_Firebase::Loaded(const std::string& p) { NativeSend("Loaded", EFirebaseAction::loaded, p); }
void NativeAdEventHandler_Firebase::Prompt(const std::string& p) { NativeSend("Prompt", EFirebaseAction::prompt, p); }
void NativeAdEventHandler_Firebase::Start(const std::string& p) { NativeSend("Start", EFirebaseAction::start, p); }
void NativeAdEventHandler_Firebase::Show(const std::string& p)
{
    NativeSend("Show", EFirebaseAction::show, p);
    // Cleared only after sending, for NativeSend reads the flag itself and would otherwise report
    // the first show as a later one.
    SetIsFirst(kNativeFirst, false);
}
void NativeAdEventHandler_Firebase::Complete(const std::string& p)
{
    NativeSend("Complete", EFirebaseAction::complete, p);
}
void NativeAdEventHandler_Firebase::Click(const std::string& id)
{
    // Written out instead of using NativeSend, whose line would call the id a placement.
    LogNative(kNativeFb, "Click", "adUnitId: " + id);
    FirebaseHelper::SendEvent(EFirebaseEvent::ad_native, EFirebaseAction::click, id, IsFirst(kNativeFirst));
}
void NativeAdEventHandler_Firebase::FailedToLoad(const std::string& p, ErrorInfo e)
{
    NativeFailSend("FailedToLoad", EFirebaseAction::fail_load, p, e);
}
void NativeAdEventHandler_Firebase::FailedToStart(const std::string& p, ErrorInfo e)
{
    NativeFailSend("FailedToStart", EFirebaseAction::fail_start, p, e);
}
void NativeAdEventHandler_Firebase::FailedToShow(const std::string& p, ErrorInfo e)
{
    NativeFailSend("FailedToShow", EFirebaseAction::fail_show, p, e);
}
void NativeAdEventHandler_Firebase::FailedToComplete(const std::string& p, ErrorInfo e)
{
    NativeFailSend("FailedToComplete", EFirebaseAction::fail_complete, p, e);
}
void NativeAdEventHandler_Firebase::RevenuePaid(const std::string& id, RevenuePaidInfo info)
{
    LogNative(kNativeFb, "RevenuePaid", "placement: " + id);
    // The service gets the record only; id is used just for the log.
    FirebaseHelper::RevenuePaid(info);
}

// ---- the game-analytics handlers -------------------------------------------------

namespace {
// Class names for the log lines; the failure and info helpers take them as plain text because they
// are shared by several classes.
constexpr const char* kBannerGa = "BannerEventHandler_GameAnalytics";
constexpr const char* kInterstitialGa = "InterstitialEventHandler_GameAnalytics";
constexpr const char* kRewardedGa = "RewardedEventHandler_GameAnalytics";
constexpr const char* kNativeGa = "NativeAdEventHandler_GameAnalytics";
}  // namespace

// Six banner operations are deliberately empty for this service: it hears of a banner when it has
// loaded, when it is clicked and when loading, starting or showing fails.
void BannerEventHandler_GameAnalytics::Load(const std::string&) {}
void BannerEventHandler_GameAnalytics::Prompt(const std::string&) {}
void BannerEventHandler_GameAnalytics::Start(const std::string&) {}
void BannerEventHandler_GameAnalytics::Show(const std::string&) {}
void BannerEventHandler_GameAnalytics::Complete(const std::string&) {}
void BannerEventHandler_GameAnalytics::FailedToComplete(const std::string&, ErrorInfo) {}
void BannerEventHandler_GameAnalytics::Loaded(const std::string& p)
{
    GALine(kBannerGa, "Loaded", "placement: " + p);
    GASend("Loaded", "Banner", p);
}
void BannerEventHandler_GameAnalytics::Click(const std::string& id)
{
    GALine(kBannerGa, "Click", "adUnitId: " + id);
    // The service's action word is "Clicked", while the log keeps the operation's name "Click".
    // The ad unit id fills the placement argument.
    GASend("Clicked", "Banner", id);
}
void BannerEventHandler_GameAnalytics::FailedToLoad(const std::string& p, ErrorInfo e)
{
    GAFail(kBannerGa, "FailedToLoad", "Banner", p, e);
}
void BannerEventHandler_GameAnalytics::FailedToStart(const std::string& p, ErrorInfo e)
{
    GAFail(kBannerGa, "FailedToStart", "Banner", p, e);
}
void BannerEventHandler_GameAnalytics::FailedToShow(const std::string& p, ErrorInfo e)
{
    GAFail(kBannerGa, "FailedToShow", "Banner", p, e);
}
// The amount is not sent to this service; the Firebase, ByteBrew and Adjust handlers are the ones
// that pass revenue on.
void BannerEventHandler_GameAnalytics::RevenuePaid(const std::string& id, RevenuePaidInfo)
{
    GALine(kBannerGa, "RevenuePaid", "adUnitId: " + id);
}

// The interstitial reports the same operations as the banner and, in addition, Show.
void InterstitialEventHandler_GameAnalytics::Load(const std::string&) {}
void InterstitialEventHandler_GameAnalytics::Prompt(const std::string&) {}
void InterstitialEventHandler_GameAnalytics::Start(const std::string&) {}
void InterstitialEventHandler_GameAnalytics::Complete(const std::string&) {}
void InterstitialEventHandler_GameAnalytics::FailedToComplete(const std::string&, ErrorInfo) {}
void InterstitialEventHandler_GameAnalytics::Loaded(const std::string& p)
{
    GALine(kInterstitialGa, "Loaded", "placement: " + p);
    GASend("Loaded", "Interstitial", p);
}
void InterstitialEventHandler_GameAnalytics::Show(const std::string& p)
{
    GALine(kInterstitialGa, "Show", "placement: " + p);
    // One event for each show, with no duration; only the rewarded handler adds one.
    GASend("Show", "Interstitial", p);
}
void InterstitialEventHandler_GameAnalytics::Click(const std::string& id)
{
    GALine(kInterstitialGa, "Click", "adUnitId: " + id);
    GASend("Clicked", "Interstitial", id);
}
void InterstitialEventHandler_GameAnalytics::FailedToLoad(const std::string& p, ErrorInfo e)
{
    GAFail(kInterstitialGa, "FailedToLoad", "Interstitial", p, e);
}
void InterstitialEventHandler_GameAnalytics::FailedToStart(const std::string& p, ErrorInfo e)
{
    GAFail(kInterstitialGa, "FailedToStart", "Interstitial", p, e);
}
void InterstitialEventHandler_GameAnalytics::FailedToShow(const std::string& p, ErrorInfo e)
{
    GAFail(kInterstitialGa, "FailedToShow", "Interstitial", p, e);
}
// As with the banner, revenue leaves a debug line and no event.
void InterstitialEventHandler_GameAnalytics::RevenuePaid(const std::string& id, RevenuePaidInfo)
{
    GALine(kInterstitialGa, "RevenuePaid", "adUnitId: " + id);
}

// For rewarded videos Click is silent, while Complete and FailedToComplete are reported, unlike
// for the other two kinds.
void RewardedEventHandler_GameAnalytics::Load(const std::string&) {}
void RewardedEventHandler_GameAnalytics::Prompt(const std::string&) {}
void RewardedEventHandler_GameAnalytics::Start(const std::string&) {}
void RewardedEventHandler_GameAnalytics::Click(const std::string&) {}
void RewardedEventHandler_GameAnalytics::Loaded(const std::string& p)
{
    GALine(kRewardedGa, "Loaded", "placement: " + p);
    GASend("Loaded", "RewardedVideo", p);
}
void RewardedEventHandler_GameAnalytics::Show(const std::string& p)
{
    GALine(kRewardedGa, "Show", "placement: " + p);
    GA().start_timer(p);
    const long long duration = GA().stop_timer(p);
    // Called directly because GASend has no argument for a duration. The empty optional fills the
    // error position that GAFail uses, so that the duration lands in the argument after it.
    GA().add_ad_event("Show", "RewardedVideo", kSdk, p, std::nullopt, duration);
}
void RewardedEventHandler_GameAnalytics::Complete(const std::string& p)
{
    GALine(kRewardedGa, "Complete", "placement: " + p);
    // Completion is what earns the reward, so it is sent as "RewardReceived" and not under the
    // operation's own name.
    GASend("RewardReceived", "RewardedVideo", p);
}
void RewardedEventHandler_GameAnalytics::FailedToLoad(const std::string& p, ErrorInfo e)
{
    GAFail(kRewardedGa, "FailedToLoad", "RewardedVideo", p, e);
}
void RewardedEventHandler_GameAnalytics::FailedToStart(const std::string& p, ErrorInfo e)
{
    GAFail(kRewardedGa, "FailedToStart", "RewardedVideo", p, e);
}
void RewardedEventHandler_GameAnalytics::FailedToShow(const std::string& p, ErrorInfo e)
{
    GAFail(kRewardedGa, "FailedToShow", "RewardedVideo", p, e);
}
void RewardedEventHandler_GameAnalytics::FailedToComplete(const std::string& p, ErrorInfo e)
{
    // Reaches the service as "FailedShow" like the other failures; "FailedToComplete" appears in
    // the debug line only.
    GAFail(kRewardedGa, "FailedToComplete", "RewardedVideo", p, e);
}
void RewardedEventHandler_GameAnalytics::RevenuePaid(const std::string& id, RevenuePaidInfo)
{
    GALine(kRewardedGa, "RevenuePaid", "adUnitId: " + id);
}

// Defines one native operation from its name. #Op turns the name into a literal, and the
// neighbouring literals are joined before the placement is added: Op = Show with placement "shop"
// sends "NativeAd:Show:shop". Native ads use design events, whose text carries everything, instead
// of the typed ad events above.
#define KV_NATIVE_GA(Op)                                                          \
    void NativeAdEventHandler_GameAnalytics::Op(const std::string& p)             \
    {                                                                             \
        LogNative(kNativeGa, #Op, "placement: " + p);                             \
        GA().add_design_event("NativeAd:" #Op ":" + p);                           \
    }
// The same event text form for failures. Source and code go to the log only, so the service sees
// which operation failed and where, but not why.
#define KV_NATIVE_GA_FAIL(Op)                                                     \
    void NativeAdEventHandler_GameAnalytics::Op(const std::string& p, ErrorInfo e) \
    {                                                                             \
        LogNative(kNativeGa, #Op, NativeFail(p, e));                              \
        GA().add_design_event("NativeAd:" #Op ":" + p);                           \
    }
// The argument is both the method's name and a part of the event text, so renaming a method would
// also rename its event. Click and RevenuePaid are written by hand below: the first has a
// different log label, the second a different parameter list.
KV_NATIVE_GA(Load)
KV_NATIVE_GA(Loaded)
KV_NATIVE_GA(Prompt)
KV_NATIVE_GA(Start)
KV_NATIVE_GA(Show)
KV_NATIVE_GA(Complete)
KV_NATIVE_GA_FAIL(FailedToLoad)
KV_NATIVE_GA_FAIL(FailedToStart)
KV_NATIVE_GA_FAIL(FailedToShow)
KV_NATIVE_GA_FAIL(FailedToComplete)
#undef KV_NATIVE_GA
#undef KV_NATIVE_GA_FAIL
void NativeAdEventHandler_GameAnalytics::Click(const std::string& id)
{
    LogNative(kNativeGa, "Click", "adUnitId: " + id);
    // The last part of the event text is the ad unit here, not a placement.
    GA().add_design_event("NativeAd:Click:" + id);
}
void NativeAdEventHandler_GameAnalytics::RevenuePaid(const std::string& id, RevenuePaidInfo)
{
    LogNative(kNativeGa, "RevenuePaid", "placement: " + id);
    // Tells the service that revenue came in for this id; the amount in the record is not used.
    GA().add_design_event("NativeAd:RevenuePaid:" + id);
}

// ---- the A/B configuration service's handlers -----------------------------------

#define KV_BYTEBREW_ADS(ClassName, Send, ShowView, CompleteView)                                          \
    void ClassName::Load(const std::string& p) { Send(Map("Load", p)); }                                  \
    void ClassName::Loaded(const std::string& p) { Send(Map("Loaded", p)); }                              \
    void ClassName::Prompt(const std::string& p) { Send(Map("Prompt", p)); }                              \
    void ClassName::Start(const std::string& p) { Send(Map("Start", p)); }                                \
    void ClassName::Show(const std::string& p)                                                            \
    {                                                                                                      \
        if (ShowView != nullptr) AB().track_ad_event(ShowView, p);                                        \
        Send(Map("Show", p));                                                                             \
    }                                                                                                      \
    void ClassName::Complete(const std::string& p)                                                        \
    {                                                                                                      \
        if (CompleteView != nullptr) AB().track_ad_event(CompleteView, p);                                \
        Send(Map("Complete", p));                                                                         \
    }                                                                                                      \
    void ClassName::Click(const std::string& id) { Send(ClickMap(id)); }                                  \
    void ClassName::FailedToLoad(const std::string& p, ErrorInfo e) { Send(FailMap("FailedToLoad", p, e)); } \
    void ClassName::FailedToStart(const std::string& p, ErrorInfo e) { Send(FailMap("FailedToStart", p, e)); } \
    void ClassName::FailedToShow(const std::string& p, ErrorInfo e) { Send(FailMap("FailedToShow", p, e)); } \
    void ClassName::FailedToComplete(const std::string& p, ErrorInfo e)                                   \
    {                                                                                                      \
        Send(FailMap("FailedToComplete", p, e));                                                          \
    }                                                                                                      \
    void ClassName::RevenuePaid(const std::string& id, RevenuePaidInfo info) { Send(RevenueMap(id, info)); }

namespace {
// One event name per ad kind; which operation took place is told by the map's "action" entry. The
// map is taken by value and moved on, so the caller's temporary is not copied. Rewarded ads use
// SendByteBrewCustomEvent instead, the only sender that adds the user properties.
void SendBanner(services::Json m) { AB().new_custom_event("ad_bn", std::move(m)); }
void SendInterstitial(services::Json m) { AB().new_custom_event("ad_is", std::move(m)); }
void SendOpenAd(services::Json m) { AB().new_custom_event("ad_op", std::move(m)); }
// A null of the same pointer type as the literal names. The macro tests it and skips
// track_ad_event for a kind that has no view at that point.
constexpr const char* kNoView = nullptr;
}  // namespace

// The last two arguments choose when a view is tracked besides the custom event. Interstitials and
// open ads both count as "interstitial" when shown; a rewarded video counts as "reward" only on
// completion, so one that is closed early has its "Show" event but no tracked view. Banners track
// none. Where there is a view, it is tracked before the custom event is sent.
KV_BYTEBREW_ADS(BannerEventHandler_ByteBrew, SendBanner, kNoView, kNoView)
KV_BYTEBREW_ADS(InterstitialEventHandler_ByteBrew, SendInterstitial, "interstitial", kNoView)
KV_BYTEBREW_ADS(RewardedEventHandler_ByteBrew, SendByteBrewCustomEvent, kNoView, "reward")
KV_BYTEBREW_ADS(OpenAdEventHandler_ByteBrew, SendOpenAd, "interstitial", kNoView)
#undef KV_BYTEBREW_ADS

// ---- the attribution handlers ----------------------------------------------------

#define KV_ADJUST_QUIET(ClassName)                                               \
    void ClassName::Load(const std::string&) {}                                 \
    void ClassName::Loaded(const std::string&) {}                               \
    void ClassName::Prompt(const std::string&) {}                               \
    void ClassName::Complete(const std::string&) {}                             \
    void ClassName::Click(const std::string&) {}                                \
    void ClassName::FailedToLoad(const std::string&, ErrorInfo) {}              \
    void ClassName::FailedToStart(const std::string&, ErrorInfo) {}             \
    void ClassName::FailedToShow(const std::string&, ErrorInfo) {}              \
    void ClassName::FailedToComplete(const std::string&, ErrorInfo) {}          \
    void ClassName::RevenuePaid(const std::string& id, RevenuePaidInfo info)    \
    {                                                                           \
        DebugLogger::Log(#ClassName, "RevenuePaid", RevenueLine(id, info));     \
        AdjustHelper::SendAdjustAdRevenue(info);                                \
    }
KV_ADJUST_QUIET(BannerEventHandler_Adjust)
KV_ADJUST_QUIET(InterstitialEventHandler_Adjust)
KV_ADJUST_QUIET(RewardedEventHandler_Adjust)
#undef KV_ADJUST_QUIET

void BannerEventHandler_Adjust::Start(const std::string&) {}
// Banner shows raise no counter, so the overall impression count raised by these handlers is made
// up of interstitial and rewarded shows.
void BannerEventHandler_Adjust::Show(const std::string&) {}
// Only Show and RevenuePaid have an effect in the rewarded handler; the impression is counted at
// Show, not at the start.
void RewardedEventHandler_Adjust::Start(const std::string&) {}

void InterstitialEventHandler_Adjust::Start(const std::string& p)
{
    // A debug line only. Counting waits for Show, so an ad that starts but never shows is not an
    // impression.
    DebugLogger::Log("InterstitialEventHandler_Adjust", "Start", "placement: " + p);
}

void InterstitialEventHandler_Adjust::Show(const std::string& p)
{
    using Core::User;
    DebugLogger::Log("InterstitialEventHandler_Adjust", "Show", "placement: " + p);
    // The overload without an argument reads the count and the one with an argument stores it.
    // Both counts are raised before any lookup, so the events below see totals that include this
    // show: with 4 impressions so far, the lookup is made for 5.
    User::AdImpressionCount(User::AdImpressionCount() + 1);
    User::IsImpressionCount(User::IsImpressionCount() + 1);
    // Saved once after both counters were changed and before the events go out.
    User::Save();
    // Two independent lookups follow, one for the total over the ad kinds and one for
    // interstitials alone. A single show can send both events, one of them or none.
    TrySendImpressionEvent("InterstitialEventHandler_Adjust", ESpecificValueStyle::AdImpression_All,
                           User::AdImpressionCount());
    TrySendImpressionEvent("InterstitialEventHandler_Adjust", ESpecificValueStyle::AdImpression_Interstitial,
                           User::IsImpressionCount());
}

void RewardedEventHandler_Adjust::Show(const std::string& p)
{
    using Core::User;
    DebugLogger::Log("RewardedEventHandler_Adjust", "Show", "placement: " + p);
    // The same total that the interstitial handler raises. After 3 interstitials and 1 rewarded
    // video, this show makes the total 5 and the rewarded count 2.
    User::AdImpressionCount(User::AdImpressionCount() + 1);
    User::RvImpressionCount(User::RvImpressionCount() + 1);
    User::Save();
    TrySendImpressionEvent("RewardedEventHandler_Adjust", ESpecificValueStyle::AdImpression_All,
                           User::AdImpressionCount());
    // Uses the rewarded count, so in that example the lookup is made for 2, while the one above is
    // made for 5.
    TrySendImpressionEvent("RewardedEventHandler_Adjust", ESpecificValueStyle::AdImpression_RewardedVideo,
                           User::RvImpressionCount());
}

}  // namespace Kavendro::Analytics

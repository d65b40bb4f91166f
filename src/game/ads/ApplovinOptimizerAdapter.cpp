/*
 * Runs interstitial and rewarded ads over a table of ad units read from the remote configuration,
 * and shows the loaded unit with the highest revenue. Init starts the mediation service; when it
 * reports back, OnMediationInitialized sets the consent, registers the callbacks and builds the
 * table, and until then load requests are dropped and show requests are answered as failed. A show
 * request stores its callback, placement and on-screen unit id, and the later closed or failed
 * notice for that unit answers it and clears them. Service notices go through OnMain, which drops
 * them once the adapter is gone. Closing an ad also moves User::LastAdTime, from which the
 * interstitial cool-down is computed.
 */
#include "game/ads/ApplovinOptimizerAdapter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <utility>

#include "app/App.h"
#include "app/BuildSetting.h"
#include "app/User.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/TimeSpan.h"
#include "framework/CollectionExtensions.h"
#include "game/ads/AmazonSetting.h"
#include "game/ads/MediationRevenue.h"
#include "game/ads/UMPHelper.h"
#include "game/ads/dev/OptimizerDevLog.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/KvAnalyticHelper.h"
#include "services/AdMediation.h"
#include "services/FakeService.h"
#include "services/HeaderBidding.h"
#include "services/ServiceHub.h"

namespace Kavendro::Ads::Adapter {

namespace {

using AdOptimizer::AdOptimizerConfig;
using AdOptimizer::AdOptimizerUnit;
using Analytics::AnalyticsSender;
using Analytics::EErrorFromType;
using Analytics::EInterstitialAdsFunnel;
using engine::compat::DateTime;
using engine::compat::TimeSpan;
using UnitType = AdOptimizerConfig::AdType;

// A compile-time constant, so the if constexpr blocks below add no log storage in builds where it
// is false.
constexpr bool IsDev = BuildTools::BuildSetting::IS_DEV();

// Kept apart from the adapter, so log lines stay readable through the static functions whether or
// not an adapter is alive. The raw pointer may only be used after the token next to it has been
// checked, as Instance does.
struct State {
    ApplovinOptimizerAdapter* instance = nullptr;
    std::weak_ptr<int> instanceAlive;  // the instance's own token: expired once it is gone
    std::vector<ApplovinOptimizerAdapter::LogEntry> logTextLines;  // newest first
};

State& state()
{
    // The static is only the holder; get() hands out the State of the runtime in use, so the
    // returned reference should not be kept across runtimes.
    static engine::PerRuntime<State> current;
    return current.get();
}

// Local time, used for both LastAdTime and the video's start time. The cool-down arithmetic
// subtracts these from one another, so they have to come from the same kind of clock.
DateTime Now() { return DateTime(engine::clock().local_now(), engine::compat::DateTimeKind::Local); }
std::string Text(const DateTime& t) { return t.format(DateTime::en_us_general); }
void Log(const std::string& text) { engine::log(engine::LogType::Log, text); }
// Looks the service up in the current hub on each call instead of keeping a pointer. The hub must
// hold a mediation service by then, as the result is dereferenced unchecked; the same goes for
// Bidding below.
services::AdMediation& Mediation() { return *services::ServiceHub::Current().ad_mediation; }
services::HeaderBidding& Bidding() { return *services::ServiceHub::Current().header_bidding; }

void Funnel(EInterstitialAdsFunnel step)
{
    AnalyticsSender::CustomEvent().Send(std::string(Analytics::ToString(step)));
}

int RemoteInt(std::string_view key)
{
    return Util::CollectionExtensions::IntValue(Statics::RemoteConfig::ValueOr(key, ""), 0);
}

std::string TypeName(ApplovinOptimizerAdapter::LogType type)
{
    switch (type) {
        case ApplovinOptimizerAdapter::LogType::R: return "R";
        case ApplovinOptimizerAdapter::LogType::I: return "I";
        case ApplovinOptimizerAdapter::LogType::All: break;
    }
    return "All";
}

// Cuts at semicolons and keeps empty pieces: "a;;b" gives "a", "", "b", and "a;" gives "a", "". An
// empty text still gives one empty piece, never an empty list, so ConfigureAdOptimizer has to skip
// empty entries itself.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> out;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type at = text.find(';', start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) {
            return out;
        }
        start = at + 1;
    }
}

// The Unicode white-space characters beyond ASCII, as UTF-8.
constexpr std::string_view kWideSpaces[] = {
    "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
    "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

}  // namespace

// Wraps a handler so that it runs through services::main_thread and only while the adapter exists.
// The wrapper holds a weak token, so a callback stored in the service does not keep the adapter
// alive, and the handlers may capture this: after destruction the lock fails and the notice is
// dropped.
template <class... A, class F>
std::function<void(A...)> ApplovinOptimizerAdapter::OnMain(F fn)
{
    std::weak_ptr<int> alive = _alive;
    return services::main_thread<A...>([alive, fn = std::move(fn)](A... args) {
        if (alive.lock()) {
            fn(args...);
        }
    });
}

namespace {

/// The optimizer's form of the shared banner and medium rectangle: the
/// banner is pre-bid whenever a slot id is set, its load failures only clear
/// its mark, and the medium rectangle writes through the adapter's printer.
StickyAdViews::Options ViewOptions(Util::LogClassPrinter* printer)
{
    StickyAdViews::Options o;
    o.bidOnlyWithHeaderBidding = false;
    o.logBannerLoadFailure = false;
    o.logBannerShowHide = false;
    o.printer = printer;
    return o;
}

}  // namespace

// The start time gets a real moment here, so ApplyIntervalStyleA has something to subtract even
// before a first rewarded show. The views are handed a plain pointer to this adapter's own
// printer, so they must not be used beyond the adapter's life.
ApplovinOptimizerAdapter::ApplovinOptimizerAdapter() : _rvDisplayStartTime(Now()), _views(ViewOptions(&_logPrinter))
{
}

// The instance may outlive its runtime (the ad manager's state goes last), so
// it leaves the runtime's state alone: `Instance` sees its token expire.
ApplovinOptimizerAdapter::~ApplovinOptimizerAdapter() = default;

// Null before the first Init, because a default weak token counts as expired, and null again once
// the registered adapter is destroyed. Callers must check the result and not store it.
ApplovinOptimizerAdapter* ApplovinOptimizerAdapter::Instance()
{
    const State& s = state();
    return s.instanceAlive.expired() ? nullptr : s.instance;
}

// ---- developer log ------------------------------------------------------------------

void ApplovinOptimizerAdapter::AddLog([[maybe_unused]] LogType type, [[maybe_unused]] const std::string& newLog)
{
    // In other builds the body is empty, which is why the parameters are marked as possibly
    // unused. Callers still build their message strings there, so a costly argument is paid for in
    // all builds.
    if constexpr (IsDev) {
        std::vector<LogEntry>& lines = state().logTextLines;
        // Inserting at the front keeps the list newest first, the order in which GetFilteredLogs
        // prints it. Entries are never trimmed here; only LogClear empties the list.
        lines.insert(lines.begin(), LogEntry{type, OptimizerDev::WriteLine(TypeName(type), newLog)});
    }
}

void ApplovinOptimizerAdapter::LogClear() { state().logTextLines.clear(); }

std::string ApplovinOptimizerAdapter::GetFilteredLogs(LogType filterType)
{
    std::string out;
    for (const LogEntry& e : state().logTextLines) {
        // Entries of type All pass whatever the filter is. With newest-first entries R "b", I "c",
        // All "a", the filter R gives "b" and "a" on two lines, and the filter All gives the three
        // of them.
        if (filterType != LogType::All && e.type != filterType && e.type != LogType::All) {
            continue;
        }
        if (!out.empty()) {
            out += "\n";
        }
        out += e.log;
    }
    return out;
}

namespace {

// Lists units in table order, loaded or not, one per line without a trailing line break. The
// result is empty when the table has no unit of that kind, for instance before the mediation
// service has started.
std::string UnitLines(const std::vector<AdOptimizerUnit*>& units, UnitType type)
{
    std::string out;
    for (const AdOptimizerUnit* u : units) {
        if (u->AdConfig.Type() != type) {
            continue;
        }
        if (!out.empty()) {
            out += "\n";
        }
        out += engine::compat::format("{0}: {1}", u->AdConfig.UnitId(), u->Revenue);
    }
    return out;
}

}  // namespace

std::string ApplovinOptimizerAdapter::GetInterstitialString() const { return UnitLines(Units(), UnitType::Interstitial); }
std::string ApplovinOptimizerAdapter::GetRewardString() const { return UnitLines(Units(), UnitType::Rewarded); }

// ---- remote configuration -------------------------------------------------------------

std::string ApplovinOptimizerAdapter::GetRemoteConfigValue(std::string_view key)
{
    if (!Statics::DataBase::ContainsKey<Statics::RemoteConfig>(key)) {
        return "";
    }
    return Statics::RemoteConfig::ValueOr(key, "");
}

// Accepts a whole decimal integer and nothing else; -1 stands for missing or unreadable. "12"
// gives 12, while "12 ", " 12", "+12" and a number too large for int give -1. A literal "-1"
// cannot be told apart from a missing value.
int ApplovinOptimizerAdapter::ParseRemoteConfigValue(const std::string& value)
{
    if (value.empty()) {
        return -1;
    }
    int out = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
    return ec == std::errc{} && end == value.data() + value.size() ? out : -1;
}

std::string ApplovinOptimizerAdapter::RemoveWhitespaceAndNewlines(const std::string& input)
{
    if (input.empty()) {
        return input;
    }
    std::string out;
    for (std::size_t i = 0; i < input.size();) {
        // The cast matters: std::isspace has undefined behaviour for a negative char, which bytes
        // from 0x80 up would be where char is signed.
        const unsigned char c = static_cast<unsigned char>(input[i]);
        if (c < 0x80) {
            // The four separator characters 0x1C to 0x1F are tested by hand because std::isspace
            // does not count them as space in the default locale.
            if (!std::isspace(c) && c != 0x1C && c != 0x1D && c != 0x1E && c != 0x1F) {
                out += input[i];
            }
            ++i;
            continue;
        }
        bool space = false;
        for (std::string_view w : kWideSpaces) {
            // The comparison stops at the end of the input, so a cut-off sequence there does not
            // match and is copied as it is. The listed sequences start with a UTF-8 lead byte, so
            // the tail of another character cannot be mistaken for a space even though bytes are
            // copied singly.
            if (input.compare(i, w.size(), w) == 0) {
                i += w.size();
                space = true;
                break;
            }
        }
        if (!space) {
            out += input[i];
            ++i;
        }
    }
    return out;
}

int ApplovinOptimizerAdapter::InterstitialInterval() { return RemoteInt(Statics::RemoteConfig::IS_INTERVAL); }

bool ApplovinOptimizerAdapter::EnabledInterstitialIntervalWithA()
{
    using Statics::RemoteConfig;
    // Both keys must be present and the switch must be exactly 1. A switch that is on without an
    // interval value leaves style A off, so ApplyIntervalStyleA never works with an absent
    // interval.
    return Statics::DataBase::ContainsKey<RemoteConfig>(RemoteConfig::IS_ITV_A_ON) &&
           Statics::DataBase::ContainsKey<RemoteConfig>(RemoteConfig::IS_ITV_A) && RemoteInt(RemoteConfig::IS_ITV_A_ON) == 1;
}

int ApplovinOptimizerAdapter::InterstitialStyleAInterval()
{
    // Zero here can mean that style A is off as well as a configured zero, so callers that care
    // ask EnabledInterstitialIntervalWithA too.
    return EnabledInterstitialIntervalWithA() ? RemoteInt(Statics::RemoteConfig::IS_ITV_A) : 0;
}

float ApplovinOptimizerAdapter::RemainingInterstitialCooltime()
{
    // The cool-down is not stored but derived from LastAdTime, so other code changes it by moving
    // that time. With an interval of 60, an ad 45 seconds ago leaves 15 and one 90 seconds ago
    // leaves 0, as negative rests are clamped.
    const DateTime due = Core::User::LastAdTime() + TimeSpan::from_seconds(InterstitialInterval());
    return static_cast<float>(std::max(0.0, (due - Now()).total_seconds()));
}

// ---- set-up -------------------------------------------------------------------------

void ApplovinOptimizerAdapter::Init(RevenueHandler revenuePaid)
{
    // Registered before the check for a repeated call, so a second Init makes this adapter the
    // current Instance again. That second call changes nothing else, and its revenue handler is
    // ignored in favour of the first.
    state().instance = this;
    state().instanceAlive = _alive;
    AddLog(LogType::All, engine::compat::format("Init Start isdev : {0}", IsDev));
    if (_isInitialized) {
        return;
    }
    _revenuePaidCallback = std::move(revenuePaid);
    _isInitialized = true;
    const std::string& appId = AmazonSetting::AppId();
    // Header bidding is started only when an app id is configured; the mediation service starts
    // either way.
    if (!appId.empty()) {
        Bidding().initialize(appId);
        Bidding().set_logging(IsDev);
        Bidding().set_test_mode(IsDev);
    }
    services::AdMediation& mediation = Mediation();
    mediation.set_sdk_key(AdMediationSetting::Instance()._sdkKey);
    // Comes last because the key must be set before the service starts. The rest of the set-up
    // waits for the answer, so _isInitialized only says that Init has run, while _hasUnitTable
    // says that ads can be requested.
    mediation.initialize(OnMain<>([this] { OnMediationInitialized(); }));
}

void ApplovinOptimizerAdapter::OnMediationInitialized()
{
    AddLog(LogType::All, "MAX SDK Initialized");
    services::AdMediation& mediation = Mediation();
    // The consent flow's outcome, and do-not-sell as the build sets it.
    mediation.set_has_user_consent(UMPHelper::HasUserConsent());
    // Consent and do-not-sell are handed over before callbacks are registered and units are
    // created, so they are in place before this adapter asks for an ad.
    mediation.set_do_not_sell(AdMediationSetting::Instance()._doNotSell);

    // The handlers are filled into a local set and registered in one call, so the service never
    // sees it half filled. Those that touch ad units find them by the unit id in the notice, since
    // one set serves all units of the kind.
    services::AdCallbacks interstitial;
    interstitial.loaded = OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { InterstitialAdReadyEvent(i); });
    interstitial.load_failed = OnMain<const std::string&, const services::AdError&>(
        [this](const std::string& u, const services::AdError& e) { InterstitialAdLoadFailedEvent(u, e); });
    interstitial.display_failed = OnMain<const services::AdInfo&, const services::AdError&>(
        [this](const services::AdInfo& i, const services::AdError& e) { InterstitialAdShowFailedEvent(i, e); });
    interstitial.displayed =
        OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { InterstitialAdOpenedEvent(i); });
    interstitial.hidden = OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { InterstitialAdClosedEvent(i); });
    // Needs nothing from the adapter, but still goes through OnMain so that the analytics call is
    // made on the main thread and stops with the adapter.
    interstitial.clicked = OnMain<const services::AdInfo&>(
        [](const services::AdInfo& i) { AnalyticsSender::AdsInterstitialEvent().Click(i.unit); });
    interstitial.revenue_paid = OnMain<const services::AdInfo&, double>(
        [this](const services::AdInfo& i, double r) { OnAdRevenuePaid(EAdType::Interstitial, i, r); });
    mediation.set_interstitial_callbacks(std::move(interstitial));

    services::AdCallbacks rewarded;
    rewarded.loaded = OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { OnRewardedAdLoadedEvent(i); });
    rewarded.load_failed = OnMain<const std::string&, const services::AdError&>(
        [this](const std::string& u, const services::AdError& e) { OnRewardedAdFailedEvent(u, e); });
    rewarded.display_failed = OnMain<const services::AdInfo&, const services::AdError&>(
        [this](const services::AdInfo& i, const services::AdError& e) { RewardedVideoAdShowFailedEvent(i, e); });
    rewarded.displayed =
        OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { OnRewardedAdDisplayedEvent(i); });
    // Only notes the reward; the caller hears of it when the ad closes, since
    // DispatchRewardedVideo reads this flag. The reward notice therefore has to be handled before
    // the hidden notice for the result to be REWARED.
    rewarded.reward_received = OnMain<const services::AdInfo&>([this](const services::AdInfo&) { _isRewarded = true; });
    rewarded.clicked = OnMain<const services::AdInfo&>(
        [](const services::AdInfo& i) { AnalyticsSender::AdsRewardedVideoEvent().Click(i.unit); });
    rewarded.hidden = OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { RewardedVideoAdClosedEvent(i); });
    rewarded.revenue_paid = OnMain<const services::AdInfo&, double>(
        [this](const services::AdInfo& i, double r) { OnAdRevenuePaid(EAdType::RewardedVideo, i, r); });
    mediation.set_rewarded_callbacks(std::move(rewarded));

    _views.Start([this](const services::AdInfo& i, double r) { OnAdRevenuePaid(EAdType::Banner, i, r); });

    const std::vector<std::string> rewardedIds = Split(GetRemoteConfigValue(AD_OPTIMIZER_AOS_REWARD));
    const std::vector<std::string> interstitialIds = Split(GetRemoteConfigValue(AD_OPTIMIZER_AOS_INTER));
    // Both containers are emptied together because Units looks up each id of the order list in the
    // table. This destroys the units, so pointers obtained earlier from Units, FindUnit or Best
    // must not be kept across it.
    _optimizerUnits.clear();
    _unitOrder.clear();
    // Set even when both lists turn out empty. From here on, load and show requests are processed,
    // and a show with no loaded unit fails in the normal way.
    _hasUnitTable = true;
    // Rewarded goes first, and that order has effects: an id present in both lists becomes a
    // rewarded unit, and when a rewarded and an interstitial unit have equal revenue,
    // ShowHighestRevenueAd picks the rewarded one.
    ConfigureAdOptimizer(rewardedIds, UnitType::Rewarded);
    ConfigureAdOptimizer(interstitialIds, UnitType::Interstitial);

    if constexpr (IsDev) {
        OptimizerDev::OnMediationStarted();
    }
}

void ApplovinOptimizerAdapter::ConfigureAdOptimizer(const std::vector<std::string>& ids, UnitType type)
{
    // The three settings are shared by all units of both kinds. Each becomes -1 when it is missing
    // or unreadable and is passed on like that to ForPosition.
    const int retryCount = ParseRemoteConfigValue(GetRemoteConfigValue(AD_OPTIMIZER_RETRY_COUNT));
    const int startAttempt = ParseRemoteConfigValue(GetRemoteConfigValue(AD_OPTIMIZER_RETRY_ATTEMPT_START));
    const int maxAttempt = ParseRemoteConfigValue(GetRemoteConfigValue(AD_OPTIMIZER_RETRY_ATTEMPT_MAX));
    const bool rewarded = type == UnitType::Rewarded;
    const char* kind = rewarded ? "Rewarded" : "Interstitial";
    int position = 0;
    for (const std::string& entry : ids) {
        // Cleaned before the checks, so an entry of spaces counts as empty and ids that differ
        // only in white space count as duplicates.
        std::string unitId = RemoveWhitespaceAndNewlines(entry);
        // An empty entry (a missing list gives one) is no ad unit: loading
        // it would retry every 500 ms for the whole run.
        if (unitId.empty()) {
            Log(engine::compat::format("[ApplovinOptimizerAdapter.ConfigureAdOptimizer] {0}: an empty ad unit id is skipped.",
                                       kind));
            continue;
        }
        // The table is shared by both kinds, so this also catches a rewarded id repeated in the
        // interstitial list. Keeping the first unit avoids two units answering to one id.
        if (_optimizerUnits.count(unitId) != 0) {
            Log(engine::compat::format(
                "[ApplovinOptimizerAdapter.ConfigureAdOptimizer] {0}: the ad unit id {1} is listed again; the first "
                "unit is kept.",
                kind, unitId));
            continue;
        }
        AdOptimizerConfig config =
            AdOptimizerConfig::ForPosition(type, unitId, position, retryCount, startAttempt, maxAttempt);
        // Counts accepted entries only, separately for each kind. From "a; ;b", a gets position 0
        // and b gets position 1, so skipped entries leave no gap.
        ++position;
        AddLog(rewarded ? LogType::R : LogType::I, engine::compat::format("{0}, {1}", std::string(kind), unitId));
        std::unique_ptr<AdOptimizerUnit> unit;
        if (rewarded) {
            unit = std::make_unique<AdOptimizer::AdOptimizerRewarded_Max>(std::move(config));
        } else {
            unit = std::make_unique<AdOptimizer::AdOptimizerInterstitial_Max>(std::move(config));
        }
        // Every id must go into both containers: the list keeps the configured order, the table
        // owns the unit. An id missing from the table would make Units throw from at().
        _unitOrder.push_back(unitId);
        _optimizerUnits.emplace(unitId, std::move(unit));
    }
}

// Builds a fresh list of non-owning pointers in configured order, rewarded units first. The order
// matters to Best, which settles ties by it.
std::vector<AdOptimizerUnit*> ApplovinOptimizerAdapter::Units() const
{
    std::vector<AdOptimizerUnit*> out;
    for (const std::string& id : _unitOrder) {
        out.push_back(_optimizerUnits.at(id).get());
    }
    return out;
}

AdOptimizerUnit* ApplovinOptimizerAdapter::FindUnit(const std::string& unitId) const
{
    const auto it = _optimizerUnits.find(unitId);
    return it == _optimizerUnits.end() ? nullptr : it->second.get();
}

// Also null when the id exists but belongs to the other kind, so a notice cannot change a unit of
// the wrong kind. The handlers accept null and still do their analytics and request handling.
AdOptimizerUnit* ApplovinOptimizerAdapter::UnitOf(const std::string& unitId, UnitType type) const
{
    AdOptimizerUnit* unit = FindUnit(unitId);
    return unit != nullptr && unit->AdConfig.Type() == type ? unit : nullptr;
}

// Highest revenue among the loaded units; ties go to the earlier table entry.
AdOptimizerUnit* ApplovinOptimizerAdapter::Best(std::optional<UnitType> type) const
{
    AdOptimizerUnit* best = nullptr;
    for (AdOptimizerUnit* u : Units()) {
        if ((type && u->AdConfig.Type() != *type) || !u->IsLoaded()) {
            continue;
        }
        // The strict comparison is what keeps the earlier unit on a tie: with revenues 0.02, 0.05
        // and 0.05 the second unit wins. Using >= would turn the configured priority around.
        if (best == nullptr || u->Revenue > best->Revenue) {
            best = u;
        }
    }
    return best;
}

bool ApplovinOptimizerAdapter::Answers(const std::string& unitId) const
{
    // With an ad on screen only its own unit may end the request; with no id noted, any unit may.
    // If A is on screen, a notice for B gives false.
    const std::string& onScreen = _interstitialOnScreen;
    return onScreen.empty() || onScreen == unitId;
}

void ApplovinOptimizerAdapter::OnApplicationPause(bool pauseStatus)
{
    // The stored callback serves as the sign that a rewarded request is open, so pauses outside a
    // rewarded request are not reported.
    if (_rewardedVideoCallback) {
        AnalyticsSender::OnApplicationPause(pauseStatus, _rewardedPlacement);
    }
}

// ---- interstitial ---------------------------------------------------------------------

void ApplovinOptimizerAdapter::LoadInterstitial(const std::string& adUnitId)
{
    AddLog(LogType::I, "Interstitial Load, " + (adUnitId.empty() ? std::string("ALL") : adUnitId));
    // Requests made before the table exists are dropped, not queued, so the caller has to ask
    // again after the service has started.
    if (!_hasUnitTable) {
        return;
    }
    if (adUnitId.empty()) {
        for (AdOptimizerUnit* u : Units()) {
            if (u->AdConfig.Type() == UnitType::Interstitial) {
                u->Load(false);
            }
        }
        return;
    }
    if (AdOptimizerUnit* u = FindUnit(adUnitId)) {
        u->Load(false);
    }
}

// An empty id loads all rewarded units. A given id is looked up without regard to its kind, and an
// unknown one is ignored.
void ApplovinOptimizerAdapter::LoadRewardedAd(const std::string& adUnitId)
{
    if (!_hasUnitTable) {
        return;
    }
    if (adUnitId.empty()) {
        for (AdOptimizerUnit* u : Units()) {
            if (u->AdConfig.Type() == UnitType::Rewarded) {
                u->Load(false);
            }
        }
        return;
    }
    if (AdOptimizerUnit* u = FindUnit(adUnitId)) {
        u->Load(false);
    }
}

void ApplovinOptimizerAdapter::ShowInterstitial(InterstitialCallback callback, const std::string& placement,
                                                bool waitUntilLoaded, float)
{
    // Sent even for calls refused just below. Step 8 follows once a request is accepted, and steps
    // 9 and 10 only when a loaded unit was found, so the gaps between the counts show where
    // requests end.
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_7_CALLBACK);
    // One full-screen request at a time: an open interstitial or rewarded request makes this one
    // fail at once. The refusal returns before any member is written, so the open request keeps
    // its callback and placement.
    if (_interstitialCallback || _rewardedVideoCallback || !_hasUnitTable) {
        if (callback) {
            callback(false);
        }
        return;
    }
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_8_ID);
    _interstitialPlacement = placement;
    _interstitialCallback = std::move(callback);
    _interstitialShow = waitUntilLoaded;
    AdOptimizerUnit* unit = Best(UnitType::Interstitial);
    if (unit != nullptr) {
        AddLog(LogType::I, "Interstitial Show, " + unit->AdConfig.UnitId());
        Funnel(EInterstitialAdsFunnel::ADFN_ISC_9_READY);
        Funnel(EInterstitialAdsFunnel::ADFN_ISC_10_CALL);
        // Noted before Show, so that a failure or close notice for this unit can be matched to the
        // request. The callback stays stored until such a notice, or a cancel, answers it.
        _interstitialOnScreen = unit->AdConfig.UnitId();
        unit->Show(placement);
        return;
    }
    AddLog(LogType::I, "Interstitial Show, ");
    // With nothing loaded the caller gets false within this same call. Asking to wait additionally
    // starts loading the interstitial units, which helps a later request.
    if (waitUntilLoaded) {
        LoadInterstitial("");
    }
    DispatchInterstitial(false);
}

void ApplovinOptimizerAdapter::DispatchInterstitial(bool shown)
{
    // The callback is taken out and the state cleared before it is called, because it may start
    // the next show. With the old callback still stored, ShowInterstitial would refuse, and
    // clearing afterwards would wipe the new request. With no request open this does no harm.
    InterstitialCallback callback = std::move(_interstitialCallback);
    _interstitialCallback = nullptr;
    _interstitialShow = false;
    _interstitialOnScreen.clear();
    if (callback) {
        callback(shown);
    }
}

// Forgets the request without answering it, unlike CancelInterstitial, which answers false.
// Neither of them tells the unit or the service to take down an ad already on screen.
void ApplovinOptimizerAdapter::HideInterstitial()
{
    _interstitialCallback = nullptr;
    _interstitialShow = false;
    _interstitialOnScreen.clear();
}

void ApplovinOptimizerAdapter::CancelInterstitial()
{
    _interstitialShow = false;
    DispatchInterstitial(false);
}

// True exactly when Best would find an interstitial, so it tells whether a show request has a unit
// to use, not whether the cool-down is over or another request is open.
bool ApplovinOptimizerAdapter::IsInterstitialReady()
{
    for (AdOptimizerUnit* u : Units()) {
        if (u->AdConfig.Type() == UnitType::Interstitial && u->IsLoaded()) {
            return true;
        }
    }
    return false;
}

void ApplovinOptimizerAdapter::InterstitialAdReadyEvent(const services::AdInfo& info)
{
    AddLog(LogType::I, engine::compat::format("Interstitial AdReady, {0}, {1}", info.unit, info.revenue));
    // The unit hears of the load first, because a show started further down asks the units which
    // of them are loaded and what they earn.
    if (AdOptimizerUnit* u = UnitOf(info.unit, UnitType::Interstitial)) {
        u->OnLoadSuccess(info);
    }
    Util::FuncLogPrinter& printer = _logPrinter.GetFuncPrinter("InterstitialAdReadyEvent");
    printer.Begin("adUnitId: " + info.unit);
    printer.End();
    // A waiting request is shown by the load; not once an ad is on screen.
    if (_interstitialShow && _interstitialOnScreen.empty() && _interstitialCallback) {
        // Moved out first because ShowInterstitial refuses any call while a callback is stored.
        // Passing false for waiting means the repeated request does not start further loads.
        InterstitialCallback callback = std::move(_interstitialCallback);
        _interstitialCallback = nullptr;
        ShowInterstitial(std::move(callback), _interstitialPlacement, false, 0.0f);
    }
}

void ApplovinOptimizerAdapter::InterstitialAdLoadFailedEvent(const std::string& unit, const services::AdError& error)
{
    AddLog(LogType::I, "Interstitial AdLoadFail, " + unit);
    if (AdOptimizerUnit* u = UnitOf(unit, UnitType::Interstitial)) {
        u->OnLoadFailed(error);
    }
    _logPrinter.GetFuncPrinter("InterstitialAdLoadFailedEvent").End();
    // The placement is that of the latest show request, as loads themselves carry none; before any
    // show it is empty.
    AnalyticsSender::AdsInterstitialEvent().FailedToLoad(_interstitialPlacement, EErrorFromType::MaxSdk, error.code,
                                                         error.message);
    // A failed load ends a request only when that request asked to wait and no ad is on screen, so
    // a background load of another unit cannot cut short the ad being shown.
    if (_interstitialShow && _interstitialOnScreen.empty()) {
        DispatchInterstitial(false);
    }
}

void ApplovinOptimizerAdapter::InterstitialAdShowFailedEvent(const services::AdInfo& info,
                                                             const services::AdError& error)
{
    AddLog(LogType::I, "Interstitial AdShowFailed, " + info.unit);
    // The handler belongs to the interstitial class, not the base, hence the cast. A null from
    // UnitOf passes through the cast as null, so unknown units are skipped.
    if (auto* u = dynamic_cast<AdOptimizer::AdOptimizerInterstitial_Max*>(UnitOf(info.unit, UnitType::Interstitial))) {
        u->OnAdShowFailed(info, error);
    }
    AnalyticsSender::AdsInterstitialEvent().FailedToShow(_interstitialPlacement, EErrorFromType::MaxSdk, error.code,
                                                         error.message);
    // The shown unit's failure answers the request even when it did not ask
    // to wait: nothing else would.
    if (_interstitialCallback && Answers(info.unit) && (_interstitialShow || !_interstitialOnScreen.empty())) {
        // Reached only for the unit that Answers accepts: with A on screen, a failure of B updates
        // B and the analytics but leaves the request for A open.
        DispatchInterstitial(false);
    }
}

void ApplovinOptimizerAdapter::InterstitialAdOpenedEvent(const services::AdInfo& info)
{
    AddLog(LogType::I, "Interstitial AdOpened, " + info.unit);
    if (auto* u = dynamic_cast<AdOptimizer::AdOptimizerInterstitial_Max*>(UnitOf(info.unit, UnitType::Interstitial))) {
        u->OnAdOpened(info);
    }
}

void ApplovinOptimizerAdapter::InterstitialAdClosedEvent(const services::AdInfo& info)
{
    AddLog(LogType::I, "Interstitial AdClosed, " + info.unit);
    if (AdOptimizerUnit* u = UnitOf(info.unit, UnitType::Interstitial)) {
        u->OnAdClosed(info);
    }
    if (Answers(info.unit)) {
        DispatchInterstitial(true);
    }
    // The cool-down counts from the close of the ad, not from its opening, and is restarted by a
    // close of any unit. The request's callback has already run by now, so inside it the remaining
    // time is still based on the previous value.
    Core::User::LastAdTime() = Now();
}

// ---- rewarded -------------------------------------------------------------------------

bool ApplovinOptimizerAdapter::IsRewardedVideoReady()
{
    for (AdOptimizerUnit* u : Units()) {
        if (u->AdConfig.Type() == UnitType::Rewarded && u->IsLoaded()) {
            return true;
        }
    }
    return false;
}

void ApplovinOptimizerAdapter::ShowRewardedVideo(RewardedCallback callback, const std::string& placement,
                                                 bool waitUntilLoaded, float)
{
    if (!_hasUnitTable) {
        if (callback) {
            callback(Code::FAIL);
        }
        return;
    }
    AdOptimizerUnit* unit = Best(UnitType::Rewarded);
    AddLog(LogType::R, "Rewarded Show, " + (unit != nullptr ? unit->AdConfig.UnitId() : std::string()));
    _rewardedPlacement = placement;
    _rewardedVideoCallback = std::move(callback);
    _rewardedVideoShow = waitUntilLoaded;
    // Cleared for each request, so a reward noted for an earlier video cannot turn this one into
    // REWARED.
    _isRewarded = false;
    if (unit != nullptr) {
        AnalyticsSender::AdsRewardedVideoEvent().Show(placement);
        // Read again when the video closes: ApplyIntervalStyleA uses it both to see how far the
        // interval had run and to measure how long the video took.
        _rvDisplayStartTime = Now();
        _rewardedOnScreen = unit->AdConfig.UnitId();
        unit->Show(placement);
        return;
    }
    // Nothing is loaded, and the caller is answered in this call either way. A waiting request
    // starts the rewarded loads and gets FAIL without a failure report; any other is reported to
    // analytics and gets LOAD_FAIL.
    if (waitUntilLoaded) {
        LoadRewardedAd("");
        RewardedCallback done = std::move(_rewardedVideoCallback);
        _rewardedVideoCallback = nullptr;
        _rewardedVideoShow = false;
        if (done) {
            done(Code::FAIL);
        }
        return;
    }
    CancelRewardedVideo(EErrorFromType::MaxSdk, Code::LOAD_FAIL);
}

void ApplovinOptimizerAdapter::ShowHighestRevenueAd(RewardedCallback callback, const std::string& placement,
                                                    bool waitUntilLoaded, float timeOut)
{
    if (!_hasUnitTable) {
        if (callback) {
            callback(Code::FAIL);
        }
        return;
    }
    // Compares both kinds by revenue. The show functions called below choose again within one
    // kind, but end at the same unit: the first highest of all loaded units is also the first
    // highest of its own kind.
    AdOptimizerUnit* best = Best(std::nullopt);
    for (AdOptimizerUnit* u : Units()) {
        const bool rewarded = u->AdConfig.Type() == UnitType::Rewarded;
        AddLog(rewarded ? LogType::R : LogType::I,
               engine::compat::format(rewarded ? "Highest Rewarded Revenue Ad, {0}, {1}"
                                               : "Highest Interstitial Revenue Ad, {0}, {1}",
                                      u->AdConfig.UnitId(), u->Revenue));
    }
    // No unit of either kind is loaded, so the call fails without touching the stored request
    // state.
    if (best == nullptr) {
        if (callback) {
            callback(Code::FAIL);
        }
        return;
    }
    if (best->AdConfig.Type() == UnitType::Rewarded) {
        AddLog(LogType::R, "Highest Rewarded Revenue Ad, " + best->AdConfig.UnitId());
        ShowRewardedVideo(std::move(callback), placement, waitUntilLoaded, timeOut);
        return;
    }
    AddLog(LogType::I, "Highest Interstitial Revenue Ad, " + best->AdConfig.UnitId());
    // A shown interstitial counts as a rewarded result for this caller.
    ShowInterstitial(
        [callback = std::move(callback)](bool shown) {
            // False covers a failed show and also a refusal because another request is open; the
            // caller sees FAIL for both. True comes when the interstitial closes, so the result
            // arrives only after the ad is gone.
            if (callback) {
                callback(shown ? Code::REWARED : Code::FAIL);
            }
        },
        placement, waitUntilLoaded, timeOut);
}

void ApplovinOptimizerAdapter::DispatchRewardedVideo()
{
    if (_isRewarded) {
        AnalyticsSender::AdsRewardedVideoEvent().Complete(_rewardedPlacement);
    }
    // Worked out before the flag is cleared. A video closed without a reward gives SUCCESS, so
    // callers must test for REWARED before granting anything.
    const Code code = _isRewarded ? Code::REWARED : Code::SUCCESS;
    RewardedCallback callback = std::move(_rewardedVideoCallback);
    _rewardedVideoCallback = nullptr;
    _rewardedVideoShow = false;
    _isRewarded = false;
    _rewardedOnScreen.clear();
    if (callback) {
        callback(code);
    }
}

// Reports the failure and then answers. The overload without a source only answers, and is used
// where the failure has already been reported with the service's own error.
void ApplovinOptimizerAdapter::CancelRewardedVideo(EErrorFromType errorFrom, Code code)
{
    AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, errorFrom, static_cast<int>(code), "");
    CancelRewardedVideo(code);
}

void ApplovinOptimizerAdapter::CancelRewardedVideo(Code code)
{
    _rewardedVideoShow = false;
    _rewardedOnScreen.clear();
    // Same order as in DispatchInterstitial: state is cleared and the callback moved out before
    // the call, so that the callback can request another video.
    RewardedCallback callback = std::move(_rewardedVideoCallback);
    _rewardedVideoCallback = nullptr;
    if (callback) {
        callback(code);
    }
}

void ApplovinOptimizerAdapter::OnRewardedAdLoadedEvent(const services::AdInfo& info)
{
    AddLog(LogType::R, engine::compat::format("Rewarded AdLoaded, {0}, {1}", info.unit, info.revenue));
    if (AdOptimizerUnit* u = UnitOf(info.unit, UnitType::Rewarded)) {
        u->OnLoadSuccess(info);
    }
    // A waiting request is shown by the load; not once an ad is on screen.
    if (_rewardedVideoShow && _rewardedOnScreen.empty() && _rewardedVideoCallback) {
        // Moved into a local first because ShowRewardedVideo assigns the member itself. The unit
        // was told of the load above, so the new search for the best unit can take it into
        // account.
        RewardedCallback callback = std::move(_rewardedVideoCallback);
        _rewardedVideoCallback = nullptr;
        ShowRewardedVideo(std::move(callback), _rewardedPlacement, false, 0.0f);
    }
    _logPrinter.GetFuncPrinter("OnRewardedAdLoadedEvent").End();
}

void ApplovinOptimizerAdapter::OnRewardedAdFailedEvent(const std::string& unit, const services::AdError& error)
{
    AddLog(LogType::R, "Rewarded AdFailed, " + unit);
    // A failed load goes to the unit and to analytics only. It does not answer a request, which
    // could otherwise end while another unit's video is playing.
    if (AdOptimizerUnit* u = UnitOf(unit, UnitType::Rewarded)) {
        u->OnLoadFailed(error);
    }
    AnalyticsSender::AdsRewardedVideoEvent().FailedToLoad(_rewardedPlacement, EErrorFromType::MaxSdk, error.code,
                                                          error.message);
    _logPrinter.GetFuncPrinter("OnRewardedAdFailedEvent").End();
}

void ApplovinOptimizerAdapter::RewardedVideoAdShowFailedEvent(const services::AdInfo& info,
                                                              const services::AdError& error)
{
    AddLog(LogType::R, "Rewarded AdShowFailed, " + info.unit);
    if (AdOptimizerUnit* u = UnitOf(info.unit, UnitType::Rewarded)) {
        u->OnShowFailed(info, error);
    }
    AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, EErrorFromType::MaxSdk, error.code,
                                                          error.message);
    // Another unit's failure must not end the video on screen. An empty id means none is noted,
    // and then the failure is let through to the cancel, which does nothing without a callback.
    if (!_rewardedOnScreen.empty() && _rewardedOnScreen != info.unit) {
        return;
    }
    CancelRewardedVideo(Code::LOAD_FAIL);
}

void ApplovinOptimizerAdapter::OnRewardedAdDisplayedEvent(const services::AdInfo& info)
{
    AddLog(LogType::R, "Rewarded AdDisplayed, " + info.unit);
    if (auto* u = dynamic_cast<AdOptimizer::AdOptimizerRewarded_Max*>(UnitOf(info.unit, UnitType::Rewarded))) {
        u->OnAdDisplayed(info);
    }
}

void ApplovinOptimizerAdapter::RewardedVideoAdClosedEvent(const services::AdInfo& info)
{
    AddLog(LogType::R, "Rewarded AdClosed, " + info.unit);
    if (AdOptimizerUnit* u = UnitOf(info.unit, UnitType::Rewarded)) {
        u->OnAdClosed(info);
    }
    // A close from a unit other than the one on screen neither answers the request nor moves the
    // interstitial cool-down; only its own unit is told.
    if (!_rewardedOnScreen.empty() && _rewardedOnScreen != info.unit) {
        return;
    }
    DispatchRewardedVideo();
    ApplyIntervalStyleA();
}

// Run at every rewarded close, after the request has been answered: the time
// spent in the video does not count toward the interstitial interval, or
// with style A exactly A seconds of it remain.
void ApplovinOptimizerAdapter::ApplyIntervalStyleA()
{
    Log("[Kavendro.ApplovinAdapter.RewardedVideoAdClosedEvent] PROC | Interval A");
    const int interval = InterstitialInterval();
    const int styleA = InterstitialStyleAInterval();
    const bool on = EnabledInterstitialIntervalWithA();
    Log(engine::compat::format(
        "[Kavendro.ApplovinAdapter.RewardedVideoAdCloseEvent]  - info | interval: {0},  ITV-A ON: {1},  ITV-A value: {2}",
        interval, on, styleA));
    const DateTime now = Now();
    // A reference into the user's data, so the assignments below take effect at once, and the
    // cool-down written to the log is already the new one.
    DateTime& lastAdTime = Core::User::LastAdTime();
    if (!on) {
        Log("[Kavendro.ApplovinAdapter.RewardedVideoAdClosedEvent]  - disabled Style A");
        // Without style A the whole interval starts again at the close: with an interval of 60,
        // the next interstitial is 60 seconds away.
        lastAdTime = now;
        return;
    }
    // Seconds of the interval already used up when the video started; time spent in the video is
    // not included. An ad time later than the start counts as 0.
    const float elapsed = static_cast<float>(std::max(0.0, (_rvDisplayStartTime - lastAdTime).total_seconds()));
    Log(engine::compat::format(
        "[Kavendro.ApplovinAdapter.RewardedVideoAdClosedEvent]  - has Style A | elapsed: {0},  startTime: {1},  now: {2}",
        elapsed, Text(_rvDisplayStartTime), Text(now)));
    if (static_cast<double>(elapsed) > interval * 0.5) {
        // Chosen so that last time plus interval lands A seconds from now. With interval 60, A 20
        // and 40 seconds elapsed (more than 30), the last time becomes now minus 40, and 60 minus
        // 40 leaves 20. If A exceeds the interval, the last time lies in the future and the sum
        // still holds.
        lastAdTime = now + TimeSpan::from_seconds(static_cast<double>(styleA - interval));
        Log(engine::compat::format(
            "[Kavendro.ApplovinAdapter.RewardedVideoAdClosedEvent]  - run Style A | now: {0},  lastAdTime: {1},  "
            "cooltime: {2}",
            Text(now), Text(lastAdTime), RemainingInterstitialCooltime()));
        return;
    }
    const DateTime before = lastAdTime;
    // Up to and including half the interval, the last time moves on by the video's length, which
    // freezes the cool-down. With interval 60, 10 seconds elapsed and a 25-second video, 50
    // seconds remained at the start and 50 remain at the close.
    lastAdTime = lastAdTime + (now - _rvDisplayStartTime);
    Log(engine::compat::format(
        "[Kavendro.ApplovinAdapter.RewardedVideoAdClosedEvent]  - run Org Value | now: {0},  before-LastAdTime: {1},  "
        "after-LastAdTime: {2},  cooltime: {3}",
        Text(now), Text(before), Text(lastAdTime), RemainingInterstitialCooltime()));
}

// ---- revenue --------------------------------------------------------------------------

void ApplovinOptimizerAdapter::OnAdRevenuePaid(EAdType adType, const services::AdInfo& adInfo, double revenue)
{
    // Interstitial, rewarded and view revenue meet here, told apart only by the type their
    // callback passes. The handler is the one given to the first Init.
    ReportPaidImpression(adType, adInfo, revenue, _revenuePaidCallback);
}

}  // namespace Kavendro::Ads::Adapter

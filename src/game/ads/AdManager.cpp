/*
 * Routes ad requests from the game to one ad adapter and brings the answers back on the engine's
 * frame update. Init creates the manager object and the adapter and has to run first: without
 * both, show requests are answered as failed and the other forwarding calls do nothing. An
 * accepted show request parks its callback in a slot, the adapter's completion handler stores a
 * result and raises a flag, and the next update hands that result to the slot. Interstitials can
 * also pass through remotely configured conditions, whose counter and first-time mark change
 * merely by being asked. The slots, flags and counter sit in one struct outside the manager
 * object, so they outlast it.
 */
#include "game/ads/AdManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/User.h"
#include "data/RemoteConfig.h"
#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/TimeSpan.h"
#include "engine/system/Prefs.h"
#include "framework/CollectionExtensions.h"
#include "game/ads/ApplovinAdapter.h"
#include "game/ads/ApplovinOptimizerAdapter.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/devtools/TestLabManager.h"

namespace Kavendro::Ads {

namespace {

using Analytics::AnalyticsSender;
using Analytics::EInterstitialAdsFunnel;
using engine::compat::DateTime;

// Rewarded (RV) and interstitial (IS) requests each have one waiting slot, one stored result and
// one done flag. The flag is what update looks at; the result means nothing while the flag is
// down.
struct State {
    engine::Handle<AdManager> singleton;
    std::unique_ptr<Adapter::IAdapter> adapter;
    bool enable = false;
    bool enablePauseAd = false;
    bool isVisibleBanner = false;
    AdManager::RevenuePaidListener revenuePaid;
    AdManager::RewardedCallback callbackRV;
    Code callbackResultRV = Code::NONE;
    bool isCallbackDoneRV = false;
    AdManager::InterstitialCallback callbackIS;
    bool callbackResultIS = false;
    bool isCallbackDoneIS = false;
    // Callers whose waiting slot a later request took over; answered at the
    // next delivery, before the slot's own result.
    std::vector<AdManager::RewardedCallback> displacedRV;
    std::vector<AdManager::InterstitialCallback> displacedIS;
    // Start of the current interstitial window; empty until CheckInterstitial opens the first one.
    std::optional<DateTime> prvTime;
    // Counts the checks made inside the window after the one that opened it, refused ones
    // included.
    int adCounter = 0;
};

State& state()
{
    // Built on first use, so static initialisation order does not matter to callers.
    static engine::PerRuntime<State> current;
    return current.get();
}

DateTime Now() { return DateTime(engine::clock().local_now(), engine::compat::DateTimeKind::Local); }

void Log(const std::string& text) { engine::log(engine::LogType::Log, text); }

void Funnel(EInterstitialAdsFunnel step)
{
    AnalyticsSender::CustomEvent().Send(std::string(Analytics::ToString(step)));
}

// Reads a remote value as a whole number, with 0 as the fallback, so an unusable IS_ON leaves
// interstitials off and an unusable start stage holds nobody back.
int RemoteInt(std::string_view key)
{
    return Util::CollectionExtensions::IntValue(Statics::RemoteConfig::ValueOr(key, ""), 0);
}

// Both halves are needed: the adapter stays in the state after the manager object is destroyed,
// but without that object no update would deliver its results.
bool HasManager()
{
    const State& s = state();
    return s.singleton.get() != nullptr && s.adapter != nullptr;
}

bool ShowGateOpen() { return state().enable && !DevTools::TestLabManager::IsDisableAds(); }

// The manager's completion handlers: they only store the result and raise
// the done flag; the per-frame update delivers it.
void OnRewardedResult(Code code)
{
    State& s = state();
    s.callbackResultRV = code;
    s.isCallbackDoneRV = true;
}

void OnInterstitialResult(bool shown)
{
    State& s = state();
    s.callbackResultIS = shown;
    s.isCallbackDoneIS = true;
}

// Puts the new callback in the slot and queues the one it pushes out. Only non-empty callbacks are
// queued, which lets update call them without a check. An empty new callback still takes the slot,
// so the earlier caller is answered with FAIL rather than with this request's result.
void TakeOverRV(const AdManager::RewardedCallback& callback)
{
    State& s = state();
    if (s.callbackRV) {
        s.displacedRV.push_back(std::move(s.callbackRV));
    }
    s.callbackRV = callback;
}

void TakeOverIS(const AdManager::InterstitialCallback& callback)
{
    State& s = state();
    if (s.callbackIS) {
        s.displacedIS.push_back(std::move(s.callbackIS));
    }
    s.callbackIS = callback;
}

// Shared path of both rewarded shows; prefix only marks the log lines. A refused request gets FAIL
// inside this call, while an accepted one is answered later from update, so callers must cope with
// both timings.
void ShowRewarded(const char* prefix, bool highest, const AdManager::RewardedCallback& callback,
                  const std::string& placement, bool waitUntilLoaded, float timeOut)
{
    const std::string head = std::string("[Kavendro.Admanager.") + prefix + "] ";
    Log(head + "BEGIN | placement: " + placement);
    if (!HasManager()) {
        Log(head + "STOP | placement: " + placement + ", error singleton");
        if (callback) {
            callback(Code::FAIL);
        }
        return;
    }
    if (!ShowGateOpen()) {
        Log(head + "STOP | placement: " + placement + ", false == enable");
        if (callback) {
            callback(Code::FAIL);
        }
        return;
    }
    // The slot is filled before the adapter is called, so a result reported during the call
    // already belongs to this callback.
    TakeOverRV(callback);
    Adapter::IAdapter& adapter = *state().adapter;
    if (highest) {
        adapter.ShowHighestRevenueAd(OnRewardedResult, placement, waitUntilLoaded, timeOut);
    } else {
        adapter.ShowRewardedVideo(OnRewardedResult, placement, waitUntilLoaded, timeOut);
    }
    Log(head + "END | placement: " + placement);
}

}  // namespace

std::string_view ToString(Code code)
{
    switch (code) {
    case Code::NONE: return "NONE";
    case Code::REWARED: return "REWARED";
    case Code::SUCCESS: return "SUCCESS";
    case Code::FAIL: return "FAIL";
    case Code::CANCEL: return "CANCEL";
    case Code::LOAD_FAIL: return "LOAD_FAIL";
    case Code::TIME_OUT: return "TIME_OUT";
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return "NONE";
}

// Creates the manager once; a repeated call changes nothing, but done is called in both cases,
// before Init returns. If the manager object has been destroyed, a new call builds a fresh object
// and replaces the adapter.
void AdManager::Init(const Callback& done)
{
    Log("[Kavendro.Admanager.Init] Begin");
    State& s = state();
    if (s.singleton.get() != nullptr) {
        Log("[Kavendro.Admanager.Init] Stop. already inited");
    } else {
        Log("[Kavendro.Admanager._Init] Begin.");
        engine::Handle<engine::GameObject> object = engine::create_object(OBJECT_NAME);
        s.singleton = object->add<AdManager>();
        // Remote configuration "1" switches to the multi-unit optimizer.
        const std::string optimizer = Statics::RemoteConfig::ValueOr(Statics::RemoteConfig::AD_OPTIMIZER_ENABLED, "");
        if (optimizer == "1") {
            s.adapter = std::make_unique<Adapter::ApplovinOptimizerAdapter>();
        } else {
            s.adapter = std::make_unique<Adapter::ApplovinAdapter>();
        }
        s.enable = true;
        s.adapter->Init(InvokeRevenuePaid);
        // Per-frame delivery runs on this object, so it has to survive scene loads for waiting
        // callbacks to be answered.
        engine::keep_across_loads(object);
        Log("[Kavendro.Admanager._Init] End.");
    }
    if (done) {
        done();
    }
}

AdManager* AdManager::singleton() { return state().singleton.get(); }

Adapter::IAdapter* AdManager::adapter() { return state().adapter.get(); }

bool AdManager::Enable() { return state().enable; }
void AdManager::Enable(bool value) { state().enable = value; }
bool AdManager::EnablePauseAd() { return state().enablePauseAd; }
void AdManager::EnablePauseAd(bool value) { state().enablePauseAd = value; }
bool AdManager::IsVisibleBanner() { return state().isVisibleBanner; }
void AdManager::IsVisibleBanner(bool value) { state().isVisibleBanner = value; }

// Does not look at the test lab switch, so true here does not promise that a show request passes
// the gate.
bool AdManager::IsRewardedAdReady() { return HasManager() && state().enable && state().adapter->IsRewardedVideoReady(); }

void AdManager::ShowRewardedVideo(const RewardedCallback& callback, const std::string& placement,
                                  bool waitUntilLoaded, float timeOut)
{
    ShowRewarded("ShowRewardedVideo", false, callback, placement, waitUntilLoaded, timeOut);
}

void AdManager::ShowHighestRevenueAd(const RewardedCallback& callback, const std::string& placement,
                                     bool waitUntilLoaded, float timeOut)
{
    ShowRewarded("ShowHighestRevenueAd", true, callback, placement, waitUntilLoaded, timeOut);
}

bool AdManager::IsInterstitialReady() { return HasManager() && state().adapter->IsInterstitialReady(); }

void AdManager::LoadInterstitial()
{
    if (HasManager()) {
        state().adapter->LoadInterstitial("");
    }
}

// Shows without asking the remote conditions. The last parameter has no effect: the adapter gets
// INTERSTITIAL_TIME_OUT whatever the caller passes. Refusals call back with false at once,
// accepted requests from update.
void AdManager::ShowInterstitial(const InterstitialCallback& callback, const std::string& placement,
                                 bool waitUntilLoaded, float)
{
    if (!HasManager() || !ShowGateOpen()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    TakeOverIS(callback);
    state().adapter->ShowInterstitial(OnInterstitialResult, placement, waitUntilLoaded, INTERSTITIAL_TIME_OUT);
}

// For callers that only need to go on afterwards: the callback runs whether or not an ad was
// shown. It is copied into the wrapper because the answer may come after this call has returned.
void AdManager::ShowInterstitialByCondition(const Callback& callback, const std::string& placement,
                                            bool checkInterstitial)
{
    ShowInterstitialByCondition(
        InterstitialCallback([callback](bool) {
            if (callback) {
                callback();
            }
        }),
        placement, checkInterstitial);
}

// Each path calls back once it is settled, with true only when the adapter reported a shown ad.
// Funnel events mark how far the request got, so their order follows the order of the checks.
void AdManager::ShowInterstitialByCondition(const InterstitialCallback& callback, const std::string& placement,
                                            bool checkInterstitial)
{
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_S);
    if (ShowGateOpen()) {
        Funnel(EInterstitialAdsFunnel::ADFN_ISC_1_CHECK);
        const std::string name = placement.empty() ? std::string(DEFAULT_PLACEMENT) : placement;
        // A pass uses up the first-time mark or a place in the window even if the show then fails.
        if (CheckInterstitial(Core::User::Stage(), checkInterstitial)) {
            AnalyticsSender::AdsInterstitialEvent().Start(name);
            Funnel(EInterstitialAdsFunnel::ADFN_ISC_6_TRY);
            // The wrapper owns copies of the callback and the resolved name, since it normally
            // runs in a later frame. It reports the outcome to analytics before calling the
            // caller, so the Start event above is matched by Show or FailedToShow.
            ShowInterstitial(
                [callback, name](bool shown) {
                    if (shown) {
                        Funnel(EInterstitialAdsFunnel::ADFN_ISC_E);
                        AnalyticsSender::AdsInterstitialEvent().Show(name);
                    } else {
                        AnalyticsSender::AdsInterstitialEvent().FailedToShow(name, Analytics::EErrorFromType::Unknown,
                                                                             0, "");
                    }
                    if (callback) {
                        callback(shown);
                    }
                },
                name, true, INTERSTITIAL_TIME_OUT);
            return;
        }
        // The request was refused by the conditions; an ad is still loaded now if none is ready,
        // so a later request can find one.
        if (HasManager() && !state().adapter->IsInterstitialReady()) {
            state().adapter->LoadInterstitial("");
        }
    }
    if (callback) {
        callback(false);
    }
}

// Runs the conditions in order and stops at the first that fails: switched on, stage reached,
// cooldown over, window not full. It is not a pure query, because it writes the first-time mark
// and the window state. With checkInterstitial false only the on switch counts, and neither is
// touched.
bool AdManager::CheckInterstitial(int stage, bool checkInterstitial)
{
    using Statics::RemoteConfig;
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_2_ON);
    if (RemoteInt(RemoteConfig::IS_ON) == 0) {
        Log("[Kavendro.AdManager.CheckInterstitial] Is turned off.");
        return false;
    }
    if (!checkInterstitial) {
        return true;
    }
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_3_LV);
    // The start stage itself qualifies: with a start of 5, stage 5 passes and stage 4 is refused.
    if (RemoteInt(RemoteConfig::IS_START_LV) > stage) {
        Log(engine::compat::format(
            "[Kavendro.AdManager.CheckInterstitial] Failed to reach the exposure start stage. stage: {0}",
            Core::User::Stage()));
        return false;
    }
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_4_INTER);
    // The very first interstitial skips the cooldown. The mark is written here, before the window
    // check, so it is spent whatever that check decides.
    if (IsFirstInterstitial()) {
        SetToNotFirstInterstitial();
    } else if (!IsIntervalOver()) {
        return false;
    }
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_5_N_N);
    // "window seconds;count"; a value of fewer than two parts reads 0;0.
    const std::string text = RemoteConfig::ValueOr(RemoteConfig::IS_N_SECSHOW, "");
    const std::size_t split = text.find(';');
    int windowSeconds = 0;
    int count = 0;
    if (split != std::string::npos) {
        windowSeconds = Util::CollectionExtensions::IntValue(text.substr(0, split), 0);
        std::string rest = text.substr(split + 1);
        // Drops anything after a second separator: "30;2;9" leaves "2;9" here, which becomes "2".
        // Without another separator, find returns npos and the whole rest is kept.
        rest = rest.substr(0, rest.find(';'));
        count = Util::CollectionExtensions::IntValue(rest, 0);
    }
    State& s = state();
    const DateTime now = Now();
    // The comparison is strict, so with a 30 second window a call at exactly 30 seconds still
    // falls inside it and one at 31 opens a new one. A window of 0 therefore limits only calls at
    // the same instant.
    if (!s.prvTime || (now - *s.prvTime).total_seconds() > static_cast<double>(windowSeconds)) {
        s.prvTime = now;
        s.adCounter = 0;
        return true;
    }
    // The window admits count + 1 passes: the call that opened it is not counted.
    const int taken = s.adCounter++;
    // With "30;2", a call at second 0 opens the window, those at 5 and 10 take 0 and 1 and pass,
    // and one at 15 takes 2 and is refused. The counter then stands at 3.
    if (taken < count) {
        return true;
    }
    Log(engine::compat::format(
        "[Kavendro.AdManager.CheckInterstitial] More than {0} impressions were called per {1} seconds.", count,
        windowSeconds));
    return false;
}

// Tests the time since the last ad against the remote interval, which cannot go below
// MIN_INTERVAL_SECONDS. An elapsed time equal to the interval passes. The log lines show the
// remote value before that floor is applied.
bool AdManager::IsIntervalOver()
{
    const int raw = RemoteInt(Statics::RemoteConfig::IS_INTERVAL);
    const double interval = std::max(MIN_INTERVAL_SECONDS, static_cast<double>(raw));
    const double elapsed = (Now() - Core::User::LastAdTime()).total_seconds();
    if (elapsed < interval) {
        Log(engine::compat::format(
            "[Kavendro.AdManager.IsIntervalOver] During cooldown. timeSec: {0},  interval: {1}", elapsed, raw));
        return false;
    }
    Log(engine::compat::format("[Kavendro.AdManager.IsIntervalOver] interval is over. timesec: {0},  interval: {1}",
                               elapsed, raw));
    return true;
}

// The mark is the presence of the key, not its value, and it lives in the preferences, apart from
// the in-memory window.
bool AdManager::IsFirstInterstitial() { return !engine::prefs().has_key(KEY_FIRST_INTERSTITIAL); }
void AdManager::SetToNotFirstInterstitial() { engine::prefs().set_int(KEY_FIRST_INTERSTITIAL, 1); }

// Leaves the waiting callback in its slot; it is answered when the adapter reports a result or
// another request displaces it.
void AdManager::CancelInterstitial()
{
    if (HasManager()) {
        state().adapter->CancelInterstitial();
    }
}

void AdManager::HideInterstitial()
{
    if (HasManager()) {
        state().adapter->HideInterstitial();
    }
}

void AdManager::LoadBanner(BannerPosiiton position, std::optional<float> width)
{
    if (HasManager() && state().enable) {
        state().adapter->LoadBanner(position, width);
    }
}

void AdManager::ShowBanner()
{
    Log("[KV.AdManager.ShowBanner] BEGIN");
    State& s = state();
    // The visible flag makes a repeated show a no-op until HideBanner lowers it.
    if (HasManager() && s.enable && !s.isVisibleBanner) {
        s.isVisibleBanner = true;
        s.adapter->ShowBanner();
        Log("[KV.AdManager.ShowBanner] END");
        return;
    }
    Log(engine::compat::format("[KV.AdManager.ShowBanner] STOP | enable: {0},  IsVisibleBanner: {1}", s.enable,
                               s.isVisibleBanner));
}

void AdManager::HideBanner()
{
    Log("[KV.AdManager.HideBanner] BEGIN");
    State& s = state();
    if (!s.isVisibleBanner) {
        Log("[KV.AdManager.HideBanner] STOP | false == IsVisibleBanner");
        return;
    }
    // Lowered even when there is no manager, so a later ShowBanner is not blocked by a stale flag.
    s.isVisibleBanner = false;
    if (HasManager()) {
        s.adapter->HideBanner();
    }
    Log("[KV.AdManager.HideBanner] END");
}

bool AdManager::IsMRECReady() { return HasManager() && state().adapter->IsMRECReady(); }

void AdManager::ShowMREC()
{
    if (HasManager()) {
        state().adapter->ShowMREC();
    }
}

void AdManager::HideMREC()
{
    if (HasManager()) {
        state().adapter->HideMREC();
    }
}

AdManager::RevenuePaidListener& AdManager::OnRevenuePaid() { return state().revenuePaid; }

// Handed to the adapter in Init as its revenue listener; passes non-empty reports on to the
// subscribers of OnRevenuePaid.
void AdManager::InvokeRevenuePaid(const RevenuePaidInfo& info)
{
    if (!info.IsEmpty()) {
        state().revenuePaid.invoke(info);
    }
}

int AdManager::CurrentAdCounter() { return state().adCounter; }
std::optional<engine::compat::DateTime> AdManager::PrevTime() { return state().prvTime; }

// Swaps the adapter and destroys the previous one. Init is not called on the new one, so no
// revenue listener is attached here, and requests still need a live manager object.
void AdManager::UseAdapterForTests(std::unique_ptr<Adapter::IAdapter> adapter)
{
    state().adapter = std::move(adapter);
}

// Keeps a single manager: a second instance destroys its own object. During Init the handle is
// still empty or already names this instance, so the manager being created passes.
void AdManager::on_create()
{
    AdManager* existing = state().singleton.get();
    if (existing != nullptr && existing != this) {
        engine::destroy(game_object_handle());
    }
}

void AdManager::on_destroy()
{
    State& s = state();
    // Only the registered manager clears the handle; a duplicate being destroyed must not
    // unregister the real one.
    if (s.singleton.get() == this) {
        s.singleton = {};
    }
}

// Delivers answers on the frame update, for each ad kind the displaced callers first and then the
// stored result.
void AdManager::update()
{
    State& s = state();
    if (!s.displacedRV.empty()) {
        // The list is moved out before the calls, because a callback may request another ad and so
        // append to it. Such new entries wait for the next update.
        std::vector<RewardedCallback> displaced = std::move(s.displacedRV);
        s.displacedRV.clear();
        for (const RewardedCallback& callback : displaced) {
            callback(Code::FAIL);
        }
    }
    if (s.isCallbackDoneRV) {
        const Code code = s.callbackResultRV;
        // Lowered before the call so that a result arriving during the callback can raise it
        // again.
        s.isCallbackDoneRV = false;
        InvokeCallback_ShowRewardedVideo(code);
        // If the callback asked for another ad and the adapter failed it at once, the flag is up
        // and the stored code is already the new FAIL. Resetting it then would deliver NONE in the
        // next frame.
        if (!s.isCallbackDoneRV) {
            s.callbackResultRV = Code::NONE;
        }
    }
    if (!s.displacedIS.empty()) {
        std::vector<InterstitialCallback> displaced = std::move(s.displacedIS);
        s.displacedIS.clear();
        for (const InterstitialCallback& callback : displaced) {
            callback(false);
        }
    }
    if (s.isCallbackDoneIS) {
        const bool shown = s.callbackResultIS;
        s.isCallbackDoneIS = false;
        InvokeCallback_Interstitial(shown);
        // Same guard as for rewarded ads: a result stored during the callback must survive until
        // the next update.
        if (!s.isCallbackDoneIS) {
            s.callbackResultIS = false;
        }
    }
}

void AdManager::on_app_pause(bool paused)
{
    if (state().adapter) {
        state().adapter->OnApplicationPause(paused);
    }
}

void AdManager::InvokeCallback_ShowRewardedVideo(Code code)
{
    Log(engine::compat::format("[Kavendro.Admanager.InvokeCallback_ShowRewardedVideo] BEGIN | code: {0}",
                               std::string(ToString(code))));
    State& s = state();
    // The slot is cleared before the call, so a request made inside the
    // callback keeps its own.
    RewardedCallback callback = std::move(s.callbackRV);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; otherwise
    // TakeOverRV could queue it as a displaced caller.
    s.callbackRV = nullptr;
    if (callback) {
        callback(code);
    }
    Log(engine::compat::format("[Kavendro.Admanager.InvokeCallback_ShowRewardedVideo] PROC | code: {0},  proc 3",
                               std::string(ToString(code))));
}

// As with rewarded ads, the slot is emptied before the call, so an interstitial requested inside
// the callback is not wiped afterwards.
void AdManager::InvokeCallback_Interstitial(bool shown)
{
    State& s = state();
    InterstitialCallback callback = std::move(s.callbackIS);
    s.callbackIS = nullptr;
    if (callback) {
        callback(shown);
    }
}

}  // namespace Kavendro::Ads

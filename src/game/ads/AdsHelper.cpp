/*
 * Carries banner, rewarded and interstitial requests from the game to AdManager and brings the
 * answers back to the callers' callbacks. The three kinds share one State per runtime. Rewarded
 * requests are only counted, so several may overlap, while interstitials have a single callback
 * slot and a rising request id. Through these the manager's answer, the time-out and a newer
 * request can compete for the same callback without running it twice. A banner has to be loaded
 * before Show or Hide has any effect.
 */
#include "game/ads/AdsHelper.h"

#include <string>
#include <utility>

#include "app/App.h"
#include "app/BuildSetting.h"
#include "app/LogClassPrinter.h"
#include "app/User.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/math/Random.h"
#include "engine/system/Prefs.h"
#include "framework/CollectionExtensions.h"
#include "framework/util/CallJournal.h"
#include "game/ads/AdManager.h"
#include "game/analytics/AnalyticsSender.h"
#include "services/AdMediation.h"
#include "services/ServiceHub.h"

namespace Kavendro::Ads {

namespace {

using Analytics::AnalyticsSender;

// The interstitial fields describe one request at a time. A caller may pass no callback, so
// doneCallback can be empty while coTimeOut is still running; code that must know whether a
// request is open checks both.
struct State {
    // Banner.
    bool isLoaded = false;
    // Set by Show and cleared by Hide. It records what the game asked for, not whether an ad is on
    // screen.
    bool isVisibled = false;
    // Keeps the position given to the first Load and reads Bottom until then.
    EBannerPosition bannerPosition = EBannerPosition::Bottom;
    // Rewarded video: requests sent and not answered yet.
    int pendingRewarded = 0;
    // Interstitial.
    std::function<void()> doneCallback;
    engine::RoutineHandle coTimeOut;
    // The idle start being held back; empty when none waits.
    engine::RoutineHandle coInterstitial;
    std::uint64_t requestId = 0;  ///< the pending request; answers of older ones find nothing
};

State& state()
{
    // The static is the per-runtime holder, not the state itself, so each runtime has its own
    // flags, counter and pending request.
    static engine::PerRuntime<State> current;
    return current.get();
}

Util::LogClassPrinter& RewardedPrinter()
{
    // Built on first use and kept for the life of the process, unlike State, which follows the
    // runtime.
    static Util::LogClassPrinter printer("AdsHelper.RewardedVideo", "ff8c00");
    return printer;
}

Util::LogClassPrinter& InterstitialPrinter()
{
    static Util::LogClassPrinter printer("AdsHelper.Interstitial", "ff6347");
    return printer;
}

// Reads the preference on each call, so a changed switch counts from the next request on. Outside
// developer builds the preference is not read at all, and a stored 1 has no effect.
bool SkipSwitch(const char* key)
{
    if constexpr (BuildTools::BuildSetting::IS_DEV()) {
        return engine::prefs().get_int(key, 0) == 1;
    } else {
        return false;
    }
}

// Sends one rewarded request and reduces the manager's code to true or false for the caller. Each
// request's lambda keeps its own name and callback, so overlapping requests share nothing but the
// counter.
void RewardedRequest(const std::string& name, std::function<void(bool)> doneCallback)
{
    Util::FuncLogPrinter& log = RewardedPrinter().GetFuncPrinter("_Show");
    log.Begin("placement: " + name);
    // The cheat reports a reward before the journal, the ad events and the counter are reached, so
    // a skipped video leaves no trace in them and does not set the reward flag in User.
    if (AdsHelper::RewardedVideo::IsOnSkippedCheat()) {
        log.Stop("Is on skipped cheat. placement: " + name);
        if (doneCallback) {
            doneCallback(true);
        }
        return;
    }
    Util::CallJournal::Record("AdsHelper.RewardedVideo.Show", name);
    AnalyticsSender::AdsRewardedVideoEvent().Show(name);
    log.Call("AdManager.ShowRewardedVideo");
    // Counted before the call because the manager may refuse and answer inside it. Counting
    // afterwards would let the decrement run first, and IsShowing would be wrong during that
    // callback.
    ++state().pendingRewarded;
    AdManager::ShowRewardedVideo(
        [name, doneCallback = std::move(doneCallback)](Code code) {
            Util::FuncLogPrinter& log = RewardedPrinter().GetFuncPrinter("_Show");
            // Lowered before the caller's callback runs, so IsShowing no longer counts this
            // request there.
            --state().pendingRewarded;
            log.Callback("AdManager.ShowRewardedVideo", "result: " + std::string(ToString(code)));
            log.End("placement: " + name);
            // Any other code, whatever its cause, becomes false and is sent as a failed show with
            // an unknown error type and the number 0.
            const bool rewarded = code == Code::REWARED;
            Util::CallJournal::Record("AdsHelper.RewardedVideo.Result", rewarded ? "True" : "False");
            if (rewarded) {
                AnalyticsSender::AdsRewardedVideoEvent().Complete(name);
                Core::User::IsRewardShown(true);
            } else {
                AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(name, Analytics::EErrorFromType::Unknown, 0,
                                                                      "");
            }
            if (doneCallback) {
                doneCallback(rewarded);
            }
        },
        name, true, AdsHelper::RewardedVideo::TIME_OUT);
}

/// Ends the pending interstitial request: its time-out stops and its callback runs.
void CompleteInterstitial()
{
    State& s = state();
    Core::App::CancelCoroutine(s.coTimeOut);
    s.coTimeOut = {};
    // Moved out and cleared before the call. If the callback sends another request while it is
    // still stored, that request would find it pending and run it again. The explicit nullptr is
    // needed because a moved-from std::function is not guaranteed to be empty.
    std::function<void()> callback = std::move(s.doneCallback);
    s.doneCallback = nullptr;
    if (callback) {
        callback();
    }
}

// Runs beside one interstitial request and answers its caller if the manager stays silent. With a
// limit of 30 seconds, a request sent at game time 100 is answered at about 130.
engine::Routine Co_TimeOut(std::uint64_t requestId)
{
    Util::FuncLogPrinter& log = InterstitialPrinter().GetFuncPrinter("Co_TimeOut");
    log.Begin();
    co_await engine::wait_seconds(AdsHelper::Interstitial::TIME_OUT_SECONDS);
    State& s = state();
    // A different id means a newer request owns the slots, and they must be left alone. The id is
    // not raised here, so a late answer from the manager still matches it, but it finds no
    // callback and only logs.
    if (s.requestId == requestId) {
        // Cleared before the callback runs, so a request sent from there does not take this
        // finished time-out for a pending one.
        s.coTimeOut = {};
        std::function<void()> callback = std::move(s.doneCallback);
        s.doneCallback = nullptr;
        if (callback) {
            callback();
        }
    }
    log.End();
}

// The common path of Show and ShowWithProb. Both early exits answer the caller at once and come
// before any event or state change, so a request stopped there leaves an older pending one
// undisturbed.
void InterstitialRequest(const std::string& name, std::function<void()> doneCallback)
{
    Util::FuncLogPrinter& log = InterstitialPrinter().GetFuncPrinter("_Show");
    log.Begin("placement: " + name);
    if (AdsHelper::Interstitial::HasNoAds()) {
        log.Stop("Has No ads. placement: " + name);
        if (doneCallback) {
            doneCallback();
        }
        return;
    }
    if (AdsHelper::Interstitial::IsOnSkippedCheat()) {
        log.Stop("Is on skipped cheat. placement: " + name);
        if (doneCallback) {
            doneCallback();
        }
        return;
    }
    engine::resources().unload_unused();
    // Counts requests that pass both gates, not ads shown: it is sent before the manager is asked.
    AnalyticsSender::AdsInterstitialEvent().Prompt(name);
    State& s = state();
    // A request still pending is over now: its time-out stops and its caller
    // hears at once, so neither it nor its late answer touches this one.
    if (s.doneCallback || !s.coTimeOut.empty()) {
        log.Proc("Answer the pending request.");
        CompleteInterstitial();
    }
    // The id ties an answer to its request. If request 4 is pending when a new one arrives, the
    // new one becomes 5, and the answer that captured 4 fails the comparison below and cannot run
    // the callback of 5.
    const std::uint64_t id = ++s.requestId;
    s.doneCallback = std::move(doneCallback);
    // Started before the manager is asked, so that an answer arriving inside the call finds the
    // handle and cancels it. In the other order the time-out would start after its request had
    // ended.
    s.coTimeOut = Core::App::Coroutine(Co_TimeOut(id));
    log.Call("AdManager.ShowInterstitialByCondition");
    AdManager::ShowInterstitialByCondition(
        AdManager::Callback([name, id] {
            Util::FuncLogPrinter& log = InterstitialPrinter().GetFuncPrinter("_Show");
            log.Callback("AdManager.ShowInterstitialByCondition");
            State& s = state();
            // An older request's answer: its caller was already served when the newer request was
            // sent.
            if (s.requestId != id) {
                log.End("placement: " + name);
                return;
            }
            if (!s.coTimeOut.empty()) {
                log.Proc("Cancel Co_TimeOut coroutine.");
                Core::App::CancelCoroutine(s.coTimeOut);
                s.coTimeOut = {};
            }
            log.End("placement: " + name);
            std::function<void()> callback = std::move(s.doneCallback);
            s.doneCallback = nullptr;
            if (callback) {
                callback();
            }
        }),
        name, true);
}

// Checks once per frame and goes on when either condition fails. With a start level of 5, a player
// at level 3 on stage 1 waits, and reaching level 5 or moving to stage 2 ends the wait. The start
// level is read once, so a remote value that changes meanwhile does not affect a wait in progress.
engine::Routine Co_IdleIntersititial(std::function<void()> callback)
{
    const int idle_startLevel = Util::CollectionExtensions::IntValue(
        Statics::RemoteConfig::ValueOr(Statics::RemoteConfig::IS_START_LV, ""), 0);
    while (Zuzeze::Data::UserStageData::Level() < idle_startLevel && Zuzeze::Data::UserData::Stage() == 1) {
        co_await engine::next_frame();
    }
    // Cleared before Show, so a Show_Interstitial made from the callback is not turned away as if
    // this start were still waiting.
    state().coInterstitial = {};
    Core::User::Stage(idle_startLevel);
    Core::User::Save();
    // Uses the ordinary path, so the no-ads offer and the skip switch are judged now and not when
    // the wait began.
    AdsHelper::Interstitial::Show(EInterstitialPlacement::Intersitial, std::move(callback));
}

}  // namespace

// --- names ----------------------------------------------------------------------

std::string_view ToString(ERewardedPlacement placement)
{
    // There is no default label, so a compiler can warn about a member added without a name. The
    // return after the switch serves values cast from outside the list.
    switch (placement) {
    case ERewardedPlacement::Unknown: return "Unknown";
    case ERewardedPlacement::money_box: return "money_box";
    case ERewardedPlacement::pink_scooter: return "pink_scooter";
    case ERewardedPlacement::upgrade_room: return "upgrade_room";
    case ERewardedPlacement::shop_purchase: return "shop_purchase";
    case ERewardedPlacement::additional_cap: return "additional_cap";
    case ERewardedPlacement::guard_speed: return "guard_speed";
    case ERewardedPlacement::special_force: return "special_force";
    case ERewardedPlacement::character_upgrade: return "character_upgrade";
    case ERewardedPlacement::PlayerLevelup: return "PlayerLevelup";
    case ERewardedPlacement::vip_prisoner: return "vip_prisoner";
    case ERewardedPlacement::waste_cleaner: return "waste_cleaner";
    case ERewardedPlacement::roller_skate: return "roller_skate";
    case ERewardedPlacement::motor_cycle: return "motor_cycle";
    }
    return "Unknown";
}

std::string_view ToString(EInterstitialPlacement placement)
{
    // This text is the placement sent to the manager and the ad events, so altering its spelling
    // changes the name requests are reported under.
    return placement == EInterstitialPlacement::Intersitial ? "Intersitial" : "Unknown";
}

// --- banner ---------------------------------------------------------------------

void AdsHelper::Banner::Load(EBannerPosition position)
{
    // Recorded before the check, so the journal also holds calls that then do nothing. Show and
    // Hide do the same.
    Util::CallJournal::Record("AdsHelper.Banner.Load", std::to_string(static_cast<int>(position)));
    State& s = state();
    if (s.isLoaded) {
        return;
    }
    // Marks that loading was asked for, not that it succeeded. After Load(Bottom), a Load(Top)
    // returns above and bannerPosition stays Bottom.
    s.isLoaded = true;
    s.bannerPosition = position;
    AdManager::LoadBanner(position == EBannerPosition::Bottom ? BannerPosiiton::BOTTOM : BannerPosiiton::TOP);
}

void AdsHelper::Banner::Show()
{
    Util::CallJournal::Record("AdsHelper.Banner.Show");
    State& s = state();
    // A Show that comes too early is not remembered here; it has to be called again after Load.
    if (!s.isLoaded) {
        engine::log(engine::LogType::Error, "[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요.");
        return;
    }
    s.isVisibled = true;
    AdManager::ShowBanner();
}

void AdsHelper::Banner::Hide()
{
    Util::CallJournal::Record("AdsHelper.Banner.Hide");
    State& s = state();
    // Only a Hide that follows a Show reaches the manager, whereas repeated Shows are each passed
    // on.
    if (!s.isVisibled) {
        return;
    }
    s.isVisibled = false;
    AdManager::HideBanner();
}

bool AdsHelper::Banner::IsLoaded() { return state().isLoaded; }
bool AdsHelper::Banner::IsVisibled() { return state().isVisibled; }
EBannerPosition AdsHelper::Banner::BannerPositionEnum() { return state().bannerPosition; }

// --- rewarded video ---------------------------------------------------------------

bool AdsHelper::RewardedVideo::IsOnSkippedCheat() { return SkipSwitch(KEY_IS_SKIPPED_CHEAT); }
// Written in every build, though SkipSwitch reads it only in developer builds.
void AdsHelper::RewardedVideo::IsOnSkippedCheat(bool value) { engine::prefs().set_int(KEY_IS_SKIPPED_CHEAT, value ? 1 : 0); }
bool AdsHelper::RewardedVideo::IsAdReady() { return AdManager::IsRewardedAdReady(); }

void AdsHelper::RewardedVideo::Show(ERewardedPlacement placement, std::function<void(bool)> doneCallback)
{
    Util::FuncLogPrinter& log = RewardedPrinter().GetFuncPrinter("Show");
    const std::string name(ToString(placement));
    log.Begin(engine::compat::format("placement: {0}", name));
    // Only logged: the request still goes out, under the name "Unknown".
    if (placement == ERewardedPlacement::Unknown) {
        log.Error("placement is unknown.");
    }
    RewardedRequest(name, std::move(doneCallback));
    log.End(engine::compat::format("placement: {0}", name));
}

void AdsHelper::RewardedVideo::ShowWithExt(ERewardedPlacement placement, const std::string& extInfo,
                                           std::function<void(bool)> doneCallback)
{
    Util::FuncLogPrinter& log = RewardedPrinter().GetFuncPrinter("ShowWithExt");
    const std::string base(ToString(placement));
    const std::string text = engine::compat::format("placement: {0},  extInfo: {1}", base, extInfo);
    log.Begin(text);
    if (placement == ERewardedPlacement::Unknown) {
        log.Error("placement is unknown.");
    }
    // Joined without a separator: money_box with "_2" becomes "money_box_2", so the caller puts
    // any separator into extInfo.
    RewardedRequest(extInfo.empty() ? base : base + extInfo, std::move(doneCallback));
    log.End(text);
}

// Counts from the sending of a request, not from the moment a video appears.
bool AdsHelper::RewardedVideo::IsShowing() { return state().pendingRewarded > 0; }

void AdsHelper::RewardedVideo::ScriptResult(std::optional<bool> result)
{
    services::Script& show = services::ServiceHub::Current().ad_mediation->script("show_rewarded");
    // Tests whether a value is present, not what it is; a held false passes this check and is told
    // apart by the dereference below.
    if (!result) {
        show.set_default(services::Outcome::succeed({{"stay_open", true}}));
    } else if (*result) {
        show.set_default(services::Outcome::succeed({{"rewarded", true}}));
    } else {
        show.set_default(services::Outcome::fail(1, "display failed"));
    }
}

void AdsHelper::RewardedVideo::Finish(bool result) { services::ServiceHub::Current().ad_mediation->close_shown(result); }

// --- interstitial -------------------------------------------------------------------

bool AdsHelper::Interstitial::IsOnSkippedCheat() { return SkipSwitch(KEY_IS_SKIPPED_CHEAT); }
void AdsHelper::Interstitial::IsOnSkippedCheat(bool value) { engine::prefs().set_int(KEY_IS_SKIPPED_CHEAT, value ? 1 : 0); }
bool AdsHelper::Interstitial::HasNoAds() { return Core::User::NoAds(); }
void AdsHelper::Interstitial::HasNoAds(bool value) { Core::User::NoAds(value); }
bool AdsHelper::Interstitial::IsAdReady() { return AdManager::IsInterstitialReady(); }

void AdsHelper::Interstitial::Show_Interstitial(std::function<void()> callback)
{
    State& s = state();
    if (!s.coInterstitial.empty()) {
        // Nobody else would ever answer it: answer now rather than drop it.
        InterstitialPrinter().GetFuncPrinter("Show_Interstitial").Stop("an idle start is waiting.");
        if (callback) {
            callback();
        }
        return;
    }
    // The routine owns the callback from here on. When no wait is needed, Show has already been
    // called by the time this returns.
    engine::RoutineHandle handle = Core::App::Coroutine(Co_IdleIntersititial(std::move(callback)));
    // The routine may end within its first step, which runs during the call.
    s.coInterstitial = handle.running() ? handle : engine::RoutineHandle{};
}

void AdsHelper::Interstitial::Show(EInterstitialPlacement placement, std::function<void()> doneCallback)
{
    Util::FuncLogPrinter& log = InterstitialPrinter().GetFuncPrinter("Show");
    const std::string name(ToString(placement));
    log.Begin(engine::compat::format("placement: {0}", name));
    InterstitialRequest(name, std::move(doneCallback));
    log.End(engine::compat::format("placement: {0}", name));
}

void AdsHelper::Interstitial::ShowWithProb(EInterstitialPlacement placement, const std::string& probKey,
                                           std::function<void()> doneCallback)
{
    Util::FuncLogPrinter& log = InterstitialPrinter().GetFuncPrinter("ShowWithProb");
    const std::string name(ToString(placement));
    const std::string text = engine::compat::format("placement: {0},  probKey: {1}", name, probKey);
    log.Begin(text);
    const int prob = Util::CollectionExtensions::IntValue(Statics::RemoteConfig::ValueOr(probKey, ""), 0);
    const int rand = engine::random().range_int(1, 100);
    log.Proc(engine::compat::format("prob: {0},  rand: {1}", prob, rand));
    // With prob 30, a draw of 30 still shows and 31 does not. A prob of 0 or less never shows,
    // since the draw is at least 1, and 100 always passes.
    if (prob < rand) {
        log.Stop("prob < rand");
        // The draw comes before InterstitialRequest, so losing it leaves an older pending request
        // untouched.
        if (doneCallback) {
            doneCallback();
        }
        return;
    }
    InterstitialRequest(name, std::move(doneCallback));
    log.End(text);
}

bool AdsHelper::Interstitial::IsIdleWaiting() { return !state().coInterstitial.empty(); }
// Looks at the callback alone, so a request sent without one is not reported.
bool AdsHelper::Interstitial::IsPending() { return static_cast<bool>(state().doneCallback); }

}  // namespace Kavendro::Ads

/*
 * Passes each reported game event on to the handlers of its family. A delegator method wraps its
 * arguments in a lambda that calls the same-named handler method and gives it to Each(); values
 * are neither checked nor completed on the way. Overloads that take an error in parts first build
 * an ErrorInfo, which leaves handlers one form of each failure event. The lambdas capture by
 * reference, so Each() has to finish with them before it returns; one kept for later would refer
 * to arguments that are gone.
 */
#include "game/analytics/EventDelegators.h"

#include "app/BuildSetting.h"
#include "engine/Runtime.h"
#include "engine/system/Platform.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/DebugLogger.h"
#include "game/analytics/KvAnalyticHelper.h"

namespace Kavendro::Analytics {

namespace detail {

// Compares the running app's identifier with the bundle id of the build settings, exactly and with
// case counted, and logs the outcome under className. Acting on false is up to the caller.
bool CheckBundleId(const std::string& className)
{
    const std::string& bundleId = BuildTools::BuildSetting::BundleId();
    if (engine::platform().app().identifier != bundleId) {
        // The logged id is the expected one from the build settings, not the running app's
        // identifier that failed to match.
        DebugLogger::Log(className, "Init", "... bundleId: " + bundleId);
        return false;
    }
    DebugLogger::Log(className, "Init", "OK. bundleId: " + bundleId);
    return true;
}

}  // namespace detail

// --- ads ----------------------------------------------------------------------

void AdsEventDelegator::Prompt(const std::string& placement)
{
    Each([&](IAdsEventHandler& h) { h.Prompt(placement); });
}
void AdsEventDelegator::Load(const std::string& placement)
{
    Each([&](IAdsEventHandler& h) { h.Load(placement); });
}
void AdsEventDelegator::FailedToLoad(const std::string& placement, ErrorInfo errorInfo)
{
    Each([&](IAdsEventHandler& h) { h.FailedToLoad(placement, errorInfo); });
}
void AdsEventDelegator::FailedToLoad(const std::string& placement, EErrorFromType errorFrom, int errorCode,
                                     const std::string& errorStr)
{
    FailedToLoad(placement, ErrorInfo{errorFrom, errorCode, errorStr});
}
void AdsEventDelegator::Loaded(const std::string& placement)
{
    Each([&](IAdsEventHandler& h) { h.Loaded(placement); });
}
void AdsEventDelegator::Start(const std::string& placement)
{
    Each([&](IAdsEventHandler& h) { h.Start(placement); });
}
void AdsEventDelegator::FailedToStart(const std::string& placement, ErrorInfo errorInfo)
{
    Each([&](IAdsEventHandler& h) { h.FailedToStart(placement, errorInfo); });
}
// Unlike the other failure events, this one takes no error text in its parts form, so handlers get
// an empty string there.
void AdsEventDelegator::FailedToStart(const std::string& placement, EErrorFromType errorFrom, int errorCode)
{
    FailedToStart(placement, ErrorInfo{errorFrom, errorCode, ""});
}
void AdsEventDelegator::Show(const std::string& placement)
{
    Each([&](IAdsEventHandler& h) { h.Show(placement); });
}
void AdsEventDelegator::FailedToShow(const std::string& placement, ErrorInfo errorInfo)
{
    Each([&](IAdsEventHandler& h) { h.FailedToShow(placement, errorInfo); });
}
void AdsEventDelegator::FailedToShow(const std::string& placement, EErrorFromType errorFrom, int errorCode,
                                     const std::string& errorStr)
{
    FailedToShow(placement, ErrorInfo{errorFrom, errorCode, errorStr});
}
void AdsEventDelegator::Complete(const std::string& placement)
{
    Each([&](IAdsEventHandler& h) { h.Complete(placement); });
}
void AdsEventDelegator::FailedToComplete(const std::string& placement, ErrorInfo errorInfo)
{
    Each([&](IAdsEventHandler& h) { h.FailedToComplete(placement, errorInfo); });
}
void AdsEventDelegator::FailedToComplete(const std::string& placement, EErrorFromType errorFrom, int errorCode,
                                         const std::string& errorStr)
{
    FailedToComplete(placement, ErrorInfo{errorFrom, errorCode, errorStr});
}
// Carries an ad unit id, as RevenuePaid() does, where the other ad events carry a placement, so a
// handler must not treat the two strings as one key.
void AdsEventDelegator::Click(const std::string& adUnitId)
{
    Each([&](IAdsEventHandler& h) { h.Click(adUnitId); });
}
void AdsEventDelegator::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info)
{
    Each([&](IAdsEventHandler& h) { h.RevenuePaid(adUnitId, info); });
}

// --- stage --------------------------------------------------------------------

void StageEventDelegator::TryAddFunnel()
{
    // Read at the time of this call: the setting has to be in place before it, as turning it on
    // later adds nothing until the next call.
    if (AnalyticsSender::UseStageAutoFunnel()) {
        Add<StageEventHandler_Funnel>();
    }
}

// The stage overloads keep the form the caller chose. StartStage(5) reaches handlers without a
// world, and no default is put in for it, so a handler has to deal with each form itself.
void StageEventDelegator::StartStage(int stageId)
{
    Each([&](IStageEventHandler& h) { h.StartStage(stageId); });
}
void StageEventDelegator::StartStage(int worldId, int stageId)
{
    Each([&](IStageEventHandler& h) { h.StartStage(worldId, stageId); });
}
void StageEventDelegator::StartStage(int worldId, int stageId, const std::string& stateName)
{
    Each([&](IStageEventHandler& h) { h.StartStage(worldId, stageId, stateName); });
}
// A single text before the number is the stage type; a world type comes only in the longer forms.
// StartStage("boss", 4) is stage 4 of type "boss".
void StageEventDelegator::StartStage(const std::string& stageType, int stageId)
{
    Each([&](IStageEventHandler& h) { h.StartStage(stageType, stageId); });
}
void StageEventDelegator::StartStage(const std::string& worldType, int worldId, const std::string& stageType,
                                     int stageId)
{
    Each([&](IStageEventHandler& h) { h.StartStage(worldType, worldId, stageType, stageId); });
}
void StageEventDelegator::StartStage(const std::string& worldType, int worldId, const std::string& stageType,
                                     int stageId, const std::string& stateName)
{
    Each([&](IStageEventHandler& h) { h.StartStage(worldType, worldId, stageType, stageId, stateName); });
}
// Two numbers mean something else here than in StartStage() and FailStage(): CompleteStage(3, 5)
// is stage 3 with score 5, while StartStage(3, 5) is world 3, stage 5. Dropping the score from a
// three-number call therefore still compiles.
void StageEventDelegator::CompleteStage(int stageId, int score)
{
    Each([&](IStageEventHandler& h) { h.CompleteStage(stageId, score); });
}
void StageEventDelegator::CompleteStage(int worldId, int stageId, int score)
{
    Each([&](IStageEventHandler& h) { h.CompleteStage(worldId, stageId, score); });
}
// The score stays last in each form, so the state name stands before it: (2, 7, "hard", 100) is
// world 2, stage 7, state "hard", score 100.
void StageEventDelegator::CompleteStage(int worldId, int stageId, const std::string& stateName, int score)
{
    Each([&](IStageEventHandler& h) { h.CompleteStage(worldId, stageId, stateName, score); });
}
void StageEventDelegator::CompleteStage(const std::string& stageType, int stageId, int score)
{
    Each([&](IStageEventHandler& h) { h.CompleteStage(stageType, stageId, score); });
}
void StageEventDelegator::CompleteStage(const std::string& worldType, int worldId, const std::string& stageType,
                                        int stageId, int score)
{
    Each([&](IStageEventHandler& h) { h.CompleteStage(worldType, worldId, stageType, stageId, score); });
}
void StageEventDelegator::CompleteStage(const std::string& worldType, int worldId, const std::string& stageType,
                                        int stageId, const std::string& stateName, int score)
{
    Each([&](IStageEventHandler& h) { h.CompleteStage(worldType, worldId, stageType, stageId, stateName, score); });
}
void StageEventDelegator::FailStage(int stageId)
{
    Each([&](IStageEventHandler& h) { h.FailStage(stageId); });
}
void StageEventDelegator::FailStage(int worldId, int stageId)
{
    Each([&](IStageEventHandler& h) { h.FailStage(worldId, stageId); });
}
void StageEventDelegator::FailStage(int worldId, int stageId, const std::string& stateName)
{
    Each([&](IStageEventHandler& h) { h.FailStage(worldId, stageId, stateName); });
}
void StageEventDelegator::FailStage(const std::string& stageType, int stageId)
{
    Each([&](IStageEventHandler& h) { h.FailStage(stageType, stageId); });
}
void StageEventDelegator::FailStage(const std::string& worldType, int worldId, const std::string& stageType,
                                    int stageId)
{
    Each([&](IStageEventHandler& h) { h.FailStage(worldType, worldId, stageType, stageId); });
}
void StageEventDelegator::FailStage(const std::string& worldType, int worldId, const std::string& stageType,
                                    int stageId, const std::string& stateName)
{
    Each([&](IStageEventHandler& h) { h.FailStage(worldType, worldId, stageType, stageId, stateName); });
}

// --- the other families ---------------------------------------------------------

void ResourceEventDelegator::Source(const std::string& currency, int amount, const std::string& placement,
                                    const std::string& itemId)
{
    Each([&](IResourceEventHandler& h) { h.Source(currency, amount, placement, itemId); });
}
// The direction lies in the method, not in the sign: a Sink() of 50 reaches handlers as 50, not
// -50. Placement and item id are both texts, so swapping them compiles.
void ResourceEventDelegator::Sink(const std::string& currency, int amount, const std::string& placement,
                                  const std::string& itemId)
{
    Each([&](IResourceEventHandler& h) { h.Sink(currency, amount, placement, itemId); });
}

void FunnelEventDelegator::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                           const std::string& eventLog)
{
    Each([&](IFunnelEventHandler& h) { h.SendFunnelEvent(category, action, eventLog); });
}

// The parameter lists are handed on as pointers, neither checked for null nor copied here, so a
// list has to stay alive at least until this call returns.
void CustomEventDelegator::Send(const std::string& eventName, const std::vector<CustomEventStringParam>* stringParams,
                                const std::vector<CustomEventLongParam>* longParams,
                                const std::vector<CustomEventDoubleParam>* doubleParams, bool useKvAPI,
                                bool immediately)
{
    Each([&](ICustomEventHandler& h) {
        h.Send(eventName, stringParams, longParams, doubleParams, useKvAPI, immediately);
    });
    // Outside Each(), so the helper is called once per event however many handlers there are.
    // Handlers get the same useKvAPI flag, and one that also logged to the helper because of it
    // would log the event twice.
    if (useKvAPI) {
        Core::AnalyticsV2::Handlers::KvAnalyticHelper::Log(eventName, stringParams, longParams, doubleParams,
                                                           immediately);
    }
}

void DesignEventDelegator::SendEvent(const std::string& eventName)
{
    Each([&](IDesignEventHandler& h) { h.SendEvent(eventName); });
}
// A separate overload and not a default of 0, so handlers can tell an event without a value from
// one whose value is 0. A float holds whole numbers exactly only up to 16,777,216; 16,777,217 is
// rounded to that.
void DesignEventDelegator::SendEvent(const std::string& eventName, float eventValue)
{
    Each([&](IDesignEventHandler& h) { h.SendEvent(eventName, eventValue); });
}
// The event name is the last text in each form: ("shop", "open") is event "open" in category
// "shop", while in ("shop", "open", "daily") "open" becomes the sub category and "daily" the
// event.
void DesignEventDelegator::SendEvent(const std::string& category, const std::string& eventName)
{
    Each([&](IDesignEventHandler& h) { h.SendEvent(category, eventName); });
}
void DesignEventDelegator::SendEvent(const std::string& category, const std::string& eventName, float eventValue)
{
    Each([&](IDesignEventHandler& h) { h.SendEvent(category, eventName, eventValue); });
}
void DesignEventDelegator::SendEvent(const std::string& mainCategory, const std::string& subCategory,
                                     const std::string& eventName)
{
    Each([&](IDesignEventHandler& h) { h.SendEvent(mainCategory, subCategory, eventName); });
}
void DesignEventDelegator::SendEvent(const std::string& mainCategory, const std::string& subCategory,
                                     const std::string& eventName, float eventValue)
{
    Each([&](IDesignEventHandler& h) { h.SendEvent(mainCategory, subCategory, eventName, eventValue); });
}
void DesignEventDelegator::SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                                     const std::string& subCategory2, const std::string& eventName)
{
    Each([&](IDesignEventHandler& h) { h.SendEvent(mainCategory, subCategory1, subCategory2, eventName); });
}
void DesignEventDelegator::SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                                     const std::string& subCategory2, const std::string& eventName, float eventValue)
{
    Each([&](IDesignEventHandler& h) {
        h.SendEvent(mainCategory, subCategory1, subCategory2, eventName, eventValue);
    });
}

// Action first, placement second; both are texts, so the compiler does not notice a swap.
void MobileNotificationEventDelegate::Send(const std::string& action, const std::string& placement)
{
    Each([&](IMobileNotificationEventHandler& h) { h.Send(action, placement); });
}

void UserLevelEventDelegator::StartLevel(int userLevel)
{
    Each([&](IUserLevelEventHandler& h) { h.StartLevel(userLevel); });
}

// --- names ----------------------------------------------------------------------

std::string_view ToString(EInterstitialAdsFunnel step)
{
    // There is no default case, so compilers that check enum switches can warn when a new step is
    // not listed. The views point to string literals, which live as long as the program, so
    // callers may keep them.
    switch (step) {
    case EInterstitialAdsFunnel::ADFN_ISC_S: return "ADFN_ISC_S";
    case EInterstitialAdsFunnel::ADFN_ISC_1_CHECK: return "ADFN_ISC_1_CHECK";
    case EInterstitialAdsFunnel::ADFN_ISC_2_ON: return "ADFN_ISC_2_ON";
    case EInterstitialAdsFunnel::ADFN_ISC_3_LV: return "ADFN_ISC_3_LV";
    case EInterstitialAdsFunnel::ADFN_ISC_4_INTER: return "ADFN_ISC_4_INTER";
    case EInterstitialAdsFunnel::ADFN_ISC_5_N_N: return "ADFN_ISC_5_N_N";
    case EInterstitialAdsFunnel::ADFN_ISC_6_TRY: return "ADFN_ISC_6_TRY";
    case EInterstitialAdsFunnel::ADFN_ISC_7_CALLBACK: return "ADFN_ISC_7_CALLBACK";
    case EInterstitialAdsFunnel::ADFN_ISC_8_ID: return "ADFN_ISC_8_ID";
    case EInterstitialAdsFunnel::ADFN_ISC_9_READY: return "ADFN_ISC_9_READY";
    // As text this name sorts before "ADFN_ISC_1_CHECK", because '0' comes before '_' in ASCII, so
    // sorting the names does not follow their numbers.
    case EInterstitialAdsFunnel::ADFN_ISC_10_CALL: return "ADFN_ISC_10_CALL";
    case EInterstitialAdsFunnel::ADFN_ISC_E: return "ADFN_ISC_E";
    }
    // Reached only by a value that matches no listed step, such as a number cast to the enum.
    return "";
}

}  // namespace Kavendro::Analytics

/*
 * Fans analytics events out to the handlers of several services, with one delegator type per event
 * family. The template base owns the handler list: Init creates it and runs a fixed series of
 * virtual steps, and a family takes in a service by overriding that service's step. Events then go
 * through Each, which visits the handlers in the order they were added. Init has to come before
 * the first event, since an event sent earlier is dropped and not kept for later.
 */
#pragma once
// The analytics router's event delegators, one per event family. A delegator
// holds an ordered list of per-service handlers and hands each event to every
// one of them before the call returns. The list is built once by Init, in the
// order of the registration steps, and only when the running app's package
// identifier equals the build's bundle id; before Init and after Release the
// list is absent and every operation does nothing. Handler exceptions are not
// caught: they end the operation and reach the caller.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/analytics/AnalyticsRecords.h"
#include "game/analytics/EventHandlers.h"

namespace Kavendro::Analytics {

// The lifecycle without the template parameter. EventDelegator<IAdsEventHandler> and
// EventDelegator<IStageEventHandler> are unrelated types, so this base is what lets code hold
// different families together.
class IEventDelegator {
public:
    virtual ~IEventDelegator() = default;
    virtual void Init() = 0;
    virtual void Release() = 0;
};

namespace detail {
/// Logs the bundle-id comparison for `className`; true when they agree.
bool CheckBundleId(const std::string& className);
}  // namespace detail

template <class THandler>
class EventDelegator : public IEventDelegator {
public:
    /// The handler interface's simple name, for the registration's debug line.
    explicit EventDelegator(std::string_view handlerInterfaceName)
        : _className("EventDelegator<" + std::string(handlerInterfaceName) + ">")
    {
    }

    // The steps are virtual, so they run from here and not from the constructor, where a derived
    // class's overrides are not yet reachable. A second call while the list exists returns at
    // once: no handler is registered twice, and the bundle id is not compared again until Release
    // has run.
    void Init() override
    {
        if (_handlers) {
            return;
        }
        // The list must exist before the first step runs, because Add dereferences it without a
        // check.
        _handlers.emplace();
        TryAddDummyHandler();
        // On a mismatch the list stays present but without service handlers: HasHandlerList
        // returns true, events reach nobody, and a later Init does not try again.
        if (!detail::CheckBundleId(_className)) {
            return;
        }
        // This is also the call order of each event. Moving a line changes which service hears of
        // an event first, and which ones still hear of it when an earlier handler throws.
        TryAddGameAnalyticsHandler();
        TryAddFirebaseHandler();
        TryAddAdjust();
        TryAddAppsflyer();
        TryAddFunnel();
        TryAddByteBrew();
    }

    // Destroys the handlers, along with whatever they remember in their fields. The list becomes
    // absent and not merely empty, which is what lets Init build a new one.
    void Release() override
    {
        if (_handlers) {
            _handlers->clear();
        }
        _handlers.reset();
    }

    /// Class names of the registered handlers in call order; empty while the list is absent.
    [[nodiscard]] std::vector<std::string> HandlerNames() const
    {
        std::vector<std::string> names;
        if (_handlers) {
            for (const auto& h : *_handlers) {
                names.emplace_back(h->Name());
            }
        }
        return names;
    }
    [[nodiscard]] bool HasHandlerList() const { return _handlers.has_value(); }

    /// Appends a handler after the registered ones (a test's recorder);
    /// nothing while the list is absent.
    void AddHandlerForTests(std::unique_ptr<THandler> handler)
    {
        // The delegator takes ownership. With the list absent, the handler is destroyed when the
        // call ends, so a test that keeps a raw pointer to it must call Init first. It must not be
        // null, because Each and HandlerNames dereference each entry.
        if (_handlers) {
            _handlers->push_back(std::move(handler));
        }
    }

protected:
    // Runs ahead of the bundle id check, so a handler added by an override would be registered
    // even when the ids differ.
    virtual void TryAddDummyHandler() {}
    virtual void TryAddGameAnalyticsHandler() {}
    virtual void TryAddFirebaseHandler() {}
    virtual void TryAddAdjust() {}
    virtual void TryAddAppsflyer() {}
    virtual void TryAddFunnel() {}
    virtual void TryAddByteBrew() {}

    // For use inside the registration steps, where the list is known to exist. T needs a
    // constructor without arguments and must derive from THandler, whose virtual destructor later
    // deletes it.
    template <class T>
    void Add()
    {
        _handlers->push_back(std::make_unique<T>());
    }

    /// Calls `f` on the handlers at positions 0 .. n-1, n read once.
    template <class F>
    void Each(F&& f)
    {
        if (!_handlers) {
            return;
        }
        // A handler appended during an event waits for the next one: with three handlers and a
        // fourth added by the second, only positions 0 to 2 are visited. Positions are used and
        // not iterators because an append may move the vector's storage, while the handler objects
        // stay where they are.
        const std::size_t count = _handlers->size();
        for (std::size_t i = 0; i < count && i < _handlers->size(); ++i) {
            f(*(*_handlers)[i]);
        }
    }

private:
    // Passed to CheckBundleId for its log. The ad delegators share one constructor, so banner,
    // interstitial and the others all appear as "EventDelegator<IAdsEventHandler>".
    std::string _className;
    std::optional<std::vector<std::unique_ptr<THandler>>> _handlers;
};

class AdsEventDelegator : public EventDelegator<IAdsEventHandler> {
public:
    AdsEventDelegator() : EventDelegator("IAdsEventHandler") {}

    void Prompt(const std::string& placement);
    void Load(const std::string& placement);
    void FailedToLoad(const std::string& placement, ErrorInfo errorInfo);
    // Handlers take a failure only as an ErrorInfo, so the forms with separate error values have
    // no handler operation of the same shape.
    void FailedToLoad(const std::string& placement, EErrorFromType errorFrom, int errorCode, const std::string& errorStr);
    void Loaded(const std::string& placement);
    void Start(const std::string& placement);
    void FailedToStart(const std::string& placement, ErrorInfo errorInfo);
    void FailedToStart(const std::string& placement, EErrorFromType errorFrom, int errorCode);
    void Show(const std::string& placement);
    void FailedToShow(const std::string& placement, ErrorInfo errorInfo);
    void FailedToShow(const std::string& placement, EErrorFromType errorFrom, int errorCode, const std::string& errorStr);
    void Complete(const std::string& placement);
    void FailedToComplete(const std::string& placement, ErrorInfo errorInfo);
    void FailedToComplete(const std::string& placement, EErrorFromType errorFrom, int errorCode,
                          const std::string& errorStr);
    void Click(const std::string& adUnitId);
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info);
};

// With matching ids the call order is GameAnalytics, Firebase, Adjust, ByteBrew. Init sets it, and
// the order of the overrides here has no effect.
class BannerEventDelegator : public AdsEventDelegator {
protected:
    void TryAddGameAnalyticsHandler() override { Add<BannerEventHandler_GameAnalytics>(); }
    void TryAddFirebaseHandler() override { Add<BannerEventHandler_Firebase>(); }
    void TryAddAdjust() override { Add<BannerEventHandler_Adjust>(); }
    void TryAddByteBrew() override { Add<BannerEventHandler_ByteBrew>(); }
};

class InterstitialEventDelegator : public AdsEventDelegator {
protected:
    void TryAddGameAnalyticsHandler() override { Add<InterstitialEventHandler_GameAnalytics>(); }
    void TryAddFirebaseHandler() override { Add<InterstitialEventHandler_Firebase>(); }
    void TryAddAdjust() override { Add<InterstitialEventHandler_Adjust>(); }
    void TryAddByteBrew() override { Add<InterstitialEventHandler_ByteBrew>(); }
};

/// Its game-analytics step makes the analytics-service handler and the
/// analytics-service step the game-analytics one, so those two are called
/// the other way round from the sister delegators.
class RewardedEventDelegator : public AdsEventDelegator {
protected:
    void TryAddGameAnalyticsHandler() override { Add<RewardedEventHandler_Firebase>(); }
    void TryAddFirebaseHandler() override { Add<RewardedEventHandler_GameAnalytics>(); }
    void TryAddAdjust() override { Add<RewardedEventHandler_Adjust>(); }
    void TryAddByteBrew() override { Add<RewardedEventHandler_ByteBrew>(); }
};

class NativeAdEventDelegator : public AdsEventDelegator {
protected:
    void TryAddGameAnalyticsHandler() override { Add<NativeAdEventHandler_GameAnalytics>(); }
    void TryAddFirebaseHandler() override { Add<NativeAdEventHandler_Firebase>(); }
};

class OpenAdEventDelegator : public AdsEventDelegator {
protected:
    void TryAddFirebaseHandler() override { Add<OpenAdEventHandler_Firebase>(); }
    void TryAddByteBrew() override { Add<OpenAdEventHandler_ByteBrew>(); }
};

// The same numbers mean different things in different operations: StartStage(3, 100) is world 3,
// stage 100, while CompleteStage(3, 100) is stage 3 with a score of 100.
class StageEventDelegator : public EventDelegator<IStageEventHandler> {
public:
    StageEventDelegator() : EventDelegator("IStageEventHandler") {}

    void StartStage(int stageId);
    void StartStage(int worldId, int stageId);
    void StartStage(int worldId, int stageId, const std::string& stateName);
    void StartStage(const std::string& stageType, int stageId);
    void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId);
    void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                    const std::string& stateName);
    void CompleteStage(int stageId, int score);
    void CompleteStage(int worldId, int stageId, int score);
    void CompleteStage(int worldId, int stageId, const std::string& stateName, int score);
    void CompleteStage(const std::string& stageType, int stageId, int score);
    void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                       int score);
    void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                       const std::string& stateName, int score);
    void FailStage(int stageId);
    void FailStage(int worldId, int stageId);
    void FailStage(int worldId, int stageId, const std::string& stateName);
    void FailStage(const std::string& stageType, int stageId);
    void FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId);
    void FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                   const std::string& stateName);

protected:
    void TryAddGameAnalyticsHandler() override { Add<StageEventHandler_GameAnalytics>(); }
    void TryAddFirebaseHandler() override { Add<StageEventHandler_Firebase>(); }
    void TryAddAdjust() override { Add<StageEventHandler_Adjust>(); }
    /// Only with the settings' automatic funnel on.
    void TryAddFunnel() override;
    void TryAddByteBrew() override { Add<StageEventHandler_ByteBrew>(); }
};

class ResourceEventDelegator : public EventDelegator<IResourceEventHandler> {
public:
    ResourceEventDelegator() : EventDelegator("IResourceEventHandler") {}
    void Source(const std::string& currency, int amount, const std::string& placement, const std::string& itemId);
    void Sink(const std::string& currency, int amount, const std::string& placement, const std::string& itemId);

protected:
    void TryAddGameAnalyticsHandler() override { Add<ResourceEventHandler_GameAnalytics>(); }
    void TryAddFirebaseHandler() override { Add<ResourceEventHandler_Firebase>(); }
    void TryAddByteBrew() override { Add<ResourceEventHandler_ByteBrew>(); }
};

class FunnelEventDelegator : public EventDelegator<IFunnelEventHandler> {
public:
    FunnelEventDelegator() : EventDelegator("IFunnelEventHandler") {}
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog);

protected:
    void TryAddGameAnalyticsHandler() override { Add<FunnelEventHandler_GameAnalytics>(); }
    void TryAddByteBrew() override { Add<FunnelEventHandler_ByteBrew>(); }
};

// The parameter lists are plain pointers and stay the caller's. Send("open") passes three null
// lists and two false flags; these defaults exist only here and not on the handler interface.
class CustomEventDelegator : public EventDelegator<ICustomEventHandler> {
public:
    CustomEventDelegator() : EventDelegator("ICustomEventHandler") {}
    /// Any list may be absent (null).
    void Send(const std::string& eventName, const std::vector<CustomEventStringParam>* stringParams = nullptr,
              const std::vector<CustomEventLongParam>* longParams = nullptr,
              const std::vector<CustomEventDoubleParam>* doubleParams = nullptr, bool useKvAPI = false,
              bool immediately = false);

protected:
    void TryAddFirebaseHandler() override { Add<CustomEventHandler_Firebase>(); }
    void TryAddByteBrew() override { Add<CustomEventHandler_ByteBrew>(); }
};

// The last string is the event name in each form, with the categories before it: SendEvent("shop",
// "open") is event "open" in category "shop".
class DesignEventDelegator : public EventDelegator<IDesignEventHandler> {
public:
    DesignEventDelegator() : EventDelegator("IDesignEventHandler") {}
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName, float eventValue);
    void SendEvent(const std::string& category, const std::string& eventName);
    void SendEvent(const std::string& category, const std::string& eventName, float eventValue);
    void SendEvent(const std::string& mainCategory, const std::string& subCategory, const std::string& eventName);
    void SendEvent(const std::string& mainCategory, const std::string& subCategory, const std::string& eventName,
                   float eventValue);
    void SendEvent(const std::string& mainCategory, const std::string& subCategory1, const std::string& subCategory2,
                   const std::string& eventName);
    void SendEvent(const std::string& mainCategory, const std::string& subCategory1, const std::string& subCategory2,
                   const std::string& eventName, float eventValue);

protected:
    void TryAddGameAnalyticsHandler() override { Add<DesignEventHandler_GameAnalytics>(); }
    void TryAddByteBrew() override { Add<DesignEventHandler_ByteBrew>(); }
};

// The one handler registered here overrides only its name, so Send has no visible effect unless a
// test adds a recorder.
class MobileNotificationEventDelegate : public EventDelegator<IMobileNotificationEventHandler> {
public:
    MobileNotificationEventDelegate() : EventDelegator("IMobileNotificationEventHandler") {}
    void Send(const std::string& action, const std::string& placement);

protected:
    void TryAddFirebaseHandler() override { Add<MobileNotificationEventHandler_Firebase>(); }
};

// Adjust is the only service with a step here, so the list holds one handler when the ids agree.
class UserLevelEventDelegator : public EventDelegator<IUserLevelEventHandler> {
public:
    UserLevelEventDelegator() : EventDelegator("IUserLevelEventHandler") {}
    void StartLevel(int userLevel);

protected:
    void TryAddAdjust() override { Add<UserLevelEventHandlerAdjust>(); }
};

}  // namespace Kavendro::Analytics

/*
 * Defines what a service can be told about each event family, and the concrete classes that
 * receive it. Each family has an interface whose operations have empty bodies; a concrete class
 * overrides them or lets the event pass without effect. Most concrete classes are stamped out by
 * macros that supply the class, its Name and the overriding declarations. The delegators own the
 * handlers through the family interface and create them without arguments, so each registered
 * class needs a default constructor.
 */
#pragma once
// The per-service handler interfaces of the analytics router and the handler
// classes its delegators register. Every operation does nothing unless a
// handler overrides it; the dummy handlers and the notification handler
// override nothing. A handler tells its class name, which is how the
// registered lists are read.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/analytics/AnalyticsRecords.h"

namespace Kavendro::Analytics {

class IEventHandler {
public:
    // The delegators own handlers as unique_ptr to a family interface, so the destructor must be
    // virtual for the concrete class's fields, such as the strings of StageEventHandler_Firebase,
    // to be destroyed properly.
    virtual ~IEventHandler() = default;
    // Pure virtual, so a handler without a name cannot be created. The view is not a copy and has
    // to point at storage that outlasts its use; the classes here return string literals, which
    // live as long as the program.
    [[nodiscard]] virtual std::string_view Name() const = 0;
};

// The bodies are empty and not pure, so a handler can leave out operations and still compile, but
// a forgotten one is silent. A new ad event has to be added here, in AdsEventDelegator and in
// KV_ADS_HANDLER; without the last, the macro-made ad handlers accept it and do nothing.
class IAdsEventHandler : public IEventHandler {
public:
    virtual void Load(const std::string& placement) {}
    // The error travels by value, so a handler gets its own copy and can change it without the
    // next handler in the list seeing the change.
    virtual void FailedToLoad(const std::string& placement, ErrorInfo errorInfo) {}
    virtual void Loaded(const std::string& placement) {}
    virtual void Prompt(const std::string& placement) {}
    virtual void Start(const std::string& placement) {}
    virtual void FailedToStart(const std::string& placement, ErrorInfo errorInfo) {}
    virtual void Show(const std::string& placement) {}
    virtual void FailedToShow(const std::string& placement, ErrorInfo errorInfo) {}
    virtual void Complete(const std::string& placement) {}
    virtual void FailedToComplete(const std::string& placement, ErrorInfo errorInfo) {}
    virtual void Click(const std::string& adUnitId) {}
    virtual void RevenuePaid(const std::string& adUnitId, RevenuePaidInfo info) {}
};

// Each form is an operation of its own and none forwards to another: a handler that overrides only
// StartStage(int) ignores an event sent with a world and a stage. Overriding one form also hides
// the others of that name when the handler is called through its own type instead of this
// interface.
class IStageEventHandler : public IEventHandler {
public:
    virtual void StartStage(int stageId) {}
    virtual void StartStage(int worldId, int stageId) {}
    virtual void StartStage(int worldId, int stageId, const std::string& stateName) {}
    virtual void StartStage(const std::string& stageType, int stageId) {}
    virtual void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId) {}
    virtual void StartStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                            const std::string& stateName) {}
    // The score stays last in each form, so a state name goes in front of it: CompleteStage(1, 3,
    // "hard", 500) is world 1, stage 3, state "hard", score 500. FailStage takes no score.
    virtual void CompleteStage(int stageId, int score) {}
    virtual void CompleteStage(int worldId, int stageId, int score) {}
    virtual void CompleteStage(int worldId, int stageId, const std::string& stateName, int score) {}
    virtual void CompleteStage(const std::string& stageType, int stageId, int score) {}
    virtual void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                               int score) {}
    virtual void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                               const std::string& stateName, int score) {}
    virtual void FailStage(int stageId) {}
    virtual void FailStage(int worldId, int stageId) {}
    virtual void FailStage(int worldId, int stageId, const std::string& stateName) {}
    virtual void FailStage(const std::string& stageType, int stageId) {}
    virtual void FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId) {}
    virtual void FailStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId,
                           const std::string& stateName) {}
};

// Source and Sink take the same arguments, so the direction lies in which operation is called.
// Placement and item id are both strings, in that order, and swapping them still compiles.
class IResourceEventHandler : public IEventHandler {
public:
    virtual void Source(const std::string& currency, int amount, const std::string& placement,
                        const std::string& itemId) {}
    virtual void Sink(const std::string& currency, int amount, const std::string& placement,
                      const std::string& itemId) {}
};

class IFunnelEventHandler : public IEventHandler {
public:
    virtual void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) {}
};

/// The parameter lists may be absent (null).
class ICustomEventHandler : public IEventHandler {
public:
    // An override has to test each pointer for null before reading it, and copy whatever it wants
    // to keep after the call, because the lists belong to the caller. The three are independent: a
    // call may pass text parameters and null for both number lists.
    virtual void Send(const std::string& eventName, const std::vector<CustomEventStringParam>* stringParams,
                      const std::vector<CustomEventLongParam>* longParams,
                      const std::vector<CustomEventDoubleParam>* doubleParams, bool useKvAPI, bool immediately) {}
};

// Four shapes, from a bare name to a main category with two subcategories, each with and without a
// value, make eight operations. The forms without a value are separate, so a handler can tell "no
// value" from a value of 0.
class IDesignEventHandler : public IEventHandler {
public:
    virtual void SendEvent(const std::string& eventName) {}
    virtual void SendEvent(const std::string& eventName, float eventValue) {}
    virtual void SendEvent(const std::string& category, const std::string& eventName) {}
    virtual void SendEvent(const std::string& category, const std::string& eventName, float eventValue) {}
    virtual void SendEvent(const std::string& mainCategory, const std::string& subCategory,
                           const std::string& eventName) {}
    virtual void SendEvent(const std::string& mainCategory, const std::string& subCategory,
                           const std::string& eventName, float eventValue) {}
    virtual void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                           const std::string& subCategory2, const std::string& eventName) {}
    virtual void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                           const std::string& subCategory2, const std::string& eventName, float eventValue) {}
};

class IMobileNotificationEventHandler : public IEventHandler {
public:
    virtual void Send(const std::string& action, const std::string& placement) {}
};

class IUserLevelEventHandler : public IEventHandler {
public:
    virtual void StartLevel(int userLevel) {}
};

// One handler class per (family, service): a class that only names itself
// until its service's sending is written.
#define KV_ANALYTICS_HANDLER(Interface, ClassName)                                   \
    class ClassName : public Interface {                                             \
    public:                                                                          \
        [[nodiscard]] std::string_view Name() const override { return #ClassName; } \
    };

// An ad handler with every operation of its own (AdEventHandlers.cpp).
#define KV_ADS_HANDLER(ClassName)                                                               \
    class ClassName : public IAdsEventHandler {                                                 \
    public:                                                                                     \
        [[nodiscard]] std::string_view Name() const override { return #ClassName; }            \
        void Load(const std::string& placement) override;                                      \
        void FailedToLoad(const std::string& placement, ErrorInfo errorInfo) override;         \
        void Loaded(const std::string& placement) override;                                    \
        void Prompt(const std::string& placement) override;                                    \
        void Start(const std::string& placement) override;                                     \
        void FailedToStart(const std::string& placement, ErrorInfo errorInfo) override;        \
        void Show(const std::string& placement) override;                                      \
        void FailedToShow(const std::string& placement, ErrorInfo errorInfo) override;         \
        void Complete(const std::string& placement) override;                                  \
        void FailedToComplete(const std::string& placement, ErrorInfo errorInfo) override;     \
        void Click(const std::string& adUnitId) override;                                      \
        void RevenuePaid(const std::string& adUnitId, RevenuePaidInfo info) override;          \
    };

// The custom, design and funnel handlers of one service each (CustomEventHandlers.cpp).
#define KV_FUNNEL_HANDLER(ClassName)                                                              \
    class ClassName : public IFunnelEventHandler {                                                \
    public:                                                                                       \
        [[nodiscard]] std::string_view Name() const override { return #ClassName; }              \
        void SendFunnelEvent(EFunnelCategory category, EFunnelAction action,                      \
                             const std::string& eventLog) override;                               \
    };

// The parameters must repeat the interface's Send type for type; override turns a difference into
// a compile error instead of a separate function that the delegators would not reach. #ClassName
// makes the string that Name returns from the macro argument, so the class and its listed name
// stay equal.
#define KV_CUSTOM_HANDLER(ClassName)                                                              \
    class ClassName : public ICustomEventHandler {                                                \
    public:                                                                                       \
        [[nodiscard]] std::string_view Name() const override { return #ClassName; }              \
        void Send(const std::string& eventName, const std::vector<CustomEventStringParam>* stringParams, \
                  const std::vector<CustomEventLongParam>* longParams,                            \
                  const std::vector<CustomEventDoubleParam>* doubleParams, bool useKvAPI,         \
                  bool immediately) override;                                                     \
    };

// Declares all eight overloads, so a class made with it needs eight definitions. They are virtual,
// and one left undefined normally shows up as a link error.
#define KV_DESIGN_HANDLER(ClassName)                                                              \
    class ClassName : public IDesignEventHandler {                                                \
    public:                                                                                       \
        [[nodiscard]] std::string_view Name() const override { return #ClassName; }              \
        void SendEvent(const std::string& eventName) override;                                   \
        void SendEvent(const std::string& eventName, float eventValue) override;                 \
        void SendEvent(const std::string& category, const std::string& eventName) override;      \
        void SendEvent(const std::string& category, const std::string& eventName, float eventValue) override; \
        void SendEvent(const std::string& mainCategory, const std::string& subCategory,          \
                       const std::string& eventName) override;                                    \
        void SendEvent(const std::string& mainCategory, const std::string& subCategory,          \
                       const std::string& eventName, float eventValue) override;                  \
        void SendEvent(const std::string& mainCategory, const std::string& subCategory1,         \
                       const std::string& subCategory2, const std::string& eventName) override;   \
        void SendEvent(const std::string& mainCategory, const std::string& subCategory1,         \
                       const std::string& subCategory2, const std::string& eventName,             \
                       float eventValue) override;                                                \
    };

// The stage, resource and user-level handlers (StageEventHandlers.cpp).
#define KV_STAGE_HANDLER_OPERATIONS                                                                 \
    void StartStage(int stageId) override;                                                          \
    void StartStage(int worldId, int stageId) override;                                             \
    void StartStage(int worldId, int stageId, const std::string& stateName) override;               \
    void StartStage(const std::string& stageType, int stageId) override;                            \
    void StartStage(const std::string& worldType, int worldId, const std::string& stageType,        \
                    int stageId) override;                                                          \
    void StartStage(const std::string& worldType, int worldId, const std::string& stageType,        \
                    int stageId, const std::string& stateName) override;                            \
    void CompleteStage(int stageId, int score) override;                                            \
    void CompleteStage(int worldId, int stageId, int score) override;                               \
    void CompleteStage(int worldId, int stageId, const std::string& stateName, int score) override; \
    void CompleteStage(const std::string& stageType, int stageId, int score) override;              \
    void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType,     \
                       int stageId, int score) override;                                            \
    void CompleteStage(const std::string& worldType, int worldId, const std::string& stageType,     \
                       int stageId, const std::string& stateName, int score) override;              \
    void FailStage(int stageId) override;                                                           \
    void FailStage(int worldId, int stageId) override;                                              \
    void FailStage(int worldId, int stageId, const std::string& stateName) override;                \
    void FailStage(const std::string& stageType, int stageId) override;                             \
    void FailStage(const std::string& worldType, int worldId, const std::string& stageType,         \
                   int stageId) override;                                                           \
    void FailStage(const std::string& worldType, int worldId, const std::string& stageType,         \
                   int stageId, const std::string& stateName) override;

// KV_STAGE_HANDLER_OPERATIONS is expanded where this macro is used and not here, so it must stay
// defined until the last stage handler. It brings eighteen declarations, six each for start,
// complete and fail, but no access label: the public label above it is what makes them public.
#define KV_STAGE_HANDLER(ClassName)                                                  \
    class ClassName : public IStageEventHandler {                                    \
    public:                                                                          \
        [[nodiscard]] std::string_view Name() const override { return #ClassName; } \
        KV_STAGE_HANDLER_OPERATIONS                                                  \
    };

// As in the other macros, the backslashes join these lines into one, so a // comment put inside
// would swallow the rest of the class.
#define KV_RESOURCE_HANDLER(ClassName)                                               \
    class ClassName : public IResourceEventHandler {                                 \
    public:                                                                          \
        [[nodiscard]] std::string_view Name() const override { return #ClassName; } \
        void Source(const std::string& currency, int amount, const std::string& placement, \
                    const std::string& itemId) override;                             \
        void Sink(const std::string& currency, int amount, const std::string& placement, \
                  const std::string& itemId) override;                               \
    };

/// Progression events with the short names ("stage_3").
KV_STAGE_HANDLER(StageEventHandler_GameAnalytics)
/// "level_start" and "level_end" with the padded names ("stage_003"); an end
/// for the same world, stage and state as the last start carries the
/// seconds since that start.
class StageEventHandler_Firebase : public IStageEventHandler {
public:
    // Must stay callable without arguments, because StageEventDelegator creates the handler
    // through Add, which passes none.
    StageEventHandler_Firebase();
    // Written by hand, since no macro makes this class: renaming the class means changing this
    // literal too, or HandlerNames keeps reporting the old name.
    [[nodiscard]] std::string_view Name() const override { return "StageEventHandler_Firebase"; }
    KV_STAGE_HANDLER_OPERATIONS

private:
    // World, stage and state are all text here, while the public operations also take numbers. A
    // number therefore has to be turned into its name first, such as "stage_003" for stage 3.
    void Start(const std::string& world, const std::string& stage, const std::string& state);
    // Serves both outcomes, with success telling them apart. All three parts have to match the
    // last start: after a start of "stage_003", an end of "stage_003" in another world or state
    // does not count as the end of that start.
    void End(bool success, const std::string& world, const std::string& stage, const std::string& state);

    // Only one start is remembered. If stage 3 starts and stage 4 starts before stage 3 has ended,
    // the fields describe stage 4, and the end of stage 3 no longer matches. The value is in
    // ticks, so a difference has to be converted before it can be sent as seconds.
    std::int64_t _startTime = 0;  ///< local ticks of the last start
    // The three names belong together with _startTime: if they were updated apart, an end could
    // match one start and be measured from another. They are fields of this object, so a Release,
    // which destroys it, discards them.
    std::string _lastWorld;
    std::string _lastStage;
    std::string _lastStateName;
};
/// The attribution token of a stage's start or end, for the configured types only.
KV_STAGE_HANDLER(StageEventHandler_Adjust)
/// The tutorial funnel's design events up to the settings' last stage.
KV_STAGE_HANDLER(StageEventHandler_Funnel)
/// The A/B service's progression events, always with a world and a stage text.
KV_STAGE_HANDLER(StageEventHandler_ByteBrew)
KV_ANALYTICS_HANDLER(IStageEventHandler, StageEventHandler_Dummy)
KV_ADS_HANDLER(OpenAdEventHandler_Firebase)
KV_ADS_HANDLER(OpenAdEventHandler_ByteBrew)
KV_ANALYTICS_HANDLER(IAdsEventHandler, OpenAdEventHandler_Dummy)
KV_ADS_HANDLER(InterstitialEventHandler_GameAnalytics)
KV_ADS_HANDLER(InterstitialEventHandler_Firebase)
KV_ADS_HANDLER(InterstitialEventHandler_Adjust)
KV_ADS_HANDLER(InterstitialEventHandler_ByteBrew)
KV_ANALYTICS_HANDLER(IAdsEventHandler, InterstitialEventHandler_Dummy)
KV_ADS_HANDLER(RewardedEventHandler_Firebase)
KV_ADS_HANDLER(RewardedEventHandler_GameAnalytics)
KV_ADS_HANDLER(RewardedEventHandler_Adjust)
KV_ADS_HANDLER(RewardedEventHandler_ByteBrew)
KV_ANALYTICS_HANDLER(IAdsEventHandler, RewardedEventHandler_Dummy)
KV_ADS_HANDLER(BannerEventHandler_GameAnalytics)
KV_ADS_HANDLER(BannerEventHandler_Firebase)
KV_ADS_HANDLER(BannerEventHandler_Adjust)
KV_ADS_HANDLER(BannerEventHandler_ByteBrew)
KV_ANALYTICS_HANDLER(IAdsEventHandler, BannerEventHanlder_Dummy)
KV_ADS_HANDLER(NativeAdEventHandler_GameAnalytics)
KV_ADS_HANDLER(NativeAdEventHandler_Firebase)
KV_ANALYTICS_HANDLER(IAdsEventHandler, NativeAdEventHandler_Dummy)
KV_RESOURCE_HANDLER(ResourceEventHandler_GameAnalytics)
KV_RESOURCE_HANDLER(ResourceEventHandler_Firebase)
KV_RESOURCE_HANDLER(ResourceEventHandler_ByteBrew)
KV_ANALYTICS_HANDLER(IResourceEventHandler, ResourceEventHandler_Dummy)
KV_FUNNEL_HANDLER(FunnelEventHandler_GameAnalytics)
KV_FUNNEL_HANDLER(FunnelEventHandler_ByteBrew)
KV_ANALYTICS_HANDLER(IFunnelEventHandler, FunnelEventHandler_Dummy)
KV_CUSTOM_HANDLER(CustomEventHandler_Firebase)
KV_CUSTOM_HANDLER(CustomEventHandler_ByteBrew)
KV_ANALYTICS_HANDLER(ICustomEventHandler, CustomEventHandler_Dummy)
KV_DESIGN_HANDLER(DesignEventHandler_GameAnalytics)
/// The A/B service's design events carry how often their event name was
/// sent before on this installation ("deh_bb_" + name, never reset).
class DesignEventHandler_ByteBrew : public IDesignEventHandler {
public:
    // The count is read before it is raised, so the first send of a name carries 0, the second 1
    // and the third 2. AddCallCount is given a name and no category: "open" is counted under
    // "deh_bb_open", whichever category it is sent with. The count is stored outside the object,
    // so it goes on after Release and a new Init.
    static constexpr const char* KEY_CALL_COUNT = "call_cnt";
    static constexpr const char* KEY_CATEGORY_MAIN = "category_main";
    static constexpr const char* KEY_CATEGORY_SUB_1 = "category_sub_1";
    static constexpr const char* KEY_CATEGORY_SUB_2 = "category_sub_2";
    static constexpr const char* KEY_EVENT_NAME = "event_name";
    static constexpr const char* KEY_EVENT_VALUE = "event_value";

    [[nodiscard]] std::string_view Name() const override { return "DesignEventHandler_ByteBrew"; }
    // The operations are declared one by one because KV_DESIGN_HANDLER closes the class body and
    // leaves no place for the constants and AddCallCount. A new form in IDesignEventHandler has to
    // be added both here and in that macro.
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, float eventValue) override;
    void SendEvent(const std::string& category, const std::string& eventName) override;
    void SendEvent(const std::string& category, const std::string& eventName, float eventValue) override;
    void SendEvent(const std::string& mainCategory, const std::string& subCategory,
                   const std::string& eventName) override;
    void SendEvent(const std::string& mainCategory, const std::string& subCategory, const std::string& eventName,
                   float eventValue) override;
    void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                   const std::string& subCategory2, const std::string& eventName) override;
    void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                   const std::string& subCategory2, const std::string& eventName, float eventValue) override;
    /// The count read, then stored raised by one.
    static int AddCallCount(const std::string& eventName);
};
KV_ANALYTICS_HANDLER(IDesignEventHandler, DesignEventHandler_Dummy)
// Wired to the analytics service; the family sends nothing.
KV_ANALYTICS_HANDLER(IMobileNotificationEventHandler, MobileNotificationEventHandler_Firebase)
KV_ANALYTICS_HANDLER(IMobileNotificationEventHandler, MobileNotificationEventHandler_Dummy)
/// The attribution token of user level + 1000 x the profile's stage.
class UserLevelEventHandlerAdjust : public IUserLevelEventHandler {
public:
    [[nodiscard]] std::string_view Name() const override { return "UserLevelEventHandlerAdjust"; }
    // Both numbers are packed into one: user level 7 at stage 12 gives 7 + 1000 x 12 = 12007. The
    // result is unambiguous only while the user level stays within 0 to 999, since level 1007 at
    // stage 12 and level 7 at stage 13 both give 13007.
    void StartLevel(int userLevel) override;
};
// StartLevel is inherited with its empty body. This macro takes the interface as an argument
// because it serves several families, while the other class macros each fix their own.
KV_ANALYTICS_HANDLER(IUserLevelEventHandler, UserLevelEventHandlerDummy)

#undef KV_ANALYTICS_HANDLER
#undef KV_ADS_HANDLER
#undef KV_FUNNEL_HANDLER
#undef KV_CUSTOM_HANDLER
#undef KV_DESIGN_HANDLER
#undef KV_STAGE_HANDLER
#undef KV_STAGE_HANDLER_OPERATIONS
#undef KV_RESOURCE_HANDLER

}  // namespace Kavendro::Analytics

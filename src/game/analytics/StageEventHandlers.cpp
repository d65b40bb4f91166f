// The stage, resource and user-level handlers: a stage's start, completion
// and failure to game analytics, the analytics service, the attribution
// service, the tutorial funnel and the A/B service; earned and spent
// currency to game analytics, the analytics service and the A/B service; a
// user level's start to the attribution service.
//
// Name forms: the short form is prefix + "_" + the number ("stage_7"), the
// padded one has at least three digits ("stage_007"). The one-number forms
// take their names from the router's settings, the forms with types from the
// types passed.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/User.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "engine/compat/TimeSpan.h"
#include "game/analytics/AdjustEventSettings.h"
#include "game/analytics/AdjustHelper.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/DebugLogger.h"
#include "game/analytics/EventHandlers.h"
#include "game/analytics/FirebaseHelper.h"
#include "services/AbConfigService.h"
#include "services/GameAnalyticsService.h"
#include "services/ServiceHub.h"

namespace Kavendro::Analytics {

using Common::AdjustEventSettings;
using Common::ESpecificActionStyle;
using Common::ESpecificValueStyle;

namespace {

// The service is looked up through the current hub on each call and never kept, so an event goes
// to whichever hub is current when it is sent. That hub must already hold its game analytics
// service by then.
services::GameAnalyticsService& GA() { return *services::ServiceHub::Current().game_analytics; }
// Same rule as for GA(): the A/B service has to be present in the current hub before a ByteBrew
// handler runs.
services::AbConfigService& AB() { return *services::ServiceHub::Current().ab_config; }

// Gives the handlers settings they can read at any time, including before the sender has loaded
// its own. The names and limits below go through here on each event, so settings that arrive later
// apply from the next event on.
const AnalyticsV2Settings& Settings()
{
    // Being static, the default object is built once and outlives the call, which is what allows a
    // reference to it to be returned.
    static const AnalyticsV2Settings defaults;
    const AnalyticsV2Settings* loaded = AnalyticsSender::Settings();
    return loaded != nullptr ? *loaded : defaults;
}

// The prefixes serve only the overloads that get bare numbers; overloads with a type argument use
// that type as the prefix instead.
const std::string& WorldPrefix() { return Settings().StageSettings().Prefix_World(); }
const std::string& StagePrefix() { return Settings().StageSettings().Prefix_Stage(); }

/// At least three digits, a minus sign before them.
std::string D3(int value)
{
    // Widening to long long before taking the absolute value matters for the smallest int, whose
    // positive counterpart does not fit in an int. The sign is added back at the end, so the
    // padding counts digits only.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    // Pads but never cuts: 7 gives "007", 42 gives "042" and 1234 stays "1234".
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), '0');
    }
    // The minus sign comes on top of the three digits, so -7 becomes "-007".
    return value < 0 ? "-" + digits : digits;
}

// Used for game analytics and the A/B service. Names sent there and names built with Padded differ
// for numbers of fewer than three digits, so changing one form to the other would split a stage's
// data under two names.
std::string Short(const std::string& prefix, int number) { return prefix + "_" + std::to_string(number); }
// Used for the analytics service. The result is never empty: even an empty prefix with number 7
// yields "_007".
std::string Padded(const std::string& prefix, int number) { return prefix + "_" + D3(number); }

// Start and End of the analytics service handler both read this clock, and the difference between
// two readings is only meaningful while they share it.
std::int64_t LocalNowTicks() { return engine::clock().local_now(); }

// --- attribution ---------------------------------------------------------------

void TrackStageToken(ESpecificActionStyle action, int stageId, const char* function)
{
    std::string token;
    // Having no token is a normal case that ends quietly: an entry that is absent and an entry
    // whose token is empty both mean nothing is logged or sent for this stage.
    if (!AdjustEventSettings::Instance().TryGetSpecificEventToken(ESpecificValueStyle::Level, action, stageId, token) ||
        token.empty()) {
        return;
    }
    DebugLogger::Log("StageEventHandler_Adjust", function, "valueStyle: Level,  stageId: " + std::to_string(stageId));
    AdjustHelper::trackEvent(token);
}

// Tokens are found by stage number alone, so a typed stage must first prove to be of the one type
// the tokens belong to. Without this check, stage 7 of any other type would send the token of
// stage 7. The comparison is exact, including case.
bool AdjustTypeMatches(const std::string& stageType)
{
    return stageType == Settings().StageSettings().AdjustKey_Stage();
}

// For calls that name a world type as well, both types must match the settings; one match alone
// sends nothing.
bool AdjustTypesMatch(const std::string& worldType, const std::string& stageType)
{
    return worldType == Settings().StageSettings().AdjustKey_World() && AdjustTypeMatches(stageType);
}

// --- funnel ---------------------------------------------------------------------

bool AboveFunnelLimit(int stageId) { return stageId > Settings().AutoFunnelLastStage(); }

// Builds a three-part design event id with colons between the parts, for example
// "Tutorial:Level003:End".
void SendFunnel(const std::string& eventLog, const char* action)
{
    GA().add_design_event(engine::compat::format("{0}:{1}:{2}", "Tutorial", eventLog, action));
}

// Sends the start step of a stage within the limit. On a first open the fixed name "FirstOpen"
// replaces the name the caller built, so stage 1 gives "Tutorial:FirstOpen:Start" while stage 2
// gives "Tutorial:Level002:Start".
void FunnelStart(int stageId, bool firstOpen, const std::string& eventLog)
{
    if (AboveFunnelLimit(stageId)) {
        return;
    }
    SendFunnel(firstOpen ? std::string("FirstOpen") : eventLog, "Start");
}

// The end step is named from the stage number only, with the fixed word "Level". Stage 1 therefore
// ends as "Tutorial:Level001:End", although its start may have been sent as "FirstOpen".
void FunnelComplete(int stageId)
{
    if (AboveFunnelLimit(stageId)) {
        return;
    }
    SendFunnel("Level" + D3(stageId), "End");
}

// Uses the fixed words "World" and "Level", not the prefixes from the settings, so changing those
// prefixes leaves the funnel names as they are. World 1, stage 2 gives "World001_Level002".
std::string WorldLevel(int worldId, int stageId)
{
    return engine::compat::format("{0}{1}_{2}{3}", "World", D3(worldId), "Level", D3(stageId));
}

// The number follows its type directly, unlike in Short and Padded, which put an underscore
// between them. Types "cave" and "room" with numbers 2 and 15 give "cave002_room015".
std::string TypedWorldStage(const std::string& worldType, int worldId, const std::string& stageType, int stageId)
{
    return engine::compat::format("{0}{1}_{2}{3}", worldType, D3(worldId), stageType, D3(stageId));
}

}  // namespace

// --- game analytics ----------------------------------------------------------------

void StageEventHandler_GameAnalytics::StartStage(int stageId)
{
    GA().add_progression_event("Start", Short(StagePrefix(), stageId));
}
void StageEventHandler_GameAnalytics::StartStage(int worldId, int stageId)
{
    GA().add_progression_event("Start", Short(WorldPrefix(), worldId), Short(StagePrefix(), stageId));
}
// The state name fills the third slot and is passed as it stands, with no prefix or number added.
void StageEventHandler_GameAnalytics::StartStage(int worldId, int stageId, const std::string& stateName)
{
    GA().add_progression_event("Start", Short(WorldPrefix(), worldId), Short(StagePrefix(), stageId), stateName);
}
// The passed type replaces the configured prefix: type "bonus" with stage 4 is sent as "bonus_4".
void StageEventHandler_GameAnalytics::StartStage(const std::string& stageType, int stageId)
{
    GA().add_progression_event("Start", Short(stageType, stageId));
}
void StageEventHandler_GameAnalytics::StartStage(const std::string& worldType, int worldId,
                                                 const std::string& stageType, int stageId)
{
    GA().add_progression_event("Start", Short(worldType, worldId), Short(stageType, stageId));
}
void StageEventHandler_GameAnalytics::StartStage(const std::string& worldType, int worldId,
                                                 const std::string& stageType, int stageId,
                                                 const std::string& stateName)
{
    GA().add_progression_event("Start", Short(worldType, worldId), Short(stageType, stageId), stateName);
}
// Two ints mean stage and score here, while in StartStage and FailStage two ints mean world and
// stage. CompleteStage(2, 7) reports stage 2 with a score of 7, not stage 7 of world 2.
void StageEventHandler_GameAnalytics::CompleteStage(int stageId, int score)
{
    // The two empty arguments hold the places of the unused second and third slots, so that the
    // score arrives as the fifth argument.
    GA().add_progression_event("Complete", Short(StagePrefix(), stageId), {}, {}, score);
}
// The third int is what makes this the world form: CompleteStage(2, 7, 50) is world 2, stage 7,
// score 50.
void StageEventHandler_GameAnalytics::CompleteStage(int worldId, int stageId, int score)
{
    GA().add_progression_event("Complete", Short(WorldPrefix(), worldId), Short(StagePrefix(), stageId), {}, score);
}
void StageEventHandler_GameAnalytics::CompleteStage(int worldId, int stageId, const std::string& stateName, int score)
{
    GA().add_progression_event("Complete", Short(WorldPrefix(), worldId), Short(StagePrefix(), stageId), stateName,
                               score);
}
void StageEventHandler_GameAnalytics::CompleteStage(const std::string& stageType, int stageId, int score)
{
    GA().add_progression_event("Complete", Short(stageType, stageId), {}, {}, score);
}
void StageEventHandler_GameAnalytics::CompleteStage(const std::string& worldType, int worldId,
                                                    const std::string& stageType, int stageId, int score)
{
    GA().add_progression_event("Complete", Short(worldType, worldId), Short(stageType, stageId), {}, score);
}
void StageEventHandler_GameAnalytics::CompleteStage(const std::string& worldType, int worldId,
                                                    const std::string& stageType, int stageId,
                                                    const std::string& stateName, int score)
{
    GA().add_progression_event("Complete", Short(worldType, worldId), Short(stageType, stageId), stateName, score);
}
// Failures carry no score; otherwise the slots are filled as for a start, so a stage's start and
// failure share the same names when the matching overloads are used.
void StageEventHandler_GameAnalytics::FailStage(int stageId)
{
    GA().add_progression_event("Fail", Short(StagePrefix(), stageId));
}
void StageEventHandler_GameAnalytics::FailStage(int worldId, int stageId)
{
    GA().add_progression_event("Fail", Short(WorldPrefix(), worldId), Short(StagePrefix(), stageId));
}
void StageEventHandler_GameAnalytics::FailStage(int worldId, int stageId, const std::string& stateName)
{
    GA().add_progression_event("Fail", Short(WorldPrefix(), worldId), Short(StagePrefix(), stageId), stateName);
}
void StageEventHandler_GameAnalytics::FailStage(const std::string& stageType, int stageId)
{
    GA().add_progression_event("Fail", Short(stageType, stageId));
}
void StageEventHandler_GameAnalytics::FailStage(const std::string& worldType, int worldId,
                                                const std::string& stageType, int stageId)
{
    GA().add_progression_event("Fail", Short(worldType, worldId), Short(stageType, stageId));
}
void StageEventHandler_GameAnalytics::FailStage(const std::string& worldType, int worldId,
                                                const std::string& stageType, int stageId,
                                                const std::string& stateName)
{
    GA().add_progression_event("Fail", Short(worldType, worldId), Short(stageType, stageId), stateName);
}

// --- analytics service ----------------------------------------------------------------

StageEventHandler_Firebase::StageEventHandler_Firebase() : _startTime(LocalNowTicks()) {}

// Records the time and the three names, then sends the level start. Only the latest start is
// remembered: starting a second stage before the first has ended replaces it, and the first one's
// end will then carry no time spent.
void StageEventHandler_Firebase::Start(const std::string& world, const std::string& stage, const std::string& state)
{
    _startTime = LocalNowTicks();
    _lastWorld = world;
    _lastStage = stage;
    _lastStateName = state;
    EventParameters parameters;
    // Empty names are left out instead of being sent as empty values. The overloads without a
    // world or state pass {} for them and rely on this.
    if (!world.empty()) {
        parameters.emplace_back(std::string(ToString(EFirebaseParamKey::world_id)), world);
    }
    if (!stage.empty()) {
        parameters.emplace_back(std::string(ToString(EFirebaseParamKey::stage_id)), stage);
    }
    if (!state.empty()) {
        parameters.emplace_back(std::string(ToString(EFirebaseParamKey::stage_state)), state);
    }
    FirebaseHelper::LogEvent(std::string(ToString(EFirebaseEvent::level_start)), parameters);
}

// Completion and failure share one event, told apart by its flags. The names must be built exactly
// as Start received them, since they are compared with the remembered ones to decide whether a
// duration can be given.
void StageEventHandler_Firebase::End(bool success, const std::string& world, const std::string& stage,
                                     const std::string& state)
{
    EventParameters parameters;
    // Both flags are always sent and are always opposite: a completion has success 1 and fail 0, a
    // failure has success 0 and fail 1.
    parameters.emplace_back(std::string(ToString(EFirebaseParamKey::success)), success ? 1 : 0);
    parameters.emplace_back(std::string(ToString(EFirebaseParamKey::fail)), success ? 0 : 1);
    if (!world.empty()) {
        parameters.emplace_back(std::string(ToString(EFirebaseParamKey::world_id)), world);
    }
    if (!stage.empty()) {
        parameters.emplace_back(std::string(ToString(EFirebaseParamKey::stage_id)), stage);
    }
    if (!state.empty()) {
        parameters.emplace_back(std::string(ToString(EFirebaseParamKey::stage_state)), state);
    }
    // The time spent is added only when all three names equal those of the last start. A stage
    // started with a state name but ended through an overload without one does not match, and its
    // event goes out without the duration. Typed and untyped calls do match if they yield the same
    // text.
    if (world == _lastWorld && stage == _lastStage && state == _lastStateName) {
        // Both sides are converted to double before dividing, so fractions survive: a difference
        // of one and a half times ticks_per_second gives 1.5, where integer division would give 1.
        const double seconds = static_cast<double>(LocalNowTicks() - _startTime) /
                               static_cast<double>(engine::compat::TimeSpan::ticks_per_second);
        parameters.emplace_back(std::string(ToString(EFirebaseParamKey::timespent)), seconds);
    }
    FirebaseHelper::LogEvent(std::string(ToString(EFirebaseEvent::level_end)), parameters);
}

// Leaves the world and state empty, so the event has only the stage id. The matching end must come
// through an overload that leaves them empty too.
void StageEventHandler_Firebase::StartStage(int stageId) { Start({}, Padded(StagePrefix(), stageId), {}); }
void StageEventHandler_Firebase::StartStage(int worldId, int stageId)
{
    Start(Padded(WorldPrefix(), worldId), Padded(StagePrefix(), stageId), {});
}
void StageEventHandler_Firebase::StartStage(int worldId, int stageId, const std::string& stateName)
{
    Start(Padded(WorldPrefix(), worldId), Padded(StagePrefix(), stageId), stateName);
}
void StageEventHandler_Firebase::StartStage(const std::string& stageType, int stageId)
{
    Start({}, Padded(stageType, stageId), {});
}
void StageEventHandler_Firebase::StartStage(const std::string& worldType, int worldId, const std::string& stageType,
                                            int stageId)
{
    Start(Padded(worldType, worldId), Padded(stageType, stageId), {});
}
void StageEventHandler_Firebase::StartStage(const std::string& worldType, int worldId, const std::string& stageType,
                                            int stageId, const std::string& stateName)
{
    Start(Padded(worldType, worldId), Padded(stageType, stageId), stateName);
}
// The score is unnamed in these overloads because the level end event has no parameter for it;
// only the success flag and the names go on to End.
void StageEventHandler_Firebase::CompleteStage(int stageId, int)
{
    End(true, {}, Padded(StagePrefix(), stageId), {});
}
void StageEventHandler_Firebase::CompleteStage(int worldId, int stageId, int)
{
    End(true, Padded(WorldPrefix(), worldId), Padded(StagePrefix(), stageId), {});
}
void StageEventHandler_Firebase::CompleteStage(int worldId, int stageId, const std::string& stateName, int)
{
    End(true, Padded(WorldPrefix(), worldId), Padded(StagePrefix(), stageId), stateName);
}
void StageEventHandler_Firebase::CompleteStage(const std::string& stageType, int stageId, int)
{
    End(true, {}, Padded(stageType, stageId), {});
}
void StageEventHandler_Firebase::CompleteStage(const std::string& worldType, int worldId,
                                               const std::string& stageType, int stageId, int)
{
    End(true, Padded(worldType, worldId), Padded(stageType, stageId), {});
}
void StageEventHandler_Firebase::CompleteStage(const std::string& worldType, int worldId,
                                               const std::string& stageType, int stageId,
                                               const std::string& stateName, int)
{
    End(true, Padded(worldType, worldId), Padded(stageType, stageId), stateName);
}
// Differs from a completion only in the flag. It takes the same comparison with the last start, so
// a failed attempt also reports its time spent.
void StageEventHandler_Firebase::FailStage(int stageId) { End(false, {}, Padded(StagePrefix(), stageId), {}); }
void StageEventHandler_Firebase::FailStage(int worldId, int stageId)
{
    End(false, Padded(WorldPrefix(), worldId), Padded(StagePrefix(), stageId), {});
}
void StageEventHandler_Firebase::FailStage(int worldId, int stageId, const std::string& stateName)
{
    End(false, Padded(WorldPrefix(), worldId), Padded(StagePrefix(), stageId), stateName);
}
void StageEventHandler_Firebase::FailStage(const std::string& stageType, int stageId)
{
    End(false, {}, Padded(stageType, stageId), {});
}
void StageEventHandler_Firebase::FailStage(const std::string& worldType, int worldId, const std::string& stageType,
                                           int stageId)
{
    End(false, Padded(worldType, worldId), Padded(stageType, stageId), {});
}
void StageEventHandler_Firebase::FailStage(const std::string& worldType, int worldId, const std::string& stageType,
                                           int stageId, const std::string& stateName)
{
    End(false, Padded(worldType, worldId), Padded(stageType, stageId), stateName);
}

// --- attribution -------------------------------------------------------------------------

void StageEventHandler_Adjust::StartStage(int stageId) { TrackStageToken(ESpecificActionStyle::Start, stageId, "SendStartEvent"); }
// The world number is unnamed because the token lookup does not use it; stage 7 means the same
// entry in every world.
void StageEventHandler_Adjust::StartStage(int, int stageId)
{
    TrackStageToken(ESpecificActionStyle::Start, stageId, "SendStartEvent");
}
void StageEventHandler_Adjust::StartStage(int, int stageId, const std::string&)
{
    TrackStageToken(ESpecificActionStyle::Start, stageId, "SendStartEvent");
}
void StageEventHandler_Adjust::StartStage(const std::string& stageType, int stageId)
{
    if (AdjustTypeMatches(stageType)) {
        TrackStageToken(ESpecificActionStyle::Start, stageId, "SendStartEvent");
    }
}
// Only the types are checked, never the world number, so any world of the matching type leads to
// the same token for a given stage.
void StageEventHandler_Adjust::StartStage(const std::string& worldType, int, const std::string& stageType, int stageId)
{
    if (AdjustTypesMatch(worldType, stageType)) {
        TrackStageToken(ESpecificActionStyle::Start, stageId, "SendStartEvent");
    }
}
void StageEventHandler_Adjust::StartStage(const std::string& worldType, int, const std::string& stageType, int stageId,
                                          const std::string&)
{
    if (AdjustTypesMatch(worldType, stageType)) {
        TrackStageToken(ESpecificActionStyle::Start, stageId, "SendStartEvent");
    }
}
// A completion is looked up under the End action, so a stage can have a start token, an end token,
// both or neither, each found separately. The score is not used.
void StageEventHandler_Adjust::CompleteStage(int stageId, int)
{
    TrackStageToken(ESpecificActionStyle::End, stageId, "SendCompleteEvent");
}
void StageEventHandler_Adjust::CompleteStage(int, int stageId, int)
{
    TrackStageToken(ESpecificActionStyle::End, stageId, "SendCompleteEvent");
}
void StageEventHandler_Adjust::CompleteStage(int, int stageId, const std::string&, int)
{
    TrackStageToken(ESpecificActionStyle::End, stageId, "SendCompleteEvent");
}
void StageEventHandler_Adjust::CompleteStage(const std::string& stageType, int stageId, int)
{
    if (AdjustTypeMatches(stageType)) {
        TrackStageToken(ESpecificActionStyle::End, stageId, "SendCompleteEvent");
    }
}
void StageEventHandler_Adjust::CompleteStage(const std::string& worldType, int, const std::string& stageType,
                                             int stageId, int)
{
    if (AdjustTypesMatch(worldType, stageType)) {
        TrackStageToken(ESpecificActionStyle::End, stageId, "SendCompleteEvent");
    }
}
void StageEventHandler_Adjust::CompleteStage(const std::string& worldType, int, const std::string& stageType,
                                             int stageId, const std::string&, int)
{
    if (AdjustTypesMatch(worldType, stageType)) {
        TrackStageToken(ESpecificActionStyle::End, stageId, "SendCompleteEvent");
    }
}
// Failures send nothing to the attribution service; the empty bodies are there so that each
// failure form has an implementation in this handler.
void StageEventHandler_Adjust::FailStage(int) {}
void StageEventHandler_Adjust::FailStage(int, int) {}
void StageEventHandler_Adjust::FailStage(int, int, const std::string&) {}
void StageEventHandler_Adjust::FailStage(const std::string&, int) {}
void StageEventHandler_Adjust::FailStage(const std::string&, int, const std::string&, int) {}
void StageEventHandler_Adjust::FailStage(const std::string&, int, const std::string&, int, const std::string&) {}

// --- funnel --------------------------------------------------------------------------------

void StageEventHandler_Funnel::StartStage(int stageId) { FunnelStart(stageId, stageId == 1, "Level" + D3(stageId)); }
// With a world known, only stage 1 of world 1 is the first open. Stage 1 of world 2 is sent as
// "World002_Level001".
void StageEventHandler_Funnel::StartStage(int worldId, int stageId)
{
    FunnelStart(stageId, stageId == 1 && worldId == 1, WorldLevel(worldId, stageId));
}
// The state name is added after the stage, so world 1, stage 2 and state "hard" give
// "World001_Level002_hard". On a first open it is dropped with the rest of the name.
void StageEventHandler_Funnel::StartStage(int worldId, int stageId, const std::string& stateName)
{
    FunnelStart(stageId, stageId == 1 && worldId == 1,
                engine::compat::format("{0}{1}_{2}{3}_{4}", "World", D3(worldId), "Level", D3(stageId), stateName));
}
// The type is not checked against the settings as it is for attribution: stage 1 of any type is
// sent as "FirstOpen", and stage 4 of type "bonus" as "bonus004".
void StageEventHandler_Funnel::StartStage(const std::string& stageType, int stageId)
{
    FunnelStart(stageId, stageId == 1, stageType + D3(stageId));
}
void StageEventHandler_Funnel::StartStage(const std::string& worldType, int worldId, const std::string& stageType,
                                          int stageId)
{
    FunnelStart(stageId, stageId == 1 && worldId == 1, TypedWorldStage(worldType, worldId, stageType, stageId));
}
void StageEventHandler_Funnel::StartStage(const std::string& worldType, int worldId, const std::string& stageType,
                                          int stageId, const std::string& stateName)
{
    FunnelStart(stageId, stageId == 1 && worldId == 1,
                TypedWorldStage(worldType, worldId, stageType, stageId) + "_" + stateName);
}
// All completion overloads reduce to the stage number, so world, types, state and score have no
// effect on the end step. Stage 5 ends as "Level005" in whichever world it was played.
void StageEventHandler_Funnel::CompleteStage(int stageId, int) { FunnelComplete(stageId); }
void StageEventHandler_Funnel::CompleteStage(int, int stageId, int) { FunnelComplete(stageId); }
void StageEventHandler_Funnel::CompleteStage(int, int stageId, const std::string&, int) { FunnelComplete(stageId); }
void StageEventHandler_Funnel::CompleteStage(const std::string&, int stageId, int) { FunnelComplete(stageId); }
void StageEventHandler_Funnel::CompleteStage(const std::string&, int, const std::string&, int stageId, int)
{
    FunnelComplete(stageId);
}
void StageEventHandler_Funnel::CompleteStage(const std::string&, int, const std::string&, int stageId,
                                             const std::string&, int)
{
    FunnelComplete(stageId);
}
// A failure is not a funnel step: a player who fails simply has a start without an end until the
// stage is completed.
void StageEventHandler_Funnel::FailStage(int) {}
void StageEventHandler_Funnel::FailStage(int, int) {}
void StageEventHandler_Funnel::FailStage(int, int, const std::string&) {}
void StageEventHandler_Funnel::FailStage(const std::string&, int) {}
void StageEventHandler_Funnel::FailStage(const std::string&, int, const std::string&, int) {}
void StageEventHandler_Funnel::FailStage(const std::string&, int, const std::string&, int, const std::string&) {}

// --- A/B service ----------------------------------------------------------------------------

void StageEventHandler_ByteBrew::StartStage(int stageId)
{
    AB().new_progression_event("started", Short(WorldPrefix(), 0), Short(StagePrefix(), stageId));
}
void StageEventHandler_ByteBrew::StartStage(int worldId, int stageId)
{
    AB().new_progression_event("started", Short(WorldPrefix(), worldId), Short(StagePrefix(), stageId));
}
// The state name is dropped for this service, so starts that differ only in state are reported
// identically.
void StageEventHandler_ByteBrew::StartStage(int worldId, int stageId, const std::string&)
{
    AB().new_progression_event("started", Short(WorldPrefix(), worldId), Short(StagePrefix(), stageId));
}
// The stage takes its name from the passed type, but the world placeholder still comes from the
// settings, as no world type was given.
void StageEventHandler_ByteBrew::StartStage(const std::string& stageType, int stageId)
{
    AB().new_progression_event("started", Short(WorldPrefix(), 0), Short(stageType, stageId));
}
void StageEventHandler_ByteBrew::StartStage(const std::string& worldType, int worldId, const std::string& stageType,
                                            int stageId)
{
    AB().new_progression_event("started", Short(worldType, worldId), Short(stageType, stageId));
}
void StageEventHandler_ByteBrew::StartStage(const std::string& worldType, int worldId, const std::string& stageType,
                                            int stageId, const std::string&)
{
    AB().new_progression_event("started", Short(worldType, worldId), Short(stageType, stageId));
}
// The score is not forwarded; a completion differs from a start only in its status word. As in the
// other handlers, two ints are stage and score.
void StageEventHandler_ByteBrew::CompleteStage(int stageId, int)
{
    AB().new_progression_event("completed", Short(WorldPrefix(), 0), Short(StagePrefix(), stageId));
}
void StageEventHandler_ByteBrew::CompleteStage(int worldId, int stageId, int)
{
    AB().new_progression_event("completed", Short(WorldPrefix(), worldId), Short(StagePrefix(), stageId));
}
void StageEventHandler_ByteBrew::CompleteStage(int worldId, int stageId, const std::string&, int)
{
    AB().new_progression_event("completed", Short(WorldPrefix(), worldId), Short(StagePrefix(), stageId));
}
void StageEventHandler_ByteBrew::CompleteStage(const std::string& stageType, int stageId, int)
{
    AB().new_progression_event("completed", Short(WorldPrefix(), 0), Short(stageType, stageId));
}
void StageEventHandler_ByteBrew::CompleteStage(const std::string& worldType, int worldId,
                                               const std::string& stageType, int stageId, int)
{
    AB().new_progression_event("completed", Short(worldType, worldId), Short(stageType, stageId));
}
void StageEventHandler_ByteBrew::CompleteStage(const std::string& worldType, int worldId,
                                               const std::string& stageType, int stageId, const std::string&, int)
{
    AB().new_progression_event("completed", Short(worldType, worldId), Short(stageType, stageId));
}
// Follows the same world 0 rule as the start, which keeps the started, completed and failed events
// of one stage under the same pair of names.
void StageEventHandler_ByteBrew::FailStage(int stageId)
{
    AB().new_progression_event("failed", Short(WorldPrefix(), 0), Short(StagePrefix(), stageId));
}
void StageEventHandler_ByteBrew::FailStage(int worldId, int stageId)
{
    AB().new_progression_event("failed", Short(WorldPrefix(), worldId), Short(StagePrefix(), stageId));
}
void StageEventHandler_ByteBrew::FailStage(int worldId, int stageId, const std::string&)
{
    AB().new_progression_event("failed", Short(WorldPrefix(), worldId), Short(StagePrefix(), stageId));
}
void StageEventHandler_ByteBrew::FailStage(const std::string& stageType, int stageId)
{
    AB().new_progression_event("failed", Short(WorldPrefix(), 0), Short(stageType, stageId));
}
void StageEventHandler_ByteBrew::FailStage(const std::string& worldType, int worldId, const std::string& stageType,
                                           int stageId)
{
    AB().new_progression_event("failed", Short(worldType, worldId), Short(stageType, stageId));
}
void StageEventHandler_ByteBrew::FailStage(const std::string& worldType, int worldId, const std::string& stageType,
                                           int stageId, const std::string&)
{
    AB().new_progression_event("failed", Short(worldType, worldId), Short(stageType, stageId));
}

// --- resources --------------------------------------------------------------------------------

void ResourceEventHandler_GameAnalytics::Source(const std::string& currency, int amount, const std::string& placement,
                                                const std::string& itemId)
{
    GA().add_resource_event("Source", currency, amount, placement, itemId);
}
void ResourceEventHandler_GameAnalytics::Sink(const std::string& currency, int amount, const std::string& placement,
                                              const std::string& itemId)
{
    GA().add_resource_event("Sink", currency, amount, placement, itemId);
}

namespace {

// Shared by earning and spending, so both events always carry the same four parameters and differ
// only in their name. Empty texts are sent as they are, unlike the empty names in the level
// events.
void LogCurrency(EFirebaseEvent event, const std::string& currency, int amount, const std::string& placement,
                 const std::string& itemId)
{
    const EventParameters parameters = {
        {std::string(ToString(EFirebaseParamKey::virtual_currency_name)), currency},
        {std::string(ToString(EFirebaseParamKey::value)), amount},
        {std::string(ToString(EFirebaseParamKey::placement)), placement},
        {std::string(ToString(EFirebaseParamKey::item_name)), itemId},
    };
    FirebaseHelper::LogEvent(std::string(ToString(event)), parameters);
}

// Counterpart of LogCurrency for the A/B service. Here the amount is turned into text, so all four
// values are strings: 50 is sent as "50", whereas LogCurrency passes the number itself.
void SendCurrency(const char* eventName, const std::string& currency, int amount, const std::string& placement,
                  const std::string& itemId)
{
    AB().new_custom_event(eventName, services::Json{{"currency", currency},
                                                    {"amount", std::to_string(amount)},
                                                    {"placement", placement},
                                                    {"itemId", itemId}});
}

}  // namespace

// Source maps to the earn event and Sink to the spend event; swapping the two would still compile,
// since both calls have the same form.
void ResourceEventHandler_Firebase::Source(const std::string& currency, int amount, const std::string& placement,
                                           const std::string& itemId)
{
    LogCurrency(EFirebaseEvent::earn_virtual_currency, currency, amount, placement, itemId);
}
void ResourceEventHandler_Firebase::Sink(const std::string& currency, int amount, const std::string& placement,
                                         const std::string& itemId)
{
    LogCurrency(EFirebaseEvent::spend_virtual_currency, currency, amount, placement, itemId);
}

void ResourceEventHandler_ByteBrew::Source(const std::string& currency, int amount, const std::string& placement,
                                           const std::string& itemId)
{
    SendCurrency("Source", currency, amount, placement, itemId);
}
void ResourceEventHandler_ByteBrew::Sink(const std::string& currency, int amount, const std::string& placement,
                                         const std::string& itemId)
{
    SendCurrency("Sink", currency, amount, placement, itemId);
}

// --- user level ----------------------------------------------------------------------------------

void UserLevelEventHandlerAdjust::StartLevel(int userLevel)
{
    // Packs stage and level into one lookup number: level 25 at stage 3 gives 3025, and the token
    // must be configured under that number. Keys stay distinct while levels lie between 0 and 999;
    // level 1000 at stage 3 would give 4000, the same as level 0 at stage 4.
    const int key = userLevel + 1000 * Core::User::Stage();
    std::string token;
    // The User_Level style keeps these keys apart from the stage tokens, which are looked up under
    // Level. As there, an absent or empty token ends the call without a log line.
    if (!AdjustEventSettings::Instance().TryGetSpecificEventToken(ESpecificValueStyle::User_Level,
                                                                  ESpecificActionStyle::Start, key, token) ||
        token.empty()) {
        return;
    }
    // The number logged as userLevel is the combined key, so 3025 in the log means level 25 at
    // stage 3.
    DebugLogger::Log("UserLevelEventHandler_Adjust", "SendStartEvent",
                     "valueStyle: UserLevel,  userLevel: " + std::to_string(key));
    AdjustHelper::trackEvent(token);
}

}  // namespace Kavendro::Analytics

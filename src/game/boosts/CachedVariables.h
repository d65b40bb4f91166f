/*
 * Declares a purely static store of boost settings that is filled by one Init call and then read,
 * or overridden, through pairs of functions sharing a name. The values live in the source file and
 * not in the class, so including this header gives access to the functions and the three
 * compile-time constants only. Callers run Init once the data base is ready, then use the getters;
 * setters are meant to follow Init, since a later Init overwrites them. Milliseconds and seconds
 * are stored separately and are not kept in step by the setters.
 */
#pragma once
// The boost settings, read once per run from remote configuration by the
// manager's Init: levels, cool-downs, pad times and boost amounts. Every
// value is the key's text as an integer (the vehicle speed factor as a
// float), 0 when it does not parse; a key without a row in the sheet reads
// 0 with one warning. Millisecond values also give seconds (x 0.001).
// Before Init everything is 0 but the three fixed values. State belongs to
// the current runtime.

#include <cstdint>
#include <span>
#include <string_view>

namespace Zuzeze::RV {

// Has no data members besides the constants, so there is nothing to construct or pass around. All
// callers in one runtime share the same values, and a setter called in one place changes what the
// others read.
class CachedVariables {
public:
    // A float factor for callers who convert by themselves. Init multiplies by a double 0.001
    // instead, so results can differ in the last digit: 30000 times this constant gives about
    // 30.000002, while the stored seconds are 30.0. Prefer the _S getters where the two must
    // agree.
    static constexpr float MS_TO_S = 0.001f;
    // Fixed at compile time and not touched by Init or by VEHICLE_SPEED(), which is a separate
    // value from the configuration. Changing the configuration therefore does not move this
    // number.
    static constexpr std::int32_t VEHICLE_SPEED_PERCENT = 250;
    // Also a constant, independent of WORKER_SPEED_AMOUNT(), which Init reads from its own key.
    static constexpr std::int32_t WORKER_SPEED_PERCENTAGE = 300;

    // Needs the data base to be initialised already. If it is not, an error is logged and the
    // values stay as they were; there is no return value to test. A later call can then still load
    // them.
    static void Init();
    /// The keys Init reads, in the order it reads them.
    [[nodiscard]] static std::span<const std::string_view> Keys();

    // Getters return a copy, so a value that was fetched earlier does not follow a later setter or
    // Init. Fetch it again where changes must be seen.
    [[nodiscard]] static std::int32_t PLACEMENT_MONEY_MIN_LEVEL();
    static void PLACEMENT_MONEY_MIN_LEVEL(std::int32_t value);
    [[nodiscard]] static std::int32_t PLACEMENT_MONEY_COOLTIME_MS();
    // Does not update the matching seconds value. To change a cool-down to one minute, pass 60000
    // here and 60.0f to the _S setter.
    static void PLACEMENT_MONEY_COOLTIME_MS(std::int32_t value);
    [[nodiscard]] static float PLACEMENT_MONEY_COOLTIME_S();
    static void PLACEMENT_MONEY_COOLTIME_S(float value);
    [[nodiscard]] static std::int32_t PLATFORM_MONEY_DURATION_MS();
    static void PLATFORM_MONEY_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float PLATFORM_MONEY_DURATION_S();
    static void PLATFORM_MONEY_DURATION_S(float value);
    [[nodiscard]] static std::int32_t MONEY_AMOUNT_MIN();
    static void MONEY_AMOUNT_MIN(std::int32_t value);
    // Not checked against MONEY_AMOUNT_MIN, either when loaded or when set, so the caller has to
    // handle a maximum below the minimum.
    [[nodiscard]] static std::int32_t MONEY_AMOUNT_MAX();
    static void MONEY_AMOUNT_MAX(std::int32_t value);
    [[nodiscard]] static std::int32_t PLACEMENT_VEHICLE_MIN_LEVEL();
    static void PLACEMENT_VEHICLE_MIN_LEVEL(std::int32_t value);
    [[nodiscard]] static std::int32_t PLACEMENT_VEHICLE_COOLTIME_MS();
    static void PLACEMENT_VEHICLE_COOLTIME_MS(std::int32_t value);
    [[nodiscard]] static float PLACEMENT_VEHICLE_COOLTIME_S();
    static void PLACEMENT_VEHICLE_COOLTIME_S(float value);
    [[nodiscard]] static std::int32_t PLATFORM_VEHICLE_DURATION_MS();
    static void PLATFORM_VEHICLE_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float PLATFORM_VEHICLE_DURATION_S();
    static void PLATFORM_VEHICLE_DURATION_S(float value);
    [[nodiscard]] static float VEHICLE_SPEED();
    static void VEHICLE_SPEED(float value);
    [[nodiscard]] static std::int32_t VEHICLE_DURATION_MS();
    static void VEHICLE_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float VEHICLE_DURATION_S();
    static void VEHICLE_DURATION_S(float value);
    [[nodiscard]] static std::int32_t FREE_VEHICLE_DURATION_MS();
    static void FREE_VEHICLE_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float FREE_VEHICLE_DURATION_S();
    static void FREE_VEHICLE_DURATION_S(float value);
    [[nodiscard]] static std::int32_t FREE_CAPACITY_DURATION_MS();
    static void FREE_CAPACITY_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float FREE_CAPACITY_DURATION_S();
    static void FREE_CAPACITY_DURATION_S(float value);
    [[nodiscard]] static std::int32_t FREE_WORKERSPEED_DURATION_MS();
    static void FREE_WORKERSPEED_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float FREE_WORKERSPEED_DURATION_S();
    static void FREE_WORKERSPEED_DURATION_S(float value);
    [[nodiscard]] static std::int32_t PLACEMENT_WORKER_SPEED_MIN_LEVEL();
    static void PLACEMENT_WORKER_SPEED_MIN_LEVEL(std::int32_t value);
    [[nodiscard]] static std::int32_t PLACEMENT_WORKER_SPEED_COOLTIME_MS();
    static void PLACEMENT_WORKER_SPEED_COOLTIME_MS(std::int32_t value);
    [[nodiscard]] static float PLACEMENT_WORKER_SPEED_COOLTIME_S();
    static void PLACEMENT_WORKER_SPEED_COOLTIME_S(float value);
    [[nodiscard]] static std::int32_t PLATFORM_WORKER_SPEED_DURATION_MS();
    static void PLATFORM_WORKER_SPEED_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float PLATFORM_WORKER_SPEED_DURATION_S();
    static void PLATFORM_WORKER_SPEED_DURATION_S(float value);
    [[nodiscard]] static std::int32_t WORKER_SPEED_AMOUNT();
    static void WORKER_SPEED_AMOUNT(std::int32_t value);
    [[nodiscard]] static std::int32_t WORKER_SPEED_DURATION_MS();
    static void WORKER_SPEED_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float WORKER_SPEED_DURATION_S();
    static void WORKER_SPEED_DURATION_S(float value);
    [[nodiscard]] static std::int32_t PLACEMENT_PLAYER_CAP_MIN_LEVEL();
    static void PLACEMENT_PLAYER_CAP_MIN_LEVEL(std::int32_t value);
    [[nodiscard]] static std::int32_t PLACEMENT_PLAYER_CAP_COOLTIME_MS();
    static void PLACEMENT_PLAYER_CAP_COOLTIME_MS(std::int32_t value);
    [[nodiscard]] static float PLACEMENT_PLAYER_CAP_COOLTIME_S();
    static void PLACEMENT_PLAYER_CAP_COOLTIME_S(float value);
    [[nodiscard]] static std::int32_t PLATFORM_PLAYER_CAP_DURATION_MS();
    static void PLATFORM_PLAYER_CAP_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float PLATFORM_PLAYER_CAP_DURATION_S();
    static void PLATFORM_PLAYER_CAP_DURATION_S(float value);
    [[nodiscard]] static std::int32_t PLAYER_CAP_AMOUNT();
    static void PLAYER_CAP_AMOUNT(std::int32_t value);
    [[nodiscard]] static std::int32_t PLAYER_CAP_DURATION_MS();
    static void PLAYER_CAP_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float PLAYER_CAP_DURATION_S();
    static void PLAYER_CAP_DURATION_S(float value);
    [[nodiscard]] static std::int32_t PRISON_EVENT_GUARD_MIN_LEVEL();
    static void PRISON_EVENT_GUARD_MIN_LEVEL(std::int32_t value);
    [[nodiscard]] static std::int32_t PRISON_EVENT_GUARD_COOLTIME_MS();
    static void PRISON_EVENT_GUARD_COOLTIME_MS(std::int32_t value);
    [[nodiscard]] static float PRISON_EVENT_GUARD_COOLTIME_S();
    static void PRISON_EVENT_GUARD_COOLTIME_S(float value);
    [[nodiscard]] static std::int32_t PRISON_EVENT_GUARD_DURATION_MS();
    static void PRISON_EVENT_GUARD_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float PRISON_EVENT_GUARD_DURATION_S();
    static void PRISON_EVENT_GUARD_DURATION_S(float value);
    [[nodiscard]] static std::int32_t PRISON_EVENT_GUARD_COUNT();
    static void PRISON_EVENT_GUARD_COUNT(std::int32_t value);
    // Returns 3 before Init, unlike the other getters, which start at 0. Once Init has loaded the
    // settings it returns the configured count, which may be 0.
    [[nodiscard]] static std::int32_t FREE_PRISON_EVENT_GUARD_COUNT();
    static void FREE_PRISON_EVENT_GUARD_COUNT(std::int32_t value);
    [[nodiscard]] static std::int32_t BIRHGT_LEVEL();
    static void BIRHGT_LEVEL(std::int32_t value);
    // One of four millisecond getters that return float; the others are the cool-downs of the VIP
    // prisoner and the cleaner, and the cleaner's platform duration. Storing the result in an
    // integer needs a conversion.
    [[nodiscard]] static float BRIGHT_COOLTIME_MS();
    static void BRIGHT_COOLTIME_MS(float value);
    [[nodiscard]] static float BRIGHT_COOLTIME_S();
    static void BRIGHT_COOLTIME_S(float value);
    [[nodiscard]] static std::int32_t BRIGHT_DURATION_MS();
    static void BRIGHT_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float BRIGHT_DURATION_S();
    static void BRIGHT_DURATION_S(float value);
    [[nodiscard]] static std::int32_t VIP_PRISONER_LEVEL();
    static void VIP_PRISONER_LEVEL(std::int32_t value);
    [[nodiscard]] static std::int32_t VIP_PRISONER_DURATION_MS();
    static void VIP_PRISONER_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float VIP_PRISONER_DURATION_S();
    static void VIP_PRISONER_DURATION_S(float value);
    [[nodiscard]] static float VIP_PRISONER_COOLTIME_MS();
    static void VIP_PRISONER_COOLTIME_MS(float value);
    [[nodiscard]] static float VIP_PRISONER_COOLTIME_S();
    static void VIP_PRISONER_COOLTIME_S(float value);
    [[nodiscard]] static std::int32_t CLEANER_LEVEL();
    static void CLEANER_LEVEL(std::int32_t value);
    [[nodiscard]] static float CLEANER_PLATFORM_DURATION_MS();
    static void CLEANER_PLATFORM_DURATION_MS(float value);
    [[nodiscard]] static float CLEANER_PLATFORM_DURATION_S();
    static void CLEANER_PLATFORM_DURATION_S(float value);
    [[nodiscard]] static std::int32_t CLEANER_DURATION_MS();
    static void CLEANER_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float CLEANER_DURATION_S();
    static void CLEANER_DURATION_S(float value);
    [[nodiscard]] static float CLEANER_COOLTIME_MS();
    static void CLEANER_COOLTIME_MS(float value);
    [[nodiscard]] static float CLEANER_COOLTIME_S();
    static void CLEANER_COOLTIME_S(float value);
    [[nodiscard]] static std::int32_t FREE_CLEANER_DURATION_MS();
    static void FREE_CLEANER_DURATION_MS(std::int32_t value);
    [[nodiscard]] static float FREE_CLEANER_DURATION_S();
    static void FREE_CLEANER_DURATION_S(float value);

    // Makes an attempt to create an object fail at compile time. As std::span already requires
    // C++20, where a declared constructor stops a class from being an aggregate, empty braces are
    // rejected as well.
    CachedVariables() = delete;
};

}  // namespace Zuzeze::RV

#pragma once
// Fills the cheat console with the game's own developer cheats: app
// information, the ad-skip switches, the time scale, game-state shortcuts
// and one input field per remote-configuration key for a local override.
// Bound once per run by the settings panel; developer builds only.
// Main thread only; state belongs to the current runtime.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/compat/Text.h"

namespace engine {
class Behaviour;
}  // namespace engine

namespace Zuzeze::Cheat {

/// The game's console groups; the console puts its own "AppInfo" first.
enum class ECheatGroup : std::int32_t { GameSetting = 0, RemoteConfig = 1 };
/// Made on first use, so a build that never reaches the console holds none of it.
inline const engine::compat::EnumNames<ECheatGroup>& enum_names(ECheatGroup)
{
    static const engine::compat::EnumNames<ECheatGroup> names{
        "ECheatGroup", {{"GameSetting", ECheatGroup::GameSetting}, {"RemoteConfig", ECheatGroup::RemoteConfig}}};
    return names;
}

class CheatBinder {
public:
    static constexpr const char* ALREADY_INITIALIZED = "[Cheat] CheatBinder is already initialized";
    static constexpr const char* LOG_PREFIX = "[Cheat] ";
    static constexpr const char* CLEANER_NAME = "LocalCacheCleaner";

    /// The remote-configuration keys with an override field, in field order.
    static constexpr std::array<std::string_view, 97> REMOTE_CONFIG_KEYS{
        "RV_P_M_LV",       "RV_P_M_CT_MS",   "RV_P_M_DR_MS",       "RV_M_MIN",          "RV_M_MAX",
        "IS_ON_FREE_RV_V", "FREE_RV_V_TRG_GID", "FREE_RV_V_DR_MS", "RV_P_V_LV",         "RV_P_V_CT_MS",
        "RV_P_V_DR_MS",    "RV_V_SPD_P",     "RV_V_SPD_F",         "RV_V_DR_MS",        "IS_ON_FREE_RV_WS",
        "FREE_RV_WS_TRG_GID", "FREE_RV_WS_DR_MS", "RV_W_SPD_LV",   "RV_W_S_CT_MS",      "RV_W_S_DR_MS",
        "RV_W_S_V",        "RV_W_S_V_MS",    "IS_ON_FREE_RV_C",    "FREE_RV_C_TRG_GID", "FREE_RV_C_DR_MS",
        "RV_P_C_LV",       "RV_P_C_CT_MS",   "RV_P_C_DR_MS",       "RV_P_C_V",          "RV_P_C_MS",
        "RV_GD_LV",        "RV_GD_CT_MS",    "RV_GD_DR_MS",        "RV_GD_V",           "IS_ON_FREE_RV_B",
        "FREE_RV_B_UG_IDX", "FREE_RV_B_UG_GID", "IS_ON_UG_RV",     "RV_UG_CT_MS",       "USE_FRV_E",
        "FRV_E_GID",       "FRV_E_CT",       "BRIGHT_LV",          "BRIGHT_RWD",        "BRIGHT_DR",
        "BRIGHT_CT",       "INDICATOR_TIME", "IS_EXP_IC",          "EXP_IC_AT",         "REVIEW_LV",
        "REVIEW_STAGE",    "NOADS_LV",       "SHOP_UNLOCK_LV",     "EX_PROD_IDS",       "IS_ON_RV_ICON",
        "S1_ROOM_UG_RES_GROUP", "S1_COLOR",  "IS_ON_COMPASS",      "COMPASS_LV",        "CUSTOM_M_O",
        "BGM_AB",          "OP_NT_AB",       "ON_CAM_ROT",         "ON_NEW_CAM",        "WM_ICON_LV",
        "WM_ICON_ID",      "MAX_QRS_CT",     "SNS_F_LV",           "SNS_A_ON",          "SNS_I_ON",
        "SNS_A_I",         "SNS_A_T",        "SNS_A_Y",            "SNS_I_I",           "SNS_I_T",
        "SNS_I_Y",         "SNS_A_I_RA",     "SNS_A_T_RA",         "SNS_A_Y_RA",        "SNS_I_I_RA",
        "SNS_I_T_RA",      "SNS_I_Y_RA",     "TP_ST_LV",           "TP_ST_AM",          "TP_ST_DR",
        "TP_IS_P_P",       "RV_VIP_LV",      "RV_VIP_ID",          "RV_VIP_CT_MS",      "RV_VIP_DR_MS",
        "RV_CLN_LV",       "RV_CLN_CT",      "RV_CLN_P_DR",        "RV_CLN_DR",         "USE_FRV_CLN",
        "FRV_CLN_GID",     "FRV_CLN_DR"};

    /// The platforms the toilet preset completes: these one per frame, then
    /// LAST_TOILET_PLATFORM in the frame after.
    static constexpr std::array<std::int32_t, 9> TOILET_PLATFORMS{1000101, 1000301, 1000400, 1000302, 1000151,
                                                                  1000152, 1000153, 1000303, 1000500};
    static constexpr std::int32_t LAST_TOILET_PLATFORM = 1000501;

    /// The first call binds the console; every later one only logs
    /// ALREADY_INITIALIZED.
    static void Init();
    /// Opens the console, binding it first when Init has not run.
    static void Show();
    static void Hide();

    /// "HH:MM:SS" of the seconds; hours may have more digits.
    [[nodiscard]] static std::string GetTimeText(float seconds);
    [[nodiscard]] static bool IsBannerVisible();
    /// Below 0: normal speed; else 1 + 9 x min(amount, 1).
    static void SetTimeScale(float amount);
    /// Five level-ups with releases, the onboarding flags, then the
    /// platforms one per frame on the app's routine host, or on `host`.
    static void ToiletPreset(engine::Behaviour* host = nullptr);
    /// Leaves a cleaner that wipes local data at shutdown, and quits.
    static void ResetDataAndQuit();
    static void OnClickApplyOverride(const std::string& key, const std::string& value);

    /// The slider mappings of the warden's and workers' cheats.
    [[nodiscard]] static float PlayerSpeedOf(float sliderValue);
    [[nodiscard]] static int PlayerCapacityOf(float sliderValue);
    [[nodiscard]] static int WorkerSpeedOf(float sliderValue);

    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static int ShowCount();
    /// Seconds of scaled time since the binder was bound in this run.
    [[nodiscard]] static float PlayTime();

    CheatBinder() = delete;
};

}  // namespace Zuzeze::Cheat

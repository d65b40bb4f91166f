/*
 * Declares the row that holds one remote-configuration value, and the constants that name the
 * keys. The rows live in DataBase: ValueOr reads the text of a row, and Merge overwrites it in
 * place. RemoteConfigOverrideManager::Init writes the same field, so whichever of Merge and Init
 * runs last decides what readers see. Values stay text throughout, and a caller of ValueOr does
 * any conversion to a number or a switch itself. KEYS hands out the names as a list, which is
 * separate from the constants and has to be kept in step with them.
 */
#pragma once
// The remote-configuration row and the names of every key. The sheet
// "RemoteConfig" holds one row per key with its default as text; the
// start-up merges fetched values over the defaults. Readers go through the
// key constants below, never through literal names, so a test can check that
// the shipped sheet holds every key the game reads.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

// One row of the sheet, changed in place after it is parsed. The earlier text is not kept, so once
// a fetched value or an override is written, the sheet's default can't be read back from the row.
// Nothing in the class checks the form of the text: a value meant as a number may be empty or hold
// letters, and the code that converts it has to cope with that.
class RemoteConfig : public Data {
public:
    /// The key's current value: the sheet's default, then a fetched value.
    std::string value;

    // Each constant here has the same text as its name, and that text is what the row is looked up
    // by. Renaming the constant alone changes nothing at run time, while changing the text makes
    // ValueOr miss the row and fall back with a warning. A new key needs three edits: the constant
    // here, an entry at the same place in kKeys, and the larger array size in RemoteConfig.cpp.
    // The names are views of string literals, so they can be kept and passed around without a
    // copy.
    static constexpr std::string_view IS_ON = "IS_ON";
    static constexpr std::string_view IS_N_SECSHOW = "IS_N_SECSHOW";
    static constexpr std::string_view IS_START_LV = "IS_START_LV";
    static constexpr std::string_view IS_INTERVAL = "IS_INTERVAL";
    // IS_INTERVAL and IS_INTERVAL_IDLE are separate keys. If one has no row, ValueOr returns the
    // caller's fallback and does not try the other.
    static constexpr std::string_view IS_INTERVAL_IDLE = "IS_INTERVAL_IDLE";
    static constexpr std::string_view DISWP_G_ID = "DISWP_G_ID";
    static constexpr std::string_view DISWP_P_I = "DISWP_P_I";
    static constexpr std::string_view DISWP_P_A = "DISWP_P_A";
    static constexpr std::string_view AO_MV = "AO_MV";
    static constexpr std::string_view ADS_NR = "ADS_NR";
    static constexpr std::string_view USPATH_A = "USPATH_A";
    // USPATH_A and USPATH_I are merged one key at a time, so a fetched value for one leaves the
    // other at its old text.
    static constexpr std::string_view USPATH_I = "USPATH_I";
    static constexpr std::string_view RV_P_M_LV = "RV_P_M_LV";
    static constexpr std::string_view RV_P_M_CT_MS = "RV_P_M_CT_MS";
    static constexpr std::string_view RV_P_M_DR_MS = "RV_P_M_DR_MS";
    static constexpr std::string_view RV_M_MIN = "RV_M_MIN";
    static constexpr std::string_view RV_M_MAX = "RV_M_MAX";
    static constexpr std::string_view IS_ON_FREE_RV_V = "IS_ON_FREE_RV_V";
    static constexpr std::string_view FREE_RV_V_TRG_GID = "FREE_RV_V_TRG_GID";
    static constexpr std::string_view FREE_RV_V_DR_MS = "FREE_RV_V_DR_MS";
    static constexpr std::string_view RV_P_V_LV = "RV_P_V_LV";
    static constexpr std::string_view RV_P_V_CT_MS = "RV_P_V_CT_MS";
    static constexpr std::string_view RV_P_V_DR_MS = "RV_P_V_DR_MS";
    static constexpr std::string_view RV_V_SPD_P = "RV_V_SPD_P";
    static constexpr std::string_view RV_V_SPD_F = "RV_V_SPD_F";
    static constexpr std::string_view RV_V_DR_MS = "RV_V_DR_MS";
    static constexpr std::string_view IS_ON_FREE_RV_WS = "IS_ON_FREE_RV_WS";
    static constexpr std::string_view FREE_RV_WS_TRG_GID = "FREE_RV_WS_TRG_GID";
    static constexpr std::string_view FREE_RV_WS_DR_MS = "FREE_RV_WS_DR_MS";
    // This name does not start with RV_W_S_ as the four after it do, so a text search for that
    // prefix misses it.
    static constexpr std::string_view RV_W_SPD_LV = "RV_W_SPD_LV";
    static constexpr std::string_view RV_W_S_CT_MS = "RV_W_S_CT_MS";
    static constexpr std::string_view RV_W_S_DR_MS = "RV_W_S_DR_MS";
    static constexpr std::string_view RV_W_S_V = "RV_W_S_V";
    static constexpr std::string_view RV_W_S_V_MS = "RV_W_S_V_MS";
    static constexpr std::string_view IS_ON_FREE_RV_C = "IS_ON_FREE_RV_C";
    static constexpr std::string_view FREE_RV_C_TRG_GID = "FREE_RV_C_TRG_GID";
    static constexpr std::string_view FREE_RV_C_DR_MS = "FREE_RV_C_DR_MS";
    static constexpr std::string_view RV_P_C_LV = "RV_P_C_LV";
    static constexpr std::string_view RV_P_C_CT_MS = "RV_P_C_CT_MS";
    static constexpr std::string_view RV_P_C_DR_MS = "RV_P_C_DR_MS";
    static constexpr std::string_view RV_P_C_V = "RV_P_C_V";
    // Easy to mix up with RV_P_C_CT_MS and RV_P_C_DR_MS above. Any of the three compiles in place
    // of another, and no warning appears as long as the wrongly chosen key has a row.
    static constexpr std::string_view RV_P_C_MS = "RV_P_C_MS";
    static constexpr std::string_view RV_GD_LV = "RV_GD_LV";
    static constexpr std::string_view RV_GD_CT_MS = "RV_GD_CT_MS";
    static constexpr std::string_view RV_GD_DR_MS = "RV_GD_DR_MS";
    static constexpr std::string_view RV_GD_V = "RV_GD_V";
    static constexpr std::string_view IS_ON_FREE_RV_B = "IS_ON_FREE_RV_B";
    static constexpr std::string_view FREE_RV_B_UG_IDX = "FREE_RV_B_UG_IDX";
    static constexpr std::string_view FREE_RV_B_UG_GID = "FREE_RV_B_UG_GID";
    static constexpr std::string_view IS_ON_UG_RV = "IS_ON_UG_RV";
    static constexpr std::string_view RV_UG_CT_MS = "RV_UG_CT_MS";
    // The keys from here on are spelled with FRV, and a search for FREE_RV finds only the ones
    // above.
    static constexpr std::string_view USE_FRV_E = "USE_FRV_E";
    static constexpr std::string_view FRV_E_GID = "FRV_E_GID";
    static constexpr std::string_view FRV_E_CT = "FRV_E_CT";
    static constexpr std::string_view BRIGHT_LV = "BRIGHT_LV";
    static constexpr std::string_view BRIGHT_RWD = "BRIGHT_RWD";
    static constexpr std::string_view BRIGHT_DR = "BRIGHT_DR";
    static constexpr std::string_view BRIGHT_CT = "BRIGHT_CT";
    static constexpr std::string_view INDICATOR_TIME = "INDICATOR_TIME";
    static constexpr std::string_view IS_EXP_IC = "IS_EXP_IC";
    static constexpr std::string_view EXP_IC_AT = "EXP_IC_AT";
    static constexpr std::string_view REVIEW_LV = "REVIEW_LV";
    static constexpr std::string_view REVIEW_STAGE = "REVIEW_STAGE";
    static constexpr std::string_view NOADS_LV = "NOADS_LV";
    static constexpr std::string_view SHOP_UNLOCK_LV = "SHOP_UNLOCK_LV";
    // The value is handed out as one text; ValueOr does not split it, so the reader has to.
    static constexpr std::string_view EX_PROD_IDS = "EX_PROD_IDS";
    static constexpr std::string_view IS_ON_RV_ICON = "IS_ON_RV_ICON";
    static constexpr std::string_view S1_ROOM_UG_RES_GROUP = "S1_ROOM_UG_RES_GROUP";
    static constexpr std::string_view S1_COLOR = "S1_COLOR";
    static constexpr std::string_view IS_ON_COMPASS = "IS_ON_COMPASS";
    static constexpr std::string_view COMPASS_LV = "COMPASS_LV";
    static constexpr std::string_view CUSTOM_M_O = "CUSTOM_M_O";
    static constexpr std::string_view BGM_AB = "BGM_AB";
    static constexpr std::string_view OP_NT_AB = "OP_NT_AB";
    static constexpr std::string_view ON_CAM_ROT = "ON_CAM_ROT";
    static constexpr std::string_view ON_NEW_CAM = "ON_NEW_CAM";
    static constexpr std::string_view WM_ICON_LV = "WM_ICON_LV";
    static constexpr std::string_view WM_ICON_ID = "WM_ICON_ID";
    static constexpr std::string_view MAX_QRS_CT = "MAX_QRS_CT";
    static constexpr std::string_view SNS_F_LV = "SNS_F_LV";
    static constexpr std::string_view SNS_A_ON = "SNS_A_ON";
    static constexpr std::string_view SNS_I_ON = "SNS_I_ON";
    static constexpr std::string_view SNS_A_I = "SNS_A_I";
    static constexpr std::string_view SNS_A_T = "SNS_A_T";
    static constexpr std::string_view SNS_A_Y = "SNS_A_Y";
    static constexpr std::string_view SNS_I_I = "SNS_I_I";
    static constexpr std::string_view SNS_I_T = "SNS_I_T";
    static constexpr std::string_view SNS_I_Y = "SNS_I_Y";
    // The six names from here repeat the six before them, in the same order, with _RA added. They
    // are keys of their own: a missing SNS_A_I_RA does not fall back to SNS_A_I.
    static constexpr std::string_view SNS_A_I_RA = "SNS_A_I_RA";
    static constexpr std::string_view SNS_A_T_RA = "SNS_A_T_RA";
    static constexpr std::string_view SNS_A_Y_RA = "SNS_A_Y_RA";
    static constexpr std::string_view SNS_I_I_RA = "SNS_I_I_RA";
    static constexpr std::string_view SNS_I_T_RA = "SNS_I_T_RA";
    static constexpr std::string_view SNS_I_Y_RA = "SNS_I_Y_RA";
    static constexpr std::string_view TP_ST_LV = "TP_ST_LV";
    static constexpr std::string_view TP_ST_AM = "TP_ST_AM";
    static constexpr std::string_view TP_ST_DR = "TP_ST_DR";
    static constexpr std::string_view TP_IS_P_P = "TP_IS_P_P";
    static constexpr std::string_view RV_VIP_LV = "RV_VIP_LV";
    static constexpr std::string_view RV_VIP_ID = "RV_VIP_ID";
    static constexpr std::string_view RV_VIP_CT_MS = "RV_VIP_CT_MS";
    static constexpr std::string_view RV_VIP_DR_MS = "RV_VIP_DR_MS";
    static constexpr std::string_view RV_CLN_LV = "RV_CLN_LV";
    static constexpr std::string_view RV_CLN_CT = "RV_CLN_CT";
    static constexpr std::string_view RV_CLN_P_DR = "RV_CLN_P_DR";
    static constexpr std::string_view RV_CLN_DR = "RV_CLN_DR";
    static constexpr std::string_view USE_FRV_CLN = "USE_FRV_CLN";
    static constexpr std::string_view FRV_CLN_GID = "FRV_CLN_GID";
    static constexpr std::string_view FRV_CLN_DR = "FRV_CLN_DR";
    static constexpr std::string_view AD_OPTIMIZER_ENABLED = "AD_OPTIMIZER_ENABLED";
    // The AOS and IOS names are separate keys, and nothing in this class picks between them by
    // platform. The reader has to choose the constant.
    static constexpr std::string_view AD_OPTIMIZER_AOS_REWARD = "AD_OPTIMIZER_AOS_REWARD";
    static constexpr std::string_view AD_OPTIMIZER_AOS_INTER = "AD_OPTIMIZER_AOS_INTER";
    static constexpr std::string_view AD_OPTIMIZER_IOS_REWARD = "AD_OPTIMIZER_IOS_REWARD";
    static constexpr std::string_view AD_OPTIMIZER_IOS_INTER = "AD_OPTIMIZER_IOS_INTER";
    static constexpr std::string_view AD_OPTIMIZER_RETRY_COUNT = "AD_OPTIMIZER_RETRY_COUNT";
    static constexpr std::string_view AD_OPTIMIZER_RETRY_ATTEMPT_START = "AD_OPTIMIZER_RETRY_ATTEMPT_START";
    static constexpr std::string_view AD_OPTIMIZER_RETRY_ATTEMPT_MAX = "AD_OPTIMIZER_RETRY_ATTEMPT_MAX";

    // Keys of the start-up, the loading screen, the update notice, the
    // interstitial intervals and the in-game advertising switch.
    static constexpr std::string_view AB_TEST = "AB_TEST";
    // The only key with lower-case letters. String views compare by exact case, so "CFG_TESTING"
    // is not equal to this name; keep the spelling as it is.
    static constexpr std::string_view cfg_testing = "cfg_testing";
    static constexpr std::string_view AOA_ENABLE = "AOA_ENABLE";
    static constexpr std::string_view IB_ID = "IB_ID";
    static constexpr std::string_view ANZU_ON_A = "ANZU_ON_A";
    static constexpr std::string_view IS_ITV_A = "IS_ITV_A";
    // IS_ITV_A is the beginning of this name, so a search or a replace of the shorter one also
    // hits this key.
    static constexpr std::string_view IS_ITV_A_ON = "IS_ITV_A_ON";

    /// Every key constant above, in the order of the class.
    [[nodiscard]] static std::span<const std::string_view> KEYS();

    /// The row's value; `fallback` and a warning when the sheet has no row for
    /// the key, so a reader never dereferences a missing row.
    [[nodiscard]] static std::string ValueOr(std::string_view key, std::string_view fallback);

    /// Merges one fetched value: a key with a row takes the value (an absent
    /// value keeps the old one); any other key goes to the side table of
    /// DataBase.
    static void Merge(std::string_view key, std::optional<std::string_view> fetched);
};

// Names the fields of the row for the record macro. The class itself declares only value; id and
// key are not declared in it.
PRISON_RECORD(RemoteConfig, id, key, value)

}  // namespace Kavendro::Statics

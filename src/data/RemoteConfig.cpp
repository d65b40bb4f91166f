/*
 * Keeps the list of remote-configuration keys and does the reading and merging of their rows.
 * ValueOr and Merge look the row up in DataBase on each call and hold no state of their own. Merge
 * changes the row in place, so the next ValueOr for that key returns the new text. While a key has
 * no row, ValueOr answers with the fallback and Merge sends the value to the side table, so the
 * sheet has to be parsed before either is useful.
 */
#include "data/RemoteConfig.h"

#include <array>

#include "data/DataBase.h"
#include "engine/Runtime.h"

namespace Kavendro::Statics {

namespace {

// The list is kept by hand in step with the constants of the class. The size is written out: one
// entry too many fails to compile, but one too few compiles and leaves an empty name at the end,
// so a new key needs its line here and a size of 125.
constexpr std::array<std::string_view, 124> kKeys = {
    RemoteConfig::IS_ON,
    RemoteConfig::IS_N_SECSHOW,
    RemoteConfig::IS_START_LV,
    RemoteConfig::IS_INTERVAL,
    RemoteConfig::IS_INTERVAL_IDLE,
    RemoteConfig::DISWP_G_ID,
    RemoteConfig::DISWP_P_I,
    RemoteConfig::DISWP_P_A,
    RemoteConfig::AO_MV,
    RemoteConfig::ADS_NR,
    RemoteConfig::USPATH_A,
    RemoteConfig::USPATH_I,
    RemoteConfig::RV_P_M_LV,
    RemoteConfig::RV_P_M_CT_MS,
    RemoteConfig::RV_P_M_DR_MS,
    RemoteConfig::RV_M_MIN,
    RemoteConfig::RV_M_MAX,
    RemoteConfig::IS_ON_FREE_RV_V,
    RemoteConfig::FREE_RV_V_TRG_GID,
    RemoteConfig::FREE_RV_V_DR_MS,
    RemoteConfig::RV_P_V_LV,
    RemoteConfig::RV_P_V_CT_MS,
    RemoteConfig::RV_P_V_DR_MS,
    RemoteConfig::RV_V_SPD_P,
    RemoteConfig::RV_V_SPD_F,
    RemoteConfig::RV_V_DR_MS,
    RemoteConfig::IS_ON_FREE_RV_WS,
    RemoteConfig::FREE_RV_WS_TRG_GID,
    RemoteConfig::FREE_RV_WS_DR_MS,
    RemoteConfig::RV_W_SPD_LV,
    RemoteConfig::RV_W_S_CT_MS,
    RemoteConfig::RV_W_S_DR_MS,
    RemoteConfig::RV_W_S_V,
    RemoteConfig::RV_W_S_V_MS,
    RemoteConfig::IS_ON_FREE_RV_C,
    RemoteConfig::FREE_RV_C_TRG_GID,
    RemoteConfig::FREE_RV_C_DR_MS,
    RemoteConfig::RV_P_C_LV,
    RemoteConfig::RV_P_C_CT_MS,
    RemoteConfig::RV_P_C_DR_MS,
    RemoteConfig::RV_P_C_V,
    RemoteConfig::RV_P_C_MS,
    RemoteConfig::RV_GD_LV,
    RemoteConfig::RV_GD_CT_MS,
    RemoteConfig::RV_GD_DR_MS,
    RemoteConfig::RV_GD_V,
    RemoteConfig::IS_ON_FREE_RV_B,
    RemoteConfig::FREE_RV_B_UG_IDX,
    RemoteConfig::FREE_RV_B_UG_GID,
    RemoteConfig::IS_ON_UG_RV,
    RemoteConfig::RV_UG_CT_MS,
    RemoteConfig::USE_FRV_E,
    RemoteConfig::FRV_E_GID,
    RemoteConfig::FRV_E_CT,
    RemoteConfig::BRIGHT_LV,
    RemoteConfig::BRIGHT_RWD,
    RemoteConfig::BRIGHT_DR,
    RemoteConfig::BRIGHT_CT,
    RemoteConfig::INDICATOR_TIME,
    RemoteConfig::IS_EXP_IC,
    RemoteConfig::EXP_IC_AT,
    RemoteConfig::REVIEW_LV,
    RemoteConfig::REVIEW_STAGE,
    RemoteConfig::NOADS_LV,
    RemoteConfig::SHOP_UNLOCK_LV,
    RemoteConfig::EX_PROD_IDS,
    RemoteConfig::IS_ON_RV_ICON,
    RemoteConfig::S1_ROOM_UG_RES_GROUP,
    RemoteConfig::S1_COLOR,
    RemoteConfig::IS_ON_COMPASS,
    RemoteConfig::COMPASS_LV,
    RemoteConfig::CUSTOM_M_O,
    RemoteConfig::BGM_AB,
    RemoteConfig::OP_NT_AB,
    RemoteConfig::ON_CAM_ROT,
    RemoteConfig::ON_NEW_CAM,
    RemoteConfig::WM_ICON_LV,
    RemoteConfig::WM_ICON_ID,
    RemoteConfig::MAX_QRS_CT,
    RemoteConfig::SNS_F_LV,
    RemoteConfig::SNS_A_ON,
    RemoteConfig::SNS_I_ON,
    RemoteConfig::SNS_A_I,
    RemoteConfig::SNS_A_T,
    RemoteConfig::SNS_A_Y,
    RemoteConfig::SNS_I_I,
    RemoteConfig::SNS_I_T,
    RemoteConfig::SNS_I_Y,
    RemoteConfig::SNS_A_I_RA,
    RemoteConfig::SNS_A_T_RA,
    RemoteConfig::SNS_A_Y_RA,
    RemoteConfig::SNS_I_I_RA,
    RemoteConfig::SNS_I_T_RA,
    RemoteConfig::SNS_I_Y_RA,
    RemoteConfig::TP_ST_LV,
    RemoteConfig::TP_ST_AM,
    RemoteConfig::TP_ST_DR,
    RemoteConfig::TP_IS_P_P,
    RemoteConfig::RV_VIP_LV,
    RemoteConfig::RV_VIP_ID,
    RemoteConfig::RV_VIP_CT_MS,
    RemoteConfig::RV_VIP_DR_MS,
    RemoteConfig::RV_CLN_LV,
    RemoteConfig::RV_CLN_CT,
    RemoteConfig::RV_CLN_P_DR,
    RemoteConfig::RV_CLN_DR,
    RemoteConfig::USE_FRV_CLN,
    RemoteConfig::FRV_CLN_GID,
    RemoteConfig::FRV_CLN_DR,
    RemoteConfig::AD_OPTIMIZER_ENABLED,
    RemoteConfig::AD_OPTIMIZER_AOS_REWARD,
    RemoteConfig::AD_OPTIMIZER_AOS_INTER,
    RemoteConfig::AD_OPTIMIZER_IOS_REWARD,
    RemoteConfig::AD_OPTIMIZER_IOS_INTER,
    RemoteConfig::AD_OPTIMIZER_RETRY_COUNT,
    RemoteConfig::AD_OPTIMIZER_RETRY_ATTEMPT_START,
    RemoteConfig::AD_OPTIMIZER_RETRY_ATTEMPT_MAX,
    RemoteConfig::AB_TEST,
    RemoteConfig::cfg_testing,
    RemoteConfig::AOA_ENABLE,
    RemoteConfig::IB_ID,
    RemoteConfig::ANZU_ON_A,
    RemoteConfig::IS_ITV_A,
    RemoteConfig::IS_ITV_A_ON,
};

}  // namespace

// The span points at the constant array and copies nothing, so it stays valid for the whole run
// and needs no loaded sheet.
std::span<const std::string_view> RemoteConfig::KEYS() { return kKeys; }

std::string RemoteConfig::ValueOr(std::string_view key, std::string_view fallback)
{
    // Only a missing row leads to the fallback. A row whose value is empty text returns that empty
    // text, without a warning.
    if (const RemoteConfig* row = DataBase::Get<RemoteConfig>(key)) {
        return row->value;
    }
    engine::log(engine::LogType::Warning,
                "[Kavendro.RemoteConfig.ValueOr] no row for key \"" + std::string(key) + "\"; using the default");
    // With no row for REVIEW_LV and a fallback of "3", the caller gets "3". Nothing is stored, so
    // the next call looks again and warns again.
    return std::string(fallback);
}

void RemoteConfig::Merge(std::string_view key, std::optional<std::string_view> fetched)
{
    // With a row value of "3", a fetched "7" makes it "7", an absent value leaves "3", and a
    // fetched empty text replaces it with empty text.
    if (RemoteConfig* row = DataBase::Get<RemoteConfig>(key)) {
        if (fetched.has_value()) {
            row->value = std::string(*fetched);
        }
        // Returns even when nothing was fetched, so a key that has a row never gets into the side
        // table as well.
        return;
    }
    // An absent value is passed on too; it is not filtered out here.
    DataBase::AddRemoteConfig(key, fetched);
}

}  // namespace Kavendro::Statics

/*
 * Writes the reward popup's two labels; the amount handed to WriteTexts goes into the text as
 * minutes, with no conversion from seconds.
 */
#include "game/boosts/VehicleRewardPopup.h"

#include <string>
#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/compat/Format.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/StatPopupText.h"

namespace Zuzeze::RV {

namespace {

/// The minutes as the caller passes them, "+" while the boost runs.
std::string Minutes(bool running, int minutes)
{
    // With running true and 5 minutes this gives "+5" and a smaller " MIN"; with running false,
    // the same without the plus. The caller's number is not checked, so 0 shows as 0.
    return engine::compat::format("{0}{1}<size=30> MIN</size>", running ? "+" : "", minutes);
}

}  // namespace

Kavendro::Util::LogClassPrinter& VehicleRewardPopup::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("VehiclePopup", "#B46821");
    return printer;
}

void VehicleRewardPopup::Init(std::function<float()> onGetValue, std::function<void(int)> onReceiveReward)
{
    _onGetVehicleSpeed = std::move(onGetValue);
    StoreReward(std::move(onReceiveReward));
    Bind();
}

void VehicleRewardPopup::WriteTexts(int rewardAmount)
{
    SetLabel(TMP_Number, Minutes(Running(Zuzeze::Buff::EBuffType::Vehicle), rewardAmount));
    SetLabel(TMP_Effect, engine::compat::format("+{0}%", CachedVariables::VEHICLE_SPEED_PERCENT));
}

}  // namespace Zuzeze::RV

/*
 * Fills the popup that hands out capacity boost time and reports it to analytics. Init stores the
 * amount getter and the reward callback before binding; WriteTexts combines the minutes it is
 * given with the amount from the getter.
 */
#include "game/boosts/PlayerCapacityRewardPopup.h"

#include <string>
#include <utility>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "engine/compat/Format.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/boosts/StatPopupText.h"

namespace Zuzeze::RV {

namespace {

/// The minutes as the caller passes them, "+" while the boost runs.
std::string Minutes(bool running, int minutes)
{
    // With 5 minutes and a running boost this gives "+5" followed by a smaller " MIN"; no
    // conversion from seconds takes place, unlike in PlayerCapacityPopup.
    return engine::compat::format("{0}{1}<size=30> MIN</size>", running ? "+" : "", minutes);
}

}  // namespace

Kavendro::Util::LogClassPrinter& PlayerCapacityRewardPopup::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("PlayerCapacityRewardPopup", "#B46821");
    return printer;
}

void PlayerCapacityRewardPopup::Init(std::function<int()> onGetValue, std::function<void(int)> onReceiveReward)
{
    _onGetVehicleSpeed = std::move(onGetValue);
    StoreReward(std::move(onReceiveReward));
    // Bound last, when the getter and the reward callback are already in place.
    Bind();
}

void PlayerCapacityRewardPopup::WriteTexts(int rewardAmount)
{
    SetLabel(TMP_Number, Minutes(Running(Zuzeze::Buff::EBuffType::PlayerCapacityUp), rewardAmount));
    SetLabel(TMP_Effect, engine::compat::format("CAPACITY +{0}", _onGetVehicleSpeed ? _onGetVehicleSpeed() : 0));
}

// Uses the same placement name as PlayerCapacityPopup, so both popups report under
// "additional_cap".
void PlayerCapacityRewardPopup::SendFunnel()
{
    Zuzeze::Analytics::AnalyticsHelper::SendRewardVideoFunnel(
        "additional_cap", static_cast<int>(Zuzeze::RVPlatform::EFunnelAction::ClickToRV),
        Zuzeze::Data::UserData::Stage(), Zuzeze::RVPlatform::Helper::GetStageLevel());
}

}  // namespace Zuzeze::RV

/*
 * Fills the two labels of the worker speed reward popup and stores its callbacks; showing, sounds
 * and payment are left to the base. Init stores the reward before it binds the buttons.
 */
#include "game/boosts/WorkerSpeedRewardPopup.h"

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
    // With 5 minutes this gives "5" and a small " MIN"; while the boost runs it gives "+5", since
    // the minutes add to it.
    return engine::compat::format("{0}{1}<size=30> MIN</size>", running ? "+" : "", minutes);
}

}  // namespace

Kavendro::Util::LogClassPrinter& WorkerSpeedRewardPopup::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("WorkerSpeedPopup", "#B46821");
    return printer;
}

void WorkerSpeedRewardPopup::Init(std::function<int()> onGetValue, std::function<void(int)> onReceiveReward)
{
    _onGetVehicleSpeed = std::move(onGetValue);
    StoreReward(std::move(onReceiveReward));
    Bind();
}

void WorkerSpeedRewardPopup::WriteTexts(int rewardAmount)
{
    SetLabel(TMP_Number, Minutes(Running(Zuzeze::Buff::EBuffType::WorkerSpeedUp), rewardAmount));
    SetLabel(TMP_Effect, engine::compat::format("+{0}%", CachedVariables::WORKER_SPEED_PERCENTAGE));
}

}  // namespace Zuzeze::RV

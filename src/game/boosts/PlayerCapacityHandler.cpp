/*
 * Sets up the warden capacity boost on top of SinglePlacementHandler and grants it. The
 * constructor fills the settings and passes them to Build together with a function that wires the
 * popup. Once the reward is due, GrantReward hands the duration and amount to BuffManager.
 */
#include "game/boosts/PlayerCapacityHandler.h"

#include <utility>

#include "game/boosts/BuffManager.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/KindPlatforms.h"
#include "game/boosts/PlayerCapacityPopup.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/world/WorldManager.h"

namespace Zuzeze::RV {

namespace {

using Zuzeze::RVPlatform::Helper;

}  // namespace

PlayerCapacityHandler::PlayerCapacityHandler(HandlerParts::Pager popupView) : SinglePlacementHandler(std::move(popupView))
{
    Settings settings;
    settings.type = EPlatformType::PlayerCapacity;
    settings.pointTag = "RVPlatform_PlayerCapacity";
    settings.padPath = PLATFORM_PREFAB_PATH;
    settings.popupPath = POPUP_PREFAB_PATH;
    // Level, cooldown and pad duration are read once, while the handler is built.
    settings.minLevel = CachedVariables::PLACEMENT_PLAYER_CAP_MIN_LEVEL();
    settings.cooltime = CachedVariables::PLACEMENT_PLAYER_CAP_COOLTIME_S();
    settings.padDuration = CachedVariables::PLATFORM_PLAYER_CAP_DURATION_S();
    Build<PlayerCapacityPlatform, PlayerCapacityPopup>(
        settings, [](Zuzeze::RV::PlayerCapacityPopup& popup, std::function<void()> reward, std::function<void()> close) {
            // Duration and amount go in as functions, so the popup gets the current values
            // whenever it asks. The cast cuts fractions just as PlayerCapacityBuff does: 2.7 is
            // offered as 2.
            popup.Init([] { return Helper::GetPlayerCapacityDuration(); },
                       [] { return static_cast<int>(Helper::GetPlayerCapacity()); }, Helper::PlayAd, std::move(reward),
                       std::move(close));
        });
}

Kavendro::Util::LogClassPrinter& PlayerCapacityHandler::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("PlayerCapacityHandler", "#800080");
    return printer;
}

// Reads duration and amount anew instead of taking them from the popup. The log line says
// OnReceiveReward, so search for that name, not GrantReward.
void PlayerCapacityHandler::GrantReward()
{
    const int duration = Helper::GetPlayerCapacityDuration();
    const float amount = Helper::GetPlayerCapacity();
    Printer().GetFuncPrinter("OnReceiveReward").Call("_buffInst.AddDuration");
    Zuzeze::Buff::BuffManager::ActiveBuff(Zuzeze::Buff::EBuffType::PlayerCapacityUp, static_cast<float>(duration), amount);
}

float PlayerCapacityHandler::IconValue() const { return Helper::GetPlayerCapacity(); }

}  // namespace Zuzeze::RV

/*
 * Sets up the worker speed offer and pays out its reward. The constructor describes the pad and
 * popup in a Settings value and passes Build a function that wires the popup; GrantReward later
 * turns the configured duration and speed into a buff.
 */
#include "game/boosts/WorkerSpeedHandler.h"

#include <utility>

#include "game/boosts/BuffManager.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/KindPlatforms.h"
#include "game/boosts/WorkerSpeedPopup.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/world/WorldManager.h"

namespace Zuzeze::RV {

namespace {

using Zuzeze::RVPlatform::Helper;

}  // namespace

WorkerSpeedHandler::WorkerSpeedHandler(HandlerParts::Pager popupView) : SinglePlacementHandler(std::move(popupView))
{
    // These limits are read once, when the handler is built. The duration and speed go to the
    // popup as functions instead, so they are read at the time of the call.
    Settings settings;
    settings.type = EPlatformType::WorkerSpeed;
    settings.pointTag = "RVPlatform_WorkerSpeed";
    settings.padPath = PLATFORM_PREFAB_PATH;
    settings.popupPath = POPUP_PREFAB_PATH;
    settings.minLevel = CachedVariables::PLACEMENT_WORKER_SPEED_MIN_LEVEL();
    settings.cooltime = CachedVariables::PLACEMENT_WORKER_SPEED_COOLTIME_S();
    settings.padDuration = CachedVariables::PLATFORM_WORKER_SPEED_DURATION_S();
    Build<WorkerSpeedPlatform, WorkerSpeedPopup>(
        settings, [](Zuzeze::RV::WorkerSpeedPopup& popup, std::function<void()> reward, std::function<void()> close) {
            // The popup gets whole numbers: a speed of 12.7 is passed as 12, while GrantReward
            // hands the uncut float to the buff.
            popup.Init([] { return Helper::GetWorkerSpeedDuration(); },
                       [] { return static_cast<int>(Helper::GetWorkerSpeed()); }, Helper::PlayAd, std::move(reward),
                       std::move(close));
        });
}

Kavendro::Util::LogClassPrinter& WorkerSpeedHandler::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("WorkerSpeedHandler", "#800080");
    return printer;
}

void WorkerSpeedHandler::GrantReward()
{
    const int duration = Helper::GetWorkerSpeedDuration();
    const float amount = Helper::GetWorkerSpeed();
    Printer().GetFuncPrinter("OnReceiveReward").Call("_buffInst.AddDuration");
    Zuzeze::Buff::BuffManager::ActiveBuff(Zuzeze::Buff::EBuffType::WorkerSpeedUp, static_cast<float>(duration), amount);
}

// The icon shows the percentage constant, not the speed from Helper that the buff uses.
float WorkerSpeedHandler::IconValue() const { return static_cast<float>(CachedVariables::WORKER_SPEED_PERCENTAGE); }

}  // namespace Zuzeze::RV

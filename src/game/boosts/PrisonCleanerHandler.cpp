/*
 * Sets up the prison cleaner boost on top of SinglePlacementHandler and grants it. It follows the
 * same path as PlayerCapacityHandler, but the boost has a duration and no amount, so the amount is
 * left out or given as 0 throughout.
 */
#include "game/boosts/PrisonCleanerHandler.h"

#include <utility>

#include "game/boosts/BuffManager.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/KindPlatforms.h"
#include "game/boosts/PrisonCleanerPopup.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/world/WorldManager.h"

namespace Zuzeze::RV {

namespace {

using Zuzeze::RVPlatform::Helper;

}  // namespace

PrisonCleanerHandler::PrisonCleanerHandler(HandlerParts::Pager popupView) : SinglePlacementHandler(std::move(popupView))
{
    Settings settings;
    settings.type = EPlatformType::PrisonCleaner;
    settings.pointTag = "RVPlatform_Cleaner";
    settings.padPath = PLATFORM_PREFAB_PATH;
    settings.popupPath = POPUP_PREFAB_PATH;
    settings.minLevel = CachedVariables::CLEANER_LEVEL();
    settings.cooltime = CachedVariables::CLEANER_COOLTIME_S();
    settings.padDuration = CachedVariables::CLEANER_PLATFORM_DURATION_S();
    Build<PrisonCleanerPlatform, PrisonCleanerPopup>(
        settings, [](Zuzeze::RV::PrisonCleanerPopup& popup, std::function<void()> reward, std::function<void()> close) {
            // The duration is asked for when the popup needs it; null stands in for the amount
            // getter, so the popup has to work without one.
            popup.Init([] { return Helper::GetCleanerDuration(); }, nullptr, Helper::PlayAd, std::move(reward),
                       std::move(close));
        });
}

Kavendro::Util::LogClassPrinter& PrisonCleanerHandler::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("PrisonCleanerHandler", "#800080");
    return printer;
}

void PrisonCleanerHandler::GrantReward()
{
    const int duration = Helper::GetCleanerDuration();
    Printer().GetFuncPrinter("OnReceiveReward").Call("_buffInst.AddDuration");
    // The cleaner is placed directly, before the timed boost starts. PrisonPrisonCleanerBuff makes
    // the same call when switched on, and its _BuffOff is what withdraws the cleaner.
    Zuzeze::WorldManager::Instance().OnCleanerJailer(true);
    Zuzeze::Buff::BuffManager::ActiveBuff(Zuzeze::Buff::EBuffType::PrisonCleaner, static_cast<float>(duration), 0.0f);
}

float PrisonCleanerHandler::IconValue() const { return 0.0f; }

}  // namespace Zuzeze::RV

/*
 * Sets up the event guard placement and grants its reward. The constructor gathers tag, prefab
 * paths, level gate and timings into Settings, and Build ties the pad and popup types to them.
 * Popup text, icon value and granted charges come from the same Helper::GetEventGuardCount, so a
 * change there reaches all three.
 */
#include "game/boosts/PrisonEvnetGuardHandler.h"

#include <utility>

#include "game/boosts/BuffManager.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/KindPlatforms.h"
#include "game/boosts/PrisonEventGuardPopup.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/world/WorldManager.h"

namespace Zuzeze::RV {

namespace {

using Zuzeze::RVPlatform::Helper;

}  // namespace

PrisonEvnetGuardHandler::PrisonEvnetGuardHandler(HandlerParts::Pager popupView) : SinglePlacementHandler(std::move(popupView))
{
    Settings settings;
    settings.type = EPlatformType::PrisonEventGuard;
    settings.pointTag = "RVPlatform_EventGuard";
    settings.padPath = PLATFORM_PREFAB_PATH;
    settings.popupPath = POPUP_PREFAB_PATH;
    settings.minLevel = CachedVariables::PRISON_EVENT_GUARD_MIN_LEVEL();
    settings.cooltime = CachedVariables::PRISON_EVENT_GUARD_COOLTIME_S();
    settings.padDuration = CachedVariables::PRISON_EVENT_GUARD_DURATION_S();
    Build<PrisonEventGuardPlatform, PrisonEventGuardPopup>(
        settings, [](Zuzeze::RV::PrisonEventGuardPopup& popup, std::function<void()> reward, std::function<void()> close) {
            // The popup gets a function for the count, not a number, so it can ask again whenever
            // it writes its texts; reward and close are moved on as they are used once here.
            popup.Init([] { return Helper::GetEventGuardCount(); }, Helper::PlayAd, std::move(reward), std::move(close));
        });
}

Kavendro::Util::LogClassPrinter& PrisonEvnetGuardHandler::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("PrisonEvnetGuardHandler", "#800080");
    return printer;
}

void PrisonEvnetGuardHandler::GrantReward()
{
    const int count = Helper::GetEventGuardCount();
    Printer().GetFuncPrinter("OnReceiveReward").Call("_buffInst.AddDuration");
    Zuzeze::WorldManager::Instance().OnGuardJailer(true);
    // The time is the fixed GUARD_DURATION_S, and the charge count travels as the last argument: a
    // count of 3 passes 9999 and 3.0.
    Zuzeze::Buff::BuffManager::ActiveBuff(Zuzeze::Buff::EBuffType::PrisonEventGuard, GUARD_DURATION_S,
                                          static_cast<float>(count));
}

float PrisonEvnetGuardHandler::IconValue() const { return static_cast<float>(Helper::GetEventGuardCount()); }

}  // namespace Zuzeze::RV

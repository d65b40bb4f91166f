#include "game/ads/AdsHelper.h"

#include <string>
#include <utility>

#include "app/App.h"
#include "app/LogClassPrinter.h"
#include "engine/PerRuntime.h"
#include "engine/Routine.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"

namespace Kavendro::Ads {

namespace {

struct State {
    bool loaded = false;
    bool showing = false;
    // The rewarded video.
    std::optional<bool> scripted = false;
    bool videoShowing = false;
    std::function<void(bool)> videoAction;
    engine::RoutineHandle answer;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

Util::LogClassPrinter& Printer()
{
    static Util::LogClassPrinter printer("AdsHelper", "#B45F06");
    return printer;
}

void Answer(bool result)
{
    State& s = state();
    if (!s.videoShowing) {
        return;
    }
    s.videoShowing = false;
    std::function<void(bool)> action = std::move(s.videoAction);
    s.videoAction = nullptr;
    Util::CallJournal::Record("AdsHelper.RewardedVideo.Result", result ? "True" : "False");
    if (action) {
        action(result);
    }
}

engine::Routine Co_Answer(bool result)
{
    co_await engine::next_frame();
    Answer(result);
}

}  // namespace

void AdsHelper::Banner::Load(Position position)
{
    Util::CallJournal::Record("AdsHelper.Banner.Load", std::to_string(static_cast<int>(position)));
    state().loaded = true;
}

void AdsHelper::Banner::Show()
{
    Util::CallJournal::Record("AdsHelper.Banner.Show");
    state().showing = true;
}

void AdsHelper::Banner::Hide()
{
    Util::CallJournal::Record("AdsHelper.Banner.Hide");
    state().showing = false;
}

std::string_view ToString(ERewardedPlacement placement)
{
    switch (placement) {
    case ERewardedPlacement::Unknown: return "Unknown";
    case ERewardedPlacement::money_box: return "money_box";
    case ERewardedPlacement::pink_scooter: return "pink_scooter";
    case ERewardedPlacement::upgrade_room: return "upgrade_room";
    case ERewardedPlacement::shop_purchase: return "shop_purchase";
    case ERewardedPlacement::additional_cap: return "additional_cap";
    case ERewardedPlacement::guard_speed: return "guard_speed";
    case ERewardedPlacement::special_force: return "special_force";
    case ERewardedPlacement::character_upgrade: return "character_upgrade";
    case ERewardedPlacement::PlayerLevelup: return "PlayerLevelup";
    case ERewardedPlacement::vip_prisoner: return "vip_prisoner";
    case ERewardedPlacement::waste_cleaner: return "waste_cleaner";
    case ERewardedPlacement::roller_skate: return "roller_skate";
    case ERewardedPlacement::motor_cycle: return "motor_cycle";
    }
    return "Unknown";
}

void AdsHelper::RewardedVideo::Show(ERewardedPlacement placement, std::function<void(bool)> action)
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("RewardedVideo.Show");
    const std::string name(ToString(placement));
    log.Begin(engine::compat::format("placement: {0}", name));
    if (placement == ERewardedPlacement::Unknown) {
        log.Error("placement is unknown.");
    }
    State& s = state();
    if (s.videoShowing) {
        log.Warning("a rewarded video is already showing.");
        Util::CallJournal::Record("AdsHelper.RewardedVideo.Refused", name);
        return;
    }
    Util::CallJournal::Record("AdsHelper.RewardedVideo.Show", name);
    s.videoShowing = true;
    s.videoAction = std::move(action);
    if (s.scripted.has_value()) {
        engine::Routine answer = Co_Answer(*s.scripted);
        s.answer = Core::App::Coroutine(std::move(answer));
    }
}

bool AdsHelper::RewardedVideo::IsShowing() { return state().videoShowing; }

void AdsHelper::RewardedVideo::ScriptResult(std::optional<bool> result) { state().scripted = result; }

void AdsHelper::RewardedVideo::Finish(bool result)
{
    State& s = state();
    Core::App::CancelCoroutine(s.answer);
    s.answer = {};
    Answer(result);
}

bool AdsHelper::Banner::IsLoaded() { return state().loaded; }
bool AdsHelper::Banner::IsShowing() { return state().showing; }

}  // namespace Kavendro::Ads

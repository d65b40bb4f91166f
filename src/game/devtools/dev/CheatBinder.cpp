/*
 * Fills the cheat console with labels, buttons, sliders and input fields, and holds the actions
 * behind them. Init registers the three groups once and starts the session timer; Show calls it on
 * first use. The registered callbacks keep no game objects: they look up the current state,
 * character or manager when they run, and most finish with a toast that is also logged. The
 * console pointer, timer and counters share one State object, which the callbacks reach through
 * state().
 */
#include "game/devtools/dev/CheatBinder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "app/App.h"
#include "app/BuildSetting.h"
#include "data/RemoteConfigOverrideManager.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/PerRuntime.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsHelper.h"
#include "game/analytics/SessionTimeTracker.h"
#include "game/boosts/BuffManager.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/characters/PrisonEventManager.h"
#include "game/devtools/dev/LocalCacheCleaner.h"
#include "game/devtools/dev/cheat/CheatManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/progression/ICheatWorldMap.h"
#include "game/progression/OnBoardManager.h"
#include "game/ui/EPopupType.h"
#include "game/ui/PopupManager.h"
#include "game/world/GenerateManager.h"
#include "game/world/WorldManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/sound/SoundManager.h"
#include "uikit/SimpleToastMessage.h"

namespace Zuzeze::Cheat {

namespace {

using Console = Kavendro::Util::Cheat::CheatManager<ECheatGroup>;

// The manager stays null until Init runs, which is why hiding and showing test it first.
struct State {
    bool initialized = false;
    int shows = 0;
    float playTime = 0.0f;
    Console* manager = nullptr;
    engine::RoutineHandle sessionTimer;
};

// One State for each engine runtime instead of one for the process, so a new runtime starts
// uninitialised. Callbacks should call this afresh and not keep the reference.
State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

std::string Text(bool value) { return value ? "True" : "False"; }

/// The toast, and the same text as a warning line.
void ToastAndLog(const std::string& message)
{
    Kavendro::Util::STM::SimpleToastMessage::Show(message);
    engine::log(engine::LogType::Warning, std::string(CheatBinder::LOG_PREFIX) + message);
}

// Does nothing before Init, when there is no console yet.
void HideConsole()
{
    if (Console* manager = state().manager) manager->Hide();
}

// Has no exit of its own and runs until its routine is stopped. It adds 1 after each wait, so the
// value is a count of completed waits in whole steps.
engine::Routine Co_SessionTimeChecker()
{
    while (true) {
        co_await engine::wait_seconds(1.0);
        ++state().playTime;
    }
}

/// Completes one platform of the preset; false (with the error line) when
/// the current world has no such platform.
bool CompletePlatform(std::int32_t platformId)
{
    const WorldManager::PlatformTable& platforms = WorldManager::Instance().PlatformHash();
    auto found = platforms.find(platformId);
    Building::BuildingPlatform* platform = found != platforms.end() ? found->second.get() : nullptr;
    if (platform == nullptr) {
        engine::log(engine::LogType::Error, std::string(CheatBinder::LOG_PREFIX) + "Toilet Preset: no platform " +
                                                std::to_string(platformId) + " in the current world");
        return false;
    }
    platform->PurchaseComplete();
    return true;
}

// Completes the platforms one at a time and lets a frame pass between them, so each purchase can
// take effect before the next lookup. A missing platform ends the sequence, so the onboarding
// manager is released only after every platform was completed.
engine::Routine Co_Purchase()
{
    for (const std::int32_t id : CheatBinder::TOILET_PLATFORMS) {
        if (!CompletePlatform(id)) co_return;
        co_await engine::end_of_frame();
        co_await engine::next_frame();
    }
    // The last platform is handled apart from the list because what follows it is the release and
    // not another purchase.
    if (!CompletePlatform(CheatBinder::LAST_TOILET_PLATFORM)) co_return;
    co_await engine::end_of_frame();
    Onboard::OnBoardManager::Release();
}

// Labels take a function and not a finished text, so the value is worked out whenever the console
// calls it.
void RegisterAppInfoCheat(Console& manager)
{
    manager.RegisterLabel_AppInfo("IsDev", "is dev version", [] { return Text(Kavendro::BuildTools::BuildSetting::IS_DEV()); });
    manager.RegisterLabel_AppInfo("IsDeployAll", "is deployed all", [] { return Text(Kavendro::BuildTools::BuildSetting::IS_DeployAll()); });
    manager.RegisterLabel_AppInfo("TotalPlayTime", "playtime (total)", [] {
        return CheatBinder::GetTimeText(static_cast<float>(Kavendro::Analytics::SessionTimeTracker::GetTotalPlayTimeSeconds()));
    });
    manager.RegisterLabel_AppInfo("DayPlayTime", "playtime (day)", [] {
        return CheatBinder::GetTimeText(static_cast<float>(Kavendro::Analytics::SessionTimeTracker::GetTodayPlayTimeSeconds()));
    });
    // Reads the counter through state() at call time; a captured copy would stay at its value from
    // registration.
    manager.RegisterLabel_AppInfo("SessionPlayTime", "playtime (session)",
                                  [] { return CheatBinder::GetTimeText(state().playTime); });
    manager.RegisterLabel_AppInfo("Banner", "is banner visible", [] { return Text(CheatBinder::IsBannerVisible()); });
    manager.RegisterSlider_AppInfo("Time Scale", "manipulate time scale amount",
                                   [](float value) { CheatBinder::SetTimeScale(value); }, false);
    manager.RegisterCheckBox_AppInfo(
        "IS-Skip", "IS-Skip 기능입니다.",
        [](bool value) {
            Kavendro::Ads::AdsHelper::Interstitial::IsOnSkippedCheat(value);
            ToastAndLog("Applyied IS-Skip : " + Text(value));
        },
        true);
    manager.RegisterCheckBox_AppInfo(
        "RV-Skip", "RV-Skip 기능입니다.",
        [](bool value) {
            Kavendro::Ads::AdsHelper::RewardedVideo::IsOnSkippedCheat(value);
            ToastAndLog("Applyied RV-Skip : " + Text(value));
        },
        true);
}

// Most actions hide the console before they act, so the game view is free when the result appears.
// The sliders leave it open, since a value may be adjusted several times in a row.
void RegisterGameSettingCheat(Console& manager)
{
    constexpr ECheatGroup group = ECheatGroup::GameSetting;
    manager.RegisterButton(group, "전체 초기화", "로컬에 저장된 모든 데이터를 초기화합니다.", [] {
        CheatBinder::ResetDataAndQuit();
        ToastAndLog("Initializes all values in local storage");
    });
    manager.RegisterButton(group, "돈 초기화", "돈을 초기화 합니다", [] {
        HideConsole();
        Zuzeze::Data::UserStageData::ResetMoney(true);
        ToastAndLog("Reset Money");
    });
    manager.RegisterButton(group, "레벨업 x20", "레벨업 x20을 진행합니다.", [] {
        HideConsole();
        // Raises the level in twenty single steps, so whatever LevelUp does for one level happens
        // for each of them.
        for (int i = 0; i < 20; ++i) Zuzeze::Data::UserStageData::LevelUp();
        ToastAndLog("Levelup x20");
    });
    manager.RegisterButton(group, "스테이지 프리셋", "스테이지를 적용합니다.", [] {
        HideConsole();
        using Zuzeze::UI::Popup::EPopupType;
        using Zuzeze::UI::Popup::PopupManager;
        // The unlock goes through the world map popup, which is popped again afterwards. If no
        // popup of that type is returned, nothing is unlocked, yet the toast still appears.
        if (auto* worldMap = PopupManager::GetPopup<Zuzeze::WorldMap::ICheatWorldMap>(EPopupType::WorldMap)) {
            worldMap->AllUnlock(Zuzeze::Data::UserData::Stage());
            PopupManager::Pop(EPopupType::WorldMap);
        }
        ToastAndLog("Stage Preset");
    });
    manager.RegisterCheckBox(
        group, "BGM AB", "BGM AB를 적용합니다.",
        [](bool value) {
            HideConsole();
            Zuzeze::Sound::SoundManager::SwapBGM(value);
            ToastAndLog("BGM AB test");
        },
        false);
    manager.RegisterButton(group, "화장실 프리셋", "화장실 프리셋을 적용합니다", [] {
        HideConsole();
        CheatBinder::ToiletPreset();
        ToastAndLog("Toilet Preset");
    });
    // The warden is looked up at each change, so the slider works on whichever character exists
    // then. With none, only the toast appears.
    manager.RegisterSlider(
        group, "Player Speed", "Player Speed를 임시로 변경합니다.",
        [](float value) {
            const float speed = CheatBinder::PlayerSpeedOf(value);
            if (auto* warden = Zuzeze::Playable::PlayableCharacter::Instance().get()) warden->SetCheatSpeed(speed);
            ToastAndLog("Applyied Player Speed : " + engine::compat::to_text(speed));
        },
        true);
    manager.RegisterSlider(
        group, "Player Capacity", "Player Capacity를 임시로 변경합니다.",
        [](float value) {
            const int capacity = CheatBinder::PlayerCapacityOf(value);
            if (auto* warden = Zuzeze::Playable::PlayableCharacter::Instance().get()) warden->SetCapacity(capacity);
            ToastAndLog("Applyied Player Capacity : " + std::to_string(capacity));
        },
        true);
    manager.RegisterSlider(
        group, "Worker Speed", "Worker Speed를 임시로 변경합니다.",
        [](float value) {
            const int speed = CheatBinder::WorkerSpeedOf(value);
            // Reaches the workers that exist at this moment; one added later does not get the
            // speed from this loop. Handles whose worker is gone are skipped.
            for (const auto& worker : Zuzeze::Buff::BuffManager::GetAllWorker()) {
                if (auto* character = worker.get()) character->SetCheatSpeed(static_cast<float>(speed));
            }
            ToastAndLog("Applyied Worker Speed : " + std::to_string(speed));
        },
        true);
    // This and the next two buttons only set a flag in PrisonEventManager; the event itself is not
    // started here.
    manager.RegisterButton(group, "폭동 이벤트", "폭동 이벤트 발생 플래그를 켭니다.", [] {
        HideConsole();
        Zuzeze::PrisonEvent::PrisonEventManager::Force_Event_1(true);
        ToastAndLog("Riot Event");
    });
    manager.RegisterButton(group, "탈옥 이벤트", "탈옥 이벤트 발생 플래그를 켭니다.", [] {
        HideConsole();
        Zuzeze::PrisonEvent::PrisonEventManager::Force_Event_2(true);
        ToastAndLog("Break-Out Event");
    });
    manager.RegisterButton(group, "난투 이벤트", "난투 이벤트 발생 플래그를 켭니다.", [] {
        HideConsole();
        Zuzeze::PrisonEvent::PrisonEventManager::Force_Event_3(true);
        ToastAndLog("Brawl Event");
    });
}

// Makes one input field for each entry of REMOTE_CONFIG_KEYS, so a new key in that list needs no
// further code here.
void RegisterRemoteConfigCheat(Console& manager)
{
    using Kavendro::Statics::RemoteConfigOverrideManager;
    constexpr ECheatGroup group = ECheatGroup::RemoteConfig;
    manager.RegisterButton(group, "테스트값 전체 삭제", "설정한 테스트값을 모두 삭제합니다. (재부팅 후 적용)", [] {
        RemoteConfigOverrideManager::ClearAll();
        Kavendro::Util::STM::SimpleToastMessage::Show("Initializes all values in local storage");
    });
    for (const std::string_view keyView : CheatBinder::REMOTE_CONFIG_KEYS) {
        // An owned copy, which the callback captures by value, because the callback outlives this
        // pass of the loop.
        const std::string key(keyView);
        const std::optional<std::string> value = RemoteConfigOverrideManager::GetValue(key);
        // The caption is put together once, at registration, from the override stored at that
        // time. A key without an override shows "value: " with nothing after it.
        manager.RegisterInputField(group, key, "value: " + value.value_or(""),
                                   [key](const std::string& text) { CheatBinder::OnClickApplyOverride(key, text); });
    }
}

}  // namespace

// A second call only logs a warning, so no control is registered twice and no second timer runs.
void CheatBinder::Init()
{
    State& s = state();
    if (s.initialized) {
        engine::log(engine::LogType::Warning, ALREADY_INITIALIZED);
        return;
    }
    Kavendro::Util::CallJournal::Record("CheatBinder.Init");
    s.initialized = true;
    // Set before the groups are registered, because their callbacks find the console through this
    // pointer.
    s.manager = &Console::Instance();
    RegisterAppInfoCheat(*s.manager);
    RegisterGameSettingCheat(*s.manager);
    RegisterRemoteConfigCheat(*s.manager);
    // The timer runs on App and not on a scene object. Session play time therefore counts from
    // this call, not from the start of the application.
    s.sessionTimer = Kavendro::Core::App::Coroutine(Co_SessionTimeChecker());
}

// Safe to use as the only entry point, since it initialises on demand. The counter goes up with
// every call, also when the console is already open.
void CheatBinder::Show()
{
    if (!state().initialized) Init();
    Kavendro::Util::CallJournal::Record("CheatBinder.Show");
    ++state().shows;
    if (Console* manager = state().manager) manager->Show();
}

void CheatBinder::Hide() { HideConsole(); }

// Formats as HH:MM:SS and drops fractions: 3725.9 gives 3725 / 3600 = 1 hour, a remainder of 125
// for 2 minutes, and 3725 % 60 = 5 seconds, so "01:02:05". Hours are not wrapped at 24 and simply
// grow wider from 100 on.
std::string CheatBinder::GetTimeText(float seconds)
{
    const auto whole = static_cast<std::int32_t>(seconds);
    const std::int32_t hours = whole / 3600;
    const std::int32_t minutes = static_cast<std::int32_t>(std::fmod(seconds, 3600.0f)) / 60;
    const std::int32_t secs = whole % 60;
    return engine::compat::format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, secs);
}

bool CheatBinder::IsBannerVisible() { return Kavendro::Ads::AdManager::IsVisibleBanner(); }

// Maps the slider range 0 to 1 onto a scale of 1 to 10: 0.5 gives 1 + 9 * 0.5 = 5.5. Negative
// input gives normal speed and anything above 1 stays at 10, so this cheat can neither slow nor
// stop the game.
void CheatBinder::SetTimeScale(float amount)
{
    engine::time::set_time_scale(amount < 0.0f ? 1.0 : 1.0 + 9.0 * std::min(amount, 1.0f));
}

// Brings a save to the point where the toilet platforms can be bought: levels and prisoners first,
// then the onboarding progress, then the purchases. The purchases run as a routine over several
// frames, so they may still be under way when this returns.
void CheatBinder::ToiletPreset(engine::Behaviour* host)
{
    using Zuzeze::Data::UserData;
    for (int i = 0; i < 5; ++i) {
        Zuzeze::Data::UserStageData::LevelUp();
        Zuzeze::Common::ForFacility::FacilityManager::AddFacilityPrisoner(Zuzeze::Prisoner::EPrisonerCondition::Release,
                                                                          true);
    }
    // Written before Co_Purchase is started, so the purchases meet onboarding values that are
    // already in place.
    UserData::OnBoard::IsFirstOnBoard(false);
    UserData::OnBoard::FirstOnBoard_S3(2);
    UserData::OnBoard::FirstOnBoard_S3_FirstStep(false);
    UserData::OnBoard::FirstOnBoard_S3_SecondStep(false);
    UserData::OnBoard::FirstOnBoard_S4(2);
    UserData::OnBoard::FirstOnBoardEnterRoomCount(2);
    UserData::OnBoard::FirstOnBoardReleaseRoomCount(2);
    UserData::OnBoard::IsFirstReturnRoomOnBoard(false);
    UserData::OnBoard::IsFirstUpgradeInRoom(false);
    UserData::OnBoard::IsMineOnBoard(false);
    UserData::OnBoard::IsRestaurantOnBoard(false);
    UserData::OnBoard::IsFirstCharacterCapUpgrade(false);
    UserData::OnBoard::IsFirstCharacterSpeedUpgrade(false);
    UserData::OnBoard::IsFirstCounterOnBoard(false);
    // On a given host the routine belongs to that behaviour; without one it runs on App,
    // independent of any single scene object.
    if (host != nullptr) {
        host->start_routine(Co_Purchase());
    } else {
        Kavendro::Core::App::Coroutine(Co_Purchase());
    }
}

// Deletes nothing itself. It creates an object carrying LocalCacheCleaner and then asks the
// runtime to quit, so the object has to exist before the quit request.
void CheatBinder::ResetDataAndQuit()
{
    Zuzeze::GenerateManager::GenerateObject<LocalCacheCleaner>(CLEANER_NAME);
    engine::runtime().quit();
}

// Passes the text on as typed, without checking it against the type the key expects; an empty text
// is passed on too.
void CheatBinder::OnClickApplyOverride(const std::string& key, const std::string& value)
{
    Kavendro::Statics::RemoteConfigOverrideManager::ApplyOverride(key, value);
    Kavendro::Util::STM::SimpleToastMessage::Show(key + " : " + value);
}

// The lower bound of 1 keeps the warden moving at the bottom of the slider: 0.05 gives 0.5, raised
// to 1, while 0.5 gives 5.
float CheatBinder::PlayerSpeedOf(float sliderValue) { return std::clamp(10.0f * sliderValue, 1.0f, 10.0f); }

// The cast drops the fraction, so 0.37 gives 3.7 and then 3; only a full slider reaches 10. Unlike
// the player speed, 0 is allowed.
int CheatBinder::PlayerCapacityOf(float sliderValue)
{
    return static_cast<int>(std::clamp(10.0f * sliderValue, 0.0f, 10.0f));
}

// Whole steps from 0 to 10, so any slider value below 0.1 gives a worker speed of 0.
int CheatBinder::WorkerSpeedOf(float sliderValue)
{
    return static_cast<int>(std::clamp(10.0f * sliderValue, 0.0f, 10.0f));
}

bool CheatBinder::IsInitialized() { return state().initialized; }

// Counts calls of Show, not how long or whether the console was visible; Hide does not lower it.
int CheatBinder::ShowCount() { return state().shows; }

float CheatBinder::PlayTime() { return state().playTime; }

}  // namespace Zuzeze::Cheat

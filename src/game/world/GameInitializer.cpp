/*
 * Drives a run of the game world through two long coroutines. Co_Start waits for the loader and
 * then brings up records, services, world and HUD, while LoadNewStage saves the stage being left
 * and rebuilds the stage-bound parts for another one. Both share the helpers for world records,
 * remote-controlled buttons and the banner. SaveALL does nothing until Co_Start has raised
 * isStarted at its very end. Play time gathers in the per-runtime state with each update and is
 * drained in whole numbers when the records are saved.
 */
#include "game/world/GameInitializer.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/BuildSetting.h"
#include "app/Loader.h"
#include "app/LogClassPrinter.h"
#include "app/User.h"
#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "data/RemoteConfigOverrideManager.h"
#include "data/save/PrisonerData.h"
#include "data/save/SaveDataManager.h"
#include "data/save/SaveData_World.h"
#include "data/save/SaveData_WorldInners.h"
#include "data/save/UserData.h"
#include "data/save/UserSetting.h"
#include "data/save/UserStageData.h"
#include "data/sheets/WorldData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/ui/AppSettings.h"
#include "engine/ui/Input.h"
#include "framework/CollectionExtensions.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/FrameHelper.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/InterstitialController.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/analytics/DeviceInstallationInfo.h"
#include "game/analytics/SessionTimeTracker.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/characters/PrisonEventManager.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/ToiletStateHelper.h"
#include "game/progression/CharacterUpgradeManager.h"
#include "game/progression/IWorldMap.h"
#include "game/progression/OnBoardManager.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/progression/WorldMapManager.h"
#include "game/ui/CapHUD.h"
#include "game/ui/CoinHUD.h"
#include "game/ui/DialogManager.h"
#include "game/ui/Navigator.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/GenerateManager.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/CharacterColliderData.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/common/ELocation.h"
#include "game/world/common/PerformanceManager.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/Haptic.h"
#include "game/world/util/Tween.h"
// Developer builds only; the template below keeps it out of other builds.
#include "game/devtools/dev/Cheat_InGameWorld.h"

namespace Zuzeze::Common {

namespace {

namespace Rc = Kavendro::Statics::ExtensionMethod;
using Kavendro::BuildTools::BuildSetting;
using Kavendro::Statics::RemoteConfig;
using Kavendro::Util::CollectionExtensions;
using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;
using Zuzeze::Data::Prisoner::PrisonerData;

// Values behind the static methods: the live instance, the play time not yet handed out, and an
// optional replacement for the loader check. They sit outside the component, and on_destroy clears
// the instance alone, so pending play time outlasts a destroyed instance.
struct State {
    engine::Handle<GameInitializer> instance;
    float playTime = 0.0f;
    std::function<bool()> loaderDone;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("GameInitializer", "#ffb347");
    return printer;
}

// A source set through SetLoaderDoneSourceForTests takes precedence; with an empty function the
// real loader is asked.
bool LoaderIsDone()
{
    const auto& source = state().loaderDone;
    return source ? source() : Kavendro::Core::Loader::IsDone();
}

/// Registers the stage's two world records and loads every registered one.
void RegistWorldRecords(const Kavendro::Util::FuncLogPrinter& log)
{
    log.Call("SaveDataManager.TryRegistData", "SaveData_World");
    // The records are handed over as unique_ptr, so nothing here keeps a reference to them.
    Zuzeze::Data::SaveDataManager::TryRegistData(std::make_unique<Zuzeze::Data::SaveData_World>());
    log.Call("SaveDataManager.TryRegistData", "SaveData_WorldInners");
    Zuzeze::Data::SaveDataManager::TryRegistData(std::make_unique<Zuzeze::Data::SaveData_WorldInners>());
    log.Call("SaveDataManager.LoadAll");
    // Has to come after both registrations, because a record registered later would miss this
    // load.
    Zuzeze::Data::SaveDataManager::LoadAll();
}

// Asks the no-ads flag on every call, at start-up and on each stage switch, and returns before any
// ad call when it is set. A purchase restored during one stage therefore keeps the banner away in
// the next.
void ShowBanner(const Kavendro::Util::FuncLogPrinter& log)
{
    if (Kavendro::Core::User::NoAds()) {
        return;
    }
    log.Call("AdsHelper.Banner.Load");
    Kavendro::Ads::AdsHelper::Banner::Load(Kavendro::Ads::AdsHelper::Banner::Position::Bottom);
    log.Call("AdsHelper.Banner.Show");
    Kavendro::Ads::AdsHelper::Banner::Show();
}

/// The cheat console on a new object "Cheat"; instantiated in developer
/// builds only, so other builds hold nothing of it.
template <bool IsDev>
void StartCheatConsole(const Kavendro::Util::FuncLogPrinter& log)
{
    // Being inside a template is what lets the branch be dropped for IsDev == false; in a plain
    // function the discarded branch would still be checked and would need the cheat types.
    if constexpr (IsDev) {
        log.Call("GenerateManager.GenerateObject", "Cheat");
        const auto cheat = Zuzeze::GenerateManager::GenerateObject<Zuzeze::Cheat::Cheat_InGameWorld>("Cheat");
        if (cheat) {
            cheat->Init();
        }
    }
}

void AddReleaseWorldListener(Zuzeze::WorldMap::IWorldMap& worldMap)
{
    // The listener captures nothing and looks the world manager up on each move, so it holds no
    // pointer that could go stale while the map keeps it.
    worldMap.AddListenerMoveStage([](int stage) { Zuzeze::WorldManager::Instance().ReleaseWorld(stage); });
}

}  // namespace

// --- statics ------------------------------------------------------------------------

bool GameInitializer::IsStarted()
{
    // False without a live instance as well as while Co_Start is still at work. The handle is
    // tested first because isStarted is read through it.
    const auto& instance = state().instance;
    return instance && instance->isStarted;
}

// Reading takes the time out: the rounded part is returned and the remainder stays, which may be
// negative. With 12.7 pending it returns 13 and leaves -0.3; with 2.5 it returns 2 and leaves 0.5.
// The remainder carries into the next reading, so rounding errors do not add up. A second call
// before the next update returns 0, so call it only where the result is put to use.
int GameInitializer::PlayTime()
{
    State& s = state();
    // The engine's rounding: halves to the even neighbour.
    const float rounded = std::nearbyint(s.playTime);
    s.playTime -= rounded;
    return static_cast<int>(rounded);
}

// Replaces the pending time as a whole, including any fraction carried over from an earlier
// reading.
void GameInitializer::PlayTime(int value) { state().playTime = static_cast<float>(value); }

// Looks at the pending time without draining it, unlike PlayTime().
float GameInitializer::PendingPlayTime() { return state().playTime; }

// Passing an empty function brings back the real loader check.
void GameInitializer::SetLoaderDoneSourceForTests(std::function<bool()> source)
{
    state().loaderDone = std::move(source);
}

// --- lifecycle -------------------------------------------------------------------------

void GameInitializer::on_create() { state().instance = self<GameInitializer>(); }

// Clears the shared handle only while it still names this object. If a newer instance has
// registered before the older one is destroyed, the newer registration survives.
void GameInitializer::on_destroy()
{
    if (state().instance == self<GameInitializer>()) {
        state().instance = {};
    }
}

void GameInitializer::on_start() { start_routine(Co_Start()); }

// Counts regardless of isStarted, so time spent waiting for the loader is included and stays
// pending until the first drain.
void GameInitializer::update() { state().playTime += engine::time::delta_time(); }

// A mobile system may end a paused app without a quit call, so going into the background is a save
// point of its own. Coming back writes nothing.
void GameInitializer::on_app_pause(bool paused)
{
    if (paused) {
        SaveALL();
    }
}

// The stored level-up action runs first, so that whatever it changes in the records is still
// covered by the save.
void GameInitializer::on_app_quit()
{
    InvokingPlayablePrograssController();
    SaveALL();
}

// --- start-up ----------------------------------------------------------------------------

engine::Routine GameInitializer::Co_Start()
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Co_Start");
    log.Begin();
    // Checks once per frame and gives the frame back in between, so loading can go on while
    // start-up waits. Nothing below may run earlier, as the records and services count on a
    // finished loader.
    while (!LoaderIsDone()) {
        co_await engine::next_frame();
    }
    log.Proc("Loader.IsDone");
    engine::AppSettings::set_run_in_background(false);
    engine::Input::set_multi_touch_enabled(false);
    // The last wait of the routine. From here to isStarted the steps run in one go, so no other
    // frame falls between them and no update meets a half-built world.
    co_await engine::end_of_frame();

    // 1. Developer aids.
    if constexpr (BuildSetting::IS_DEV()) {
        log.Call("FrameHelper.Init");
        Kavendro::Util::FrameHelper::Init(true, FRAME_HELPER_AVERAGE);
        log.Call("FrameHelper.Visible");
        Kavendro::Util::FrameHelper::Visible(true);
        log.Call("RemoteConfigOverrideManager.Init");
        Kavendro::Statics::RemoteConfigOverrideManager::Init();
    }
    // 2. Dialogs and popup onboarding.
    log.Call("DialogManager.Init");
    Zuzeze::UI::DialogManager::Init();
    log.Call("PopupViewOnboardManager.Initialize");
    Zuzeze::Onboard::PopupViewOnboardManager::Initialize();
    // 3. Records; the stage read here holds for the rest of the sequence.
    log.Call("UserData.LoadData");
    // Comes first among the records because it supplies the stage number with which PrisonerData,
    // WorldData and PrisonEventManager are then set up.
    UserData::LoadData();
    const int stage = UserData::Stage();
    log.Call("UserStageData.LoadDatas");
    UserStageData::LoadDatas();
    log.Call("PrisonerData.Load", std::to_string(stage));
    PrisonerData::Load(stage);
    log.Call("WorldData.Init", std::to_string(stage));
    Zuzeze::StaticData::WorldData::Init(stage);
    // 4. World records.
    RegistWorldRecords(log);
    // 5. Services of the whole run.
    log.Call("OnBoardManager.Initialize");
    // LoadNewStage treats this group unevenly, which matters when adding to it: FacilityManager
    // and PrisonerStateHelper are initialised again for each new stage, OnBoardManager is
    // released, CharacterColliderData is refreshed, and Tween and PoolManager are left alone.
    Zuzeze::Onboard::OnBoardManager::Initialize();
    log.Call("Tween.Init");
    Zuzeze::Util::Tween::Init();
    log.Call("FacilityManager.Initialize");
    Zuzeze::Common::ForFacility::FacilityManager::Initialize();
    log.Call("PrisonerStateHelper.Initialize");
    Zuzeze::Prisoner::PrisonerStateHelper::Initialize();
    log.Call("CharacterColliderData.Initialize");
    Zuzeze::CharacterColliderData::Initialize();
    log.Call("PoolManager.Initialize");
    Zuzeze::Pool::PoolManager::Initialize();
    // 6. One settings record for sound, vibration and the settings panel.
    const std::shared_ptr<Zuzeze::Data::Setting::ISetting> setting =
        std::make_shared<Zuzeze::Data::Setting::UserSetting>();
    log.Call("SoundManager.SetUserSetting");
    Zuzeze::Sound::SoundManager::SetUserSetting(setting);
    log.Call("Haptic.SetUserSetting");
    Zuzeze::Util::Haptic::SetUserSetting(setting);
    log.Call("SettingPanel.SetUserSetting");
    Zuzeze::UI::SettingPanel::SetUserSetting(setting);
    // 7. Prison events of the stage.
    log.Call("PrisonEventManager.Init", std::to_string(stage));
    Zuzeze::PrisonEvent::PrisonEventManager::Init(stage);
    // 8. The world map must carry its interface.
    log.Call("PopupManager.GetPopup", "WorldMap");
    auto* worldMap = Zuzeze::UI::Popup::PopupManager::GetPopup<Zuzeze::WorldMap::IWorldMap>(Zuzeze::UI::Popup::EPopupType::WorldMap);
    // Start-up ends here with isStarted still false, so IsStarted() answers false and SaveALL
    // returns without writing. The world, HUD, shop and analytics steps below do not run.
    if (worldMap == nullptr) {
        log.Error(WORLD_MAP_FAIL);
        co_return;
    }
    log.Call("IWorldMap.Refresh");
    worldMap->Refresh(UserData::Stage(), UserData::UnLockStageLevel());
    log.Call("IWorldMap.AddListenerMoveStage");
    AddReleaseWorldListener(*worldMap);
    // 9. The stage world.
    log.Call("WorldManager.InitWorld");
    // No stage number is passed, so the records and stage data loaded above must already answer
    // for the right stage.
    Zuzeze::WorldManager::Instance().InitWorld(*this, _openingFlowHelper);
    // 10. The warden at the stage's start.
    log.Call("PlayableCharacter.SetPosition", "PlayerStartPos");
    // A missing character skips this step and start-up goes on, in contrast to a missing world
    // map. The position is asked of the world manager, which is why this follows InitWorld.
    if (const auto warden = Zuzeze::Playable::PlayableCharacter::Instance()) {
        warden->SetPosition(Zuzeze::WorldManager::Instance().GetWorldLocation(ELocation::PlayerStartPos));
    }
    // 11. The level view, hidden until the counter onboarding is done.
    log.Call("PlayablePrograssController.Refresh");
    Zuzeze::Progress::PlayablePrograssController::Refresh();
    if (!UserData::OnBoard::IsFirstCounterOnBoard()) {
        log.Call("PlayablePrograssController.SetActiveView", "False");
        Zuzeze::Progress::PlayablePrograssController::SetActiveView(false);
    }
    // 12. Boosts.
    log.Call("BuffManager.Init");
    Zuzeze::Buff::BuffManager::Init();
    log.Call("RVPlatformManager.Init");
    Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance();
    // Without a HUD an empty handle is passed, so the boost platforms are still initialised, only
    // with no popup view.
    Zuzeze::RV::RVPlatformManager::Init(hud != nullptr ? hud->GetRVPlatformPopupView()
                                                       : engine::Handle<Zuzeze::UI::RVPlatformPopupView>{});
    log.Call("RVPlatformManager.Start");
    Zuzeze::RV::RVPlatformManager::Start();
    log.Call("RVPlatformManager.ResetPoints");
    // This pair follows InitWorld, because the points belong to the stage's world. LoadNewStage
    // repeats it in the same order once the new world is built.
    Zuzeze::RV::RVPlatformManager::ResetPoints();
    log.Call("RVPlatformManager.CollectPoints");
    Zuzeze::RV::RVPlatformManager::CollectPoints();
    // 13. Music.
    log.Call("SoundManager.Play_BGM");
    Zuzeze::Sound::SoundManager::Play_BGM(BGM_VOLUME, true, true);
    // 14. Owned offers.
    log.Call("AddListenerRestore_NoAds");
    // The listener has to be in place before RestorePurchase, or a no-ads purchase reported during
    // that call would find nobody to act on it.
    AddListenerRestore_NoAds();
    log.Call("ShopManager.RestorePurchase");
    const engine::Handle<GameInitializer> me = self<GameInitializer>();
    // The callback may come after this object is gone, so it captures an engine handle and tests
    // it rather than capturing this. Once the restore reports back, the listener is taken off
    // again.
    Zuzeze::Shop::ShopManager::RestorePurchase([me] {
        if (me) {
            me->RemoveListenerRestore_NoAde();
        }
    });
    // 15, 16. Shop, quick-offer and compass buttons.
    RefreshRemoteButtons();
    // 17. Banner.
    ShowBanner(log);
    // 18. Shop, guide line, interstitial.
    log.Call("ShopManager.Init");
    Zuzeze::Shop::ShopManager::Init();
    log.Call("UIManager.ShowGuideLine");
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
        // The same onboarding flag decides the level view in step 11: until the counter onboarding
        // is done the view is hidden and the line is requested with false.
        hud->ShowGuideLine(UserData::OnBoard::IsFirstCounterOnBoard());
    }
    log.Call("InitInterstitial");
    InitInterstitial();
    // 19. The cheat console of developer builds.
    StartCheatConsole<BuildSetting::IS_DEV()>(log);
    // 20. Popups.
    log.Call("PopupManager.Initialize");
    Zuzeze::UI::Popup::PopupManager::Initialize();
    // 21. Analytics.
    log.Call("AnalyticsHelper.SendStageOpenEvent", std::to_string(stage));
    Zuzeze::Analytics::AnalyticsHelper::SendStageOpenEvent(stage);
    // Without an initialised session tracker the play time is reported as 0 and the events still
    // go out. The session count below falls back in the same way.
    const double totalPlay = Kavendro::Analytics::SessionTimeTracker::IsInitialized()
                                 ? Kavendro::Analytics::SessionTimeTracker::GetTotalPlayTimeSeconds()
                                 : 0.0;
    // This event goes out only when the day check passes, while the app-start event after it is
    // sent on every start that gets this far.
    if (UserData::UserDailyLoginData::HasMoreThanOneDayPassed()) {
        log.Warning(TODAY_FIRST_LOGIN);
        log.Call("AnalyticsHelper.SendDailyFirstLoginStatus");
        Zuzeze::Analytics::AnalyticsHelper::SendDailyFirstLoginStatus(
            stage, Zuzeze::Progress::PlayablePrograssController::GetCurLevel(), totalPlay, 0);
    }
    log.Call("AnalyticsHelper.SendAppStartStatus");
    Zuzeze::Analytics::AnalyticsHelper::SendAppStartStatus(
        UserData::UnLockStageLevel(), Kavendro::Analytics::DeviceInfo::DeviceInstallationInfo::GetDaysSinceInstallation(),
        Kavendro::Analytics::DeviceInfo::DeviceInstallationInfo::GetActiveDaysCount(), totalPlay,
        Kavendro::Analytics::SessionTimeTracker::IsInitialized()
            ? Kavendro::Analytics::SessionTimeTracker::GetSessionCount()
            : 0,
        Zuzeze::Sound::SoundManager::IsOnBGM(),
        UserStageData::Money());
    // 22. Quality check, stage-progress rewards, world map, coins.
    log.Call("PerformanceManager.Initialize");
    PerformanceManager::Instance().Initialize();
    log.Call("WorldProgressRewardData.Init");
    Zuzeze::WorldMap::WorldProgressRewardData::Init();
    log.Call("WorldMapManager.Init");
    Zuzeze::WorldMap::WorldMapManager::Init();
    log.Call("CoinHUD.RefreshCoinHUD");
    Zuzeze::UI::CoinHUD::RefreshCoinHUD();
    // 23. Started.
    isStarted = true;
    log.End("isStarted");
}

// Applies remote settings to the HUD buttons. Shop and quick-offer need the current level to reach
// the configured one: with a setting of 3, level 2 leaves both untouched and level 3 refreshes
// them. Below the limit nothing is called, so the buttons keep the state they had.
// PlayablePrograssController must have been refreshed beforehand, as both callers do, so that
// GetCurLevel answers for the current stage.
void GameInitializer::RefreshRemoteButtons()
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("RefreshRemoteButtons");
    // The fallback of 0 opens the buttons from level 0 on when the setting yields no number.
    const int shopLevel = CollectionExtensions::IntValue(Rc::RemoteConfigAsString(RemoteConfig::SHOP_UNLOCK_LV), 0);
    if (Zuzeze::Progress::PlayablePrograssController::GetCurLevel() >= shopLevel) {
        log.Call("UIManager.RefreshShopButton");
        // The HUD may be absent, in which case the step is passed over. The log line is written
        // before this test, so its presence does not prove that the button was refreshed.
        if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
            hud->RefreshShopButton(false);
        }
        log.Call("UIManager.RefreshQuickButton");
        if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
            hud->RefreshQuickButton(true);
        }
    }
    // With false as the fallback, the compass stays untouched unless the remote setting turns it
    // on.
    if (CollectionExtensions::BoolValue(Rc::RemoteConfigAsString(RemoteConfig::IS_ON_COMPASS), false)) {
        log.Call("UIManager.RefreshNavigateEvent");
        if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
            hud->RefreshNavigateEvent();
        }
    }
}

// --- save points ---------------------------------------------------------------------------

void GameInitializer::SaveALL()
{
    // A pause can arrive while Co_Start still waits for the loader. The records are not loaded
    // then, and saving them could put empty values over stored progress.
    if (!isStarted) {
        return;
    }
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("SaveALL");
    log.Call("UserData.SaveData");
    UserData::SaveData();
    log.Call("UserStageData.SaveData");
    UserStageData::SaveData();
    log.Call("UserStageData.Set_TotalPlayTime");
    // PlayTime() drains the counter, so this hands over the time gathered since the last reading,
    // not a running total.
    UserStageData::Set_TotalPlayTime(static_cast<float>(PlayTime()));
    log.Call("WorldManager.SaveAll");
    // Goes before SaveDataManager::SaveAll, so that anything the world puts into the registered
    // records is there when they are written.
    Zuzeze::WorldManager::Instance().SaveAll();
    log.Call("SaveDataManager.SaveAll");
    Zuzeze::Data::SaveDataManager::SaveAll();
    log.Call("PrisonerData.Save");
    PrisonerData::Save();
    log.Call("WorldProgressRewardData.Save");
    Zuzeze::WorldMap::WorldProgressRewardData::Save();
}

// Runs a stored level-up action at quit, at most once, and does nothing when none is waiting.
void GameInitializer::InvokingPlayablePrograssController()
{
    auto& pending = Zuzeze::Progress::PlayablePrograssController::SaveLevelUpEvent();
    if (!pending) {
        return;
    }
    // pending refers to the controller's own slot. Moving the action into a local keeps it alive
    // during the call even if it stores a new one in that slot.
    const Zuzeze::Progress::PlayablePrograssController::LevelUpAction action = std::move(pending);
    // A moved-from function object need not be empty, so the slot is cleared explicitly. It
    // happens before the call, so reaching this method again from within the action does not run
    // it twice.
    pending = nullptr;
    Printer().GetFuncPrinter("InvokingPlayablePrograssController").Call("SaveLevelUpEvent");
    action();
}

// --- offers and ads -------------------------------------------------------------------------

void GameInitializer::InitInterstitial() { Zuzeze::Interstitial::InterstitialController::Initialize(); }

void GameInitializer::AddListenerRestore_NoAds()
{
    const engine::Handle<GameInitializer> me = self<GameInitializer>();
    // The token is what RemoveListenerRestore_NoAde later uses to find this listener. As with the
    // restore callback, the handle test turns a report that arrives after destruction into a
    // no-op.
    _restoreToken = Zuzeze::Shop::ShopManager::AddRestoreListener([me](const Zuzeze::Shop::PurchasedInfo& info) {
        if (me) {
            me->CallBackRestore(info);
        }
    });
}

// Called when RestorePurchase reports back. Resetting the token leaves no old registration to be
// removed by a later call.
void GameInitializer::RemoveListenerRestore_NoAde()
{
    Zuzeze::Shop::ShopManager::RemoveRestoreListener(_restoreToken);
    _restoreToken = {};
}

void GameInitializer::CallBackRestore(const Zuzeze::Shop::PurchasedInfo& info)
{
    // The listener hears of each restored product; only the no-ads one matters here.
    if (info.NameEnum != Kavendro::Statics::EProductName::noads) {
        return;
    }
    // If the restore answers while Co_Start is still in its RestorePurchase call, the flag is up
    // before ShowBanner asks for it. If it answers later, the banner may already be on screen, and
    // the Hide below removes it.
    Kavendro::Core::User::NoAds(true);
    Kavendro::Core::User::Save();
    Kavendro::Ads::AdsHelper::Banner::Load(Kavendro::Ads::AdsHelper::Banner::Position::Bottom);
    Kavendro::Ads::AdsHelper::Banner::Hide();
}

// --- stage switch ----------------------------------------------------------------------------

void GameInitializer::NewLoadStage(int stage)
{
    // Ends a switch that is still waiting, so two runs started here cannot interleave and the
    // stage asked for last wins.
    stop_all_routines();
    start_routine(LoadNewStage(stage));
}

// The order carries the whole switch: the old stage is written while it is still current,
// SaveUserStage then makes the new one current, and after that services are released, records
// loaded and the world rebuilt. Anything that writes the old stage's records has to stay above
// SaveUserStage, and anything that needs the new world's locations or points has to stay below
// InitWorld.
engine::Routine GameInitializer::LoadNewStage(int stage)
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("LoadNewStage");
    log.Begin(std::to_string(stage));
    // 1. Save what is being left; the opening director goes off.
    SaveALL();
    log.Call("RVPlatformManager.InactiveForcePlacement");
    Zuzeze::RV::RVPlatformManager::InactiveForcePlacement();
    if (_openingFlowHelper._playableDirector) {
        _openingFlowHelper._playableDirector->game_object().set_active(false);
    }
    // The only wait of the switch; everything after it runs without a break. A pause arriving here
    // still saves the old stage, since SaveUserStage has not run yet.
    co_await engine::end_of_frame();

    // Kept now because SaveUserStage changes what UserData::Stage() answers. Going from 1 to 2,
    // leftStage stays 1 for the level lookup in step 2.4.
    const int leftStage = UserData::Stage();
    // 2.1 The old stage is written.
    log.Call("UserData.OnBoard.AllClearOnboard");
    UserData::OnBoard::AllClearOnboard();
    log.Call("UserData.SaveData");
    // The onboarding change above came after SaveALL, so the record has to be written once more to
    // keep it.
    UserData::SaveData();
    log.Call("UserStageData.SaveData");
    UserStageData::SaveData();
    log.Call("UserStageData.Set_TotalPlayTime");
    // If SaveALL ran before the wait, it has already drained the counter, so what is left is a
    // fraction plus the latest frame time, which mostly rounds to 0.
    UserStageData::Set_TotalPlayTime(static_cast<float>(PlayTime()));
    log.Call("SaveDataManager.SaveAll");
    Zuzeze::Data::SaveDataManager::SaveAll();
    log.Call("PrisonerData.Save");
    PrisonerData::Save();
    // 2.2 The new stage becomes current.
    log.Call("UserData.SaveUserStage", std::to_string(stage));
    UserData::SaveUserStage(stage);
    // 2.3 Camera and toilets.
    log.Call("CameraController.Release");
    Zuzeze::CameraController::Release();
    log.Call("ToiletStateHelper.Release");
    Zuzeze::Toilet::ToiletStateHelper::Release();
    // 2.4 The level of the stage being left. The records now answer for the
    // new stage, so the left one is asked by its number.
    const int leftLevel = UserStageData::Stage(leftStage).Level;
    // 2.5 Records of the new stage.
    log.Call("UserStageData.LoadData", std::to_string(stage));
    UserStageData::LoadData(stage);
    log.Call("UserStageData.LoadDatas");
    UserStageData::LoadDatas();
    log.Call("PrisonerData.Load", std::to_string(stage));
    PrisonerData::Load(stage);
    log.Call("WorldData.Init", std::to_string(stage));
    Zuzeze::StaticData::WorldData::Init(stage);
    log.Call("SaveDataManager.ResetData");
    // Must stay between the last SaveAll for the old stage and the new registration. Earlier, the
    // old records would be reset before being written; later, the ones just registered would be.
    Zuzeze::Data::SaveDataManager::ResetData();
    RegistWorldRecords(log);
    // 2.6 Stage-bound services.
    log.Call("PrisonerManager.ClearPrisoenrCount");
    Zuzeze::Prisoner::PrisonerManager::ClearPrisoenrCount();
    log.Call("PlayablePrograssController.Release");
    Zuzeze::Progress::PlayablePrograssController::Release();
    log.Call("OnBoardManager.Release");
    Zuzeze::Onboard::OnBoardManager::Release();
    log.Call("CharacterUpgradeManager.Release");
    Zuzeze::UI::Upgrade::CharacterUpgradeManager::Release();
    log.Call("PlayableCharacter.Release");
    if (const auto warden = Zuzeze::Playable::PlayableCharacter::Current()) {
        warden->Release();
    }
    log.Call("PlayablePrograssController.Refresh");
    Zuzeze::Progress::PlayablePrograssController::Refresh();
    log.Call("CharacterColliderData.Refresh");
    Zuzeze::CharacterColliderData::Refresh();
    log.Call("FacilityManager.Initialize");
    Zuzeze::Common::ForFacility::FacilityManager::Initialize();
    log.Call("PrisonerStateHelper.Initialize");
    Zuzeze::Prisoner::PrisonerStateHelper::Initialize();
    // 2.7 Music.
    log.Call("SoundManager.Play_BGM");
    Zuzeze::Sound::SoundManager::Play_BGM(BGM_VOLUME, true, true);
    // 2.8 World map.
    auto* worldMap = Zuzeze::UI::Popup::PopupManager::GetPopup<Zuzeze::WorldMap::IWorldMap>(Zuzeze::UI::Popup::EPopupType::WorldMap);
    // Stops the switch after the new stage's records are loaded but before its events and world
    // are set up. isStarted is left as it was.
    if (worldMap == nullptr) {
        log.Error(WORLD_MAP_FAIL);
        co_return;
    }
    log.Call("IWorldMap.Refresh");
    worldMap->Refresh(UserData::Stage(), UserData::UnLockStageLevel());
    // 2.9 Events, the map's listener, the world, the warden and the camera.
    log.Call("PrisonEventManager.Init", std::to_string(stage));
    Zuzeze::PrisonEvent::PrisonEventManager::Init(stage);
    log.Call("IWorldMap.AddListenerMoveStage");
    AddReleaseWorldListener(*worldMap);
    // The compass forgets the old stage before the new one's buildings
    // register their targets while the world is built.
    log.Call("Navigator.Reset");
    Zuzeze::UI::Navigation::Navigator::Reset();
    log.Call("WorldManager.InitWorld");
    // As at start-up, the stage is not passed in, so UserData, WorldData and the events must have
    // been switched to it by now.
    Zuzeze::WorldManager::Instance().InitWorld(*this, _openingFlowHelper);
    log.Call("PlayableCharacter.SetPosition", "PlayerStartPos");
    if (const auto warden = Zuzeze::Playable::PlayableCharacter::Instance()) {
        warden->SetPosition(Zuzeze::WorldManager::Instance().GetWorldLocation(ELocation::PlayerStartPos));
    }
    log.Call("CameraController.SetPosition", "CameraStartPos");
    // The camera was released in step 2.3 and is placed again here, because its start position
    // comes from the new world.
    Zuzeze::CameraController::SetPosition(Zuzeze::WorldManager::Instance().GetWorldLocation(ELocation::CameraStartPos));
    // 2.10 HUD and boosts.
    log.Call("PlayablePrograssController.Refresh");
    // The second refresh of this routine: the first ran before the world was built, this one after
    // it, ahead of the level check in RefreshRemoteButtons.
    Zuzeze::Progress::PlayablePrograssController::Refresh();
    log.Call("CoinHUD.RefreshCoinHUD");
    Zuzeze::UI::CoinHUD::RefreshCoinHUD();
    log.Call("CapHUD.RefreshCapHUD");
    Zuzeze::UI::CapHUD::RefreshCapHUD();
    log.Call("FacilityManager.RefreshFacilityView");
    Zuzeze::Common::ForFacility::FacilityManager::RefreshFacilityView();
    log.Call("RVPlatformManager.ResetPoints");
    Zuzeze::RV::RVPlatformManager::ResetPoints();
    log.Call("RVPlatformManager.CollectPoints");
    Zuzeze::RV::RVPlatformManager::CollectPoints();
    // 2.11 Buttons, event icons, banner.
    RefreshRemoteButtons();
    log.Call("UIManager.RefreshPrisonEventIcon");
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
        hud->RefreshPrisonEventIcon();
    }
    log.Call("UIManager.RefreshPrisonPoopIcon");
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
        hud->RefreshPrisonPoopIcon();
    }
    ShowBanner(log);
    // 2.12 Boosts, shop, guide line.
    log.Call("BuffManager.BuffRelease");
    // Boosts of the old stage are released before the refresh, and the view comes last so that it
    // follows the refreshed state.
    Zuzeze::Buff::BuffManager::BuffRelease();
    log.Call("BuffManager.RefreshAllBuff");
    Zuzeze::Buff::BuffManager::RefreshAllBuff();
    log.Call("BuffManager.RefreshView");
    Zuzeze::Buff::BuffManager::RefreshView();
    log.Call("ShopManager.RefreshIsPurchaseProductReward");
    Zuzeze::Shop::ShopManager::RefreshIsPurchaseProductReward();
    log.Call("ShopManager.RefreshShopIcon");
    Zuzeze::Shop::ShopManager::RefreshShopIcon();
    log.Call("UIManager.ShowGuideLine");
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
        hud->ShowGuideLine(UserData::OnBoard::IsFirstCounterOnBoard());
    }
    // 2.13 Stage-open event.
    log.Call("AnalyticsHelper.SendStageOpenEvent", std::to_string(stage));
    Zuzeze::Analytics::AnalyticsHelper::SendStageOpenEvent(stage);
    // 2.14 The first opening of a stage above 1 goes to the world-map funnel.
    if (!UserData::PrisonStage::FirstOpenedStage() && stage > 1) {
        // leftLevel is the level reached in the stage just left: moving from stage 1 at level 12
        // to stage 2 gives 2 and 12.
        log.Call("AnalyticsHelper.SendWorldmap_Funnel", std::to_string(stage) + ", " + std::to_string(leftLevel));
        Zuzeze::Analytics::AnalyticsHelper::SendWorldmap_Funnel(stage, leftLevel);
        UserData::PrisonStage::FirstOpenedStage(false);
    }
    log.End();
}

}  // namespace Zuzeze::Common

/*
 * Wires the developer panel's widgets to cheats that act on the running game. Init attaches the
 * click listeners in developer builds and hides the open button in others. The speed and capacity
 * cheats share one path: a handler changes a member, an Apply method pushes it to the live
 * characters, and a Show method writes the readout from the game's own values. Opening the panel
 * starts a routine that refreshes the play time, and closing it or forcing an event stops that
 * routine. A confirmed wipe only sets a flag and quits, and the deletion itself runs in
 * on_destroy.
 */
#include "game/devtools/dev/SettingCheat.h"

#include <algorithm>
#include <optional>

#include "app/App.h"
#include "app/BuildSetting.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/system/FileSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/CollectionExtensions.h"
#include "game/ads/AdsHelper.h"
#include "game/boosts/BuffManager.h"
#include "game/characters/PrisonEventManager.h"
#include "game/devtools/dev/CheatBinder.h"
#include "game/devtools/dev/LocalCacheCleaner.h"
#include "game/facilities/ToiletStateHelper.h"
#include "game/progression/ICheatWorldMap.h"
#include "game/ui/EPopupType.h"
#include "game/ui/PopupManager.h"
#include "game/world/GameInitializer.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/sound/SoundManager.h"

namespace Zuzeze::Cheat {

namespace {

// A handle whose get() gives null is skipped, so a widget left unset on the template needs no
// check at the call site.
void SetActive(const engine::Handle<engine::GameObject>& obj, bool active)
{
    if (engine::GameObject* o = obj.get()) o->set_active(active);
}

// For components such as buttons and toggles: switches the object that carries the widget. A
// GameObject handle takes the plain overload above, which wins over a template when both match.
template <class T>
void SetActive(const engine::Handle<T>& widget, bool active)
{
    if (T* w = widget.get()) w->game_object().set_active(active);
}

// Adds to the button's listeners without clearing earlier ones, so Init should run once per panel.
void OnClick(const engine::Handle<engine::Button>& button, std::function<void()> action)
{
    if (engine::Button* b = button.get()) b->on_click.add(std::move(action));
}

void SetText(const engine::Handle<engine::Text>& label, std::string text)
{
    if (engine::Text* t = label.get()) t->text = std::move(text);
}

}  // namespace

// Const, because the listener goes to the button behind the handle and not into this struct.
// Calling it on the copy held in _popupDic therefore reaches the same button as the entry in
// _pops.
void SettingCheat::DepthPopup::AddListener_Cancel(std::function<void()> action) const
{
    OnClick(BTN_Cancel, std::move(action));
}

void SettingCheat::DepthPopup::AddListener_Select(std::function<void()> action) const
{
    OnClick(BTN_Select, std::move(action));
}

void SettingCheat::Init()
{
    // A compile-time choice, but Init is not a template, so both branches must still compile in
    // each build.
    if constexpr (Kavendro::BuildTools::BuildSetting::IS_DEV()) {
        // The listeners capture a handle and not this. A click that arrives after the panel is
        // gone then finds null and does nothing, where a raw pointer would dangle.
        const engine::Handle<SettingCheat> me = self<SettingCheat>();
        OnClick(_open_BTN, [me] {
            SettingCheat* panel = me.get();
            if (panel == nullptr) return;
            // The readouts are refreshed before the panel is shown, because speeds and capacity
            // can change in the game while it is closed.
            panel->ShowSpeedText();
            panel->ShowCapacityText();
            panel->ShowWorkerText();
            // Stops a routine left from an earlier opening, so that opening twice without closing
            // does not leave two of them running.
            panel->StopPlayTime();
            panel->_coPlayTime = panel->start_routine(Co_TotalPlayTime(me));
            SetActive(panel->_parent, true);
        });
        OnClick(_close_BTN, [me] {
            if (SettingCheat* panel = me.get()) {
                panel->StopPlayTime();
                SetActive(panel->_parent, false);
            }
        });
        for (const DepthPopup& pop : _pops) {
            // Keyed by type: if two entries share a type, the later one replaces the earlier and
            // is the one whose buttons get listeners. The next line still hides the popup of each
            // entry.
            _popupDic[pop.PopupType] = pop;
            SetActive(pop.OBJ_Popup, false);
        }
        for (const auto& [type, pop] : _popupDic) {
            // The popup's handle is copied out so that the listener does not refer to the map
            // entry.
            const engine::Handle<engine::GameObject> popup = pop.OBJ_Popup;
            pop.AddListener_Cancel([popup] { SetActive(popup, false); });
        }
        // Without an entry of this type the clear button gets no listener, so the wipe cannot be
        // started without its confirmation popup.
        if (auto found = _popupDic.find(EDepthPop::ClearDataPopup); found != _popupDic.end()) {
            found->second.AddListener_Select([me] {
                if (SettingCheat* panel = me.get()) panel->DeleteDirectoryFile();
            });
            const engine::Handle<engine::GameObject> popup = found->second.OBJ_Popup;
            // The clear button only opens the popup; the wipe needs the popup's Select button as
            // well.
            OnClick(_clearData_BTN, [popup] { SetActive(popup, true); });
        }
        CheatSetting();
    } else {
        SetActive(_open_BTN, false);
    }
    // The panel starts closed in each kind of build.
    SetActive(_parent, false);
}

// Brings the ad toggles in line with the stored switches, shows the speed buttons and connects the
// cheat buttons. Called by Init in developer builds only.
void SettingCheat::CheatSetting()
{
    if (engine::Toggle* toggle = _interstital_Toggle.get()) {
        // Set without notification, so that showing the stored state does not count as a change
        // made by the user.
        toggle->set_is_on_without_notify(Kavendro::Ads::AdsHelper::Interstitial::IsOnSkippedCheat());
        toggle->game_object().set_active(true);
    }
    if (engine::Toggle* toggle = _rewardedVideo_Toggle.get()) {
        toggle->set_is_on_without_notify(Kavendro::Ads::AdsHelper::RewardedVideo::IsOnSkippedCheat());
        toggle->game_object().set_active(true);
    }
    SetActive(_speedUp_BTN, true);
    SetActive(_speedDown_BTN, true);
    SetActive(_speedReset_BTN, true);
    const engine::Handle<SettingCheat> me = self<SettingCheat>();
    // Turns a member function into a click listener. The handle and the member pointer are
    // captured by value because the listener outlives this call.
    const auto bind = [me](const engine::Handle<engine::Button>& button, void (SettingCheat::*fn)()) {
        OnClick(button, [me, fn] {
            if (SettingCheat* panel = me.get()) (panel->*fn)();
        });
    };
    bind(_speedUp_BTN, &SettingCheat::CheatSpeedUp);
    bind(_speedDown_BTN, &SettingCheat::CheatSpeedDown);
    bind(_speedReset_BTN, &SettingCheat::CheatSpeedReset);
    bind(_capacityUp_BTN, &SettingCheat::CheatCapacityUp);
    bind(_capacityDown_BTN, &SettingCheat::CheatCapacityDown);
    bind(_capacityReset_BTN, &SettingCheat::CheatCapacityReset);
    bind(_worker_speedUp_BTN, &SettingCheat::CheatWorkerSpeedUp);
    bind(_worker_speedDown_BTN, &SettingCheat::CheatWorkerSpeedDown);
    bind(_worker_speedReset_BTN, &SettingCheat::CheatWorkerSpeedReset);
    bind(_changeStage_BTN, &SettingCheat::CheatChangeStage);
    bind(_addMoney_BTN, &SettingCheat::AddMoney);
}

// --- warden and workers ------------------------------------------------------------

void SettingCheat::CheatSpeedUp()
{
    // Kept within 1 to 10: the first press after a reset goes from 0 to 1, and a press at 10 stays
    // at 10.
    clampSpeed = std::clamp(clampSpeed + 1.0f, 1.0f, 10.0f);
    ApplySpeed();
}

void SettingCheat::CheatSpeedDown()
{
    // The lower bound is 1, so pressing at 1 stays at 1; returning to 0 takes the reset.
    clampSpeed = std::clamp(clampSpeed - 1.0f, 1.0f, 10.0f);
    ApplySpeed();
}

void SettingCheat::CheatSpeedReset()
{
    // Set directly, since 0 lies outside the range the up and down buttons clamp to.
    clampSpeed = 0.0f;
    ApplySpeed();
}

// With no warden in the scene the value stays in clampSpeed and is still shown as the added speed;
// the next call that finds a warden passes it on.
void SettingCheat::ApplySpeed()
{
    if (auto* warden = Zuzeze::Playable::PlayableCharacter::Instance().get()) warden->SetCheatSpeed(clampSpeed);
    ShowSpeedText();
}

void SettingCheat::ShowSpeedText()
{
    // Reads the total from the warden, so it must run after SetCheatSpeed to show the new figure.
    // Without a warden the total reads 0.
    auto* warden = Zuzeze::Playable::PlayableCharacter::Instance().get();
    const float total = warden != nullptr ? warden->MoveSpeed() : 0.0f;
    SetText(_playerCurSpeed_TMP,
            engine::compat::format("ADDED SPEED : {0}\nTOTAL PLAYER SPEED : {1}", clampSpeed, total));
}

void SettingCheat::CheatCapacityUp()
{
    // Whole steps from 0 to 10. Here 0 is inside the range, so the down button can reach the same
    // value as the reset.
    _capacity = std::clamp(_capacity + 1, 0, 10);
    ApplyCapacity();
}

void SettingCheat::CheatCapacityDown()
{
    _capacity = std::clamp(_capacity - 1, 0, 10);
    ApplyCapacity();
}

void SettingCheat::CheatCapacityReset()
{
    _capacity = 0;
    ApplyCapacity();
}

// Same order as ApplySpeed: the warden gets the new capacity first, then the readout asks its
// following system for the resulting maximum.
void SettingCheat::ApplyCapacity()
{
    if (auto* warden = Zuzeze::Playable::PlayableCharacter::Instance().get()) warden->SetCapacity(_capacity);
    ShowCapacityText();
}

void SettingCheat::ShowCapacityText()
{
    auto* warden = Zuzeze::Playable::PlayableCharacter::Instance().get();
    // A missing warden shows a maximum of 0, while the added capacity still comes from the member.
    const int max = warden != nullptr ? warden->FollowingSystem().MaxCount() : 0;
    SetText(_playerCurCapacity_TMP, engine::compat::format("ADDED CAPACITY : {0}\nPLAYER CAPACITY : {1}", _capacity, max));
}

void SettingCheat::CheatWorkerSpeedUp()
{
    // Unlike the warden's speed, this range starts at 0, so one press down from 1 gives 0.
    clampwWorkerSpeed = std::clamp(clampwWorkerSpeed + 1.0f, 0.0f, 10.0f);
    ApplyWorkerSpeed();
}

void SettingCheat::CheatWorkerSpeedDown()
{
    clampwWorkerSpeed = std::clamp(clampwWorkerSpeed - 1.0f, 0.0f, 10.0f);
    ApplyWorkerSpeed();
}

void SettingCheat::CheatWorkerSpeedReset()
{
    clampwWorkerSpeed = 0.0f;
    // The stage buff is switched off before the zero speed is applied, so the readout refreshed by
    // ApplyWorkerSpeed is taken after both changes.
    Zuzeze::Buff::BuffManager::InctiveWorkerStageBuff();
    ApplyWorkerSpeed();
}

// Sets the speed on the workers the manager lists at this moment and skips handles that no longer
// resolve. The readout comes last because it asks the manager for the resulting speed.
void SettingCheat::ApplyWorkerSpeed()
{
    for (const auto& worker : Zuzeze::Buff::BuffManager::GetAllWorker()) {
        if (auto* character = worker.get()) character->SetCheatSpeed(clampwWorkerSpeed);
    }
    ShowWorkerText();
}

void SettingCheat::ShowWorkerText()
{
    SetText(_workerCurrnetSpeed_TMP, engine::compat::format("TOTAL WORKER SPEED : {0}",
                                                            Zuzeze::Buff::BuffManager::GetCurrentWorkerSpeed()));
}

// --- switches and shortcuts -----------------------------------------------------------

void SettingCheat::CheatIntersititalOnOff()
{
    // Stores the toggle's state, then reads the stored switch back into the toggle, so the widget
    // shows what the ads helper holds. The silent setter keeps that write from triggering the
    // toggle's change event again.
    engine::Toggle* toggle = _interstital_Toggle.get();
    if (toggle == nullptr) return;
    Kavendro::Ads::AdsHelper::Interstitial::IsOnSkippedCheat(toggle->is_on());
    toggle->set_is_on_without_notify(Kavendro::Ads::AdsHelper::Interstitial::IsOnSkippedCheat());
}

void SettingCheat::CheatRewardedVideoOnOff()
{
    // Same round trip as for the interstitial switch, on the rewarded video setting.
    engine::Toggle* toggle = _rewardedVideo_Toggle.get();
    if (toggle == nullptr) return;
    Kavendro::Ads::AdsHelper::RewardedVideo::IsOnSkippedCheat(toggle->is_on());
    toggle->set_is_on_without_notify(Kavendro::Ads::AdsHelper::RewardedVideo::IsOnSkippedCheat());
}

void SettingCheat::CheatBgmChange()
{
    // Starts as false, so the first call passes true and later calls alternate between the two
    // variants.
    _bgmAB = !_bgmAB;
    Zuzeze::Sound::SoundManager::SwapBGM(_bgmAB);
}

void SettingCheat::CheatChangeStage()
{
    using Zuzeze::UI::Popup::EPopupType;
    using Zuzeze::UI::Popup::PopupManager;
    // Does nothing when the manager returns no world map popup. The unlock is called with the
    // current stage before Pop.
    if (auto* worldMap = PopupManager::GetPopup<Zuzeze::WorldMap::ICheatWorldMap>(EPopupType::WorldMap)) {
        worldMap->AllUnlock(Zuzeze::Data::UserData::Stage());
        PopupManager::Pop(EPopupType::WorldMap);
    }
}

void SettingCheat::AddMoney() { Zuzeze::Data::UserStageData::ChangeMoney(1000); }

void SettingCheat::ResetMoney() { Zuzeze::Data::UserStageData::ResetMoney(true); }

void SettingCheat::LevelUp_20()
{
    // Goes one level at a time, so whatever LevelUp does for a level happens for each of the
    // twenty.
    for (int i = 0; i < 20; ++i) Zuzeze::Data::UserStageData::LevelUp();
}

void SettingCheat::ToiletEmpty() { Zuzeze::Toilet::ToiletStateHelper::SetEmptyToiletInstance(); }

void SettingCheat::ToiletPaperPreset() { CheatBinder::ToiletPreset(this); }

// Stops the readout and hides the panel before the event begins, as the close button does. Kinds 1
// to 3 select an event; another number only closes the panel.
void SettingCheat::ForceEvent(int kind)
{
    StopPlayTime();
    SetActive(_parent, false);
    using Zuzeze::PrisonEvent::PrisonEventManager;
    if (kind == 1) PrisonEventManager::Force_Event_1(true);
    if (kind == 2) PrisonEventManager::Force_Event_2(true);
    if (kind == 3) PrisonEventManager::Force_Event_3(true);
}

void SettingCheat::Event_Riot() { ForceEvent(1); }

void SettingCheat::Event_break() { ForceEvent(2); }

void SettingCheat::Event_Brawl() { ForceEvent(3); }

// --- camera -----------------------------------------------------------------------

namespace {

// Shared by the camera setters. Text that is not a number is logged in quotes, so stray spaces or
// an empty entry can be seen, and the empty result makes the setter return with label and camera
// unchanged.
std::optional<float> ParseCamInput(const std::string& text)
{
    const std::optional<float> value = Kavendro::Util::CollectionExtensions::TryFloat(text);
    if (!value) engine::log(engine::LogType::Error, std::string(SettingCheat::CAM_INPUT_ERROR) + "\"" + text + "\"");
    return value;
}

}  // namespace

void SettingCheat::SetCamAngle(const std::string& text)
{
    const std::optional<float> angle = ParseCamInput(text);
    if (!angle) return;
    SetText(_camAngle, engine::compat::format("Angle:{0}", *angle));
    Zuzeze::CameraController::SetCamAngle(*angle);
}

void SettingCheat::SetCamSpeed(const std::string& text)
{
    const std::optional<float> speed = ParseCamInput(text);
    if (!speed) return;
    SetText(_camSpeed, engine::compat::format("Speed:{0}", *speed));
    Zuzeze::CameraController::SetCamSpeed(*speed);
}

void SettingCheat::SetCamZoom(const std::string& text)
{
    const std::optional<float> zoom = ParseCamInput(text);
    if (!zoom) return;
    // The sign is turned for both the label and the camera: an entry of 12 shows and applies -12.
    const float offset = -*zoom;
    SetText(_camZoom, engine::compat::format("Zoom:{0}", offset));
    Zuzeze::CameraController::SetCamZoom(offset);
}

// --- play time and the wipe --------------------------------------------------------

engine::Routine SettingCheat::Co_TotalPlayTime(engine::Handle<SettingCheat> self)
{
    // The handle is resolved again on each pass, so the loop ends by itself once the panel is
    // gone. The routine is static and takes the handle for the same reason: it holds no this
    // across a wait.
    while (SettingCheat* panel = self.get()) {
        // The time is stored first and the label then reads the total back, so it shows the saved
        // figure.
        Zuzeze::Data::UserStageData::Set_TotalPlayTime(static_cast<float>(Zuzeze::Common::GameInitializer::PlayTime()));
        SetText(panel->_totalPlayTime_TMP,
                engine::compat::format("PLAY TIME : {0} sec", Zuzeze::Data::UserStageData::Total_PT()));
        // Copied into the routine's own frame: the panel can be destroyed during the wait, and a
        // reference to its member would then dangle.
        const engine::TimedWait wait = panel->_waitSec;
        co_await wait;
    }
}

void SettingCheat::StopPlayTime()
{
    // Can be called with no routine running. The handle is cleared afterwards, so a finished
    // routine is not kept either.
    if (_coPlayTime.running()) stop_routine(_coPlayTime);
    _coPlayTime = {};
}

void SettingCheat::DeleteDirectoryFile()
{
    // Only marks the wipe and asks the app to quit. The files go in on_destroy, when the panel is
    // torn down, and not during the click.
    _removeAllDataFiles = true;
    engine::runtime().quit();
}

void SettingCheat::on_destroy()
{
    // The panel is also destroyed without a wipe request, so without this test each teardown would
    // delete the local data.
    if (!_removeAllDataFiles) return;
    if (!engine::files().directory_exists(engine::files().persistent_data_path())) return;
    LocalCacheCleaner::WipeLocalData();
}

void SettingCheat::visit_refs(engine::RefVisitor& v)
{
    // Visits the handles in the order the header declares them; a new template handle has to be
    // added here in its place. _popupDic is not visited, as it only holds the copies Init makes
    // from _pops.
    for (DepthPopup& pop : _pops) {
        v(pop.OBJ_Popup);
        v(pop.BTN_Select);
        v(pop.BTN_Cancel);
    }
    v(_parent);
    v(_open_BTN);
    v(_close_BTN);
    v(_interstital_Toggle);
    v(_rewardedVideo_Toggle);
    v(_bgm_Toggle);
    v(_speedUp_BTN);
    v(_speedDown_BTN);
    v(_speedReset_BTN);
    v(_playerCurSpeed_TMP);
    v(_capacityUp_BTN);
    v(_capacityDown_BTN);
    v(_capacityReset_BTN);
    v(_playerCurCapacity_TMP);
    v(_worker_speedUp_BTN);
    v(_worker_speedDown_BTN);
    v(_worker_speedReset_BTN);
    v(_workerCurrnetSpeed_TMP);
    v(_changeStage_BTN);
    v(_clearData_BTN);
    v(_totalPlayTime_TMP);
    v(_camAngle);
    v(_camSpeed);
    v(_camZoom);
    v(_addMoney_BTN);
}

}  // namespace Zuzeze::Cheat

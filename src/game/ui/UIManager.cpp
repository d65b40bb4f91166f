/*
 * Builds the HUD on demand and then drives its widgets for the rest of the game. Instance() leads
 * through Initialize() to OnInit(), which fills the lookup maps, reads the level thresholds, wires
 * the popup buttons and makes the joystick and boost views; the maps stay empty until then. Other
 * code later calls the refresh methods, which weigh saved progress against those thresholds. Alert
 * counts and the input blocker run as timed routines whose handles are kept, so that a newer call
 * can stop an older one. Widgets are held by Handle and looked up at each use, and callbacks that
 * outlive a call capture handles, not raw pointers.
 */
#include "game/ui/UIManager.h"

#include <string>

#include "app/BuildSetting.h"
#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "framework/CollectionExtensions.h"
#include "game/ads/AnzuControllerForKavendro.h"
#include "game/ads/ShopManager.h"
#include "game/ads/TempProductDatabase.h"
#include "game/analytics/DeviceInstallationInfo.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/RVPlatformView.h"
#include "game/characters/PrisonEventManager.h"
#include "game/facilities/ToiletStateHelper.h"
#include "game/progression/OnBoardManager.h"
#include "game/progression/WorldMapManager.h"
#include "game/ui/CoinHUD.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/Navigator.h"
#include "game/ui/PopupManager.h"
#include "game/world/GenerateManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/sound/SoundManager.h"

namespace Zuzeze::UI {

namespace {

using Kavendro::Statics::RemoteConfig;
using Kavendro::Util::CollectionExtensions;
using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;
namespace Rc = Kavendro::Statics::ExtensionMethod;

// The HUD is held by Handle, so Instance() can notice that it is gone and build another.
struct State {
    engine::Handle<UIManager> instance;
};

State& state()
{
    // A function-local static is constructed on the first call, so it does not depend on the
    // initialisation order of other globals.
    static engine::PerRuntime<State> current;
    return current.get();
}

void Error(const std::string& text) { engine::log(engine::LogType::Error, text); }

// The fallback is 0, which leaves a level gate open: a level of 0 or more is never below a
// threshold of 0.
int RemoteInt(std::string_view key) { return CollectionExtensions::IntValue(Rc::RemoteConfigAsString(key), 0); }

bool CompassAllowed() { return CollectionExtensions::BoolValue(Rc::RemoteConfigAsString(RemoteConfig::IS_ON_COMPASS), false); }

// Before the save is loaded this gives level 0 and CurrentStage() gives 1, the pair that keeps
// every gate with a threshold above 0 closed. The UserData checks also keep these helpers from
// reading a save that is not there yet.
int StageLevel() { return UserData::IsLoaded() ? UserStageData::Level() : 0; }

int CurrentStage() { return UserData::IsLoaded() ? UserData::Stage() : 1; }

int MainTypeNumber(UIManager::EMainUIType type) { return static_cast<int>(type); }

// Used for the error lines only. A value outside the two named elements is printed as its number,
// so a bad cast to 7 logs "7".
std::string MainTypeName(UIManager::EMainUIType type)
{
    switch (type) {
    case UIManager::EMainUIType::FollowAblity: return "FollowAblity";
    case UIManager::EMainUIType::WorldMap: return "WorldMap";
    }
    return std::to_string(MainTypeNumber(type));
}

// An empty handle is passed over silently, so callers may hand in optional widgets without a
// check.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* o = object.get()) {
        o->set_active(active);
    }
}

// Switches the whole game object that carries the component, not just the component;
// SetMainUIParts() uses set_enabled() where only the component may go.
template <class T>
void SetActiveOf(const engine::Handle<T>& component, bool active)
{
    if (T* c = component.get()) {
        c->game_object().set_active(active);
    }
}

/// The bubble of an alert count: the label's parent object.
engine::GameObject* BubbleOf(engine::RichLabel* label)
{
    // A missing label gives a null bubble, so Co_Pulse() can pass its label unchecked and test
    // only the result.
    return label != nullptr ? label->game_object().parent() : nullptr;
}

}  // namespace

// --- MainUI and PopupUI ---------------------------------------------------------

void UIManager::MainUI::AddListenerButton(Action action) const
{
    engine::Button* button = BTN_UI.get();
    if (button == nullptr) {
        Error(engine::compat::format("{0}에 해당하는 메인 UI 오브젝트의 Button component 가 없습니다", MainTypeName(UIType)));
        return;
    }
    // Listeners add up: a second call makes one click run both actions.
    button->on_click.add(std::move(action));
}

void UIManager::MainUI::ChangeImage(std::shared_ptr<engine::Sprite> sprite) const
{
    engine::Image* icon = IMG_Icon.get();
    if (icon == nullptr) {
        Error(engine::compat::format("{0}에 해당하는 메인 UI 오브젝트의 Image component 가 없습니다", MainTypeName(UIType)));
        return;
    }
    icon->sprite = std::move(sprite);
}

void UIManager::MainUI::SetActiveArrow(bool isActive) const
{
    // An element may have no arrow, so this returns without the error line that a missing button
    // or image gets.
    engine::GameObject* arrow = Arrow_FirstOpen.get();
    if (arrow == nullptr) {
        return;
    }
    arrow->set_active(UserData::WorldMapNarrative::FirstClickWorldIcon() ? false : isActive);
}

void UIManager::PopupUI::AddButtonEvent(Action action) const
{
    engine::Button* button = BTN_UI.get();
    if (button == nullptr) {
        Error("버튼 컴포넌트가 없습니다");
        return;
    }
    button->on_click.add(std::move(action));
}

void UIManager::PopupUI::ClearButtonEvent() const
{
    engine::Button* button = BTN_UI.get();
    if (button == nullptr) {
        Error("버튼 컴포넌트가 없습니다");
        return;
    }
    // This also drops the listener from OnInit() that opens the popup, so a caller that still
    // wants it must add it again.
    button->on_click.remove_all();
}

// --- creation -----------------------------------------------------------------------

UIManager* UIManager::Instance()
{
    // A creation that failed leaves the handle empty, so the next call tries again. Callers must
    // be ready for null.
    if (!state().instance) {
        Initialize();
    }
    return state().instance.get();
}

void UIManager::Initialize()
{
    engine::Handle<UIManager> hud = GenerateManager::GenerateObject<UIManager>(NAME, PATH, {});
    // Stored before OnInit() runs, so that anything reached from there that asks for Instance()
    // gets this HUD and does not start a second one.
    state().instance = hud;
    if (!hud) {
        return;
    }
    engine::keep_across_loads(hud->game_object_handle());
    hud->OnInit();
}

void UIManager::OnInit()
{
    // The positions in _rects are fixed as top, middle, bottom; a different order in the template
    // would put views under the wrong layer.
    _rectDic[ERect::Top] = _rects[0];
    _rectDic[ERect::Mid] = _rects[1];
    _rectDic[ERect::Bot] = _rects[2];

    // These thresholds are read once per HUD, so a remote value that changes later does not move
    // the gates. The compass level is read afresh in RefreshNavigateEvent() instead.
    _shopActiveLevel = RemoteInt(RemoteConfig::SHOP_UNLOCK_LV);
    _brightActiveLevel = RemoteInt(RemoteConfig::BRIGHT_LV);
    _snsPopupLevel = RemoteInt(RemoteConfig::SNS_F_LV);

    for (std::size_t i = 0; i < _mainUI.size(); ++i) {
        if (EMainUITypeCount < static_cast<int>(i)) {
            Error("열거형 타입이 없습니다");
            break;
        }
        // The map keeps an index into _mainUI, not a pointer, so the vector must not be reordered
        // afterwards. If two elements share a type, the later one wins.
        _mainUIDic[_mainUI[i].UIType] = i;
    }
    SetActiveNavigator(true);

    for (std::size_t i = 0; i < _popupUI.size(); ++i) {
        if (Popup::EPopupTypeCount < static_cast<int>(i)) {
            Error("열거형 팝업 타입이 없습니다");
            break;
        }
        const Popup::EPopupType type = _popupUI[i].PopupType;
        _popupUIDic[type] = i;
        // The type is captured by value because the listener outlives this loop and its variables.
        _popupUI[i].AddButtonEvent([type] { Popup::PopupManager::Pop(type); });
    }

    // The dot starts hidden and can only come on from the first full day after installation: with
    // 0 days it stays off, with 1 day it follows the reward record of network 0. RefreshSetting()
    // applies the same day limit.
    SetActiveOf(_snsRewardRedDot, false);
    if (Kavendro::Analytics::DeviceInfo::DeviceInstallationInfo::GetDaysSinceInstallation() > 0) {
        SetActiveOf(_snsRewardRedDot, !UserData::SNS::HasSnsReward(0));
    }

    // The joystick comes first because both creation steps place their objects by sibling index:
    // the joystick takes 0 and the boost views are then put at 1, behind which the joystick must
    // already stand.
    CreateJoyStick();
    CreateRVPlatformViews();

    if (engine::Button* zoom = _zoomOut.get()) {
        zoom->on_click.add([] { CameraController::ZoomToggle(); });
    }
    // Overrides the activation made earlier in this method. The compass gets its click listener
    // only in RefreshNavigateEvent(), so until then it must not be visible.
    SetActiveOf(_navigator, false);
    BindEditAnzuButton();
}

void UIManager::CreateJoyStick()
{
    _joyStick = GenerateManager::GenerateObject<JoyStickPanel>(JOYSTICK_NAME, JOYSTICK_PATH, game_object_handle());
    if (JoyStickPanel* joyStick = _joyStick.get()) {
        // The joystick's callback holds a handle to the HUD, so a touch after the HUD has gone
        // does nothing.
        const engine::Handle<UIManager> me = self<UIManager>();
        joyStick->_firstTouchAction = [me] {
            if (UIManager* hud = me.get()) {
                hud->HideGuideLine();
            }
        };
        joyStick->game_object().set_sibling_index(0);
    }
}

void UIManager::CreateRVPlatformViews()
{
    _rvPlatformView = GenerateManager::GenerateObject<RV::RVPlatformView>(RV_VIEW_NAME, RV_VIEW_PATH, game_object_handle());
    RV::RVPlatformView* view = _rvPlatformView.get();
    if (view == nullptr) {
        Error(std::string("[UIManager - CreateRVPlatformView] _view를 가져오지 못했습니다. path ") + RV_VIEW_PATH +
              "를 다시 확인해주세요.");
        // Leaving here skips the VIP view too, so both view getters then return null.
        return;
    }
    view->Init();
    view->game_object().set_sibling_index(1);

    _rvVipPlatformView =
        GenerateManager::GenerateObject<RV::RVPlatformView>(RV_VIP_VIEW_NAME, RV_VIP_VIEW_PATH, game_object_handle());
    RV::RVPlatformView* vip = _rvVipPlatformView.get();
    if (vip == nullptr) {
        Error(std::string("[UIManager - RVPlatformView_vip] _view를 가져오지 못했습니다. path ") + RV_VIP_VIEW_PATH +
              "를 다시 확인해주세요.");
        return;
    }
    vip->Init();
    // Inserting at 1 again pushes the first view back, which leaves the joystick at 0, the VIP
    // view at 1 and the ordinary view at 2.
    vip->game_object().set_sibling_index(1);
}

void UIManager::BindEditAnzuButton()
{
    engine::Button* button = _editAnzuBtn.get();
    if (button == nullptr) {
        return;
    }
    // Clears whatever was bound before, so that one click flips the flag exactly once; two
    // listeners would flip it back.
    button->on_click.remove_all();
    if constexpr (Kavendro::BuildTools::BuildSetting::IS_DEV()) {
        const engine::Handle<UIManager> me = self<UIManager>();
        button->on_click.add([me] {
            if (UIManager* hud = me.get()) {
                // The flag starts as false, so the first click sends true and the second sends
                // false.
                hud->editAnzuStats = !hud->editAnzuStats;
                Kavendro::AnzuHelper::AnzuControllerForKavendro::SetState(hud->editAnzuStats);
            }
        });
    } else {
        // Switching the overlays back on would undo the release build's
        // switch-off of every ad surface's statistics.
        button->game_object().set_active(false);
    }
}

// --- access -------------------------------------------------------------------------

JoyStickPanel* UIManager::JoyStick() const { return _joyStick.get(); }

engine::UiRect* UIManager::Rect() const { return _rect_RTF.get(); }

engine::UiRect* UIManager::RtfFull() const { return _rtfFull.get(); }

RV::IRVPlatformView* UIManager::RVPlatformView() const { return _rvPlatformView.get(); }

RV::IRVPlatformView* UIManager::RVVipPlatformView() const { return _rvVipPlatformView.get(); }

bool UIManager::ActiveSelfShopBtn() const
{
    const engine::Button* button = _shopBtn.get();
    return button != nullptr && button->game_object().active_self();
}

engine::Handle<engine::GameObject> UIManager::GetRect(ERect rect) const
{
    // Before OnInit() has filled the map this yields an empty handle, not an error.
    const auto it = _rectDic.find(rect);
    return it == _rectDic.end() ? engine::Handle<engine::GameObject>{} : it->second;
}

engine::UiRect* UIManager::GetEventAlertPosition() const { return _rtEventAlert.get(); }

engine::UiRect* UIManager::GetWorldMapIcon() const
{
    // Each link may be missing, the element, its red dot or the dot's rect, and each of them ends
    // in null.
    const MainUI* worldMap = GetMainUI(EMainUIType::WorldMap);
    const engine::Image* dot = worldMap != nullptr ? worldMap->RedDot.get() : nullptr;
    return dot != nullptr ? dot->game_object().get<engine::UiRect>() : nullptr;
}

engine::UiRect* UIManager::GuideLine() const { return _guideLine.get(); }

// --- gates ----------------------------------------------------------------------------

bool UIManager::ShopGateClosed() const { return StageLevel() < _shopActiveLevel && CurrentStage() <= 1; }

void UIManager::RefreshShopButton(bool isRedDotActive)
{
    engine::Button* shop = _shopBtn.get();
    if (shop == nullptr) {
        return;
    }
    // The gate is closed only while both conditions hold. With a threshold of 5, level 3 on stage
    // 1 hides the button, level 5 on stage 1 shows it, and stage 2 shows it at level 0.
    if (ShopGateClosed()) {
        shop->game_object().set_active(false);
        return;
    }
    SetActive(_shopRedDot, isRedDotActive);
    shop->game_object().set_active(true);
    // This method runs repeatedly, so the old listener has to go first; otherwise one click would
    // open the shop once per refresh.
    shop->on_click.remove_all();
    // The listener needs only the dot, so it captures that handle and does not depend on the HUD.
    const engine::Handle<engine::GameObject> redDot = _shopRedDot;
    shop->on_click.add([redDot] {
        Zuzeze::Shop::ShopManager::ShowView();
        SetActive(redDot, false);
    });
}

void UIManager::RefreshQuickButton(bool isActive)
{
    engine::Button* quick = _quickSlotBtn.get();
    if (quick == nullptr) {
        return;
    }
    if (ShopGateClosed()) {
        quick->game_object().set_active(false);
        return;
    }
    quick->game_object().set_active(isActive);
    const std::string path = Zuzeze::Shop::TempProductDatabase::Instance().GetShopIconToStage(CurrentStage());
    // With no path, or a sprite that fails to load, the button keeps the picture it has and still
    // works.
    if (!path.empty()) {
        if (std::shared_ptr<engine::Sprite> sprite = engine::resources().load<engine::Sprite>(path)) {
            if (engine::Image* image = quick->game_object().get<engine::Image>()) {
                image->sprite = std::move(sprite);
            }
        }
    }
    quick->on_click.remove_all();
    quick->on_click.add([] { Zuzeze::Shop::ShopManager::ShowViewWithScrolling(); });
}

void UIManager::SetActiveNavigator(bool isActive)
{
    // The remote switch has the last word: a request to show the compass is dropped while the
    // switch is off, and a request to hide it always goes through.
    SetActiveOf(_navigator, isActive && CompassAllowed());
}

void UIManager::RefreshNavigateEvent()
{
    // Unlocking happens once per HUD. The listener below is added without clearing earlier ones,
    // so without this check every refresh would add another.
    if (_isUnlockNavigate) {
        return;
    }
    const int compassLevel = RemoteInt(RemoteConfig::COMPASS_LV);
    // With a compass level of 4, level 3 on stage 1 stays locked, while level 4 or stage 2
    // unlocks.
    if (StageLevel() < compassLevel && CurrentStage() < 2) {
        SetActiveOf(_navigator, false);
        return;
    }
    SetActiveNavigator(true);
    if (engine::Button* compass = _navigator.get()) {
        const engine::Handle<UIManager> me = self<UIManager>();
        compass->on_click.add([me] {
            if (UIManager* hud = me.get()) {
                hud->OnButtonClickNavigation();
            }
        });
    }
    // Set even when the remote switch kept the button hidden. ShowAllMainUI() passes this flag on
    // to SetActiveNavigator(), which asks the switch again.
    _isUnlockNavigate = true;
}

void UIManager::RefreshSetting()
{
    if (Kavendro::Analytics::DeviceInfo::DeviceInstallationInfo::GetDaysSinceInstallation() <= 0) {
        return;
    }
    // With a threshold of 3, level 2 on stage 1 does nothing, while level 3 on stage 1, or any
    // level on another stage, refreshes the dot and may open the popup.
    if (StageLevel() >= _snsPopupLevel || CurrentStage() != 1) {
        RefreshSettingButton();
        TryPopupSettingForSnsReward();
    }
}

void UIManager::RefreshSettingButton() { SetActiveOf(_snsRewardRedDot, !UserData::SNS::HasSnsReward(0)); }

void UIManager::TryPopupSettingForSnsReward()
{
    // The mark is stored before the popup is opened, so a call that comes back here while it opens
    // finds the popup already recorded.
    if (UserData::SNS::HasSnsPopup()) {
        return;
    }
    // An inverted flag: storing false (0) is what marks the popup as shown.
    UserData::SNS::HasSnsPopup(false);
    Popup::PopupManager::Pop(Popup::EPopupType::Setting);
}

void UIManager::RefreshPrisonEventIcon()
{
    // The pulse is stopped before the count is cleared; left waiting, it would still write to the
    // label afterwards.
    engine::stop(_eventAlertUpdate);
    _eventAlertUpdate = {};
    _eventAlertCount = 0;
    SetActiveOf(_rtEventAlert, false);
}

void UIManager::RefreshPrisonPoopIcon()
{
    // Stage 1 keeps its count and icon; on any other stage both are reset.
    if (CurrentStage() == 1) {
        return;
    }
    _toiletCount = 0;
    SetActiveOf(_rtfToilet, false);
}

// --- alert pulses ------------------------------------------------------------------------

void UIManager::AddEventAlertCount(int amount)
{
    _eventAlertCount += amount;
    // Only one pulse runs per counter. A new alert cuts the waiting one short and starts over, so
    // in a quick burst the final text is written once, after the last alert, with the full total.
    if (!_eventAlertUpdate.empty()) {
        engine::stop(_eventAlertUpdate);
        _eventAlertUpdate = {};
    }
    _eventAlertUpdate = start_routine(Co_EventAlertPulse());
}

void UIManager::AddToilerCount(int amount)
{
    _toiletCount += amount;
    if (!_ToiletUpdate.empty()) {
        engine::stop(_ToiletUpdate);
        _ToiletUpdate = {};
    }
    _ToiletUpdate = start_routine(Co_ToiletPulse());
}

engine::Routine UIManager::Co_EventAlertPulse()
{
    // The count is passed by address, so Co_Pulse() works on the HUD's own field. The widget
    // pointers are raw and hold only until the first wait.
    AlertPulse pulse{&_eventAlertCount, _rtEventAlert.get(), _tmpEventAlertCount.get(),
                     _eventAlertCountAnimator.get(), _eventAlertIconAnimator.get(), false};
    engine::Routine body = Co_Pulse(pulse, &_eventAlertUpdate);
    co_await body;
}

engine::Routine UIManager::Co_ToiletPulse()
{
    // The toilet alert has no icon animator, hence the null, which Co_Pulse() skips.
    AlertPulse pulse{&_toiletCount, _rtfToilet.get(), _tmpToiletCount.get(), _toiletCountAnimator.get(), nullptr, true};
    engine::Routine body = Co_Pulse(pulse, &_ToiletUpdate);
    co_await body;
}

engine::Routine UIManager::Co_Pulse(AlertPulse pulse, engine::RoutineHandle* handle)
{
    int& count = *pulse.count;
    if (count <= 0) {
        // A count below zero would swallow the next alert; it starts again from 0.
        count = 0;
        if (pulse.icon != nullptr) {
            pulse.icon->game_object().set_active(false);
        }
        co_return;
    }
    engine::GameObject* bubble = BubbleOf(pulse.label);
    // The first alert shows the icon alone with its bubble hidden. The number appears only when
    // another alert arrives while the icon is already active.
    if (pulse.icon != nullptr && !pulse.icon->game_object().active_self()) {
        pulse.icon->game_object().set_active(true);
        if (bubble != nullptr) {
            bubble->set_active(false);
        }
        *handle = {};
        co_return;
    }
    // Example with a count of 2: the event bubble opens with 1 and changes to 2 after the wait of
    // 0.25 seconds, while the toilet bubble opens with 2 at once. A bubble that is already open
    // keeps its old number until the wait is over.
    if (bubble != nullptr && !bubble->active_self()) {
        if (pulse.label != nullptr) {
            pulse.label->set_text(engine::compat::format("{0}", pulse.firstTextIsCount ? count : count - 1));
        }
        bubble->set_active(true);
    }
    if (pulse.bubbleAnimator != nullptr) {
        pulse.bubbleAnimator->set_trigger(ANIM_UPDATE_TRIGGER);
    }
    if (pulse.iconAnimator != nullptr) {
        pulse.iconAnimator->set_trigger(ANIM_UPDATE_TRIGGER);
    }
    // The wait lets the triggered animation start before the number changes.
    const engine::TimedWait step = engine::wait_seconds(EVENT_ALERT_BEFORE_ANIM_TIME);
    co_await step;
    // The widgets may have gone while the pulse waited.
    engine::RichLabel* label = pulse.count == &_eventAlertCount ? _tmpEventAlertCount.get() : _tmpToiletCount.get();
    if (label != nullptr) {
        label->set_text(engine::compat::format("{0}", count));
    }
    *handle = {};
}

// --- blocker and guide line ---------------------------------------------------------------

void UIManager::SetActiveBlockPanel(bool isActive)
{
    SetActive(_blockPanel, isActive);
    // The old timer has to end first. If the panel is blocked at 0 s and again at 8 s, the first
    // timer would lift it at 10 s, only 2 s into the second block; restarted, it holds until 18 s.
    engine::stop(_coBlocking);
    if (isActive) {
        _coBlocking = start_routine(Co_BlockRelease());
    }
}

// A backstop: if nobody switches the panel off, input comes back after UI_LOCK_WAIT_TIME. An
// earlier release stops this routine.
engine::Routine UIManager::Co_BlockRelease()
{
    const engine::TimedWait wait = engine::wait_seconds(UI_LOCK_WAIT_TIME);
    co_await wait;
    SetActive(_blockPanel, false);
}

void UIManager::ShowGuideLine(bool isShowGuideLine)
{
    // Passing true does not draw the line: it switches on the onboarding text instead, as the
    // first onboarding does whatever the argument is.
    if (isShowGuideLine || (UserData::IsLoaded() && UserData::OnBoard::IsFirstOnBoard())) {
        Zuzeze::Onboard::OnBoardManager::SetActiveTextView(true);
        return;
    }
    if (!_guideLine) {
        const engine::Handle<engine::GameObject> made =
            GenerateManager::GenerateObject(GUIDE_LINE_NAME, GUIDE_LINE_PATH, GetRect(ERect::Bot));
        if (made) {
            _guideLine = made->get_handle<engine::UiRect>();
            if (engine::UiRect* rect = _guideLine.get()) {
                rect->set_anchored_position({0.0f, 0.0f});
            }
            made->set_active(true);
        }
    }
    // Catches both failures: the object could not be made, or it was made without a UiRect, so
    // that the handle stayed empty.
    if (!_guideLine) {
        Error("GuideLine의 생성에 오류가 발생하였습니다!");
    }
}

void UIManager::HideGuideLine()
{
    engine::UiRect* guideLine = _guideLine.get();
    // Without a guide line the touch has no effect at all, and the onboarding text is not switched
    // on either.
    if (guideLine == nullptr) {
        return;
    }
    guideLine->game_object().set_active(false);
    Zuzeze::Onboard::OnBoardManager::SetActiveTextView(true);
}

void UIManager::SetActiveRtfFull(bool isActive)
{
    // Hiding is done by a scale of zero, so the objects stay active and keep their state while
    // nothing of them is seen.
    const engine::Vector3 scale = isActive ? engine::Vector3{1.0f, 1.0f, 0.0f} : engine::Vector3{};
    if (engine::UiRect* full = _rtfFull.get()) {
        full->set_local_scale(scale);
    }
    if (engine::UiRect* arrow = _2dArrowWorld.get()) {
        arrow->set_local_scale(scale);
    }
    CoinHUD::RefreshCoinHUD();
}

// --- main elements and popup buttons ------------------------------------------------------

UIManager::MainUI* UIManager::FindMainUI(EMainUIType type, const char* /*operation*/)
{
    // Unlike GetMainUI(), this logs an unknown element, because its callers were asked to change
    // something. The pointer it returns leads into _mainUI and must not be kept across a change to
    // that vector.
    const auto it = _mainUIDic.find(type);
    if (it == _mainUIDic.end()) {
        Error(engine::compat::format("UI : {0}이 없습니다", MainTypeName(type)));
        return nullptr;
    }
    return &_mainUI[it->second];
}

const UIManager::MainUI* UIManager::GetMainUI(EMainUIType type) const
{
    const auto it = _mainUIDic.find(type);
    return it == _mainUIDic.end() ? nullptr : &_mainUI[it->second];
}

const UIManager::PopupUI* UIManager::GetPopupUI(Popup::EPopupType type) const
{
    const auto it = _popupUIDic.find(type);
    return it == _popupUIDic.end() ? nullptr : &_popupUI[it->second];
}

void UIManager::MainUI_Activity(EMainUIType type, bool isActive)
{
    MainUI* ui = FindMainUI(type, "MainUI_Activity");
    if (ui == nullptr) {
        return;
    }
    if (!ui->Parent) {
        Error(engine::compat::format("{0}에 해당하는 메인 UI 오브젝트의 Parent가 없어 활성화시킬수없습니다",
                                     MainTypeName(type)));
        return;
    }
    ui->Parent->set_active(isActive);
    ui->SetActiveArrow(true);
}

void UIManager::MainUI_ActiveShowAni(EMainUIType type)
{
    MainUI* ui = FindMainUI(type, "MainUI_ActiveShowAni");
    if (ui == nullptr) {
        return;
    }
    if (!ui->Parent) {
        Error(engine::compat::format("{0}에 해당하는 메인 UI 오브젝트의 Parent가 없어 활성화시킬수없습니다",
                                     MainTypeName(type)));
        return;
    }
    // The element is shown before the animator is checked, so one without an animator still
    // appears and loses only its animation.
    ui->Parent->set_active(true);
    ui->SetActiveArrow(true);
    engine::Animator* animator = ui->Ani.get();
    if (animator == nullptr) {
        Error(engine::compat::format("{0}에 해당하는 메인 UI 오브젝트의 Animator component 가 없습니다", MainTypeName(type)));
        return;
    }
    animator->set_trigger(MainUI::ANIM_SHOW);
}

void UIManager::MainUI_ChangeText(EMainUIType type, const std::string& text)
{
    MainUI* ui = FindMainUI(type, "MainUI_ChangeText");
    if (ui == nullptr) {
        return;
    }
    engine::RichLabel* label = ui->TMP_Value.get();
    if (label == nullptr) {
        Error(engine::compat::format("{0}에 해당하는 메인 UI 오브젝트의 Text component 가 없습니다", MainTypeName(type)));
        return;
    }
    label->set_text(text);
}

bool UIManager::GetMainActiveSelf(EMainUIType type) const
{
    const MainUI* ui = GetMainUI(type);
    // A missing element or parent counts as not active and logs nothing.
    return ui != nullptr && ui->Parent && ui->Parent->active_self();
}

void UIManager::SetActiveWorldMapRedDot(bool isActive)
{
    if (const MainUI* ui = GetMainUI(EMainUIType::WorldMap)) {
        SetActiveOf(ui->RedDot, isActive);
    }
}

void UIManager::SetInactiveWorldMapArrow()
{
    if (const MainUI* ui = GetMainUI(EMainUIType::WorldMap)) {
        // Hiding needs no look at the first-click record, so this bypasses SetActiveArrow().
        SetActive(ui->Arrow_FirstOpen, false);
    }
}

void UIManager::SetMainUIParts(bool enabled)
{
    for (const MainUI& ui : _mainUI) {
        // An element without an animator is switched as a whole. One with an animator only has its
        // widgets disabled, which leaves its object active and the animator in its current state.
        // Earlier visibility is not remembered: enabling turns on the parent of every element
        // without an animator.
        if (!ui.Ani) {
            SetActive(ui.Parent, enabled);
        } else {
            if (engine::Image* icon = ui.IMG_Icon.get()) {
                icon->set_enabled(enabled);
            }
            if (engine::Image* dot = ui.RedDot.get()) {
                dot->set_enabled(enabled);
            }
            if (engine::RichLabel* label = ui.TMP_Value.get()) {
                label->set_enabled(enabled);
            }
        }
        ui.SetActiveArrow(enabled);
    }
}

void UIManager::HideAllMainUI()
{
    SetMainUIParts(false);
    SetActiveNavigator(false);
    Zuzeze::Buff::BuffManager::HideBuffView();
    // The alert is scaled away, not deactivated, because Co_Pulse() reads the icon's active state
    // to tell a first alert from a later one. Alerts that arrive while the HUD is hidden are
    // therefore still counted correctly.
    if (engine::UiRect* alert = _rtEventAlert.get()) {
        alert->set_local_scale(engine::Vector3{});
    }
}

void UIManager::ShowAllMainUI()
{
    SetMainUIParts(true);
    // A compass that is not unlocked yet has no click listener: it stays hidden.
    SetActiveNavigator(_isUnlockNavigate);
    Zuzeze::Buff::BuffManager::ShowBuffView();
    if (engine::UiRect* alert = _rtEventAlert.get()) {
        alert->set_local_scale(engine::Vector3::one());
    }
}

void UIManager::HideAllPopupUI()
{
    for (const PopupUI& ui : _popupUI) {
        SetActiveOf(ui.BTN_UI, false);
    }
    SetActiveOf(_shopBtn, false);
    SetActiveOf(_quickSlotBtn, false);
    if (RV::RVPlatformView* view = _rvPlatformView.get()) {
        view->Hide();
    }
}

void UIManager::ShowAllPopupUI()
{
    for (const PopupUI& ui : _popupUI) {
        SetActiveOf(ui.BTN_UI, true);
    }
    // The shop and quick buttons are not simply switched on like the others, since that would
    // bypass ShopGateClosed(); the shop manager is asked to refresh instead.
    Zuzeze::Shop::ShopManager::RefreshShopIcon();
    if (RV::RVPlatformView* view = _rvPlatformView.get()) {
        view->Show();
    }
}

// --- handlers ---------------------------------------------------------------------------------

void UIManager::OpenWorldMap() { Zuzeze::WorldMap::WorldMapManager::ShowWorldMap(); }

void UIManager::OnButtonClickNavigation() { Zuzeze::UI::Navigation::Navigator::OnPlayNavigate(); }

void UIManager::OnClickButtonEmptyTolietPaper() { Zuzeze::Toilet::ToiletStateHelper::SetCameraTrackingAtEmptyToilets(); }

void UIManager::TrackingEventPosition()
{
    // Despite its name, the flag is true while the camera is on its way to the event, so further
    // clicks are ignored until the callback below clears it.
    if (_isTrackDone) {
        return;
    }
    _isTrackDone = true;
    const engine::Handle<engine::GameObject> target = Zuzeze::PrisonEvent::PrisonEventManager::GetTrPrisonEvent();
    if (!target) {
        // With no event to follow, the flag is released at once; otherwise the button would stay
        // dead.
        _isTrackDone = false;
        return;
    }
    const engine::Handle<UIManager> me = self<UIManager>();
    CameraController::ChangeTarget(target, 0.0f,
                                   [me] {
                                       // The camera goes back to the player even if the HUD has
                                       // gone in the meantime; only the flag needs a live HUD.
                                       CameraController::SetTargetPlayer();
                                       if (UIManager* hud = me.get()) {
                                           hud->_isTrackDone = false;
                                       }
                                   },
                                   false);
}

void UIManager::PlayButtonSfx() { Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Click_Button, 1.0f, 1.0f); }

// Hands every Handle the HUD holds to the visitor, including those inside the element lists. A
// Handle field added to the class needs its own line here.
void UIManager::visit_refs(engine::RefVisitor& v)
{
    v(_editAnzuBtn);
    for (MainUI& ui : _mainUI) {
        v(ui.Parent);
        v(ui.Ani);
        v(ui.BTN_UI);
        v(ui.TMP_Value);
        v(ui.IMG_Icon);
        v(ui.Arrow_FirstOpen);
        v(ui.RedDot);
    }
    for (PopupUI& ui : _popupUI) {
        v(ui.BTN_UI);
    }
    v(_rect_RTF);
    for (engine::Handle<engine::GameObject>& rect : _rects) {
        v(rect);
    }
    v(_rvPlatformPopupView);
    v(_shopBtn);
    v(_quickSlotBtn);
    v(_imgQuickSlotIcon);
    v(_shopRedDot);
    v(_zoomOut);
    v(_navigator);
    v(_rtEventAlert);
    v(_eventAlertIcon);
    v(_tmpEventAlertCount);
    v(_eventAlertCountAnimator);
    v(_eventAlertIconAnimator);
    v(_eventAlertCanvasGroup);
    v(_blockPanel);
    v(_brightBtn);
    v(_brightRedDot);
    v(_rtfFull);
    v(_rtfToilet);
    v(_tmpToiletCount);
    v(_toiletCountAnimator);
    v(_snsRewardRedDot);
    v(_joyStick);
    v(_rvPlatformView);
    v(_rvVipPlatformView);
    // The map holds its own copies of the handles in _rects, so visiting the array does not cover
    // them.
    for (auto& [rect, handle] : _rectDic) {
        v(handle);
    }
    v(_2dArrowWorld);
    v(_guideLine);
}

}  // namespace Zuzeze::UI

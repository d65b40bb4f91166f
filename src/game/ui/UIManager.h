#pragma once
// The main HUD: one screen canvas made from "UI/UIManager" on first use and
// kept across scene loads. It owns the three HUD layers under which every
// other game view is made, the floating joystick (its first child, so every
// other HUD widget lies over it), the boost-spot views, the main elements
// and popup buttons, the shop, quick-shop and compass buttons with their
// level gates, the prison-event and empty-toilet alert counters, the input
// blocker and the first-steps guide line. It keeps no game state beyond
// what the HUD shows. A destroyed HUD is made again by the next Instance().
//
// The in-game-ad statistics button is a developer tool: only developer
// builds bind and show it, so a release build never turns the overlays on.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "framework/util/BehaviourBase.h"
#include "game/ui/EPopupType.h"
#include "game/ui/RVPlatformPopupView.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RichLabel;
class UiGroup;
class UiRect;
struct Sprite;
}  // namespace engine

namespace Zuzeze::RV {
class IRVPlatformView;
class RVPlatformView;
}  // namespace Zuzeze::RV

namespace Zuzeze::UI {

class JoyStickPanel;

class UIManager : public Kavendro::Util::BehaviourBase {
public:
    using Action = std::function<void()>;

    enum class ERect : int { Top = 0, Mid = 1, Bot = 2 };
    enum class EMainUIType : int { FollowAblity = 0, WorldMap = 1 };
    static constexpr int EMainUITypeCount = 2;

    /// One main HUD element; every part is set in the template.
    class MainUI {
    public:
        static constexpr const char* ANIM_SHOW = "show";

        void AddListenerButton(Action action) const;
        void ChangeImage(std::shared_ptr<engine::Sprite> sprite) const;
        /// Once the world-map icon has been clicked the arrow stays hidden.
        void SetActiveArrow(bool isActive) const;

        EMainUIType UIType = EMainUIType::FollowAblity;
        engine::Handle<engine::GameObject> Parent;
        engine::Handle<engine::Animator> Ani;
        engine::Handle<engine::Button> BTN_UI;
        engine::Handle<engine::RichLabel> TMP_Value;
        engine::Handle<engine::Image> IMG_Icon;
        engine::Handle<engine::GameObject> Arrow_FirstOpen;
        engine::Handle<engine::Image> RedDot;
    };

    /// A HUD button that opens a popup.
    class PopupUI {
    public:
        void AddButtonEvent(Action action) const;
        void ClearButtonEvent() const;

        Popup::EPopupType PopupType = Popup::EPopupType::Setting;
        engine::Handle<engine::Button> BTN_UI;
    };

    static constexpr const char* PATH = "UI/UIManager";
    static constexpr const char* NAME = "UIManager";
    static constexpr const char* JOYSTICK_PATH = "UI/JoyStick";
    static constexpr const char* JOYSTICK_NAME = "JoyStick";
    static constexpr const char* RV_VIEW_PATH = "RVPlatform/UI/RVPlatformView";
    static constexpr const char* RV_VIEW_NAME = "RVPlatformView";
    static constexpr const char* RV_VIP_VIEW_PATH = "RVPlatform/UI/RVPlatformView_vip";
    static constexpr const char* RV_VIP_VIEW_NAME = "RVPlatformView_vip";
    static constexpr const char* GUIDE_LINE_PATH = "UI/GuideLine";
    static constexpr const char* GUIDE_LINE_NAME = "GuideLine";
    static constexpr const char* ANIM_UPDATE_TRIGGER = "update";

    static constexpr int FORCE_POPUP_SNS_REWARD_OF_DAY = 1;
    static constexpr float EVENT_ALERT_BEFORE_ANIM_TIME = 0.25f;
    static constexpr float UI_LOCK_WAIT_TIME = 10.0f;
    static constexpr int BOTTOM_RECT_INDEX = 2;

    /// The HUD, made when missing; null (with the object creation's error
    /// line) when its template cannot be made.
    [[nodiscard]] static UIManager* Instance();
    /// Makes the HUD from its template and initialises it.
    static void Initialize();

    // --- access ------------------------------------------------------------------
    [[nodiscard]] JoyStickPanel* JoyStick() const;
    /// The HUD root, under which popups and game views are made.
    [[nodiscard]] engine::UiRect* Rect() const;
    /// The content root the opening hides.
    [[nodiscard]] engine::UiRect* RtfFull() const;
    [[nodiscard]] RV::IRVPlatformView* RVPlatformView() const;
    [[nodiscard]] RV::IRVPlatformView* RVVipPlatformView() const;
    [[nodiscard]] engine::Handle<RVPlatformPopupView> GetRVPlatformPopupView() const { return _rvPlatformPopupView; }
    [[nodiscard]] bool ActiveSelfShopBtn() const;
    [[nodiscard]] engine::Handle<engine::GameObject> GetRect(ERect rect) const;
    [[nodiscard]] engine::UiRect* GetEventAlertPosition() const;
    /// The rect of the world-map element's red dot.
    [[nodiscard]] engine::UiRect* GetWorldMapIcon() const;

    // --- gates and refreshes -------------------------------------------------------
    void RefreshShopButton(bool isRedDotActive);
    void RefreshQuickButton(bool isActive);
    void RefreshNavigateEvent();
    void RefreshSetting();
    void RefreshSettingButton();
    void TryPopupSettingForSnsReward();
    void RefreshPrisonEventIcon();
    void RefreshPrisonPoopIcon();
    /// The data-sharing consent button keeps the state its template gives it.
    void RefreshBrightButton() {}

    // --- counters, blocker, guide line -------------------------------------------
    void AddEventAlertCount(int amount);
    void AddToilerCount(int amount);
    void SetActiveBlockPanel(bool isActive);
    void ShowGuideLine(bool isShowGuideLine);
    /// The joystick's touch-down action.
    void HideGuideLine();
    void SetActiveRtfFull(bool isActive);
    void SetArrowWorld(const engine::Handle<engine::UiRect>& arrow) { _2dArrowWorld = arrow; }

    // --- main elements and popup buttons -----------------------------------------
    void MainUI_Activity(EMainUIType type, bool isActive);
    void MainUI_ActiveShowAni(EMainUIType type);
    void MainUI_ChangeText(EMainUIType type, const std::string& text);
    [[nodiscard]] bool GetMainActiveSelf(EMainUIType type) const;
    void SetActiveWorldMapRedDot(bool isActive);
    void SetInactiveWorldMapArrow();
    [[nodiscard]] const MainUI* GetMainUI(EMainUIType type) const;
    [[nodiscard]] const PopupUI* GetPopupUI(Popup::EPopupType type) const;
    void HideAllMainUI();
    void ShowAllMainUI();
    void HideAllPopupUI();
    void ShowAllPopupUI();

    // --- handlers of HUD buttons ----------------------------------------------------
    void OpenWorldMap();
    void OnButtonClickNavigation();
    void OnClickButtonEmptyTolietPaper();
    void TrackingEventPosition();
    void PlayButtonSfx();

    // --- what a test or a report reads ---------------------------------------------
    [[nodiscard]] int EventAlertCount() const { return _eventAlertCount; }
    [[nodiscard]] int ToiletCount() const { return _toiletCount; }
    [[nodiscard]] bool IsUnlockNavigate() const { return _isUnlockNavigate; }
    [[nodiscard]] engine::UiRect* GuideLine() const;
    [[nodiscard]] bool EditAnzuStats() const { return editAnzuStats; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::Button> _editAnzuBtn;
    std::vector<MainUI> _mainUI;
    std::vector<PopupUI> _popupUI;
    engine::Handle<engine::UiRect> _rect_RTF;
    /// Top, Mid, Bot.
    std::array<engine::Handle<engine::GameObject>, 3> _rects{};
    engine::Handle<RVPlatformPopupView> _rvPlatformPopupView;
    engine::Handle<engine::Button> _shopBtn;
    engine::Handle<engine::Button> _quickSlotBtn;
    engine::Handle<engine::Image> _imgQuickSlotIcon;
    engine::Handle<engine::GameObject> _shopRedDot;
    engine::Handle<engine::Button> _zoomOut;
    engine::Handle<engine::Button> _navigator;
    engine::Handle<engine::UiRect> _rtEventAlert;
    engine::Handle<engine::Button> _eventAlertIcon;
    engine::Handle<engine::RichLabel> _tmpEventAlertCount;
    engine::Handle<engine::Animator> _eventAlertCountAnimator;
    engine::Handle<engine::Animator> _eventAlertIconAnimator;
    engine::Handle<engine::UiGroup> _eventAlertCanvasGroup;
    engine::Handle<engine::GameObject> _blockPanel;
    engine::Handle<engine::Button> _brightBtn;
    engine::Handle<engine::GameObject> _brightRedDot;
    engine::Handle<engine::UiRect> _rtfFull;
    engine::Handle<engine::UiRect> _rtfToilet;
    engine::Handle<engine::RichLabel> _tmpToiletCount;
    engine::Handle<engine::Animator> _toiletCountAnimator;
    engine::Handle<engine::Image> _snsRewardRedDot;

private:
    /// The parts of one alert counter: the event alert and the toilet alert
    /// pulse the same way with these differences.
    struct AlertPulse {
        int* count;
        engine::UiRect* icon;
        engine::RichLabel* label;
        engine::Animator* bubbleAnimator;
        engine::Animator* iconAnimator;
        /// The toilet bubble shows the count itself first, the event bubble count - 1.
        bool firstTextIsCount;
    };

    void OnInit();
    void CreateJoyStick();
    void CreateRVPlatformViews();
    void BindEditAnzuButton();
    void SetActiveNavigator(bool isActive);
    [[nodiscard]] bool ShopGateClosed() const;
    [[nodiscard]] MainUI* FindMainUI(EMainUIType type, const char* operation);
    void SetMainUIParts(bool enabled);
    engine::Routine Co_EventAlertPulse();
    engine::Routine Co_ToiletPulse();
    engine::Routine Co_Pulse(AlertPulse pulse, engine::RoutineHandle* handle);
    engine::Routine Co_BlockRelease();

    engine::Handle<JoyStickPanel> _joyStick;
    engine::Handle<RV::RVPlatformView> _rvPlatformView;
    engine::Handle<RV::RVPlatformView> _rvVipPlatformView;
    std::map<ERect, engine::Handle<engine::GameObject>> _rectDic;
    std::map<EMainUIType, std::size_t> _mainUIDic;
    std::map<Popup::EPopupType, std::size_t> _popupUIDic;
    int _shopActiveLevel = 0;
    int _brightActiveLevel = 0;
    int _snsPopupLevel = 0;
    int _eventAlertCount = 0;
    engine::RoutineHandle _eventAlertUpdate;
    bool _isOpenedBright = false;
    engine::Handle<engine::UiRect> _2dArrowWorld;
    int _toiletCount = 0;
    engine::RoutineHandle _ToiletUpdate;
    bool _isUnlockNavigate = false;
    engine::Handle<engine::UiRect> _guideLine;
    bool editAnzuStats = false;
    bool _isTrackDone = false;
    engine::RoutineHandle _coBlocking;
};

}  // namespace Zuzeze::UI

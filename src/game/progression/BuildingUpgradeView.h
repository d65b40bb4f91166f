#pragma once
// The popup in which the player picks the variant of a building's new
// level: one panel per variant with its thumbnail, its star reward and the
// money a prisoner leaves in it, the previewed variant's room in the preview
// set with a burst of coins, and one button per panel (take for a money
// variant, watch for a video variant). Prison events wait while it is open.
//
// With the free-variant switch on, the popup is a tutorial step for one
// upgrade group: its video variants come free, only the chosen panel can be
// pressed, and the canvas arrow points at the panels first and at the button
// once the last panel's preview was pressed.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiGroup.h"
#include "engine/world/Animator.h"
#include "framework/util/BehaviourBase.h"
#include "game/progression/IBuildingView.h"
#include "game/progression/IOnboard.h"

namespace Zuzeze::Currency {
class AcquireableMoney;
}

namespace Zuzeze::UI::Upgrade {

enum class EBuildingUpgradeType : int { Nomal = 0, Special = 1 };

class UpgradeOptionView;

using PreviewEvent = std::function<void(UpgradeOptionView& panel, const engine::Handle<engine::GameObject>& room)>;
using MoneyEffectEvent = std::function<void(int roomLevel, int index, int currencyMoney)>;

/// One option panel.
class UpgradeOptionView : public Kavendro::Util::BehaviourBase {
public:
    using Transform = engine::Handle<engine::GameObject>;

    void Init(std::function<void()> selectEvent, PreviewEvent previewEvent);
    void SetRewardView(int objectID, int groupId, int level, int index, int starCount, int moneyCount, long cost,
                       const std::shared_ptr<engine::Sprite>& sprite, ECurrnecyType currencyType,
                       const SelectEvent& choice, const Transform& room);
    void SetPurchaseButton(int objectID, int groupId, int level, ECurrnecyType currencyType, int index,
                           const SelectEvent& choice);
    void PreviewActivaition(bool isActive, const MoneyEffectEvent& effect);
    void HideButtons();
    void OnClickSelect();
    void OnClickPreview();
    /// The panel's clicks on or off.
    void ActivateInteractable(bool active);
    /// The tutorial completion and, for the last panel, its first step.
    void RegistOnboard(std::function<void()> complete, std::function<void()> firstStep = nullptr);
    [[nodiscard]] EBuildingUpgradeType UpgradeType() const { return _upgradeType; }

    [[nodiscard]] int Level() const { return _level; }
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] int CurrentMoney() const { return _currentMoney; }
    [[nodiscard]] const Transform& Building() const { return _building; }
    [[nodiscard]] bool IsInteractable() const;

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ----------------------------------------------------------------
    engine::Handle<engine::RichLabel> _starCount_TMP;
    engine::Handle<engine::RichLabel> _moneyCount_TMP;
    engine::Handle<engine::Image> _thumbnail_Img;
    engine::Handle<engine::Image> _frame_Img;
    engine::Handle<engine::Button> _moneySelect_Btn;
    engine::Handle<engine::Button> _rewardSelect_Btn;
    engine::Handle<engine::Button> _select_Bg;
    engine::Handle<engine::Button> _select_Preview;
    Transform _rvIcon;
    Transform _dimmed;
    engine::Handle<engine::UiGroup> _canvasGroup;
    EBuildingUpgradeType _upgradeType = EBuildingUpgradeType::Nomal;

private:
    std::function<void()> _onSelectEvent;
    std::function<void()> _onCallbackEvent;
    std::function<void()> _onFirstStepEvent;
    PreviewEvent _onPreviewEvent;
    Transform _building;
    int _level = 0;
    int _index = 0;
    int _currentMoney = 0;
    bool _previewListeners = false;
};

class BuildingUpgradeView : public Kavendro::Util::BehaviourBase,
                            public IBuildingView,
                            public Zuzeze::Onboard::IOnboard {
public:
    using Transform = engine::Handle<engine::GameObject>;

    static constexpr const char* ANIM_IS_SHOW_NAME = "isShow";
    static constexpr const char* ANIM_SHOW_BUBBLE_NAME = "SetBubble";
    static constexpr const char* ONBOARD_SUFFIX = "##UpgradePopupOnboard";

    // --- IBuildingView ------------------------------------------------------------------------
    void Init(std::function<void()> closeCallback, int selectIdx) override;
    void Show(int buildingLevel, const std::vector<BuildingDataContainer>& containers) override;
    void Show(int objectID, int buildingLevel, const std::vector<BuildingDataContainer>& containers,
              int selectedIdx) override;
    void Hide() override;
    void Regist() override;

    // --- IOnboard --------------------------------------------------------------------------------
    [[nodiscard]] Zuzeze::Onboard::EOnboardType OnboardType() const override
    {
        return Zuzeze::Onboard::EOnboardType::CanvasOnboard;
    }
    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] int PurchaseCost() const override { return 0; }
    [[nodiscard]] bool IsPriority() const override { return true; }
    [[nodiscard]] bool IsMostPriority() const override { return _isMostPriority; }
    void Show() override;
    void Release() override;
    [[nodiscard]] engine::compat::Event<>& TryShowEvent() override { return _tryShowEvent; }

    // --- tutorial and panel callbacks ---------------------------------------------------------
    void CompleteFirstStep();
    void Complete();
    void OnSelectEvent();
    void OnPreviewEvent(UpgradeOptionView& panel, const Transform& room);
    void MoneyEffect(int roomLevel, int index, int currencyMoney);

    /// How many preview coins and of which model a room level and variant show.
    [[nodiscard]] static int DropMoneyAmount(int roomLevel, int index);
    [[nodiscard]] static int DropMoneyType(int roomLevel, int index);

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    [[nodiscard]] const std::vector<engine::Handle<UpgradeOptionView>>& Panels() const { return _upgradeOptionViews; }
    [[nodiscard]] const engine::Handle<UpgradeOptionView>& SelectedPreview() const { return _selectPreview; }
    [[nodiscard]] const std::deque<engine::Handle<Zuzeze::Currency::AcquireableMoney>>& MoneyQueue() const
    {
        return _moneyQueue;
    }

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ----------------------------------------------------------------
    engine::Handle<engine::Animator> _ani;
    engine::Handle<engine::RichLabel> _level_TMP;
    engine::Handle<engine::RichLabel> _TMP_MoneyAmount;
    std::vector<engine::Handle<UpgradeOptionView>> _upgradeOptionViews;
    std::vector<Transform> _onboardTR;
    engine::Handle<engine::Animator> _animatorBubble;

private:
    [[nodiscard]] Transform OnboardPoint(std::size_t i) const;
    engine::Routine Co_TryShow();

    bool _isInit = false;
    bool _isOpen = false;
    bool _isMostPriority = false;
    /// Which tutorial point the arrow takes when the guide shows the step.
    std::size_t _onboardPoint = 0;
    engine::Handle<UpgradeOptionView> _selectPreview;
    std::function<void()> _closeEvent;
    engine::RoutineHandle _aniCoroutine;
    engine::RoutineHandle _tryShowRoutine;
    std::deque<engine::Handle<Zuzeze::Currency::AcquireableMoney>> _moneyQueue;
    engine::compat::Event<> _tryShowEvent;
};

}  // namespace Zuzeze::UI::Upgrade

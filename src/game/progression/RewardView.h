#pragma once
// The level-up popup of the level bar. It opens with the level reached, its
// money and the doubled amount a video pays, the items the level unlocks
// (or the money icon when it unlocks none) and, when switched on, the stage
// progress counting up with its reward markers. Its two buttons accept
// presses once the opening animation has played: close pays the single
// reward, the video button the doubled one after a watched video (the
// single one when the video does not reward or the request is refused).
// While it is open, prison events are held back. It sits in the level
// bar's template.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "framework/util/BehaviourBase.h"
#include "game/progression/LevelUnlockData.h"

namespace engine {
struct Sprite;
}

namespace Zuzeze::Progress {

class RewardView : public Kavendro::Util::BehaviourBase {
public:
    using RewardAction = std::function<void(int multiple)>;
    /// The stage progress (0..1) and its reward states; nothing when unknown.
    using ProgressAndRewards = std::optional<std::pair<float, std::vector<int>>>;
    using OnChangeConditon = std::function<ProgressAndRewards()>;

    static constexpr const char* ANIM_REWARD_COUNT_NAME = "rewardCount";
    static constexpr engine::Vector2 LevelGroup_Origin_Position{0.0f, 0.0f};
    static constexpr engine::Vector2 LevelGroup_Upper_Position{0.0f, 168.0f};
    static constexpr float ProgressBaseWidth = 402.0f;
    /// Where a group's animation counts as played.
    static constexpr float ANIM_DONE = 0.95f;

    /// One slot of an unlocked item.
    struct RewardPopup {
        engine::Handle<engine::GameObject> GO_Popup;
        engine::Handle<engine::Image> IMG_Popup;
        engine::Handle<engine::RichLabel> TMP_Popup;
    };
    /// One stage-progress reward marker on the bar.
    struct RewardItem {
        engine::Handle<engine::UiRect> _rectTransform;
        engine::Handle<engine::GameObject> _rewardBox;
        engine::Handle<engine::GameObject> _rewardCheck;
        engine::Handle<engine::GameObject> _rewardAble;
    };

    /// First use only: binds the buttons, the result callback and the progress source.
    void Init(RewardAction rewardEvent, OnChangeConditon onChange);
    void Show(int level, int money);
    void UpdateProgress(float progress, const std::vector<int>& states);
    /// The close button: hides the popup, then pays x1 at the end of the frame.
    void Release();
    /// The video button: hides the popup, plays the video, then pays x2 at
    /// the end of the frame when it rewarded and x1 at once otherwise; a
    /// request refused because a video is under way pays x1 at once.
    void ReleaseRV();
    /// Closes as the close button does, then opens the stage's information
    /// on the world map.
    void SelectReport();
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetRvIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetActiveProgress(bool isProgress) { _isProgress = isProgress; }
    void SetActiveReport(bool active);
    /// The result callback at once (a video that did not reward or was refused).
    void PayNow(int multiple);

    /// The bar variant of a stage progress: 2 above 0.66, 1 above 0.33, else
    /// 0, the single-precision value compared widened to double.
    [[nodiscard]] static int ProgressVariant(float progress);

    [[nodiscard]] bool IsOpend() const { return game_object().active_self(); }
    /// Both buttons take presses (the opening animation has played).
    [[nodiscard]] bool IsPressable() const;
    [[nodiscard]] bool IsProgressing() const { return _coProgressing.running(); }
    [[nodiscard]] int ShownLevel() const { return _shownLevel; }
    [[nodiscard]] int ShownMoney() const { return _shownMoney; }
    [[nodiscard]] float CurrentProgress() const { return _currentProgress; }
    [[nodiscard]] const LevelUnlockData* Data() const { return _data.get(); }

    /// What the next rewarded videos answer (the ad stand-in's script):
    /// watched to the reward, or not shown.
    static void SetRewardedVideoResultForTests(bool rewarded);

    void visit_refs(engine::RefVisitor& v) override;

    RewardAction RewardEvent;
    bool IsInit = false;
    bool _isProgress = false;
    OnChangeConditon OnChangeConditionDelegate;

    // --- set in the template ---------------------------------------------------------
    engine::Handle<engine::Animator> _anim;
    engine::Handle<engine::Button> _close_BTN;
    engine::Handle<engine::Button> _rv_BTN;
    engine::Handle<engine::RichLabel> _level_TMP;
    engine::Handle<engine::RichLabel> _money_TMP;
    engine::Handle<engine::RichLabel> _tmpMoneyRv;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Image> _iconRv;
    /// One per stage, index stage - 1.
    std::vector<std::shared_ptr<engine::Sprite>> _iconSprites;
    std::vector<std::shared_ptr<engine::Sprite>> _iconRvSprites;
    std::vector<RewardPopup> _popups;
    engine::Handle<engine::Animator> _levelAnimator;
    engine::Handle<engine::UiRect> _levelGroup;
    engine::Handle<engine::Animator> _prograssAnimator;
    engine::Handle<engine::GameObject> _progressGroup;
    engine::Handle<engine::UiRect> _progressBar;
    engine::Handle<engine::RichLabel> _tmpProgress;
    std::vector<RewardItem> _rewardItems;
    engine::AnimationCurve _changeCurve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _timeLength = 1.0f;
    /// Three variants of the progress bar, by how far the stage has come.
    std::vector<engine::Handle<engine::GameObject>> _prograssingBar;
    engine::Handle<engine::Image> _BubbleColor;
    std::vector<engine::Color> _BubbleColorColors;
    engine::Handle<engine::UiRect> _rewardGroup;
    engine::Handle<engine::UiRect> _rectTapToCont;
    engine::Handle<engine::Animator> _reportAnimator;
    engine::Handle<engine::GameObject> _reportGroup;
    engine::Handle<engine::GameObject> _reportGift;

private:
    void Close();
    void Pay(int multiple);
    void PlaceLevelGroup();
    void SetButtonsPressable(bool pressable);
    void SetProgressWidth(float width);
    static engine::Routine Co_PrograssUpdate(engine::Handle<RewardView> self);
    static engine::Routine Co_WaitOpen(engine::Handle<RewardView> self);

    std::shared_ptr<LevelUnlockData> _data;
    engine::RoutineHandle _coProgressing;
    engine::RoutineHandle _coOpen;
    int _shownLevel = 0;
    int _shownMoney = 0;
    float _currentProgress = 0.0f;
};

}  // namespace Zuzeze::Progress

#pragma once
// The level-up popup of the level bar, as far as the level controller uses
// it: it opens with the level and its money, and its two buttons close it
// with the single reward (close) or, after a watched rewarded video, the
// doubled one. A video that does not reward pays the single reward. While it
// is open, prison events are held back. The unlock items, the stage-progress
// count-up and the opening animation come with the level HUD; the stage
// progress source is asked and kept. It sits in the level bar's template.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Progress {

class RewardView : public Kavendro::Util::BehaviourBase {
public:
    using RewardAction = std::function<void(int multiple)>;
    /// The stage progress (0..1) and its reward states; nothing when unknown.
    using ProgressAndRewards = std::optional<std::pair<float, std::vector<int>>>;
    using OnChangeConditon = std::function<ProgressAndRewards()>;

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
    void SetActiveProgress(bool isProgress) { _isProgress = isProgress; }
    /// The result callback at once (a video that did not reward or was refused).
    void PayNow(int multiple);

    [[nodiscard]] bool IsOpend() const { return game_object().active_self(); }
    [[nodiscard]] int ShownLevel() const { return _shownLevel; }
    [[nodiscard]] int ShownMoney() const { return _shownMoney; }
    [[nodiscard]] float CurrentProgress() const { return _currentProgress; }

    /// What the next rewarded videos answer (the ad stand-in's script):
    /// watched to the reward, or not shown.
    static void SetRewardedVideoResultForTests(bool rewarded);

    void visit_refs(engine::RefVisitor& v) override;

    RewardAction RewardEvent;
    bool IsInit = false;
    bool _isProgress = false;
    OnChangeConditon OnChangeConditionDelegate;

    // --- set in the template ---------------------------------------------------------
    engine::Handle<engine::Button> _close_BTN;
    engine::Handle<engine::Button> _rv_BTN;
    engine::Handle<engine::RichLabel> _level_TMP;
    engine::Handle<engine::RichLabel> _money_TMP;
    engine::Handle<engine::RichLabel> _tmpMoneyRv;

private:
    void Close();
    void Pay(int multiple);

    int _shownLevel = 0;
    int _shownMoney = 0;
    float _currentProgress = 0.0f;
};

}  // namespace Zuzeze::Progress

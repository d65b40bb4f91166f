#pragma once
// The level bar: the fill, the level number and "EXP / threshold", and the
// level-up popup (RewardView). The HUD's experience counter hands it every
// value it shows; each fill runs DURATION seconds from the current fill to
// value / threshold and then runs the controller's callback, which opens the
// popup when a level is unseen. Made by the level controller from
// "Prograss/PrograssView", kept across scene loads, destroyed at a stage
// switch. Hiding the view hides the bar only: the fills and the popup still
// run.

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "framework/util/BehaviourBase.h"
#include "game/progression/RewardView.h"

namespace Zuzeze::Progress {

class PlayablePrograssView : public Kavendro::Util::BehaviourBase {
public:
    using Callback = std::function<void()>;

    static constexpr float DURATION = 0.5f;

    /// Takes the HUD's experience counter's values; `doneCallback` runs after every fill.
    void Init(Callback doneCallback);
    void PlayAnimPrograssFill(float cur, float max);
    /// The counter's entry: nothing while the controller is locked, else a
    /// fill against the threshold of the last Refresh.
    void PlayAnimPrograssFill(float value, bool isLock);
    void Refresh(int level, float max);
    void ShowRewardView(int level, int money, RewardView::RewardAction rewardEvent,
                        RewardView::OnChangeConditon onChange);
    [[nodiscard]] bool IsOpendRewardView() const;
    void ResetPrograssFill();
    void Active();
    void InActive();
    void UpdateProgress(float progress, const std::vector<int>& states);
    void SetProgressGorup(bool isOn);
    /// The developer level-up button runs `listener`.
    void CheatAddListner(Callback listener);

    [[nodiscard]] float FillAmount() const;
    [[nodiscard]] bool IsFilling() const { return _coFill.running(); }
    [[nodiscard]] bool IsBarActive() const;
    [[nodiscard]] RewardView* GetRewardView() const { return _rewardView.get(); }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    engine::Handle<RewardView> _rewardView;
    engine::Handle<engine::GameObject> _bar;
    engine::Handle<engine::Image> _prograss_Fill;
    engine::Handle<engine::RichLabel> _prograss_level;
    engine::Handle<engine::RichLabel> _prograss_Exp;
    engine::Handle<engine::Button> _levelUpCheat;

private:
    static engine::Routine Co_Fill(engine::Handle<PlayablePrograssView> self, float cur, float max);

    engine::RoutineHandle _coFill;
    Callback _doneCallBack;
    float _max = 0.0f;
};

}  // namespace Zuzeze::Progress

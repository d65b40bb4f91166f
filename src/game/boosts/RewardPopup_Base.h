#pragma once
// The widgets of the reward popups' templates, their four Init forms (a
// kind overrides the one it takes) and the count of a boost's time left:
// the label is written five times, a second apart, then the count ends a
// second after its last write. A new count replaces a running one; it
// runs on the stage-wide routine host.

#include <functional>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "engine/world/Animator.h"
#include "uikit/UIBase.h"

namespace Zuzeze::RV {

class RewardPopup_Base : public Kavendro::UIv2::UIBase {
public:
    static constexpr int MaxUpdateCount = 5;
    static constexpr int MinToSec = 60;

    /// The value, receive and count callbacks of the Init forms.
    using IntValue = std::function<int()>;
    using FloatValue = std::function<float()>;
    using Receive = std::function<void(int)>;
    using Counted = std::function<void(float)>;

    virtual void Init(std::function<int()> /*onGetValue*/, std::function<void(int)> /*onReceiveReward*/) {}
    virtual void Init(std::function<int()> /*onGetValue*/, std::function<void(int)> /*onReceiveReward*/,
                      std::function<void(float)> /*onAction*/)
    {
    }
    virtual void Init(std::function<float()> /*onGetValue*/, std::function<void(int)> /*onReceiveReward*/) {}
    virtual void Init(std::function<float()> /*onGetValue*/, std::function<void(int)> /*onReceiveReward*/,
                      std::function<void(float)> /*onAction*/)
    {
    }

    void Counting(float seconds);
    [[nodiscard]] bool IsCounting() const { return co_count.running(); }
    /// "Xm YYs" of the seconds.
    [[nodiscard]] static std::string CountText(float seconds);

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Button> BTN_Close;
    engine::Handle<engine::Button> BTN_Reward;
    engine::Handle<engine::RichLabel> TMP_Number;
    engine::Handle<engine::RichLabel> TMP_Min;
    engine::Handle<engine::RichLabel> TMP_Ribbon;
    engine::Handle<engine::RichLabel> TMP_Title;
    engine::Handle<engine::RichLabel> TMP_Effect;
    engine::Handle<engine::RichLabel> TMP_Free;
    engine::Handle<engine::RichLabel> TMP_BuffItem;
    engine::Handle<engine::Animator> BuffItemAnimator;

protected:
    engine::RoutineHandle co_count;

private:
    static engine::Routine Co_Counting(engine::Handle<RewardPopup_Base> self, float seconds);
};

}  // namespace Zuzeze::RV

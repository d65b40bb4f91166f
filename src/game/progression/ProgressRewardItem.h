#pragma once
// One stage-progress reward on the info panel's progress bar: its icon,
// threshold and amount, placed along the bar at its threshold, with a claim
// button that only an open reward shows and a tick once claimed.

#include <functional>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "uikit/UIBase.h"

namespace engine {
class Animator;
class Button;
class Image;
class RichLabel;
class UiRect;
struct Sprite;
}  // namespace engine

namespace Zuzeze::WorldMap {

class ProgressRewardItem : public Kavendro::UIv2::UIBase {
public:
    enum class ButtonState : int { None = 0, NotOpen = 1, Open = 2, Rewarded = 3, Max = 4 };
    using ClickCallback = std::function<void(int rewardId, int index)>;

    /// The bar's length at 100 %.
    static constexpr float MaxDistance = 390.0f;
    static constexpr const char* STEMP_TRIGGER = "reward";

    /// The state becomes NotOpen without touching the widgets.
    void Initialize(ClickCallback callback, std::shared_ptr<engine::Sprite> icon, int rewardId, float threshold,
                    const std::string& amountText, int index);
    /// Also moves the item along the bar to its threshold; the callback and the state stay.
    void SetReward(std::shared_ptr<engine::Sprite> icon, int rewardId, float threshold, const std::string& amountText,
                   int index);
    void UpdateButton(ButtonState state);
    void SetActiveDimd(bool active);
    /// The item's info control: the reward's popup without its reward button.
    void OnclickInfoButton();
    /// Only an open reward reacts: the stamp, then the callback.
    void OnButtonEvent(engine::Button& button) override;

    [[nodiscard]] ButtonState State() const { return _state; }
    [[nodiscard]] engine::UiRect* RT() const;
    [[nodiscard]] int RewardId() const { return _reward_id; }
    [[nodiscard]] int Index() const { return _idx; }

    void on_create() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::Button> BTN_Reward;
    engine::Handle<engine::Image> IMG_Reward_icon;
    engine::Handle<engine::Image> IMG_Reward_dimd;
    engine::Handle<engine::Image> IMG_check_icon;
    engine::Handle<engine::RichLabel> TX_Percent;
    engine::Handle<engine::RichLabel> TX_reward_amount;
    engine::Handle<engine::Animator> Stemp;
    engine::Handle<engine::UiRect> _rectTransform;
    engine::Handle<engine::UiRect> _rectButton;

private:
    void SetTexts(std::shared_ptr<engine::Sprite> icon, float threshold, const std::string& amountText);

    ClickCallback _onClickButton;
    int _reward_id = 0;
    int _idx = -1;
    ButtonState _state = ButtonState::None;
};

}  // namespace Zuzeze::WorldMap

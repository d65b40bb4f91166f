/*
 * Fills one reward's widgets from the data it is given and passes a claim click to the owner's
 * callback. Initialize sets the callback, data and starting state; SetReward replaces the data and
 * moves the item; UpdateButton sets the state and the widgets that show it. Clicks are checked
 * against _state rather than against what is visible. Widget handles that do not resolve are
 * skipped.
 */
#include "game/progression/ProgressRewardItem.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "game/progression/WorldProgressRewardData.h"

namespace Zuzeze::WorldMap {

namespace {

template <class T>
void SetActiveOf(const engine::Handle<T>& component, bool active)
{
    if (T* c = component.get()) c->game_object().set_active(active);
}

}  // namespace

void ProgressRewardItem::on_create()
{
    if (BTN_Reward) BindButton(BTN_Reward);
}

void ProgressRewardItem::SetTexts(std::shared_ptr<engine::Sprite> icon, float threshold, const std::string& amountText)
{
    if (engine::Image* image = IMG_Reward_icon.get()) image->sprite = std::move(icon);
    if (engine::RichLabel* percent = TX_Percent.get()) percent->set_text(engine::compat::to_text(threshold));
    if (engine::RichLabel* amount = TX_reward_amount.get()) amount->set_text(amountText);
}

void ProgressRewardItem::Initialize(ClickCallback callback, std::shared_ptr<engine::Sprite> icon, int rewardId,
                                    float threshold, const std::string& amountText, int index)
{
    _idx = index;
    // Only the field changes here, so UpdateButton has to follow before the tick, dim and button
    // are sure to match it.
    _state = ButtonState::NotOpen;
    _onClickButton = std::move(callback);
    _reward_id = rewardId;
    SetTexts(std::move(icon), threshold, amountText);
}

void ProgressRewardItem::SetReward(std::shared_ptr<engine::Sprite> icon, int rewardId, float threshold,
                                   const std::string& amountText, int index)
{
    _reward_id = rewardId;
    SetTexts(std::move(icon), threshold, amountText);
    if (engine::UiRect* rect = _rectTransform.get()) {
        const engine::Vector2 at = rect->anchored_position();
        // The threshold is a percentage, hence the 0.01: 50 gives 50 * 390 * 0.01 = 195 along the
        // bar. The item keeps its y.
        rect->set_anchored_position({threshold * MaxDistance * 0.01f, at.y});
    }
    _idx = index;
}

// Rewarded shows the dim and the tick, Open only the button, NotOpen none of the three. None and
// Max are stored but leave the widgets as they were.
void ProgressRewardItem::UpdateButton(ButtonState state)
{
    _state = state;
    switch (state) {
    case ButtonState::Rewarded:
        SetActiveOf(IMG_Reward_dimd, true);
        SetActiveOf(IMG_check_icon, true);
        SetActiveOf(BTN_Reward, false);
        break;
    case ButtonState::Open:
        SetActiveOf(IMG_Reward_dimd, false);
        SetActiveOf(IMG_check_icon, false);
        SetActiveOf(BTN_Reward, true);
        break;
    case ButtonState::NotOpen:
        SetActiveOf(IMG_Reward_dimd, false);
        SetActiveOf(IMG_check_icon, false);
        SetActiveOf(BTN_Reward, false);
        break;
    default: break;
    }
}

void ProgressRewardItem::SetActiveDimd(bool active) { SetActiveOf(IMG_Reward_dimd, active); }

void ProgressRewardItem::OnclickInfoButton() { WorldProgressRewardData::ShowRewardInfo(_reward_id, {}); }

void ProgressRewardItem::OnButtonEvent(engine::Button& /*button*/)
{
    // The state stays Open after a click, so the callback can run again until UpdateButton moves
    // the item on, for example to Rewarded.
    if (_state != ButtonState::Open) return;
    if (engine::Animator* stamp = Stemp.get()) stamp->set_trigger(STEMP_TRIGGER);
    if (_onClickButton) _onClickButton(_reward_id, _idx);
}

// This is the button's rect, not _rectTransform, which SetReward moves along the bar.
engine::UiRect* ProgressRewardItem::RT() const { return _rectButton.get(); }

void ProgressRewardItem::visit_refs(engine::RefVisitor& v)
{
    v(BTN_Reward);
    v(IMG_Reward_icon);
    v(IMG_Reward_dimd);
    v(IMG_check_icon);
    v(TX_Percent);
    v(TX_reward_amount);
    v(Stemp);
    v(_rectTransform);
    v(_rectButton);
}

}  // namespace Zuzeze::WorldMap

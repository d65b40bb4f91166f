/*
 * Runs the level-up popup from opening to payout. Init binds the buttons and callbacks once; Show
 * fills in texts, icons and item slots, activates the object and starts two coroutines, one that
 * unlocks the buttons after the opening animation and one that plays the level animation and, with
 * _isProgress set, counts the stage progress up. Both buttons lead through Close, which stops
 * those coroutines and hides the groups before RewardEvent receives its multiplier. The coroutines
 * hold a handle to the view and test it again after each wait, because the view may be destroyed
 * in between.
 */
#include "game/progression/RewardView.h"

#include <algorithm>
#include <string>

#include "data/save/UserData.h"
#include "data/sheets/StageCompleteRewardData.h"
#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/ui/Sprite.h"
#include "framework/util/CallJournal.h"
#include "game/ads/AdsHelper.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/characters/PrisonEventManager.h"
#include "game/progression/WorldMapManager.h"
#include "game/ui/CoinHUD.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/CoroutineUtil.h"
#include "game/world/util/Haptic.h"

namespace Zuzeze::Progress {

namespace {

using Zuzeze::Data::UserData;

struct State {
    bool rewarded = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

void SetActive(const engine::Handle<engine::GameObject>& obj, bool active)
{
    // An unset handle is skipped, so callers can pass template parts that may be missing without
    // testing them first.
    if (obj) obj->set_active(active);
}

void SetActive(const engine::Handle<engine::UiRect>& rect, bool active)
{
    if (rect) rect->game_object().set_active(active);
}

/// The stage's entry of a per-stage sprite list; none past its end.
std::shared_ptr<engine::Sprite> StageSprite(const std::vector<std::shared_ptr<engine::Sprite>>& sprites)
{
    if (!UserData::IsLoaded()) return nullptr;
    // Stages count from 1: stage 3 reads entry 2, while stage 0 gives -1 and yields no sprite.
    // SetIcon and SetRvIcon then leave the picture as it is.
    const int index = UserData::Stage() - 1;
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)] : nullptr;
}

/// Waits, one frame at a time, until the animator's current state has
/// played to `time`; at once without an animator (or when the popup goes).
engine::Routine Co_WaitAnim(engine::Handle<RewardView> view, engine::Handle<engine::Animator> animator, float time)
{
    // The handles are tested before they are used because both objects can vanish between two
    // frames. The IsOpend test ends the wait when the popup is hidden, since its animator might
    // then never reach `time`.
    while (view && animator && view->IsOpend() && animator->current_state_info(0).normalized_time < time) {
        co_await engine::next_frame();
    }
}

std::string Percent(float value) { return engine::compat::format("{0:0}%", value); }

engine::Routine Co_PayAtEndOfFrame(engine::Handle<RewardView> view, int multiple)
{
    // The coroutine gives up control before paying, so the code that called Pay finishes first and
    // the view has to be tested again afterwards.
    co_await engine::end_of_frame();
    Zuzeze::UI::CoinHUD::SetUseAbsorbFX(false);
    if (view && view->RewardEvent) {
        // The callback runs from a copy, so it stays alive even if it replaces RewardEvent or
        // destroys the view while running.
        const RewardView::RewardAction action = view->RewardEvent;
        action(multiple);
    }
}

}  // namespace

void RewardView::SetRewardedVideoResultForTests(bool rewarded)
{
    state().rewarded = rewarded;
    Kavendro::Ads::AdsHelper::RewardedVideo::ScriptResult(rewarded);
}

int RewardView::ProgressVariant(float progress)
{
    // Widening decides the edge cases. 0.66f is stored as about 0.66000003, which is above the
    // double 0.66 and gives variant 2; compared as floats the two would be equal and give 1. The
    // same holds for 0.33f, which gives 1.
    const double widened = progress;
    if (widened > 0.66) return 2;
    if (widened > 0.33) return 1;
    return 0;
}

void RewardView::Init(RewardAction rewardEvent, OnChangeConditon onChange)
{
    // A second call changes nothing: the first callbacks stay, and the click listeners are not
    // added twice, which would make one press close and pay twice.
    if (IsInit) return;
    if (!_data) _data = std::make_shared<LevelUnlockData>();
    // The listeners capture a handle instead of `this`, so a click that arrives after the view is
    // destroyed does nothing.
    const engine::Handle<RewardView> me = self<RewardView>();
    if (_close_BTN) {
        _close_BTN->on_click.add([me] {
            if (me) me->Release();
        });
    }
    if (_rv_BTN) {
        _rv_BTN->on_click.add([me] {
            if (me) me->ReleaseRV();
        });
    }
    SetButtonsPressable(false);
    RewardEvent = std::move(rewardEvent);
    SetIcon(StageSprite(_iconSprites));
    SetRvIcon(StageSprite(_iconRvSprites));
    SetActive(_rewardGroup, false);
    SetActive(_reportGroup, false);
    PlaceLevelGroup();
    OnChangeConditionDelegate = std::move(onChange);
    IsInit = true;
}

void RewardView::Show(int level, int money)
{
    Kavendro::Util::CallJournal::Record("RewardView.Show", std::to_string(level) + ", " + std::to_string(money));
    // Paired with the BlockEvent(false) in Close; a new way of hiding the popup must go through
    // Close or prison events stay blocked.
    Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(true);
    Zuzeze::UI::CoinHUD::SetUseAbsorbFX(true);
    _shownLevel = level;
    _shownMoney = money;

    if (UserData::IsLoaded()) {
        if (const auto* rows = Kavendro::Statics::StageCompleteRewardData::GetCompleteData(UserData::Stage())) {
            // Only pairs present in both lists are placed; markers beyond the table keep their
            // current position.
            const std::size_t n = std::min(rows->size(), _rewardItems.size());
            for (std::size_t i = 0; i < n; ++i) {
                if (engine::UiRect* rect = _rewardItems[i]._rectTransform.get()) {
                    const engine::Vector2 at = rect->anchored_position();
                    // reward_cost_per is a percentage of the bar width: 50 gives 50 * 402 * 0.01 =
                    // 201. The marker's height is kept.
                    rect->set_anchored_position({(*rows)[i].reward_cost_per * ProgressBaseWidth * 0.01f, at.y});
                }
            }
        }
    }

    if (_level_TMP) _level_TMP->set_text(std::to_string(level));
    if (_money_TMP) _money_TMP->set_text(std::to_string(money));
    // This is only the label. The payment itself comes from the multiplier 2 that ReleaseRV passes
    // to Pay, so the two must change together.
    if (_tmpMoneyRv) _tmpMoneyRv->set_text(engine::compat::format("{0}", money * 2));

    if (!_data) _data = std::make_shared<LevelUnlockData>();
    const int count = _data->GetDataRewardGroupSize(level);
    // Every slot is hidden first, because an earlier level may have filled more slots than this
    // one does.
    for (const RewardPopup& slot : _popups) SetActive(slot.GO_Popup, false);
    if (count > static_cast<int>(_popups.size())) {
        engine::log(engine::LogType::Warning, "[RewardView.Show] level " + std::to_string(level) + " unlocks " +
                                                  std::to_string(count) + " items; the popup shows " +
                                                  std::to_string(_popups.size()));
    }
    // The second bound keeps the index inside the slots: with five unlocks and three slots, items
    // 0 to 2 are shown and the rest appear only in the warning.
    for (int i = 0; i < count && i < static_cast<int>(_popups.size()); ++i) {
        const RewardPopup& slot = _popups[static_cast<std::size_t>(i)];
        if (slot.IMG_Popup) {
            slot.IMG_Popup->sprite = engine::resources().load<engine::Sprite>(_data->GetDataRewardSpritePath(level, i));
        }
        if (slot.TMP_Popup) slot.TMP_Popup->set_text(_data->GetDataRewardName(level, i));
        SetActive(slot.GO_Popup, true);
    }

    game_object().set_active(true);
    // Opened again, the animators start from their first state, as they do
    // when the popup's object comes back.
    for (const auto& animator : {_anim, _levelAnimator}) {
        if (animator) animator->rebind();
    }
    // The animator gets the full unlock count, 0 included, even when it is larger than the number
    // of slots.
    if (_anim) _anim->set_float(ANIM_REWARD_COUNT_NAME, static_cast<float>(count));
    PlaceLevelGroup();

    // Showing an already open popup leaves a running count-up alone, while the wait for the
    // opening below is stopped and started afresh.
    if (!_coProgressing.running()) {
        // This coroutine is started through CoroutineUtil and has to be stopped there too; _coOpen
        // belongs to the view's own start_routine and stop_routine.
        _coProgressing = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_PrograssUpdate(self<RewardView>()));
    }
    SetButtonsPressable(false);
    if (!_coOpen.empty()) stop_routine(_coOpen);
    _coOpen = start_routine(Co_WaitOpen(self<RewardView>()));
}

// Show locks the buttons before starting this. Without an animator the loop is skipped and they
// unlock at once.
engine::Routine RewardView::Co_WaitOpen(engine::Handle<RewardView> self)
{
    // The buttons wait until the opening has played past its end.
    while (self && self->_anim && self->_anim->current_state_info(0).normalized_time <= 1.0f) {
        co_await engine::next_frame();
    }
    if (!self) co_return;
    self->SetButtonsPressable(true);
    // Clearing the handle tells the next Show or Close that there is nothing left to stop.
    self->_coOpen = {};
}

// Plays the popup's stages in order: level animation, progress group, count-up, report, reward
// group. With _isProgress off it goes from the level animation straight to the reward group.
engine::Routine RewardView::Co_PrograssUpdate(engine::Handle<RewardView> self)
{
    if (!self) co_return;
    // The last progress passed to UpdateProgress serves as the fallback when there is no delegate
    // or it returns nothing.
    float progress = self->_currentProgress;
    if (self->OnChangeConditionDelegate) {
        if (const ProgressAndRewards source = self->OnChangeConditionDelegate()) {
            // UpdateProgress sets the markers but also draws the final width and text, so both are
            // put back to zero right after it, ready for the count-up.
            self->UpdateProgress(source->first, source->second);
            progress = source->first;
        }
    }
    if (self->_tmpProgress) self->_tmpProgress->set_text("0%");
    self->SetProgressWidth(0.0f);
    // The variant comes from the final progress, so bar and bubble colour do not switch while the
    // number climbs.
    const int index = ProgressVariant(progress);
    for (const auto& bar : self->_prograssingBar) SetActive(bar, false);

    engine::Routine level = Co_WaitAnim(self, self->_levelAnimator, ANIM_DONE);
    co_await level;
    if (!self) co_return;
    if (!self->_isProgress) {
        SetActive(self->_rewardGroup, true);
        self->_coProgressing = {};
        co_return;
    }

    SetActive(self->_progressGroup, true);
    if (self->_prograssAnimator) self->_prograssAnimator->rebind();
    engine::Routine shown = Co_WaitAnim(self, self->_prograssAnimator, ANIM_DONE);
    co_await shown;
    if (!self) co_return;
    if (index < static_cast<int>(self->_prograssingBar.size())) {
        SetActive(self->_prograssingBar[static_cast<std::size_t>(index)], true);
    }
    if (self->_BubbleColor && index < static_cast<int>(self->_BubbleColorColors.size())) {
        self->_BubbleColor->set_color(self->_BubbleColorColors[static_cast<std::size_t>(index)]);
    }
    // A negative length is treated as 0. The loop is then skipped, which also avoids dividing by
    // zero, and the final values appear at once.
    const float length = self->_timeLength > 0.0f ? self->_timeLength : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < length) {
        const float a = self->_changeCurve.evaluate(elapsed / length);
        // With the linear default curve, a progress of 0.5 and half the time gone, a is 0.5: the
        // width is 0.5 * 0.5 * 402 = 100.5 and the text 25%.
        self->SetProgressWidth(a * progress * ProgressBaseWidth);
        if (self->_tmpProgress) self->_tmpProgress->set_text(Percent(a * progress * 100.0f));
        co_await engine::next_frame();
        if (!self) co_return;
        elapsed += engine::time::delta_time();
    }
    // The loop ends on the first frame at or past the length, so its last drawn value usually
    // falls short; the exact target is set here.
    self->SetProgressWidth(progress * ProgressBaseWidth);
    if (self->_tmpProgress) self->_tmpProgress->set_text(Percent(progress * 100.0f));
    SetActive(self->_reportGroup, true);
    if (self->_reportAnimator) self->_reportAnimator->rebind();
    engine::Routine report = Co_WaitAnim(self, self->_reportAnimator, ANIM_DONE);
    co_await report;
    if (!self) co_return;
    if (self->_rectTapToCont) self->_rectTapToCont->set_anchored_position({0.0f, 20.0f});
    if (self->_rewardGroup) self->_rewardGroup->set_anchored_position({0.0f, -30.0f});
    SetActive(self->_rewardGroup, true);
    self->_coProgressing = {};
}

void RewardView::UpdateProgress(float progress, const std::vector<int>& states)
{
    SetProgressWidth(progress * ProgressBaseWidth);
    if (_tmpProgress) _tmpProgress->set_text(Percent(progress * 100.0f));
    bool claimable = false;
    // State 0 shows the box with the claimable mark, 1 only the check, and any other value only
    // the box. States {1, 0, 2} therefore give check, box with mark, box.
    const std::size_t n = std::min(states.size(), _rewardItems.size());
    for (std::size_t i = 0; i < n; ++i) {
        const RewardItem& item = _rewardItems[i];
        SetActive(item._rewardBox, false);
        SetActive(item._rewardCheck, false);
        SetActive(item._rewardAble, false);
        if (states[i] == 0) {
            SetActive(item._rewardBox, true);
            SetActive(item._rewardAble, true);
        } else if (states[i] == 1) {
            SetActive(item._rewardCheck, true);
        } else {
            SetActive(item._rewardBox, true);
        }
    }
    // All states count here, even those without a marker, so the gift can show for a reward that
    // has no place on the bar.
    for (const int s : states) claimable = claimable || s == 0;
    SetActive(_reportGift, claimable);
    _currentProgress = progress;
}

void RewardView::SetIcon(std::shared_ptr<engine::Sprite> sprite)
{
    if (_icon && sprite) _icon->sprite = std::move(sprite);
}

void RewardView::SetRvIcon(std::shared_ptr<engine::Sprite> sprite)
{
    if (_iconRv && sprite) _iconRv->sprite = std::move(sprite);
}

void RewardView::SetActiveReport(bool active) { SetActive(_reportGift, active); }

bool RewardView::IsPressable() const
{
    // A missing button does not block the result: a popup without a video button is pressable as
    // soon as its close button is.
    return IsOpend() && (!_close_BTN || _close_BTN->interactable()) && (!_rv_BTN || _rv_BTN->interactable());
}

void RewardView::SetButtonsPressable(bool pressable)
{
    if (_close_BTN) _close_BTN->set_interactable(pressable);
    if (_rv_BTN) _rv_BTN->set_interactable(pressable);
}

void RewardView::SetProgressWidth(float width)
{
    if (!_progressBar) return;
    _progressBar->set_size_delta({width, _progressBar->size_delta().y});
}

void RewardView::PlaceLevelGroup()
{
    // The position is applied only in Init and Show, so a SetActiveProgress call on an open popup
    // does not move the group until the next Show.
    if (_levelGroup) _levelGroup->set_anchored_position(_isProgress ? LevelGroup_Upper_Position : LevelGroup_Origin_Position);
}

// Hides and resets the popup but pays nothing; each caller has to arrange the payment afterwards,
// for which RewardEvent stays set.
void RewardView::Close()
{
    Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(false);
    Zuzeze::Util::Haptic::Play(Zuzeze::Util::Haptic::EHapticType::LightImpact);
    SetButtonsPressable(false);
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::LevelUp_Complete);
    Zuzeze::UI::CoinHUD::SetUseAbsorbFX(true);
    // A count-up cut short would wait for animators that no longer run and
    // keep the next popup from starting its own.
    if (!_coProgressing.empty()) Zuzeze::Util::CoroutineUtil::CoroutineStop(_coProgressing);
    _coProgressing = {};
    if (!_coOpen.empty()) stop_routine(_coOpen);
    _coOpen = {};
    // From here on IsOpend is false, which also ends any Co_WaitAnim still looping on this view.
    game_object().set_active(false);
    SetActive(_reportGroup, false);
    SetActive(_rewardGroup, false);
    SetActive(_progressGroup, false);
    for (const RewardPopup& slot : _popups) SetActive(slot.GO_Popup, false);
    SetActive(_reportGift, false);
}

void RewardView::Pay(int multiple)
{
    // Close has already deactivated the popup by now, so the payment runs through CoroutineUtil
    // and not through the view's own start_routine.
    Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_PayAtEndOfFrame(self<RewardView>(), multiple));
}

void RewardView::Release()
{
    Close();
    Pay(1);
}

void RewardView::SelectReport()
{
    Release();
    // The payment is still waiting for the end of the frame here, so the world information is
    // requested before RewardEvent runs.
    if (UserData::IsLoaded()) Zuzeze::WorldMap::WorldMapManager::ShowWorldInfo(UserData::Stage());
}

void RewardView::ReleaseRV()
{
    // Closing first locks both buttons, so a second press cannot start another payment while the
    // video is pending.
    Close();
    Kavendro::Util::CallJournal::Record("RewardView.ReleaseRV", "PlayerLevelup");
    const engine::Handle<RewardView> me = self<RewardView>();
    // A request made while another video is under way is refused without
    // an answer: the popup is closed by now and the level bar waits for its
    // payment, so pay the single reward at once.
    if (!Zuzeze::RVPlatform::Helper::IsPlayable()) {
        PayNow(1);
        return;
    }
    Zuzeze::RVPlatform::Helper::PlayAd(Zuzeze::RV::EPlatformType::PlayerLevelup, [me](bool rewarded) {
        if (!me) return;
        if (rewarded) {
            me->Pay(2);
        } else {
            me->PayNow(1);
        }
    });
}

void RewardView::PayNow(int multiple)
{
    // Does the same as the end-of-frame payment but synchronously: RewardEvent has run by the time
    // this returns.
    Zuzeze::UI::CoinHUD::SetUseAbsorbFX(false);
    if (RewardEvent) {
        const RewardAction action = RewardEvent;
        action(multiple);
    }
}

// Every handle the template sets is passed on, including those inside the slot and marker lists; a
// new handle field needs its own line here.
void RewardView::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_anim);
    v(_close_BTN);
    v(_rv_BTN);
    v(_level_TMP);
    v(_money_TMP);
    v(_tmpMoneyRv);
    v(_icon);
    v(_iconRv);
    for (RewardPopup& slot : _popups) {
        v(slot.GO_Popup);
        v(slot.IMG_Popup);
        v(slot.TMP_Popup);
    }
    v(_levelAnimator);
    v(_levelGroup);
    v(_prograssAnimator);
    v(_progressGroup);
    v(_progressBar);
    v(_tmpProgress);
    for (RewardItem& item : _rewardItems) {
        v(item._rectTransform);
        v(item._rewardBox);
        v(item._rewardCheck);
        v(item._rewardAble);
    }
    for (auto& bar : _prograssingBar) v(bar);
    v(_BubbleColor);
    v(_rewardGroup);
    v(_rectTapToCont);
    v(_reportAnimator);
    v(_reportGroup);
    v(_reportGift);
}

}  // namespace Zuzeze::Progress

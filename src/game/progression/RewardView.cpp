#include "game/progression/RewardView.h"

#include <string>

#include "engine/PerRuntime.h"
#include "engine/Routine.h"
#include "framework/util/CallJournal.h"
#include "game/ads/AdsHelper.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/characters/PrisonEventManager.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::Progress {

namespace {

struct State {
    bool rewarded = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

engine::Routine Co_PayAtEndOfFrame(engine::Handle<RewardView> view, int multiple)
{
    co_await engine::end_of_frame();
    if (view && view->RewardEvent) {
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

void RewardView::Init(RewardAction rewardEvent, OnChangeConditon onChange)
{
    if (IsInit) return;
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
    RewardEvent = std::move(rewardEvent);
    OnChangeConditionDelegate = std::move(onChange);
    IsInit = true;
}

void RewardView::Show(int level, int money)
{
    Kavendro::Util::CallJournal::Record("RewardView.Show", std::to_string(level) + ", " + std::to_string(money));
    Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(true);
    _shownLevel = level;
    _shownMoney = money;
    if (_level_TMP) _level_TMP->set_text(std::to_string(level));
    if (_money_TMP) _money_TMP->set_text(std::to_string(money));
    if (_tmpMoneyRv) _tmpMoneyRv->set_text(std::to_string(money * 2));
    game_object().set_active(true);
    if (OnChangeConditionDelegate) {
        if (const ProgressAndRewards progress = OnChangeConditionDelegate()) {
            UpdateProgress(progress->first, progress->second);
        }
    }
}

void RewardView::UpdateProgress(float progress, const std::vector<int>&) { _currentProgress = progress; }

void RewardView::Close()
{
    Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(false);
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::LevelUp_Complete);
    game_object().set_active(false);
}

void RewardView::Pay(int multiple)
{
    Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_PayAtEndOfFrame(self<RewardView>(), multiple));
}

void RewardView::Release()
{
    Close();
    Pay(1);
}

void RewardView::ReleaseRV()
{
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
    if (RewardEvent) {
        const RewardAction action = RewardEvent;
        action(multiple);
    }
}

void RewardView::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_close_BTN);
    v(_rv_BTN);
    v(_level_TMP);
    v(_money_TMP);
    v(_tmpMoneyRv);
}

}  // namespace Zuzeze::Progress

/*
 * Turns gained experience into levels, popups and payments for the current stage. One state per
 * runtime holds the bar view, the level table, the popup lock and a deferred payment; Ensure makes
 * the view and the table on first need. AddEXP changes the table at once, but the popup waits: the
 * end of a bar fill calls SetLevelUpEvent, which compares the table's level with the last settled
 * one, takes the lock and opens the popup, and PopupResult then unlocks, settles and pays. Release
 * drops all this for a stage switch but keeps the level listeners and the chosen bar visibility.
 */
#include "game/progression/PlayablePrograssController.h"

#include <memory>
#include <string>

#include "app/BuildSetting.h"
#include "app/InappReview.h"
#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "framework/CollectionExtensions.h"
#include "framework/util/CallJournal.h"
#include "game/ads/ShopManager.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/progression/PlayablePrograssView.h"
#include "game/progression/UserLevelRewardData.h"
#include "game/progression/WorldMapManager.h"
#include "game/ui/ExpHUD.h"
#include "game/ui/UIManager.h"
#include "game/world/GameInitializer.h"
#include "game/world/GenerateManager.h"
#include "game/world/WorldManager.h"
#include "game/world/sequence/IUnlockSequence.h"
#include "game/world/sound/SoundManager.h"

namespace Zuzeze::Progress {

namespace {

using Kavendro::BuildTools::BuildSetting;
using Kavendro::Util::CallJournal;
using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;
using Zuzeze::StaticData::UserLevelRewardData;
namespace Rc = Kavendro::Statics::ExtensionMethod;

struct Controller {
    engine::Handle<PlayablePrograssView> view;
    std::unique_ptr<UserLevelRewardData> data;
    // The level up to which popups are settled. A table made at level 4 starts this at 4; reaching
    // 5 allows a popup, and closing that popup sets it to 5.
    int tempLevelCount = 0;
};

struct State {
    std::unique_ptr<Controller> instance;
    bool viewActive = true;
    bool isLock = false;
    // Set when a popup is asked for while an earlier one is still open. The next level-up runs it
    // first, so the older levels are paid x1 before a new one is added.
    PlayablePrograssController::LevelUpAction saveLevelUpEvent;
    engine::compat::Event<int> levelEvent;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

int RemoteInt(std::string_view key) { return Kavendro::Util::CollectionExtensions::IntValue(Rc::RemoteConfigAsString(key), 0); }

void InvokeLevelListeners(int level) { state().levelEvent.invoke(level); }

UserLevelRewardData* Table()
{
    Controller* c = state().instance.get();
    return c != nullptr ? c->data.get() : nullptr;
}

/// The pending levels paid x1 by whatever table is current when it runs.
void PayPendingOnce()
{
    if (UserLevelRewardData* data = Table()) data->Reward();
}

void RefreshBar(Controller& c)
{
    if (!c.view || !c.data) return;
    c.view->Refresh(c.data->Level(), c.data->MaxValue());
    if (state().viewActive) {
        c.view->Active();
    } else {
        c.view->InActive();
    }
}

/// Run by the table after a level-0 record's first level-up.
void OnTableLevelChanged()
{
    InvokeLevelListeners(UserStageData::Level());
}

void MakeTable(Controller& c)
{
    if (!UserData::IsLoaded()) return;
    c.data = std::make_unique<UserLevelRewardData>(OnTableLevelChanged);
    c.tempLevelCount = c.data->Level();
}

void SetLevelUpEvent();
void CheatLevelUp();

Controller& Ensure()
{
    State& s = state();
    if (s.instance) return *s.instance;
    // Stored before the view and the table are made, so a call that comes back in here meanwhile
    // finds this instance instead of building a second one.
    s.instance = std::make_unique<Controller>();
    Controller& c = *s.instance;
    c.view = Zuzeze::GenerateManager::GenerateObject<PlayablePrograssView>(PlayablePrograssController::VIEW_NAME,
                                                                           PlayablePrograssController::VIEW_PATH, {});
    if (c.view) {
        c.view->Init(SetLevelUpEvent);
        // The view does not go away with a scene, which is why Release has to destroy it
        // explicitly.
        engine::keep_across_loads(c.view->game_object_handle());
    }
    MakeTable(c);
    if constexpr (BuildSetting::IS_DEV()) {
        if (c.view) c.view->CheatAddListner(CheatLevelUp);
    }
    if (c.view && c.data) {
        c.view->Refresh(c.data->Level(), c.data->MaxValue());
        // The end of this fill runs SetLevelUpEvent, which opens nothing unless a level was gained
        // in the meantime, because tempLevelCount already equals the table's level.
        c.view->PlayAnimPrograssFill(c.data->CurrentValue(), c.data->MaxValue());
    }
    return c;
}

/// The level-up's analytics pair and the shop check.
void ReportLevelUp(UserLevelRewardData& data)
{
    using Zuzeze::Analytics::AnalyticsHelper;
    // Runs before the popup pays, so the balance after the reward is worked out here: with 200
    // held and a reward of 50, 250 is reported as the new balance and 200 as the old one.
    const int money = UserStageData::Money();
    const int reward = data.GetMoney();
    const Zuzeze::IUnlockSequence* sequencer = Zuzeze::WorldManager::Instance().UnlockSequencer();
    AnalyticsHelper::SendLevelUpUserCurrentData(UserData::Stage(), UserStageData::Level(), data.SheetGroupID(),
                                                money + reward, UserStageData::TotalMoney() + reward,
                                                UserStageData::Total_PT(), UserStageData::Total_Watch_RV(),
                                                UserStageData::Total_Watch_IS(),
                                                sequencer != nullptr ? sequencer->GetWorldCompleteCount() : 0,
                                                Zuzeze::Shop::ShopManager::HasPurchased());
    AnalyticsHelper::SendRewardComplete(static_cast<int>(Zuzeze::ECurrnecyType::Money), reward, "LevelUp",
                                        money + reward, money);
}

// Uses >=, so a gain that jumps past the unlock level still counts. A shop button that is already
// showing ends the check early.
void CheckShop()
{
    Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance();
    if (hud == nullptr || hud->ActiveSelfShopBtn()) return;
    if (UserStageData::Level() >= RemoteInt(Kavendro::Statics::RemoteConfig::SHOP_UNLOCK_LV)) {
        Zuzeze::Shop::ShopManager::RefreshShopIcon();
    }
}

// Both tests are equalities: the prompt is asked for only at that exact level of that one stage,
// not at later levels.
void CheckReview()
{
    using Kavendro::Statics::RemoteConfig;
    if (UserData::Stage() == RemoteInt(RemoteConfig::REVIEW_STAGE) &&
        UserStageData::Level() == RemoteInt(RemoteConfig::REVIEW_LV)) {
        Kavendro::Core::InappReview::Show();
    }
}

// The threshold and the old value are read before UpdateExp, because LevelUp moves the table on to
// the next level. With 80 of 100 and a gain of 50, 20 were missing, so the level rises and the
// step runs again with the remaining 30. A gain of exactly 20 leaves no surplus and ends the
// recursion.
void AddEXPStep(UserLevelRewardData& data, int addEXP)
{
    State& s = state();
    const float max = data.MaxValue();
    const float before = data.CurrentValue();
    data.UpdateExp(addEXP);
    // Without level rows the experience is still added, but no level-up follows.
    if (!data.HasRows() || data.CurrentValue() < max) return;
    if (max <= 0.0f) {
        // Every later level would be reached by nothing: the surplus would
        // level up without end.
        engine::log(engine::LogType::Error,
                    "[PlayablePrograssController.AddEXP] level " + std::to_string(data.Level()) +
                        " needs no experience; no level-up");
        return;
    }
    // Has to come before LevelUp: the waiting payment is meant for the levels reached so far,
    // while the new level is left to its own popup, which may double it. The slot is cleared by
    // hand because a moved-from std::function has no specified content.
    if (s.saveLevelUpEvent) {
        const PlayablePrograssController::LevelUpAction pending = std::move(s.saveLevelUpEvent);
        s.saveLevelUpEvent = nullptr;
        pending();
    }
    data.LevelUp();
    const int missing = static_cast<int>(max) - static_cast<int>(before);
    if (missing < addEXP) AddEXPStep(data, addEXP - missing);
    UserStageData::Set_TotalPlayTime(static_cast<float>(Zuzeze::Common::GameInitializer::PlayTime()));
    ReportLevelUp(data);
    CheckShop();
}

/// The popup's result: 1 for the plain close, 2 after a rewarded video.
void PopupResult(int multiple, bool resetFill)
{
    State& s = state();
    Controller* c = s.instance.get();
    // Unlocked ahead of the early return, so a popup that closes when there is no table cannot
    // leave the lock set.
    s.isLock = false;
    if (c == nullptr || !c->data) return;
    // Takes the level as it is now, so levels gained while the popup was open are settled along
    // with this payment and the fill started below opens no further popup for them.
    c->tempLevelCount = c->data->Level();
    c->data->Reward(multiple);
    if (c->view) {
        c->view->Refresh(c->data->Level(), c->data->MaxValue());
        if (resetFill) c->view->ResetPrograssFill();
        c->view->PlayAnimPrograssFill(c->data->CurrentValue(), c->data->MaxValue());
    }
    // Comes after Reward, so a listener that reads the money finds the new levels already paid.
    InvokeLevelListeners(c->data->Level());
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) hud->RefreshSetting();
}

RewardView::ProgressAndRewards ProgressSource() { return Zuzeze::WorldMap::WorldMapManager::GetProgressAndRewards(); }

// Called at the end of a completed bar fill, whether or not a level was gained. It goes on only
// with the lock free and tempLevelCount below the table's level. Rising from 3 to 5 in one gain
// gives a single popup, showing 5.
void SetLevelUpEvent()
{
    State& s = state();
    Controller* c = s.instance.get();
    if (c == nullptr || !c->data || !c->view) return;
    if (s.isLock || c->tempLevelCount >= c->data->Level()) return;
    s.isLock = true;
    // Must be asked before ShowRewardView; afterwards the answer would no longer tell whether an
    // earlier popup was still open.
    if (c->view->IsOpendRewardView()) s.saveLevelUpEvent = PayPendingOnce;
    c->view->ShowRewardView(c->data->Level(), c->data->GetMoney(), [](int multiple) { PopupResult(multiple, true); },
                            ProgressSource);
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::LevelUp, 1.0f, 1.0f);
    Zuzeze::UI::ExpHUD::RefreshExpHUD();
    CheckReview();
}

// Raises one level without waiting for the bar. The popup is shown before LevelUp, hence Level() +
// 1 in its arguments, and a waiting payment runs between the two so that it does not take in the
// new level.
void CheatLevelUp()
{
    State& s = state();
    Controller* c = s.instance.get();
    if (c == nullptr || !c->data || !c->view || !c->data->HasRows()) return;
    UserLevelRewardData& data = *c->data;
    data.UpdateExp(static_cast<int>(data.MaxValue()));
    if (c->view->IsOpendRewardView()) s.saveLevelUpEvent = PayPendingOnce;
    // Taken without testing it first, unlike in SetLevelUpEvent. While it is held, the end of a
    // running fill cannot open a second popup.
    s.isLock = true;
    c->view->ShowRewardView(data.Level() + 1, data.GetMoney(), [](int multiple) { PopupResult(multiple, false); },
                            ProgressSource);
    if (s.saveLevelUpEvent) {
        const PlayablePrograssController::LevelUpAction pending = std::move(s.saveLevelUpEvent);
        s.saveLevelUpEvent = nullptr;
        pending();
    }
    data.LevelUp();
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::LevelUp, 1.0f, 1.0f);
    Zuzeze::UI::ExpHUD::RefreshExpHUD();
    c->view->ResetPrograssFill();
    CheckReview();
    UserStageData::Set_TotalPlayTime(static_cast<float>(Zuzeze::Common::GameInitializer::PlayTime()));
    ReportLevelUp(data);
    CheckShop();
    c->view->Refresh(data.Level(), data.MaxValue());
}

}  // namespace

// The listeners get the level from the stage record, so they need no table and run before one is
// made. A table that could not be made earlier, because the data was not loaded, is tried again
// here.
void PlayablePrograssController::Refresh()
{
    CallJournal::Record("PlayablePrograssController.Refresh");
    InvokeLevelListeners(GetCurLevel());
    Controller& c = Ensure();
    if (!c.data) MakeTable(c);
    RefreshBar(c);
}

void PlayablePrograssController::Release()
{
    CallJournal::Record("PlayablePrograssController.Release");
    State& s = state();
    if (s.instance && s.instance->view) engine::destroy(s.instance->view->game_object_handle());
    s.instance.reset();
    // Left set, the lock would keep every later popup away and the bar still.
    s.isLock = false;
    s.saveLevelUpEvent = nullptr;
}

// The choice is stored even when there is no controller yet; RefreshBar applies it once the bar
// exists.
void PlayablePrograssController::SetActiveView(bool active)
{
    CallJournal::Record("PlayablePrograssController.SetActiveView", active ? "True" : "False");
    state().viewActive = active;
    if (Controller* c = state().instance.get(); c != nullptr && c->view) {
        if (active) {
            c->view->Active();
        } else {
            c->view->InActive();
        }
    }
}

bool PlayablePrograssController::IsViewActive() { return state().viewActive; }

bool PlayablePrograssController::isLock() { return state().isLock; }

void PlayablePrograssController::SetLockForTests(bool locked) { state().isLock = locked; }

int PlayablePrograssController::GetCurLevel()
{
    if (!UserData::IsLoaded()) return 0;
    return UserStageData::Level();
}

void PlayablePrograssController::AddEXP(int amount)
{
    CallJournal::Record("PlayablePrograssController.AddEXP", std::to_string(amount));
    // No table can be made before loading, so the amount goes straight into the stored experience
    // and no level is checked. Past this test MakeTable does create the table, which the
    // dereference below relies on.
    if (!UserData::IsLoaded()) {
        UserStageData::EXP(UserStageData::EXP() + amount);
        return;
    }
    Controller& c = Ensure();
    if (!c.data) MakeTable(c);
    AddEXPStep(*c.data, amount);
}

// The event lives in the runtime's state rather than in the controller, so listeners can register
// before the first Ensure.
engine::compat::Event<int>& PlayablePrograssController::UpdateLevelEvent() { return state().levelEvent; }

void PlayablePrograssController::SetProgressGorup(bool isOn)
{
    CallJournal::Record("PlayablePrograssController.SetProgressGorup", isOn ? "True" : "False");
    if (Controller* c = state().instance.get(); c != nullptr && c->view) c->view->SetProgressGorup(isOn);
}

// Values that arrive before the view exists are dropped, not kept for later.
void PlayablePrograssController::UpdateProgress(float progress, const std::vector<int>& rewardResults)
{
    if (Controller* c = state().instance.get(); c != nullptr && c->view) c->view->UpdateProgress(progress, rewardResults);
}

void PlayablePrograssController::RewardData() { PayPendingOnce(); }

int PlayablePrograssController::OnBoardCurrentValue() { return UserData::IsLoaded() ? UserStageData::EXP() : 0; }

PlayablePrograssController::LevelUpAction& PlayablePrograssController::SaveLevelUpEvent() { return state().saveLevelUpEvent; }

PlayablePrograssView* PlayablePrograssController::View()
{
    Controller* c = state().instance.get();
    return c != nullptr ? c->view.get() : nullptr;
}

Zuzeze::StaticData::UserLevelRewardData* PlayablePrograssController::Data() { return Table(); }

}  // namespace Zuzeze::Progress

/*
 * Drives the upgrade panel: its rows, its two tabs with red dots, and the countdown that makes a
 * free upgrade available. Levels, prices and gates arrive from the caller as lists indexed like
 * `_views`, and a press goes back out through the purchase callback given for that row. Init has
 * to come first, because it creates the tabs, hooks up the buttons and listens to the coin event.
 * Prices reported by the shown rows lower a tab's minimum, and the coin event then turns that
 * minimum into a red dot. Show reads the dots to pick the opening tab, so prices are reported
 * before the choice.
 */
#include "game/progression/CharacterUpgradeViewController.h"

#include <algorithm>
#include <string>

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "data/sheets/FacilityData.h"
#include "data/ExtensionMethod.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/characters/PrisonEventManager.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::UI::Upgrade {

namespace {

using Kavendro::Statics::ECharacterType;
using Zuzeze::Data::UserStageData;

std::shared_ptr<engine::Sprite> SharedSprite(const char* path)
{
    return engine::resources().load<engine::Sprite>(path);
}

void SetSprite(const engine::Handle<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite)
{
    if (image) image->sprite = sprite;
}

void SetText(const engine::Handle<engine::RichLabel>& label, const std::string& text)
{
    if (label) label->set_text(text);
}

void SetActive(const engine::Handle<engine::GameObject>& obj, bool active)
{
    if (obj) obj->set_active(active);
}

template <class T>
void SetActive(const engine::Handle<T>& component, bool active)
{
    if (component) component->game_object().set_active(active);
}

// Reads a list that may be shorter than the rows. For a list {5, 9}, index 1 gives 9 and index 2
// gives the fallback, so each caller picks a fallback that is harmless for its column.
std::int32_t At(const IntRow& row, std::size_t i, std::int32_t fallback = 0)
{
    return i < row.size() ? row[i] : fallback;
}

}  // namespace

// --- one row -------------------------------------------------------------------------------

void CharacterUpgradeView::Init(PurchaseCallback callback, ECategory category)
{
    // The listeners below are added without removing earlier ones, so a second Init on the same
    // row would make one press buy twice. The panel's `_isInit` guard keeps it to one call.
    _upgradecallback = std::move(callback);
    Category = category;
    SetActive(_levelUnlock, false);
    // The listeners hold a handle instead of `this`, so a press or a late ad result that arrives
    // after the row is gone finds an empty handle and stops.
    const engine::Handle<CharacterUpgradeView> me = self<CharacterUpgradeView>();
    if (_upgrade_Btn) {
        _upgrade_Btn->on_click.add([me] {
            if (!me) return;
            if (me->_upgradecallback) {
                // Runs on a local copy, so the function object outlives the call even if the
                // purchase destroys the row and its member with it.
                const PurchaseCallback callback = me->_upgradecallback;
                callback(false);
            }
            // The handle is tested again because the callback runs outside code that may have
            // destroyed the row.
            if (me && me->_animator) me->_animator->set_trigger(PRESSED);
        });
    }
    if (_upgrade_Rv_Btn) {
        _upgrade_Rv_Btn->on_click.add([me] {
            if (!me) return;
            // The result comes back later, so the row is checked anew inside. An ad that was not
            // rewarded changes nothing, and a rewarded one takes the same callback as a paid
            // press, with true for free.
            Zuzeze::RVPlatform::Helper::PlayAd(Zuzeze::RV::EPlatformType::character_upgrade, [me](bool rewarded) {
                if (!rewarded || !me) return;
                if (me->_upgradecallback) {
                    const PurchaseCallback callback = me->_upgradecallback;
                    callback(true);
                }
                // Takes the free offer away once it is used; a later Refresh with `freeReady` set
                // can bring it back.
                if (me) SetActive(me->_upgrade_Rv_Btn, false);
            });
        });
    }
}

// Puts the row in one of four states, tested in this order: locked, affordable, too expensive, top
// level. With user level 3 and gate 5 the row is locked and shows 5, whatever the money. Past the
// gate, level 4 of 10 at cost 200 is for sale with 200 money, while 150 leaves it gray. Level 10
// of 10 shows MAX.
void CharacterUpgradeView::Refresh(int userLevel, int unlockLevel, int money, int level, int maxLevel, int cost,
                                   bool freeReady, const std::shared_ptr<engine::Sprite>& moneyIcon)
{
    // The shared sprites belong to the runtime's resources.
    const std::shared_ptr<engine::Sprite> btnGreen = SharedSprite(BTN_GREEN_PATH);
    const std::shared_ptr<engine::Sprite> btnGray = SharedSprite(BTN_GRAY_PATH);
    const std::shared_ptr<engine::Sprite> iconGray = SharedSprite(MONEY_GRAY_PATH);

    SetText(_level_TMP, engine::compat::format("Lv.{0}", level));
    SetText(_cost_TMP, engine::compat::format("{0}", cost));
    // Clears the free button up front when no free upgrade is ready. Of the branches below, the
    // too-expensive one is the only one that can show it.
    if (!freeReady) SetActive(_upgrade_Rv_Btn, false);
    engine::Image* button = _upgrade_Btn ? _upgrade_Btn->game_object().get<engine::Image>() : nullptr;
    if (userLevel < unlockLevel) {
        SetActive(_levelUnlock, true);
        SetText(_levelUnlock_TMP, engine::compat::format("{0}", unlockLevel));
        SetActive(_upgrade_Rv_Btn, false);
        // A locked row is not for sale: its button does not take presses
        // whatever the money, so it never offers a purchase above the gate.
        if (_upgrade_Btn) _upgrade_Btn->set_interactable(false);
        if (button != nullptr) button->sprite = btnGray;
        return;
    }
    SetActive(_levelUnlock, false);
    if (level < maxLevel) {
        // Money equal to the cost is enough. The free button is hidden here, so a video is offered
        // only to a player who cannot pay.
        if (money >= cost) {
            SetActive(_upgrade_Rv_Btn, false);
            if (_upgrade_Btn) _upgrade_Btn->set_interactable(true);
            if (button != nullptr) button->sprite = btnGreen;
            SetSprite(_money_Img, moneyIcon);
        } else {
            if (button != nullptr) button->sprite = btnGray;
            SetSprite(_money_Img, iconGray);
            if (_upgrade_Btn) _upgrade_Btn->set_interactable(false);
            SetActive(_upgrade_Rv_Btn, freeReady);
        }
        return;
    }
    if (button != nullptr) button->sprite = btnGray;
    SetSprite(_money_Img, iconGray);
    if (_upgrade_Btn) _upgrade_Btn->set_interactable(false);
    // Replaces the cost written at the top of the method, so this has to come after it.
    SetText(_cost_TMP, "MAX");
    SetActive(_upgrade_Rv_Btn, false);
}

// Called on each row with the same type, and rows of another type ignore it. It only switches rows
// on, so a row stays shown when a later call names a different kind. The warden's rows keep their
// count label untouched.
void CharacterUpgradeView::ActiveView(ECharacterType type, int count)
{
    if (_viewType != type) return;
    game_object().set_active(true);
    if (_viewType != ECharacterType::Player) SetText(_count_TMP, engine::compat::format("x{0}", count));
}

void CharacterUpgradeView::Magnifier(std::function<void()> action)
{
    if (!_magnifier_Btn) return;
    // Earlier listeners are dropped first, so setting the action again replaces it instead of
    // running both.
    _magnifier_Btn->on_click.remove_all();
    _magnifier_Btn->on_click.add([action = std::move(action)] {
        if (action) action();
    });
}

void CharacterUpgradeView::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_animator);
    v(_background);
    v(_thumnail);
    v(_money_Img);
    v(_levelUnlock);
    v(_levelUnlock_TMP);
    v(_level_TMP);
    v(_cost_TMP);
    v(_count_TMP);
    v(_upgrade_Btn);
    v(_upgrade_Rv_Btn);
    v(_magnifier_Btn);
}

// --- the free-upgrade timer ----------------------------------------------------------------------

void CharacterUpgradeRvTimer::Init()
{
    using Kavendro::Statics::RemoteConfig;
    using Kavendro::Util::CollectionExtensions;
    // The free upgrade stays off when the remote value gives no usable answer, as the fallback is
    // false; the cooldown falls back to 0 in the same way.
    _useUpgradeRv = CollectionExtensions::BoolValue(
        Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(RemoteConfig::IS_ON_UG_RV), false);
    const int ms = CollectionExtensions::IntValue(
        Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(RemoteConfig::RV_UG_CT_MS), 0);
    // Both fields start equal: `_currentTime` counts down and `_baseCoolTime` keeps the full
    // length for ResetTimer.
    _baseCoolTime = _currentTime = static_cast<double>(ms) * MsToS;
    _isReadyRv = false;
    Run();
}

void CharacterUpgradeRvTimer::Run()
{
    // With the feature off the countdown never starts, so `_isReadyRv` keeps the false set by Init
    // and no row offers a video.
    if (!_useUpgradeRv) return;
    // Ends a countdown that is still going, since two at once would both subtract from
    // `_currentTime` and halve the wait. The remaining time is not reset here; ResetTimer does
    // that before calling.
    Stop();
    _coTimer = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Timer(this, _alive));
}

void CharacterUpgradeRvTimer::Stop()
{
    if (_coTimer.running()) Zuzeze::Util::CoroutineUtil::CoroutineStop(_coTimer);
    _coTimer = {};
}

void CharacterUpgradeRvTimer::ResetTimer()
{
    // Does nothing while the countdown is still running, so calling it after a paid purchase does
    // not push the free upgrade further away.
    if (!_isReadyRv) return;
    _isReadyRv = false;
    _currentTime = _baseCoolTime;
    Run();
}

// The coroutine can outlast the timer it points to, so it owns a share of the `alive` flag and
// reads that before it touches `timer`. The flag is passed by value for this reason; a reference
// would die with the timer.
engine::Routine CharacterUpgradeRvTimer::Co_Timer(CharacterUpgradeRvTimer* timer, std::shared_ptr<bool> alive)
{
    while (*alive) {
        // Ready means below zero, not at zero, so a cooldown of 0 still waits one TimeDelta before
        // the free upgrade appears.
        if (timer->_currentTime < 0.0) {
            timer->_isReadyRv = true;
            co_return;
        }
        co_await engine::wait_seconds(TimeDelta);
        // The timer may have gone during the wait, so the flag is checked before the subtraction.
        if (!*alive) co_return;
        timer->_currentTime -= TimeDelta;
    }
}

// --- tabs --------------------------------------------------------------------------------------------

void CharacterUpgradeViewController::Category::ChangedCost(std::int32_t cost, std::int32_t unlockLevel)
{
    // MAX_VALUE stands for no price or no gate, and a gate of 0 is treated as no entry. Such
    // values leave the minimum alone and do not fire the coin event.
    if (cost == MAX_VALUE || unlockLevel == 0 || unlockLevel == MAX_VALUE) return;
    // Can only lower the minimum, so a price that has risen after a purchase is not seen until
    // ResetCost clears the old one. Prices behind a gate the player has not reached are left out.
    // On a tie the later entry's gate is kept.
    if (Min_Cost >= cost && UserStageData::Level() >= unlockLevel) {
        Min_Cost = cost;
        UnLock_Level = unlockLevel;
    }
    // The money has not changed; the event is fired so that the listeners added in Init recompute
    // the red dots against the minimum just stored.
    UserStageData::OnChangedCoinEvent().invoke(UserStageData::Money());
}

void CharacterUpgradeViewController::Category::VisibleRedDot(int money)
{
    // After ResetCost the gate is MAX_VALUE, so the dot stays off until an allowed price has been
    // reported.
    IsVisibleRedDot = UserStageData::Level() >= UnLock_Level && money >= Min_Cost;
    SetActive(Red_Dot, IsVisibleRedDot);
}

void CharacterUpgradeViewController::Category::ResetCost()
{
    UnLock_Level = MAX_VALUE;
    Min_Cost = MAX_VALUE;
    IsVisibleRedDot = false;
    SetActive(Red_Dot, false);
}

// --- the panel ---------------------------------------------------------------------------------------

CharacterUpgradeViewController::Category& CharacterUpgradeViewController::Tab(ECategory category)
{
    // Makes missing tabs on demand. Growing the list can move its elements and leave earlier
    // references dangling, so Init creates both tabs before any reference is kept.
    const auto index = static_cast<std::size_t>(category);
    if (index >= _categorys.size()) _categorys.resize(index + 1);
    return _categorys[index];
}

const CharacterUpgradeViewController::Category& CharacterUpgradeViewController::CategoryOf(ECategory category) const
{
    // A const lookup cannot grow the list, so an unknown tab is answered with one shared default
    // entry.
    static const Category none;
    const auto index = static_cast<std::size_t>(category);
    return index < _categorys.size() ? _categorys[index] : none;
}

CharacterUpgradeView* CharacterUpgradeViewController::Row(int index) const
{
    return index >= 0 && index < Size() ? _views[static_cast<std::size_t>(index)].get() : nullptr;
}

std::shared_ptr<engine::Sprite> CharacterUpgradeViewController::StageIcon() const
{
    // Stages count from 1 and the icons from 0: stage 1 takes icon 0. A stage beyond the list
    // gives null.
    const int index = Zuzeze::Data::UserData::Stage() - 1;
    return index >= 0 && index < static_cast<int>(_iconSprites.size()) ? _iconSprites[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

bool CharacterUpgradeViewController::IsOpen() const { return game_object().active_self(); }

void CharacterUpgradeViewController::Init(int /*userLevel*/, const IntRow& /*unlockLevels*/, int /*money*/,
                                          const IntRow& /*levels*/, const IntRow& /*maxLevels*/,
                                          const IntRow& /*costs*/, std::vector<PurchaseCallback> callbacks)
{
    // Every step below adds listeners or starts the timer, so a repeated call has to leave at
    // once.
    if (_isInit) return;
    _isInit = true;
    const engine::Handle<CharacterUpgradeViewController> me = self<CharacterUpgradeViewController>();
    // 1. The tabs.
    Tab(ECategory::Playable);
    Tab(ECategory::Worker);
    for (std::size_t i = 0; i < _categorys.size(); ++i) {
        Category& tab = _categorys[i];
        const auto category = static_cast<ECategory>(i);
        if (tab.BTN_CategoryTap) {
            tab.BTN_CategoryTap->on_click.add([me, category] {
                if (me) me->SelectCategory(category);
            });
        }
        SetActive(tab.GO_Category, false);
    }
    for (std::size_t i = 0; i < _categorys.size(); ++i) {
        SetActive(_categorys[i].Red_Dot, false);
        // Captures the index, not a reference to the tab, because the list may grow later. The
        // token is kept so that the listener can be removed; the event belongs to the save data
        // and outlives the panel.
        _coinTokens.push_back(UserStageData::OnChangedCoinEvent().add([me, i](int money) {
            if (me && i < me->_categorys.size()) me->_categorys[i].VisibleRedDot(money);
        }));
    }
    // 2. The rows; each purchase ends with the click and the completion effect.
    for (std::size_t i = 0; i < _views.size(); ++i) {
        CharacterUpgradeView* row = _views[i].get();
        if (row == nullptr) continue;
        row->game_object().set_active(false);
        // Callbacks are matched to rows by position in `_views`, so an empty row slot still uses
        // up its callback. A row without one gets an empty function, tested before the call.
        PurchaseCallback callback = i < callbacks.size() ? callbacks[i] : PurchaseCallback{};
        const int index = static_cast<int>(i);
        row->Init(
            [me, callback, index](bool isFree) {
                if (callback) callback(isFree);
                if (me) me->PlayComplete(index);
            },
            row->_viewType != ECharacterType::Player ? ECategory::Worker : ECategory::Playable);
        row->game_object().set_active(false);
    }
    // 3. The warden's tab; the staff's tab waits for a first worker.
    SelectCategory(ECategory::Playable);
    SetActive(Tab(ECategory::Worker).BTN_CategoryTap, false);
    if (_exit) {
        _exit->on_click.add([me] {
            if (me) me->Hide(true);
        });
    }
    // 4. The staff rows in the stage's facility order, the jailers first.
    std::vector<engine::Handle<CharacterUpgradeView>> staff;
    for (const auto& row : _views) {
        if (row && row->_viewType != ECharacterType::Player) staff.push_back(row);
    }
    const auto orders = Kavendro::Statics::FacilityData::GetOrders();
    int sibling = 0;
    std::vector<CharacterUpgradeView*> placed;
    const auto place = [&sibling, &placed](const engine::Handle<CharacterUpgradeView>& row) {
        // A type can occur in several orders, and only its first occurrence counts. With orders A,
        // B, A the result is jailer 0, A 1, B 2; without this check the second A would move behind
        // B.
        if (!row || std::find(placed.begin(), placed.end(), row.get()) != placed.end()) return;
        placed.push_back(row.get());
        row->game_object().set_sibling_index(sibling++);
    };
    for (const auto& row : staff) {
        if (row->_viewType == ECharacterType::Jailer) place(row);
    }
    for (const auto& order : orders) {
        for (const auto& row : staff) {
            if (static_cast<int>(row->_viewType) == order.ChrarterType && row->_viewType != ECharacterType::Jailer) {
                place(row);
            }
        }
    }
    // 5. The free-upgrade timer.
    _rvTimer.Init();
}

void CharacterUpgradeViewController::PlayComplete(int index)
{
    // The click sounds even when the effect cannot be placed, since the checks come after it.
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Click_Button);
    CharacterUpgradeView* row = Row(index);
    if (!_completeVFX || row == nullptr || !row->_background) return;
    _completeVFX->set_parent(row->_background, false);
    _completeVFX->transform().set_local_position({0.0f, 0.0f, 0.0f});
    // Switched off first, so that switching it on is a real change when the effect is still active
    // from an earlier purchase.
    _completeVFX->set_active(false);
    _completeVFX->set_active(true);
}

void CharacterUpgradeViewController::ReportCosts(const IntRow& costs, const IntRow& unlockLevels)
{
    for (std::size_t i = 0; i < _views.size(); ++i) {
        CharacterUpgradeView* row = _views[i].get();
        // Hidden rows are passed over, so a kind that has not appeared yet cannot light a red dot.
        if (row == nullptr || !row->IsShown()) continue;
        Tab(row->Category).ChangedCost(At(costs, i, MAX_VALUE), At(unlockLevels, i, MAX_VALUE));
    }
}

void CharacterUpgradeViewController::RefreshRows(int userLevel, const IntRow& unlockLevels, int money,
                                                 const IntRow& levels, const IntRow& maxLevels, const IntRow& costs,
                                                 bool freeReady)
{
    const std::shared_ptr<engine::Sprite> icon = StageIcon();
    for (std::size_t i = 0; i < _views.size(); ++i) {
        CharacterUpgradeView* row = _views[i].get();
        if (row == nullptr || !row->IsShown()) continue;
        Tab(row->Category).ChangedCost(At(costs, i, MAX_VALUE), At(unlockLevels, i, MAX_VALUE));
        // A row missing from the lists reads as gate MAX_VALUE, which shows it as locked rather
        // than as something for sale.
        row->Refresh(userLevel, At(unlockLevels, i, MAX_VALUE), money, At(levels, i, 1), At(maxLevels, i, 1),
                     At(costs, i, MAX_VALUE), freeReady, icon);
    }
}

void CharacterUpgradeViewController::Show(int userLevel, const IntRow& unlockLevels, int money, const IntRow& levels,
                                          const IntRow& maxLevels, const IntRow& costs, bool hasOnboard)
{
    const bool freeReady = _rvTimer.IsReadyRv() && !hasOnboard;
    // Has to run before the tab is chosen: reporting the prices fires the coin event, which
    // updates the `IsVisibleRedDot` flags read below. If both tabs have a dot, the warden's wins.
    RefreshRows(userLevel, unlockLevels, money, levels, maxLevels, costs, freeReady);
    if (CategoryOf(ECategory::Playable).IsVisibleRedDot) {
        _possibleUpgradeCategory = ECategory::Playable;
    } else if (CategoryOf(ECategory::Worker).IsVisibleRedDot) {
        _possibleUpgradeCategory = ECategory::Worker;
    } else {
        _possibleUpgradeCategory = ECategory::Playable;
    }
    SelectCategory(_possibleUpgradeCategory);
    game_object().set_active(true);
    if (_animator) _animator->set_bool(KEY_SHOW, true);
    Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(true);
}

void CharacterUpgradeViewController::Refresh(int userLevel, const IntRow& unlockLevels, int money,
                                             const IntRow& levels, const IntRow& maxLevels, const IntRow& costs)
{
    RefreshRows(userLevel, unlockLevels, money, levels, maxLevels, costs, _rvTimer.IsReadyRv());
}

void CharacterUpgradeViewController::Release()
{
    for (const engine::compat::EventToken& token : _coinTokens) UserStageData::OnChangedCoinEvent().remove(token);
    _coinTokens.clear();
    _rvTimer.Stop();
    // The token list is already empty by now, so the same cleanup in on_destroy finds nothing left
    // to remove.
    engine::destroy(&game_object());
}

// Repeats the cleanup of Release for a panel destroyed by another route, which would otherwise
// leave its listeners on the coin event.
void CharacterUpgradeViewController::on_destroy()
{
    for (const engine::compat::EventToken& token : _coinTokens) UserStageData::OnChangedCoinEvent().remove(token);
    _coinTokens.clear();
    _rvTimer.Stop();
}

void CharacterUpgradeViewController::ActivePanel(ECharacterType type, int count, const IntRow& costs,
                                                 const IntRow& unlockLevels, const IntRow& /*maxLevels*/)
{
    // Brings out the staff tab that Init hid, at the first kind that is not the warden.
    if (type != ECharacterType::Player) SetActive(Tab(ECategory::Worker).BTN_CategoryTap, true);
    for (const auto& row : _views) {
        if (row) row->ActiveView(type, count);
    }
    // Comes after the rows are switched on, so the price of a row that has just appeared is
    // counted too.
    ReportCosts(costs, unlockLevels);
}

void CharacterUpgradeViewController::Hide(bool isRelease)
{
    // Read before the object is switched off, as afterwards it would always say closed and the
    // event block set by Show would never be lifted.
    const bool wasOpen = IsOpen();
    if (_animator) _animator->set_bool(KEY_SHOW, false);
    game_object().set_active(false);
    // Only the hold this panel put on: leaving the room with another popup
    // open (the level-up popup) keeps that popup's hold.
    if (wasOpen) Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(false);
    if (isRelease) SelectCategory(ECategory::Playable);
}

// Rebuilds a tab's minimum from nothing, which is how a raised price takes effect. The lists must
// hold just this tab's entries, since nothing here filters by row. At user level 3, costs {300,
// 120, 500} with gates {1, 5, 1} give 300: 120 is behind its gate and 500 is dearer.
void CharacterUpgradeViewController::UpdateRedDot(ECategory category, const IntRow& costs,
                                                  const IntRow& unlockLevels, const IntRow& /*maxLevels*/)
{
    Category& tab = Tab(category);
    tab.ResetCost();
    for (std::size_t i = 0; i < costs.size(); ++i) tab.ChangedCost(costs[i], At(unlockLevels, i, MAX_VALUE));
}

void CharacterUpgradeViewController::SetMagifire(std::vector<std::function<void()>> actions)
{
    std::size_t k = 0;
    for (const auto& row : _views) {
        // `Category` is written by the row's Init, so the panel must be initialised before this is
        // called.
        if (!row || row->Category != ECategory::Worker) continue;
        if (k < actions.size()) row->Magnifier(actions[k]);
        // Counts staff rows only, so `actions[0]` belongs to the first staff row in `_views`,
        // wherever it stands. Rows beyond the list keep the action they had.
        ++k;
    }
}

// Finds the cheapest allowed purchase over the tabs, after reporting the prices given. Minimums of
// 200 at gate 1 and 150 at gate 4 give {150, 4} for user level 4, and {200, 1} for level 3. With
// nothing allowed, both values are MAX_VALUE.
std::pair<std::int32_t, std::int32_t> CharacterUpgradeViewController::GetValues(int userLevel, const IntRow& costs,
                                                                                const IntRow& unlockLevels,
                                                                                const IntRow& /*maxLevels*/)
{
    ReportCosts(costs, unlockLevels);
    std::pair<std::int32_t, std::int32_t> best{MAX_VALUE, MAX_VALUE};
    for (const Category& tab : _categorys) {
        if (tab.UnLock_Level == 0 || tab.UnLock_Level > userLevel) continue;
        if (tab.Min_Cost < best.first) best = {tab.Min_Cost, tab.UnLock_Level};
    }
    return best;
}

engine::Handle<engine::GameObject> CharacterUpgradeViewController::OnboardRect() const
{
    // One stage teaches the speed row and the others the capacity row; UpgradeIconRect makes the
    // same choice, so button and icon belong to one row. A missing row or button gives an empty
    // handle.
    const int index = Zuzeze::Data::UserData::Stage() == OnboardSpeedUpStage ? SpeedViewIndex : CapViewIndex;
    const CharacterUpgradeView* row = Row(index);
    return row != nullptr && row->_upgrade_Btn ? row->_upgrade_Btn->game_object_handle() : engine::Handle<engine::GameObject>{};
}

engine::Handle<engine::GameObject> CharacterUpgradeViewController::OnboardCapRect() const
{
    const CharacterUpgradeView* row = Row(CapViewIndex);
    return row != nullptr && row->_upgrade_Btn ? row->_upgrade_Btn->game_object_handle() : engine::Handle<engine::GameObject>{};
}

engine::Handle<engine::GameObject> CharacterUpgradeViewController::OnboardSpeedRect() const
{
    const CharacterUpgradeView* row = Row(SpeedViewIndex);
    return row != nullptr && row->_upgrade_Btn ? row->_upgrade_Btn->game_object_handle() : engine::Handle<engine::GameObject>{};
}

engine::Handle<engine::GameObject> CharacterUpgradeViewController::UpgradeIconRect() const
{
    const int index = Zuzeze::Data::UserData::Stage() == OnboardSpeedUpStage ? SpeedViewIndex : CapViewIndex;
    const CharacterUpgradeView* row = Row(index);
    return row != nullptr && row->_thumnail ? row->_thumnail->game_object_handle() : engine::Handle<engine::GameObject>{};
}

// The old tab's button is set to its off sprite before `_currentCategoory` is overwritten, and the
// new one to its on sprite afterwards. Choosing the tab that is already open therefore still ends
// with it on.
void CharacterUpgradeViewController::SelectCategory(ECategory category)
{
    Category& worker = Tab(ECategory::Worker);
    if (worker.RTF_Scroll_Content) worker.RTF_Scroll_Content->set_anchored_position({0.0f, 0.0f});
    if (const Category& old = Tab(_currentCategoory); old.BTN_CategoryTap) {
        if (auto* image = old.BTN_CategoryTap->game_object().get<engine::Image>()) image->sprite = _category_Off_Sprite;
    }
    Zuzeze::Analytics::AnalyticsHelper::SendShowUpgradeCategoryEvent(
        category == ECategory::Worker ? Zuzeze::Analytics::AnalyticsHelper::EUpgradeCategory::Worker
                                      : Zuzeze::Analytics::AnalyticsHelper::EUpgradeCategory::Player);
    if (category == ECategory::Worker && worker.RTF_Scroll_Content) {
        worker.RTF_Scroll_Content->set_anchored_position({WorkerResetPosision, 0.0f});
    }
    // Hides the content of all tabs first, so exactly the chosen one is left showing.
    for (Category& tab : _categorys) SetActive(tab.GO_Category, false);
    _currentCategoory = category;
    Category& now = Tab(category);
    if (now.BTN_CategoryTap) {
        if (auto* image = now.BTN_CategoryTap->game_object().get<engine::Image>()) image->sprite = _category_On_Sprite;
    }
    SetActive(now.GO_Category, true);
}

void CharacterUpgradeViewController::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_exit);
    v(_animator);
    // Rows and tabs are walked as lists, so a tab added by Tab is covered, but a new handle field
    // in Category needs its own line in the loop below.
    for (auto& row : _views) v(row);
    for (Category& tab : _categorys) {
        v(tab.GO_Category);
        v(tab.BTN_CategoryTap);
        v(tab.RTF_Scroll_Content);
        v(tab.Red_Dot);
    }
    v(_completeVFX);
}

}  // namespace Zuzeze::UI::Upgrade

/*
 * Runs the choice popup: option panels that each carry one variant, and the popup that keeps the
 * selection, the preview coins and the guide step. A press on a panel reaches the popup through
 * OnPreviewEvent, which moves the selection and drops new coins. A press on a panel's button first
 * closes the popup through the manager and then answers the caller's event, directly or after a
 * video. Init has to come before the first Show, since it links the panels to the popup. Callbacks
 * hold handles and test them, because they can run after the popup has gone.
 */
#include "game/progression/BuildingUpgradeView.h"

#include <string>
#include <utility>

#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"
#include "framework/pool/PoolManager.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/characters/PrisonEventManager.h"
#include "game/progression/BuildingUpgradeManager.h"
#include "game/progression/OnBoardManager.h"
#include "game/world/currency/AcquireableMoney.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::UI::Upgrade {

namespace {

using Kavendro::Statics::RemoteConfig;
using Kavendro::Util::CollectionExtensions;
using Zuzeze::Onboard::OnBoardManager;
using Zuzeze::RV::EPlatformType;

/// The three switches of the free video variant, read at every show.
struct FreeVariant {
    int groupId = 0;
    int index = 0;
    bool isOn = false;

    // Group 0, the default, matches nothing, so a row whose group is 0 is not taken for the free
    // one.
    [[nodiscard]] bool Matches(int group) const { return groupId > 0 && group == groupId; }
};

FreeVariant ReadFreeVariant()
{
    using Kavendro::Statics::ExtensionMethod::RemoteConfigAsString;
    FreeVariant free;
    free.groupId = CollectionExtensions::IntValue(RemoteConfigAsString(RemoteConfig::FREE_RV_B_UG_GID), 0);
    free.index = CollectionExtensions::IntValue(RemoteConfigAsString(RemoteConfig::FREE_RV_B_UG_IDX), 0);
    free.isOn = CollectionExtensions::BoolValue(RemoteConfigAsString(RemoteConfig::IS_ON_FREE_RV_B), false);
    return free;
}

void ClickSound() { Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Click_Button, 1.0f); }

void SetText(const engine::Handle<engine::RichLabel>& label, const std::string& text)
{
    if (label) {
        label->set_text(text);
    }
}

void SetActive(const engine::Handle<engine::GameObject>& obj, bool active)
{
    if (obj) {
        obj->set_active(active);
    }
}

template <class T>
void SetActive(const engine::Handle<T>& component, bool active)
{
    if (component) {
        component->game_object().set_active(active);
    }
}

std::string Plus(int value) { return "+" + std::to_string(value); }

}  // namespace

// --- option panel --------------------------------------------------------------------------------

void UpgradeOptionView::Init(std::function<void()> selectEvent, PreviewEvent previewEvent)
{
    _onSelectEvent = std::move(selectEvent);
    _onPreviewEvent = std::move(previewEvent);
    // Init may be called again with other callbacks; the listeners are added once, or a single
    // press would run OnClickPreview twice.
    if (!_previewListeners) {
        _previewListeners = true;
        for (const engine::Handle<engine::Button>& button : {_select_Bg, _select_Preview}) {
            if (button) {
                button->on_click.add<&UpgradeOptionView::OnClickPreview>(this);
            }
        }
    }
}

// Level, index and money are kept because PreviewActivaition passes them on to the coin effect.
// The index is the variant's number, counted from 1.
void UpgradeOptionView::SetRewardView(int objectID, int groupId, int level, int index, int starCount, int moneyCount,
                                      long /*cost*/, const std::shared_ptr<engine::Sprite>& sprite,
                                      ECurrnecyType currencyType, const SelectEvent& choice, const Transform& room)
{
    SetPurchaseButton(objectID, groupId, level, currencyType, index, choice);
    SetText(_starCount_TMP, Plus(starCount));
    SetText(_moneyCount_TMP, Plus(moneyCount));
    if (_thumbnail_Img) {
        _thumbnail_Img->sprite = sprite;
    }
    _building = room;
    _level = level;
    _index = index;
    _currentMoney = moneyCount;
}

void UpgradeOptionView::SetPurchaseButton(int objectID, int groupId, int level, ECurrnecyType currencyType, int index,
                                          const SelectEvent& choice)
{
    // Listeners carry the ids of the show they were added in. Left in place, a press would also
    // answer for the building shown before.
    if (_moneySelect_Btn) {
        _moneySelect_Btn->on_click.remove_all();
    }
    if (_rewardSelect_Btn) {
        _rewardSelect_Btn->on_click.remove_all();
    }
    SetActive(_moneySelect_Btn, false);
    SetActive(_rewardSelect_Btn, false);
    SetActive(_rvIcon, false);
    const engine::Handle<UpgradeOptionView> me = self<UpgradeOptionView>();
    switch (currencyType) {
    case ECurrnecyType::Money:
        SetActive(_moneySelect_Btn, true);
        if (_moneySelect_Btn) {
            // OnClickSelect closes the popup before the choice is answered, so the caller finds
            // the HUD restored and the manager no longer open. The ids and the event are copies
            // and do not depend on the panel.
            _moneySelect_Btn->on_click.add([me, choice, objectID, level, index] {
                if (me) {
                    me->OnClickSelect();
                }
                if (choice) {
                    choice(objectID, level, index);
                }
            });
        }
        break;
    case ECurrnecyType::RewardVideo: {
        SetActive(_rvIcon, true);
        SetActive(_rewardSelect_Btn, true);
        // Decided once per show, so the icon and the later press agree even when the settings
        // change in between. The index setting plays no part here: the popup's Show uses it to
        // leave a single panel pressable.
        const FreeVariant free = ReadFreeVariant();
        const bool isFree = free.Matches(groupId) && free.isOn;
        if (isFree) {
            SetActive(_rvIcon, false);
        }
        if (_rewardSelect_Btn) {
            _rewardSelect_Btn->on_click.add([me, choice, objectID, level, index, isFree] {
                std::function<void()> complete;
                if (me) {
                    // Taken before OnClickSelect, because the close can lead to code that changes
                    // or destroys the panel.
                    complete = me->_onCallbackEvent;
                    me->OnClickSelect();
                }
                if (isFree) {
                    // The free variant is given at once; the PlayAd call after it passes no
                    // callback, so nothing waits for a result.
                    if (choice) {
                        choice(objectID, level, index);
                    }
                    if (complete) {
                        complete();
                    }
                    Zuzeze::RVPlatform::Helper::PlayAd(EPlatformType::FreeUpgradeRoom, nullptr);
                    return;
                }
                // A request refused because another video is under way is
                // never answered: the place is given back at once instead.
                const bool refused = !Zuzeze::RVPlatform::Helper::WillTakeRequest();
                // The refusal was asked for beforehand, as after this call the request itself may
                // be the video under way.
                Zuzeze::RVPlatform::Helper::PlayAd(EPlatformType::upgrade_room,
                                                   [choice, objectID, level, index](bool done) {
                                                       if (choice) {
                                                           choice(objectID, level, done ? index : -1);
                                                       }
                                                   });
                if (refused && choice) {
                    choice(objectID, level, -1);
                }
            });
        }
        // Sent while the panel is being filled, not on a press: two video panels send it twice per
        // show.
        Zuzeze::Analytics::AnalyticsHelper::SendRewardVideoFunnel(
            "upgrade_room", static_cast<int>(Zuzeze::RVPlatform::EFunnelAction::OpenPopup),
            Zuzeze::Data::UserData::Stage(), Zuzeze::RVPlatform::Helper::GetStageLevel());
        break;
    }
    default:
        break;
    }
}

void UpgradeOptionView::PreviewActivaition(bool isActive, const MoneyEffectEvent& effect)
{
    SetActive(_building, isActive);
    SetActive(_frame_Img, isActive);
    // Runs on switching off as well. MoneyEffect first returns the coins that lie there, so when
    // the selection moves, only the coins of the panel switched on remain.
    if (effect) {
        effect(_level, _index, _currentMoney);
    }
}

void UpgradeOptionView::HideButtons()
{
    ClickSound();
    if (_building) {
        _building->set_active(false);
        // ShowPreview has put the room under the preview set, so the parent is the set itself; the
        // manager's next Show switches it on again.
        if (engine::GameObject* set = _building->parent()) {
            set->set_active(false);
        }
    }
    SetActive(_moneySelect_Btn, false);
    SetActive(_rewardSelect_Btn, false);
    SetActive(_frame_Img, false);
}

void UpgradeOptionView::OnClickSelect()
{
    ClickSound();
    if (_onSelectEvent) {
        // Called through a copy: the member could be replaced or destroyed while it runs, which
        // would pull the running function away.
        const std::function<void()> select = _onSelectEvent;
        select();
    }
}

void UpgradeOptionView::OnClickPreview()
{
    ClickSound();
    if (_onPreviewEvent) {
        const PreviewEvent preview = _onPreviewEvent;
        preview(*this, _building);
    }
    // Comes after the preview, so the guide moves on once the new room is shown. The event stays
    // set after the press, so CompleteFirstStep checks for itself whether there is anything to do.
    if (_onFirstStepEvent) {
        const std::function<void()> firstStep = _onFirstStepEvent;
        firstStep();
    }
}

void UpgradeOptionView::ActivateInteractable(bool active)
{
    if (_canvasGroup) {
        _canvasGroup->interactable = active;
        _canvasGroup->blocks_input = active;
    }
    SetActive(_dimmed, !active);
}

// Without a canvas group a panel cannot be blocked, so it counts as pressable.
bool UpgradeOptionView::IsInteractable() const { return !_canvasGroup || _canvasGroup->interactable; }

void UpgradeOptionView::RegistOnboard(std::function<void()> complete, std::function<void()> firstStep)
{
    _onCallbackEvent = std::move(complete);
    // An empty firstStep keeps the one set earlier, whereas complete is replaced at each call.
    if (firstStep) {
        _onFirstStepEvent = std::move(firstStep);
    }
}

void UpgradeOptionView::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_starCount_TMP);
    v(_moneyCount_TMP);
    v(_thumbnail_Img);
    v(_frame_Img);
    v(_moneySelect_Btn);
    v(_rewardSelect_Btn);
    v(_select_Bg);
    v(_select_Preview);
    v(_rvIcon);
    v(_dimmed);
    v(_canvasGroup);
    v(_building);
}

// --- popup ---------------------------------------------------------------------------------------

void BuildingUpgradeView::Init(std::function<void()> closeCallback, int selectIdx)
{
    // A second call is ignored whole, its closeCallback included.
    if (_isInit) {
        return;
    }
    _isInit = true;
    _closeEvent = std::move(closeCallback);
    // A handle instead of this, so a panel that outlives the popup finds it empty.
    const engine::Handle<BuildingUpgradeView> me = self<BuildingUpgradeView>();
    for (const engine::Handle<UpgradeOptionView>& panel : _upgradeOptionViews) {
        if (!panel) {
            continue;
        }
        panel->Init(
            [me] {
                if (me) me->OnSelectEvent();
            },
            [me](UpgradeOptionView& option, const Transform& room) {
                if (me) me->OnPreviewEvent(option, room);
            });
    }
    if (selectIdx >= 0 && selectIdx < static_cast<int>(_upgradeOptionViews.size())) {
        _selectPreview = _upgradeOptionViews[static_cast<std::size_t>(selectIdx)];
    }
    _moneyQueue.clear();
}

void BuildingUpgradeView::Show(int buildingLevel, const std::vector<BuildingDataContainer>& containers)
{
    Show(0, buildingLevel, containers, 0);
}

void BuildingUpgradeView::Show(int objectID, int buildingLevel, const std::vector<BuildingDataContainer>& containers,
                               int selectedIdx)
{
    // 1.
    OnBoardManager::HideText();
    game_object().set_active(true);
    _isOpen = true;
    const FreeVariant free = ReadFreeVariant();
    _isMostPriority = false;
    _onboardPoint = 0;
    if (_aniCoroutine.running()) {
        Zuzeze::Util::CoroutineUtil::CoroutineStop(_aniCoroutine);
    }
    _aniCoroutine = {};
    if (_ani) {
        _ani->set_bool(ANIM_IS_SHOW_NAME, true);
    }
    SetText(_level_TMP, engine::compat::format("LEVEL {0}", buildingLevel));
    // 2. The manager gives a container for every panel.
    const engine::Handle<BuildingUpgradeView> me = self<BuildingUpgradeView>();
    // Without the empty test, size() - 1 would wrap round to the largest std::size_t.
    const std::size_t last = _upgradeOptionViews.empty() ? 0 : _upgradeOptionViews.size() - 1;
    // Panels and containers pair by position: panel 0 shows variant 1. The loop ends with the
    // shorter list.
    for (std::size_t i = 0; i < _upgradeOptionViews.size() && i < containers.size(); ++i) {
        const engine::Handle<UpgradeOptionView>& panel = _upgradeOptionViews[i];
        if (!panel) {
            continue;
        }
        const BuildingDataContainer& c = containers[i];
        panel->SetRewardView(objectID, c.GroupId(), buildingLevel, c.Index(), c.Reward_Star(), c.Money(),
                             c.Purchase_Cost(), c.Thumnail(), c.Purchase_Type(), c.SelectEvent(), c.BuildingPrefab());
        // Every variant of a level shares its group: the last panel decides.
        _isMostPriority = free.Matches(c.GroupId());
        if (_isMostPriority) {
            std::function<void()> firstStep;
            // Of three panels only the third moves the guide on when pressed; the others hand over
            // an empty step.
            if (i == last) {
                firstStep = [me] {
                    if (me) me->CompleteFirstStep();
                };
            }
            panel->RegistOnboard(
                [me] {
                    if (me) me->Complete();
                },
                std::move(firstStep));
        }
        bool pressable = true;
        // With free group 7 and free index 2 switched on, variants 1 and 3 of group 7 are blocked
        // and 2 stays pressable. An index of 0 blocks none of them.
        if (free.groupId > 0 && free.index > 0 && free.Matches(c.GroupId()) && free.isOn) {
            pressable = c.Index() == free.index;
        }
        panel->ActivateInteractable(pressable);
    }
    // 3.
    if (selectedIdx >= 0 && selectedIdx < static_cast<int>(_upgradeOptionViews.size())) {
        _selectPreview = _upgradeOptionViews[static_cast<std::size_t>(selectedIdx)];
    }
    if (_selectPreview) {
        // This also drops the first coins, which is why it comes after SetRewardView has stored
        // the money of the panel.
        _selectPreview->PreviewActivaition(true, [me](int roomLevel, int index, int money) {
            if (me) me->MoneyEffect(roomLevel, index, money);
        });
    }
    // 4.
    Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(true);
}

// Undoes what Show did to guide text, animator and prison events. The coins stay in _moneyQueue
// until the next MoneyEffect returns them.
void BuildingUpgradeView::Hide()
{
    // A select closes through the manager first, which hides the popup
    // already: the second call has nothing left to do.
    if (!_isOpen) {
        return;
    }
    OnBoardManager::ShowText();
    if (_ani) {
        _ani->set_bool(ANIM_IS_SHOW_NAME, false);
    }
    for (const engine::Handle<UpgradeOptionView>& panel : _upgradeOptionViews) {
        if (panel) {
            panel->HideButtons();
        }
    }
    game_object().set_active(false);
    _isOpen = false;
    Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(false);
}

void BuildingUpgradeView::Regist()
{
    // The switch is read afresh, while _isMostPriority is left from the last Show, so Show has to
    // come first.
    if (!ReadFreeVariant().isOn || !_isMostPriority) {
        return;
    }
    OnBoardManager::OnboardTarget(game_object_handle());
    OnBoardManager::CanvasLocation(OnboardPoint(_onboardPoint));
    OnBoardManager::RegistOnboard(this, false);
}

std::string BuildingUpgradeView::Name() const
{
    const engine::GameObject* parent = game_object().parent();
    return (parent != nullptr ? parent->name() : std::string{}) + ONBOARD_SUFFIX;
}

// Does not open the popup: it puts Regist off to the end of the frame. Calls in quick succession
// stop the waiting routine and start a new one, so Regist runs once.
void BuildingUpgradeView::Show()
{
    if (!_tryShowEvent.contains(this, engine::compat::member_key<&BuildingUpgradeView::Regist>())) {
        _tryShowEvent.add<&BuildingUpgradeView::Regist>(this);
    }
    if (_tryShowRoutine.running()) {
        Zuzeze::Util::CoroutineUtil::CoroutineStop(_tryShowRoutine);
    }
    _tryShowRoutine = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_TryShow());
}

engine::Routine BuildingUpgradeView::Co_TryShow()
{
    const engine::Handle<BuildingUpgradeView> me = self<BuildingUpgradeView>();
    co_await engine::end_of_frame();
    // The popup can be destroyed during the wait; from here on its members are reached through the
    // handle.
    if (!me) co_return;
    // Cleared before the event, so a listener that calls Show starts a new routine instead of
    // stopping the one it runs in.
    me->_tryShowRoutine = {};
    me->_tryShowEvent.invoke();
}

// A routine already waiting still runs out, but its event no longer reaches Regist.
void BuildingUpgradeView::Release() { _tryShowEvent.remove<&BuildingUpgradeView::Regist>(this); }

void BuildingUpgradeView::CompleteFirstStep()
{
    if (!Zuzeze::Data::UserData::IsLoaded() || Zuzeze::Data::UserData::OnBoard::IsFirstUpgradeInRoom()) {
        return;
    }
    // Closed before it is registered again, since the same popup is both the step that ends and
    // the one that begins.
    OnBoardManager::Close(game_object_handle(), this, false);
    // The guide shows the step again through Regist: it must keep pointing
    // at the button, not go back to the panels.
    _onboardPoint = 1;
    OnBoardManager::CanvasLocation(OnboardPoint(1));
    OnBoardManager::OnboardTarget(game_object_handle());
    OnBoardManager::RegistOnboard(this, false);
}

// Runs from the free branch of a panel's button, after the choice was answered and the popup
// hidden.
void BuildingUpgradeView::Complete()
{
    if (Zuzeze::Data::UserData::IsLoaded()) {
        // A done mark is stored as 0.
        Zuzeze::Data::UserData::OnBoard::IsFirstUpgradeInRoom(false);
    }
    OnBoardManager::Location(Transform{});
    OnBoardManager::Close(game_object_handle(), this, false);
    for (const engine::Handle<UpgradeOptionView>& panel : _upgradeOptionViews) {
        if (panel) {
            panel->ActivateInteractable(true);
        }
    }
}

void BuildingUpgradeView::OnSelectEvent()
{
    if (_closeEvent) {
        const std::function<void()> close = _closeEvent;
        close();
    }
    Hide();
}

void BuildingUpgradeView::OnPreviewEvent(UpgradeOptionView& panel, const Transform& /*room*/)
{
    if (!_selectPreview || _selectPreview.get() == &panel) {
        return;
    }
    const engine::Handle<BuildingUpgradeView> me = self<BuildingUpgradeView>();
    const MoneyEffectEvent effect = [me](int roomLevel, int index, int money) {
        if (me) me->MoneyEffect(roomLevel, index, money);
    };
    // Off comes before on: two variants with the same resource index share one room, which the
    // reverse order would leave switched off.
    _selectPreview->PreviewActivaition(false, effect);
    _selectPreview = panel.self<UpgradeOptionView>();
    _selectPreview->PreviewActivaition(true, effect);
    if (_animatorBubble) {
        _animatorBubble->set_trigger(ANIM_SHOW_BUBBLE_NAME);
    }
}

// How many coins fall, apart from the sum on the label. Level 3 with variant 3 gives 30, with
// variant 1 gives 15; level 2 gives 15 and 5.
int BuildingUpgradeView::DropMoneyAmount(int roomLevel, int index)
{
    if (roomLevel == 3) {
        return index == 3 ? 30 : 15;
    }
    return index == 3 ? 15 : 5;
}

int BuildingUpgradeView::DropMoneyType(int roomLevel, int index) { return roomLevel == 3 && index == 3 ? 3 : 2; }

void BuildingUpgradeView::MoneyEffect(int roomLevel, int index, int currencyMoney)
{
    using Zuzeze::Currency::AcquireableMoney;
    SetText(_TMP_MoneyAmount, Plus(currencyMoney));
    // Old coins go back first, so the pool can hand them out again below and the sets do not pile
    // up.
    while (!_moneyQueue.empty()) {
        const engine::Handle<AcquireableMoney> coin = _moneyQueue.front();
        _moneyQueue.pop_front();
        if (coin) {
            Zuzeze::Pool::PoolManager::ReturnObject(Zuzeze::Pool::EPool::AcquireableMoney, coin->game_object_handle());
        }
    }
    const Transform drop = BuildingUpgradeManager::MoneyDropTR();
    if (!drop) {
        return;
    }
    const engine::Vector3 at = drop->transform().position();
    const int count = DropMoneyAmount(roomLevel, index);
    const int model = DropMoneyType(roomLevel, index);
    for (int i = 0; i < count; ++i) {
        const engine::Handle<AcquireableMoney> coin =
            Zuzeze::Pool::PoolManager::SpawnObject<AcquireableMoney>(Zuzeze::Pool::EPool::AcquireableMoney, at);
        // The coins dropped before the pool ran out are queued already and go back at the next
        // call.
        if (!coin) {
            engine::log(engine::LogType::Warning, "[BuildingUpgradeView.MoneyEffect] no money in the pool");
            return;
        }
        coin->Drop(at + AcquireableMoney::NoisePosition(), model, index);
        _moneyQueue.push_back(coin);
    }
}

// A scene with fewer points than steps gives an empty handle.
BuildingUpgradeView::Transform BuildingUpgradeView::OnboardPoint(std::size_t i) const
{
    return i < _onboardTR.size() ? _onboardTR[i] : Transform{};
}

void BuildingUpgradeView::on_destroy()
{
    // The guide holds its steps by pointer: leave it before going.
    OnBoardManager::RemoveOnboard(this);
    if (_tryShowRoutine.running()) {
        Zuzeze::Util::CoroutineUtil::CoroutineStop(_tryShowRoutine);
    }
}

void BuildingUpgradeView::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_ani);
    v(_level_TMP);
    v(_TMP_MoneyAmount);
    for (auto& panel : _upgradeOptionViews) v(panel);
    for (auto& point : _onboardTR) v(point);
    v(_animatorBubble);
    v(_selectPreview);
    for (auto& coin : _moneyQueue) v(coin);
}

}  // namespace Zuzeze::UI::Upgrade

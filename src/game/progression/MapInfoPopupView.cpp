/*
 * Fills one reusable panel with a stage's data and lets the player claim its rewards or travel
 * there. Init hides the panel and gives the reward rows their click handler; Show then rewrites
 * the texts, pictures and row states for the chosen stage and starts the bar routine. A tap on a
 * row runs ClaimStep and AfterClaim in turn through the rows, and AfterClaim reports each row to
 * the registered callbacks. Show also stores the stage number that ClickAgree later travels to, so
 * it has to run before the agree button means anything. Both routines hold a handle to the panel
 * and check it after each wait.
 */
#include "game/progression/MapInfoPopupView.h"

#include <utility>

#include "data/save/UserData.h"
#include "data/sheets/StageCompleteRewardData.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "framework/util/CallJournal.h"
#include "game/progression/ProgressRewardItem.h"
#include "game/progression/WorldInfo.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldProgressRewardData.h"
#include "game/world/util/CoroutineUtil.h"
#include "game/progression/OnBoardManager.h"

namespace Zuzeze::WorldMap {

namespace {

engine::Button* ButtonOf(const engine::Handle<engine::GameObject>& obj)
{
    return obj ? obj->get<engine::Button>() : nullptr;
}

void Write(const engine::Handle<engine::RichLabel>& label, const std::string& text)
{
    if (engine::RichLabel* l = label.get()) l->set_text(text);
}

void SetActive(const engine::Handle<engine::GameObject>& obj, bool active)
{
    if (engine::GameObject* o = obj.get()) o->set_active(active);
}

// Takes a share, not a percentage: 0.5 gives "50%".
std::string Percent(float share) { return engine::compat::format("{0:0}", share * MapInfoPopupView::ProgressToPercent) + "%"; }

const std::vector<Kavendro::Statics::StageCompleteRewardData::CompleteData>& RewardRows(int stage)
{
    // The shared empty list lets the function return a reference even when the stage has no reward
    // rows.
    static const std::vector<Kavendro::Statics::StageCompleteRewardData::CompleteData> none;
    const auto* rows = Kavendro::Statics::StageCompleteRewardData::GetCompleteData(stage);
    return rows != nullptr ? *rows : none;
}

}  // namespace

void MapInfoPopupView::on_create()
{
    for (const auto* obj : {&BTN_Agree, &BTN_Close}) {
        if (engine::Button* button = ButtonOf(*obj)) BindButton(button->self<engine::Button>());
    }
}

void MapInfoPopupView::OnButtonEvent(engine::Button& button)
{
    // Buttons are told apart by address; ButtonOf gives null for an unset object, which matches no
    // button.
    if (&button == ButtonOf(BTN_Agree)) {
        ClickAgree();
    } else if (&button == ButtonOf(BTN_Close)) {
        Hide();
    }
}

void MapInfoPopupView::Init(RewardCallback onClickRewardButton)
{
    // Callbacks add up: calling this twice with one callback reports each row twice. An empty
    // function is dropped here because AfterClaim calls the entries without a check.
    if (onClickRewardButton) _onClickRewardButton.push_back(std::move(onClickRewardButton));
    Init();
}

void MapInfoPopupView::Init()
{
    Kavendro::Util::CallJournal::Record("MapInfoPopupView.Init");
    SetActiveView(false);
    RewardUpdate();
}

void MapInfoPopupView::RewardUpdate()
{
    // Falls back to stage 1 when no save is loaded. Show later replaces the reward data with that
    // of the stage it displays, but the click handler given here stays.
    const auto& rows = RewardRows(Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserData::Stage() : 1);
    const engine::Handle<MapInfoPopupView> me = self<MapInfoPopupView>();
    for (std::size_t i = 0; i < _progressRewardItems.size() && i < rows.size(); ++i) {
        ProgressRewardItem* item = _progressRewardItems[i].get();
        if (item == nullptr) continue;
        const auto& row = rows[i];
        item->Initialize(
            [me](int rewardId, int index) {
                if (me) me->ClickReward(rewardId, index);
            },
            RewardIcon(row.reward_type), row.reward_id, row.reward_cost_per, row.RewardAmountToString(),
            static_cast<int>(i));
    }
}

std::shared_ptr<engine::Sprite> MapInfoPopupView::RewardIcon(int rewardType) const
{
    // Reward types count from 1: type 1 takes sprite 0. A type outside the list yields no sprite.
    const int index = rewardType - 1;
    if (index < 0 || index >= static_cast<int>(_rewardSprite.size())) return nullptr;
    return _rewardSprite[static_cast<std::size_t>(index)];
}

void MapInfoPopupView::Show(const WorldInfo& info)
{
    Kavendro::Util::CallJournal::Record("MapInfoPopupView.Show", std::to_string(info.WorldIndex));
    Write(_mapIndex, std::to_string(info.WorldIndex));
    Write(_mapJailerCount, engine::compat::format("x{0}", info.CurrentJailerCount));
    Write(_mapPrisonerCount, engine::compat::format("x{0}", info.MaxPrisonerCount));
    Write(_mapName, info.MapName + " Zuzeze");
    const float p = info.MapProgress;
    Write(_mapProgress, Percent(p));

    for (const auto& bar : _progressBars) SetActive(bar, false);
    // Both limits are exclusive: 0.33 still picks the low bar, 0.5 the middle one and 0.7 the high
    // one. The same index picks the outline colour.
    const std::size_t shown = p > 0.66f ? 2 : (p > 0.33f ? 1 : 0);
    SetActive(_progressBars[shown], true);
    if (engine::Image* outline = _progressOutline.get()) outline->set_color(_bubbleOutlineColors[shown]);
    // An earlier Show may still be growing the bar; left running, it would write the old stage's
    // progress over the new one.
    if (!_progressUpdate.empty()) Zuzeze::Util::CoroutineUtil::CoroutineStop(_progressUpdate);
    // Empties the bar now, as the routine waits before its first step and the last stage's width
    // would show meanwhile.
    SetBar(0.0f, p);
    _progressUpdate = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_ProgressUpdate(p));

    for (const mapInfo& map : _mapInfos) SetActive(map._map, false);
    const int mapIndex = info.WorldIndex - 1;
    if (mapIndex >= 0 && mapIndex < static_cast<int>(_mapInfos.size())) {
        const mapInfo& map = _mapInfos[static_cast<std::size_t>(mapIndex)];
        SetActive(map._map, true);
        // The fill covers what is still unbuilt: progress 0.25 fills 0.75 of the picture.
        if (engine::Image* fill = map.fillGauge.get()) fill->set_fill_amount(1.0f - p);
    }

    for (const auto& slot : _facilitys) SetActive(slot, false);
    std::size_t slot = 0;
    // Opened facilities are packed from the first slot without gaps. If only types 3 and 5 are
    // open, they take slots 0 and 1 with sprites 1 and 3. Facilities beyond the last slot are not
    // shown.
    for (const auto& [type, opened] : info.DicUnlockFacilites) {
        if (!opened) continue;
        if (slot >= _facilitys.size()) break;
        SetActive(_facilitys[slot], true);
        const int sprite = type - 2;
        if (slot < _facilityImage.size() && sprite >= 0 && sprite < static_cast<int>(_facilitySprite.size())) {
            if (engine::Image* image = _facilityImage[slot].get()) {
                image->sprite = _facilitySprite[static_cast<std::size_t>(sprite)];
            }
        }
        ++slot;
    }

    SetActiveView(true);

    const auto& rows = RewardRows(info.WorldIndex);
    for (std::size_t i = 0; i < _progressRewardItems.size(); ++i) {
        ProgressRewardItem* item = _progressRewardItems[i].get();
        if (item == nullptr) continue;
        // The template can have more rows than the stage has rewards; the spare ones are closed so
        // that ClaimStep passes over them.
        if (i >= rows.size()) {
            item->UpdateButton(ProgressRewardItem::ButtonState::NotOpen);
            continue;
        }
        const auto& row = rows[i];
        item->SetReward(RewardIcon(row.reward_type), row.reward_id, row.reward_cost_per, row.RewardAmountToString(),
                        static_cast<int>(i));
        using State = ProgressRewardItem::ButtonState;
        // A claimed reward stays Rewarded whatever the progress. Otherwise the threshold is
        // compared in percent, inclusive: at progress 0.5 a reward at 50 is open and one at 60 is
        // not.
        item->UpdateButton(WorldProgressRewardData::IsRewarded(row.reward_id) ? State::Rewarded
                           : row.reward_cost_per <= p * ProgressToPercent   ? State::Open
                                                                            : State::NotOpen);
    }

    if (info.GroupId == FirstGroup && !Zuzeze::Data::UserData::WorldMapOnboard::IsPlayedWorldMapInfoOnboard()) {
        Zuzeze::Data::UserData::WorldMapOnboard::IsPlayedWorldMapInfoOnboard(false);
        if (!_onboardRoutine.empty()) Zuzeze::Util::CoroutineUtil::CoroutineStop(_onboardRoutine);
        _onboardRoutine = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_ShowOnboard());
    }
    // SelectedIndex and ClickAgree read this; it is 0 until the first Show.
    _selectedIndex = info.WorldIndex;
}

void MapInfoPopupView::SetBar(float share, float progress)
{
    // share is how far the animation has come, progress the stage's own share. Halfway through at
    // progress 0.5 the label reads "25%" and the bar is 0.25 * 395.8 = 98.95 wide; its height is
    // kept.
    Write(_progressvPercent, Percent(share * progress));
    if (engine::UiRect* bar = _rewardProgressvBar.get()) {
        bar->set_size_delta({share * progress * ProgressBaseLength, bar->size_delta().y});
    }
}

engine::Routine MapInfoPopupView::Co_ProgressUpdate(float progress)
{
    const engine::Handle<MapInfoPopupView> me = self<MapInfoPopupView>();
    co_await engine::wait_seconds(BarStartWait);
    if (!me) co_return;
    float t = 0.0f;
    // A length of 0 skips the loop, so the division below never sees it. After each frame the
    // handle is checked before any member is touched.
    while (t < me->_timeLength) {
        t += engine::time::delta_time();
        me->SetBar(me->_changeCurve.evaluate(t / me->_timeLength), progress);
        co_await engine::next_frame();
        if (!me) co_return;
    }
    // The last loop step can overshoot the length and the curve need not end at 1, so the exact
    // final value is written here.
    me->SetBar(1.0f, progress);
    if (engine::Animator* bubble = me->_progressBubble.get()) bubble->set_trigger(BUBBLE_TRIGGER);
    // Clearing the handle tells the next Show that there is nothing to stop.
    me->_progressUpdate = {};
}

engine::Routine MapInfoPopupView::Co_ShowOnboard()
{
    const engine::Handle<MapInfoPopupView> me = self<MapInfoPopupView>();
    co_await engine::wait_seconds(ShowOnboardDeley);
    if (!me) co_return;
    SetActive(me->_rewardOnboard, true);
    me->SetDimd(true);
    if (!me->_progressRewardItems.empty() && me->_progressRewardItems[0]) {
        const ProgressRewardItem& first = *me->_progressRewardItems[0];
        // Points at the first row's button, or at the whole row when the button is not set. Box
        // and arrow get the same position.
        const engine::UiRect* target = first._rectButton ? first._rectButton.get() : first.RT();
        if (target != nullptr) {
            const engine::Vector3 at = target->position();
            if (engine::UiRect* box = me->_rectOnboardBox.get()) box->set_position(at);
            if (engine::UiRect* arrow = me->_rectOnboardArrow.get()) arrow->set_position(at);
        }
    }
    me->_onboardRoutine = {};
}

void MapInfoPopupView::SetDimd(bool on)
{
    // Starts at 1 so that the first row, the one pointed at, stays bright.
    for (std::size_t i = 1; i < _progressRewardItems.size(); ++i) {
        if (ProgressRewardItem* item = _progressRewardItems[i].get()) item->SetActiveDimd(on);
    }
}

void MapInfoPopupView::CloseRewardOnboard()
{
    SetDimd(false);
    SetActive(_rewardOnboard, false);
}

void MapInfoPopupView::ClickReward(int /*rewardId*/, int /*index*/)
{
    Kavendro::Util::CallJournal::Record("MapInfoPopupView.ClickReward");
    ClaimStep(0);
}

// Handles one row and always passes on to AfterClaim, so a closed, already claimed or missing row
// does not break the chain.
void MapInfoPopupView::ClaimStep(std::size_t row)
{
    if (row >= _progressRewardItems.size()) return;
    ProgressRewardItem* item = _progressRewardItems[row].get();
    if (item == nullptr || item->State() != ProgressRewardItem::ButtonState::Open) {
        AfterClaim(row);
        return;
    }
    // Marked before the reward is requested, so another tap before the reply finds the row no
    // longer open and cannot claim it again.
    item->UpdateButton(ProgressRewardItem::ButtonState::Rewarded);
    const engine::Handle<MapInfoPopupView> me = self<MapInfoPopupView>();
    WorldProgressRewardData::GetReward(item->RewardId(), [me, row] {
        if (me) me->AfterClaim(row);
    });
}

// Starts the next row before reporting this one. When the claims finish at once, three rows are
// therefore reported in the order 2, 1, 0. Rows with nothing to claim are reported too. The row
// index must be valid, which ClaimStep has checked.
void MapInfoPopupView::AfterClaim(std::size_t row)
{
    // The last row's claim refreshes the map too, or its red dot would stay.
    if (row + 1 < _progressRewardItems.size()) ClaimStep(row + 1);
    SetActive(_rewardOnboard, false);
    const ProgressRewardItem* item = _progressRewardItems[row].get();
    if (item == nullptr) return;
    const int rewardId = item->RewardId();
    for (const RewardCallback& callback : _onClickRewardButton) callback(rewardId);
}

void MapInfoPopupView::Hide() { SetActiveView(false); }

void MapInfoPopupView::ClickAgree()
{
    Zuzeze::Data::UserData::WorldMapOnboard::SetPlayedWorldOnboard(_selectedIndex, false);
    Zuzeze::Onboard::PopupViewOnboardManager::Hide();
    WorldMapManager::SelectStageButtonEvent(_selectedIndex);
    SetActive(_rewardOnboard, false);
    Hide();
}

void MapInfoPopupView::SetActiveView(bool active) { game_object().set_active(active); }

bool MapInfoPopupView::IsOpen() const { return game_object().active_self(); }

void MapInfoPopupView::visit_refs(engine::RefVisitor& v)
{
    // Passes on every handle the template sets, including those inside lists and map entries.
    // Sprites, colours and the curve are not handles and are left out.
    v(_mapName);
    v(_mapIndex);
    v(_mapProgress);
    v(_mapJailerCount);
    v(_mapPrisonerCount);
    v(_progressvPercent);
    for (auto& slot : _facilitys) v(slot);
    for (auto& image : _facilityImage) v(image);
    for (mapInfo& map : _mapInfos) {
        v(map._map);
        v(map.fillGauge);
    }
    v(_rewardProgressvBar);
    v(_progressBubble);
    for (auto& bar : _progressBars) v(bar);
    v(_progressOutline);
    for (auto& item : _progressRewardItems) v(item);
    v(_rewardOnboard);
    v(_rectOnboardBox);
    v(_rectOnboardArrow);
    v(BTN_Agree);
    v(BTN_Close);
}

}  // namespace Zuzeze::WorldMap

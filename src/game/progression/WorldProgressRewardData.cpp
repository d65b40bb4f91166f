/*
 * Stores which reward ids are claimed, compares stage progress with the reward sheet's thresholds,
 * and pays a claim as money or as a boost. GetReward is the entry: a money row goes straight to
 * OnReceiveReward, while a boost row opens a popup whose receive callback leads to the same
 * method. Claims, popups and the pending done callback share one State per runtime. Init has to
 * run first: it loads the saved claims and registers the popups, without which a boost claim stops
 * at an error.
 */
#include "game/progression/WorldProgressRewardData.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/FileSaveUtil.h"
#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/save/SaveNode.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SaveTextWriter.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/StageCompleteRewardData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/compat/OrderedMap.h"
#include "framework/CollectionExtensions.h"
#include "framework/util/CallJournal.h"
#include "framework/util/ObjectUtil.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/IPopup_Reward.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/boosts/RewardPopup_Base.h"
#include "game/progression/WorldMapManager.h"
#include "game/world/WorldManager.h"

namespace Zuzeze::WorldMap {

namespace {

using Kavendro::Statics::StageCompleteRewardData;
using Zuzeze::Buff::EBuffType;

// Claims are keyed by reward id and popups by reward type (3 to 6), so the same number means
// different things in the two maps. DoneCallback is a single slot that both GetReward and
// ShowRewardInfo overwrite.
struct State {
    engine::compat::OrderedMap<int, bool> progressRewardData;
    std::map<int, engine::Handle<RV::RewardPopup_Base>> pingRewardData;
    std::function<void()> DoneCallback;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("PrisonEventManager", "#faaf55");
    return printer;
}

// Falls back to stage 1 while the user data is not loaded, so sheet lookups and the analytics
// report still have a stage number.
int CurrentStage() { return Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserData::Stage() : 1; }

// A negative stage means the current one; 0 and above go to the sheet unchanged. The result can be
// null, which callers must test.
const std::vector<StageCompleteRewardData::CompleteData>* Rows(int stage)
{
    return StageCompleteRewardData::GetCompleteData(stage < 0 ? CurrentStage() : stage);
}

// Progress is a fraction and the sheet holds percentages, so a row at 50 counts as reached from
// progress 0.5 on, the threshold included.
bool Reached(float progress, const StageCompleteRewardData::CompleteData& row)
{
    return progress * 100.0f >= row.reward_cost_per;
}

/// Type 2 pays stage 1, types 9 to 12 pay stages 2 to 5.
int MoneyStage(int rewardType) { return rewardType == 2 ? 1 : rewardType - 7; }

}  // namespace

void WorldProgressRewardData::Init()
{
    Kavendro::Util::CallJournal::Record("WorldProgressRewardData.Init");
    Load();
    PopupGenererate();
}

// MONEY_TYPES has to stay in step with MoneyStage: a type 13 added to the list alone would pay
// stage 13 - 7 = 6.
bool WorldProgressRewardData::IsMoneyType(int rewardType)
{
    return std::find(MONEY_TYPES.begin(), MONEY_TYPES.end(), rewardType) != MONEY_TYPES.end();
}

// An id that is missing and an id stored as false both count as unclaimed.
bool WorldProgressRewardData::IsRewarded(int rewardId)
{
    const bool* claimed = state().progressRewardData.get(rewardId);
    return claimed != nullptr && *claimed;
}

// Stops at the first row that is both unclaimed and reached. A stage with no rows has nothing to
// claim and gives false.
bool WorldProgressRewardData::HasReward(float progress, int stage)
{
    const auto* rows = Rows(stage);
    if (rows == nullptr) return false;
    return std::any_of(rows->begin(), rows->end(),
                       [&](const auto& row) { return !IsRewarded(row.reward_id) && Reached(progress, row); });
}

std::vector<int> WorldProgressRewardData::CurrnentRewardState(float progress, int stage)
{
    std::vector<int> states;
    // A stage without rows gives an empty list.
    if (const auto* rows = Rows(stage)) {
        for (const auto& row : *rows) {
            // The claimed test comes first, so a claimed row stays 1 even when progress is below
            // its threshold. With thresholds 20, 50 and 80, the first one claimed and progress
            // 0.6, the result is 1, 0, -1.
            states.push_back(IsRewarded(row.reward_id) ? 1 : Reached(progress, row) ? 0 : -1);
        }
    }
    return states;
}

// Progress is not compared here: the caller must pass only a reward that its stage has reached.
void WorldProgressRewardData::GetReward(int rewardId, std::function<void()> done)
{
    if (IsRewarded(rewardId)) {
        if (done) done();
        return;
    }
    const StageCompleteRewardData* row = Kavendro::Statics::DataBase::Get<StageCompleteRewardData>(rewardId);
    if (row == nullptr) {
        Printer().Error("GetReward", engine::compat::format("reward_id {0} has no row; nothing is claimed", rewardId));
        return;
    }
    // Stored only once the row is found, so an unknown id leaves the earlier callback in place. It
    // must be set before either path below, because OnReceiveReward reads it from the state: at
    // once for money, later from the popup for a boost.
    state().DoneCallback = std::move(done);
    if (IsMoneyType(row->reward_type)) {
        OnReceiveReward(rewardId);
        return;
    }
    RV::IPopup_Reward* popup = RewardPopup(row->reward_type);
    if (popup == nullptr) {
        Printer().Error("GetReward", engine::compat::format("reward type {0} has no reward popup; reward_id {1} stays "
                                                            "claimable",
                                                            row->reward_type, rewardId));
        return;
    }
    // Showing the popup claims nothing yet. The reward id goes along so that the receive callback
    // set in PopupGenererate can claim the right row.
    popup->Show(row->reward_amount, rewardId);
}

void WorldProgressRewardData::ShowRewardInfo(int rewardId, std::function<void()> done)
{
    if (IsRewarded(rewardId)) {
        if (done) done();
        return;
    }
    // Unlike in GetReward, the callback is replaced before the row is looked up, so a money reward
    // or an unknown id also changes the stored one although no popup opens.
    state().DoneCallback = std::move(done);
    const StageCompleteRewardData* row = Kavendro::Statics::DataBase::Get<StageCompleteRewardData>(rewardId);
    if (row == nullptr || IsMoneyType(row->reward_type)) return;
    if (RV::IPopup_Reward* popup = RewardPopup(row->reward_type)) {
        popup->ShowInfo(row->reward_amount, rewardId);
    } else {
        Printer().Error("ShowRewardInfo",
                        engine::compat::format("reward type {0} has no reward popup", row->reward_type));
    }
}

// Shared end of the money and boost paths; the row is looked up again because only the id is
// handed over. Each call with a known id records and grants, so the test for an earlier claim has
// to come before it, as in GetReward.
void WorldProgressRewardData::OnReceiveReward(int rewardId)
{
    auto& log = Printer().GetFuncPrinter("OnReceiveReward");
    const StageCompleteRewardData* row = Kavendro::Statics::DataBase::Get<StageCompleteRewardData>(rewardId);
    if (row == nullptr) {
        log.Error(engine::compat::format("reward_id {0} has no row; nothing is claimed", rewardId));
        return;
    }
    const int type = row->reward_type;
    const int amount = row->reward_amount;
    // Recorded before the map refresh and the callback, so code they reach that asks IsRewarded or
    // HasReward already sees this reward as claimed.
    SetRegistRewarded(rewardId);
    WorldMapManager::UpdateWorldMapInfos();
    // Runs a copy: a callback that calls GetReward again replaces the stored function, which would
    // otherwise be destroyed while it is running.
    if (const auto done = state().DoneCallback) done();
    // Without a sequencer the report carries 0 as the world count, and without loaded user data 0
    // as the level.
    const auto* sequencer = Zuzeze::WorldManager::Instance().UnlockSequencer();
    Zuzeze::Analytics::AnalyticsHelper::SendCompleteMisstion(
        CurrentStage(), Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserStageData::Level() : 0,
        sequencer != nullptr ? sequencer->GetWorldCompleteCount() : 0, rewardId);
    if (IsMoneyType(type)) {
        Zuzeze::Data::UserStageData::ChangeStageMoney(amount, MoneyStage(type));
        // The purse is written with the claim: a claimed reward is never
        // recorded without its money.
        Zuzeze::Data::UserStageData::SaveData();
        return;
    }
    const int buff = RewardTypeToBuffType(type);
    // GetReward stops such a type earlier for want of a popup, so this branch is met only when the
    // method is called directly.
    if (buff < 0) {
        log.Warning(engine::compat::format("reward type {0} grants nothing", type));
        return;
    }
    log.Call("_buffInst.AddDuration");
    const auto buffType = static_cast<EBuffType>(buff);
    // The row's amount has two meanings. For the guard it is the strength, with a fixed duration;
    // for the other boosts it is minutes, so an amount of 5 lasts 5 * 60 = 300 seconds at the
    // strength from GetRewardAmount.
    if (buffType == EBuffType::PrisonEventGuard) {
        Zuzeze::Buff::BuffManager::ActiveBuff(buffType, GUARD_DURATION, static_cast<float>(amount));
    } else {
        Zuzeze::Buff::BuffManager::ActiveBuff(buffType, static_cast<float>(amount) * MIN_TO_SEC,
                                              GetRewardAmount(buffType));
    }
}

// These four serve as the popups' receive callbacks. The reward type comes from the row, so which
// of them runs does not change what is granted.
void WorldProgressRewardData::OnReceiveRewardPlayerSpeedUp(int rewardId) { OnReceiveReward(rewardId); }
void WorldProgressRewardData::OnReceiveRewardPlayerCapacityUp(int rewardId) { OnReceiveReward(rewardId); }
void WorldProgressRewardData::OnReceiveRewardWorkerSpeedUp(int rewardId) { OnReceiveReward(rewardId); }
void WorldProgressRewardData::OnReceiveRewardPrisonEventGuard(int rewardId) { OnReceiveReward(rewardId); }

// Assigning, not just inserting, lets a claim overwrite a false entry read from the file.
void WorldProgressRewardData::SetRegistRewarded(int rewardId)
{
    state().progressRewardData.insert_or_assign(rewardId, true);
    Save();
}

// Ids become string keys and flags become words, so a claimed id 7 is written as the key "7" with
// the value "True". Load must keep accepting that form.
std::string WorldProgressRewardData::SaveText()
{
    engine::compat::Json object = engine::compat::Json::object();
    for (const auto& [id, claimed] : state().progressRewardData) {
        object[std::to_string(id)] = claimed ? "True" : "False";
    }
    return Zuzeze::Data::SaveTextWriter::Write(object);
}

bool WorldProgressRewardData::Save()
{
    Kavendro::Util::CallJournal::Record("WorldProgressRewardData.Save");
    auto& log = Printer().GetFuncPrinter("Save");
    log.Begin();
    // Load passes the same two flags; change them in both calls together, or the file may no
    // longer read back.
    const bool saved = Kavendro::Core::FileSaveUtil::Save(FILE_NAME, SaveText(), true, true);
    log.End();
    return saved;
}

// Empty text or text that does not parse to an object is logged and leaves the claims in memory as
// they were.
void WorldProgressRewardData::Load()
{
    auto& log = Printer().GetFuncPrinter("Load");
    const std::string text = Kavendro::Core::FileSaveUtil::Load(FILE_NAME, true, true);
    if (text.empty()) {
        log.Warning(NOT_FOUND);
        return;
    }
    const Zuzeze::Data::SaveTextReader::Result parsed = Zuzeze::Data::SaveTextReader::Parse(text);
    if (!parsed.tree.has_value() || !parsed.tree->is_object()) {
        log.Error(PARSE_FAIL);
        return;
    }
    auto& claims = state().progressRewardData;
    for (const auto& [name, value] : parsed.tree->items()) {
        const int id = Kavendro::Util::CollectionExtensions::IntValue(name, 0);
        // An id already in memory wins over the file, so a second Load does not undo a claim, and
        // of two names that give the same number the first is kept.
        if (claims.get(id) != nullptr) continue;
        claims.insert_or_assign(id, Zuzeze::Data::SaveNode::Bool(&value));
    }
}

// Works in two passes, so the popups are registered together or not at all: one template that
// fails to load or lacks the IPopup_Reward interface ends the method before the map is touched.
void WorldProgressRewardData::PopupGenererate()
{
    auto& log = Printer().GetFuncPrinter("OnReceiveReward");
    using Popup = RV::RewardPopup_Base;
    // The order matters: position plus 3 is the reward type and must match RewardTypeToBuffType.
    // The vehicle popup at 0 serves type 3, the guard popup at 3 serves type 6.
    const std::pair<const char*, std::function<void(Popup&)>> table[] = {
        {VEHICLE_REWARD_POPUP,
         [](Popup& p) { p.Init(Popup::FloatValue(&RVPlatform::Helper::GetVehicleSpeed), &OnReceiveRewardPlayerSpeedUp); }},
        {PLAYER_CAPACITY_REWARD_POPUP,
         [](Popup& p) {
             // The popup takes a whole number, so a fractional capacity is cut here, while the
             // boost is granted with the uncut value from GetRewardAmount.
             p.Init(Popup::IntValue([] { return static_cast<int>(RVPlatform::Helper::GetPlayerCapacity()); }),
                    &OnReceiveRewardPlayerCapacityUp);
         }},
        {WORKER_SPEED_REWARD_POPUP,
         [](Popup& p) { p.Init(Popup::IntValue(&RVPlatform::Helper::GetWorkerSpeedPercent), &OnReceiveRewardWorkerSpeedUp); }},
        {GUARD_REWARD_POPUP, [](Popup& p) { p.Init(Popup::IntValue{}, &OnReceiveRewardPrisonEventGuard); }},
    };
    std::vector<engine::Handle<Popup>> made;
    for (const auto& [name, init] : table) {
        const std::string path = std::string(POPUP_PREFAB_ROOT_PATH) + "/" + name;
        const engine::Handle<Popup> popup = Kavendro::Util::ObjectUtil::LoadAndInstantiate<Popup>(path, {});
        if (!popup || dynamic_cast<RV::IPopup_Reward*>(popup.get()) == nullptr) {
            log.Error(engine::compat::format("경로({0})가 올바르지 않습니다.", path));
            return;
        }
        init(*popup);
        made.push_back(popup);
    }
    auto& popups = state().pingRewardData;
    for (std::size_t i = 0; i < made.size(); ++i) {
        popups[static_cast<int>(i) + 3] = made[i];
    }
}

// OnReceiveReward asks this for the first three boosts; a guard claim takes its strength from the
// row's amount instead.
float WorldProgressRewardData::GetRewardAmount(EBuffType type)
{
    switch (type) {
    case EBuffType::Vehicle: return RVPlatform::Helper::GetVehicleSpeed();
    case EBuffType::PlayerCapacityUp: return RVPlatform::Helper::GetPlayerCapacity();
    // The strength the paid boost grants; the popups show the percentage.
    case EBuffType::WorkerSpeedUp: return RVPlatform::Helper::GetWorkerSpeed();
    case EBuffType::PrisonEventGuard: return static_cast<float>(RVPlatform::Helper::GetEventGuardCount());
    default: return 0.0f;
    }
}

int WorldProgressRewardData::RewardTypeToBuffType(int rewardType)
{
    switch (rewardType) {
    case 3: return static_cast<int>(EBuffType::Vehicle);
    case 4: return static_cast<int>(EBuffType::PlayerCapacityUp);
    case 5: return static_cast<int>(EBuffType::WorkerSpeedUp);
    case 6: return static_cast<int>(EBuffType::PrisonEventGuard);
    default: return -1;
    }
}

// Null covers two cases: no popup was registered for the type, or the registered one is gone and
// its handle no longer resolves.
RV::IPopup_Reward* WorldProgressRewardData::RewardPopup(int rewardType)
{
    const auto it = state().pingRewardData.find(rewardType);
    if (it == state().pingRewardData.end()) return nullptr;
    return dynamic_cast<RV::IPopup_Reward*>(it->second.get());
}

}  // namespace Zuzeze::WorldMap

#include "game/facilities/FacilityManager.h"

#include <map>
#include <string>

#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/sheets/FacilityData.h"
#include "data/sheets/MapData.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Common::ForFacility {

namespace {

using Kavendro::Statics::DataBase;
using Kavendro::Util::CallJournal;
using Zuzeze::Prisoner::EPrisonerCondition;

/// The needs the stage's rows stand for, in row order.
constexpr EPrisonerCondition kRowNeeds[] = {
    EPrisonerCondition::Arrest, EPrisonerCondition::Release, EPrisonerCondition::Mining, EPrisonerCondition::Hungry,
    EPrisonerCondition::Health, EPrisonerCondition::Sick,    EPrisonerCondition::Visit,
};

struct State {
    std::map<std::int32_t, FacilityManager::Data> dataDic;
    std::map<EPrisonerCondition, std::int32_t> occupancyShare;
    std::int32_t releaseCount = 0;
    EPrisonerCondition indicatorCondition = EPrisonerCondition::None;
    std::map<EPrisonerCondition, std::int32_t> prisonerCount;
    std::map<EPrisonerCondition, std::int32_t> servedCount;
    EPrisonerCondition openedCondition = EPrisonerCondition::None;
    bool acceptShare = true;
    std::pair<std::int32_t, std::int32_t> actionCount{0, 0};
};

int Value(EPrisonerCondition condition) { return static_cast<int>(condition); }

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("FacilityManager", "#F468B1");
    return printer;
}

}  // namespace

void FacilityManager::Initialize()
{
    CallJournal::Record("FacilityManager.Initialize");
    State& s = state();
    s.dataDic.clear();
    s.occupancyShare.clear();
    s.prisonerCount.clear();
    s.servedCount.clear();
    const Kavendro::Statics::MapData* map = DataBase::Get<Kavendro::Statics::MapData>(Zuzeze::Data::UserData::Stage());
    if (map == nullptr) {
        Printer().Error("Initialize",
                        engine::compat::format("{0}Static Sheet - Facility Data를 받아오지 못해 초기화 진행이 안됩니다",
                                               "FacilityManager"));
        return;
    }
    std::size_t kept = 0;
    for (const std::int32_t id : DataBase::GetIds<Kavendro::Statics::FacilityData>()) {
        const Kavendro::Statics::FacilityData* row = DataBase::Get<Kavendro::Statics::FacilityData>(id);
        if (row == nullptr) {
            Printer().Error("Initialize",
                            engine::compat::format("{0}Static Sheet - Facility Data를 받아오지 못해 초기화 진행이 안됩니다",
                                                   "FacilityManager"));
            return;
        }
        if (row->map_id != map->facility_data_group) {
            continue;
        }
        s.dataDic.insert_or_assign(row->object_id,
                                   Data{row->reward_type, row->reward_value, row->action_count_min, row->action_count_max,
                                        row->action_weight, row->vip_reward_value, row->vip_action_weight});
        if (kept < std::size(kRowNeeds)) {
            s.occupancyShare.insert_or_assign(kRowNeeds[kept], row->occupancy);
        }
        ++kept;
    }
    s.releaseCount = Zuzeze::Data::UserData::PrisonerData::PrisonerReleaseCount();
}

void FacilityManager::RefreshFacilityView() { CallJournal::Record("FacilityManager.RefreshFacilityView"); }

EPrisonerCondition FacilityManager::IndicatorCondition() { return state().indicatorCondition; }

void FacilityManager::HideIndicator(Zuzeze::UI::EIndicateType type)
{
    CallJournal::Record("FacilityManager.HideIndicator", std::to_string(static_cast<int>(type)));
}

void FacilityManager::AddFacilityPrisoner(EPrisonerCondition condition)
{
    CallJournal::Record("FacilityManager.AddFacilityPrisoner", std::to_string(Value(condition)));
    ++state().prisonerCount[condition];
}

void FacilityManager::AddFacilityPrisoner(EPrisonerCondition condition, bool isFirst)
{
    if (condition == EPrisonerCondition::Release && isFirst) {
        State& s = state();
        ++s.releaseCount;
        // Without a loaded stage there is no record to count into; the
        // prisoner's own need draw must not end on it.
        if (Zuzeze::Data::UserData::IsLoaded()) {
            Zuzeze::Data::UserData::PrisonerData::PrisonerReleaseCount(s.releaseCount);
        } else {
            Printer().Warning("AddFacilityPrisoner", "no stage record is loaded; the release is not saved");
        }
    }
    AddFacilityPrisoner(condition);
}

void FacilityManager::FacilityConditioning(EPrisonerCondition condition)
{
    CallJournal::Record("FacilityManager.FacilityConditioning", std::to_string(Value(condition)));
}

void FacilityManager::RemoveFacilityPrisoner(EPrisonerCondition condition)
{
    CallJournal::Record("FacilityManager.RemoveFacilityPrisoner", std::to_string(Value(condition)));
    std::int32_t& count = state().prisonerCount[condition];
    if (count <= 0) {
        Printer().Log("RemoveFacilityPrisoner", engine::compat::format("{0}, {1}, RemovePrisoner", Value(condition), count));
        count = 0;
        return;
    }
    --count;
}

void FacilityManager::AddFacilityReleaseCount(EPrisonerCondition condition)
{
    CallJournal::Record("FacilityManager.AddFacilityReleaseCount", std::to_string(Value(condition)));
    ++state().servedCount[condition];
}

std::int32_t FacilityManager::FacilityPrisonerCount(EPrisonerCondition condition)
{
    const auto it = state().prisonerCount.find(condition);
    return it == state().prisonerCount.end() ? 0 : it->second;
}

std::int32_t FacilityManager::FacilityReleaseCount(EPrisonerCondition condition)
{
    const auto it = state().servedCount.find(condition);
    return it == state().servedCount.end() ? 0 : it->second;
}

EPrisonerCondition FacilityManager::GetFacilityCondition() { return state().openedCondition; }

EPrisonerCondition FacilityManager::GetConditon() { return state().openedCondition; }

bool FacilityManager::TryFacilityShare(EPrisonerCondition /*condition*/) { return state().acceptShare; }

std::pair<std::int32_t, std::int32_t> FacilityManager::FacilityActionCount() { return state().actionCount; }

void FacilityManager::SetOpenedConditionForTests(EPrisonerCondition condition) { state().openedCondition = condition; }

void FacilityManager::SetShareForTests(bool accept) { state().acceptShare = accept; }

void FacilityManager::SetActionCountForTests(std::int32_t min, std::int32_t max) { state().actionCount = {min, max}; }

void FacilityManager::SetIndicatorConditionForTests(EPrisonerCondition condition)
{
    state().indicatorCondition = condition;
}

std::int32_t FacilityManager::GetFacilityRewardData(std::int32_t objectId, Zuzeze::Prisoner::EPrisonerType type)
{
    const auto it = state().dataDic.find(objectId);
    if (it == state().dataDic.end()) {
        Printer().Error("GetFacilityRewardData", engine::compat::format("{0} 키 값이 등록되어있지 않습니다", objectId));
        return 0;
    }
    return type == Zuzeze::Prisoner::EPrisonerType::Vip ? it->second.VipRewardValue : it->second.RewardValue;
}

std::int32_t FacilityManager::GetFacilityRewardType(std::int32_t objectId)
{
    const auto it = state().dataDic.find(objectId);
    if (it == state().dataDic.end()) {
        Printer().Error("GetFacilityRewardType",
                        engine::compat::format("{0} 키 값에 등록된 {1} 클래스가 없습니다", objectId, ""));
        return 0;
    }
    return it->second.RewardType;
}

std::int32_t FacilityManager::OccupancyShare(Zuzeze::Prisoner::EPrisonerCondition condition)
{
    const auto it = state().occupancyShare.find(condition);
    return it == state().occupancyShare.end() ? -1 : it->second;
}

std::int32_t FacilityManager::GetReleaseCount() { return state().releaseCount; }

}  // namespace Zuzeze::Common::ForFacility

#pragma once
// Facility rows planted for a test: the current stage's map row and its
// facility rows in the sheet's need order (counter, release desk, mine,
// canteen, playground, hospital, visiting room), and a facility opened the
// way a built facility and its platform register it.

#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/FacilityData.h"
#include "data/sheets/MapData.h"
#include "engine/compat/Format.h"
#include "game/facilities/FacilityManager.h"

namespace facilitytest {

using Zuzeze::Common::ForFacility::EFacility;
using Zuzeze::Common::ForFacility::FacilityManager;
using Zuzeze::Prisoner::EPrisonerCondition;

inline constexpr int kGroup = 1000;
inline constexpr int kCounterId = 1000101;
inline constexpr int kReleaseId = 1000102;
inline constexpr int kMineId = 1000400;
inline constexpr int kCanteenId = 1000500;
inline constexpr int kPlaygroundId = 1000600;
inline constexpr int kHospitalId = 1000700;
inline constexpr int kVisitId = 1000800;

struct Row {
    int object_id = 0;
    int occupancy = 0;
    std::string action_time = "6";
    int weight = 0;
    int min = 2;
    int max = 3;
    int reward = 6;
    int vip_reward = 18;
    int reward_type = 1;
};

/// The seven rows of a stage as the shipped sheet gives them.
inline std::vector<Row> StageRows()
{
    return {
        {kCounterId, 100, "2", 0, 1, 1, 5, 15},    {kReleaseId, 100, "2", 0, 1, 1, 3, 9, 2},
        {kMineId, 30, "5", 30, 2, 3, 8, 24},       {kCanteenId, 40, "6", 40, 2, 3, 6, 18},
        {kPlaygroundId, 30, "4", 30, 2, 3, 7, 21}, {kHospitalId, 20, "7", 20, 2, 3, 9, 27},
        {kVisitId, 20, "8", 20, 2, 3, 10, 30},
    };
}

/// Parses the map row of stage 1 and `rows` (in order) under its group,
/// loads stage 1's records at `level` and rebuilds the manager.
inline void PlantRows(const std::vector<Row>& rows, int level = 3)
{
    using Kavendro::Statics::DataBase;
    DataBase::Parse<Kavendro::Statics::MapData>(
        engine::compat::format(R"([{{"id":"id"}},{{"id":1,"stage_group":{0},"facility_data_group":{0}}}])", kGroup));
    std::string text = R"([{"id":"id"})";
    int id = 1;
    for (const Row& r : rows) {
        text += engine::compat::format(
            R"(,{{"id":{0},"object_id":{1},"map_id":{2},"occupancy":{3},"action_time":"{4}","action_weight":{5},)"
            R"("vip_action_weight":{5},"action_count_min":{6},"action_count_max":{7},"reward_type":{8},)"
            R"("reward_value":{9},"vip_reward_value":{10}}})",
            id++, r.object_id, kGroup, r.occupancy, r.action_time, r.weight, r.min, r.max, r.reward_type, r.reward,
            r.vip_reward);
    }
    DataBase::Parse<Kavendro::Statics::FacilityData>(text + "]");
    Zuzeze::Data::UserData::LoadData();
    Zuzeze::Data::UserData::Stage(1);
    Zuzeze::Data::UserStageData::LoadDatas();
    Zuzeze::Data::UserStageData::Level(level);
    FacilityManager::Initialize();
}

/// The registrations of one opening, in the order a built facility makes them.
inline void Open(EPrisonerCondition need, int objectId,
                 const engine::Handle<Kavendro::Util::BehaviourBase>& facility = {})
{
    FacilityManager::AddFacilityCondition(need, facility);
    FacilityManager::AddWeightFacility(objectId);
    FacilityManager::GetFacilityActionCount(objectId);
    FacilityManager::AddFacility(FacilityManager::GetEFacility(need), objectId);
}

}  // namespace facilitytest

/*
 * Builds a building record from its stored node in two steps. The id and type are read first
 * because the constructors need them and the type picks the class; the new record then reads the
 * rest through its virtual Load. A record without a class ends as null, so a caller has to check
 * the result.
 */
#include "data/save/BuildingUtil.h"

#include "data/save/Building_RoomData.h"
#include "data/save/SaveNode.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"

namespace Zuzeze::Data::Building {

namespace {

std::string type_name(EBuildingType type)
{
    switch (type) {
    case EBuildingType::Default: return "Default";
    case EBuildingType::PrisonRoom: return "PrisonRoom";
    case EBuildingType::Facility: return "Facility";
    }
    // The cast in LoadBuildingData accepts whatever number the save holds, so a value outside the
    // enum, such as 7, gets here and is named by its number.
    return engine::compat::to_text(engine::compat::Arg(static_cast<int>(type)));
}

}  // namespace

std::unique_ptr<BuildingDataBase> BuildingUtil::LoadBuildingData(const Json* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (!node->is_object()) {
        engine::log(engine::LogType::Error,
                    "[Kavendro.BuildingUtil.LoadBuildingData] a building record that is not an object is skipped");
        return nullptr;
    }
    const int id = SaveNode::Int(node, BuildingDataBase::KEY_ID);
    const auto type = static_cast<EBuildingType>(SaveNode::Int(node, BuildingDataBase::KEY_TYPE));
    std::unique_ptr<BuildingDataBase> record = GenerateBuildingData(id, type);
    // Null means that the type has no record class, which GenerateBuildingData has already logged.
    if (record != nullptr) {
        record->Load(node);
    }
    return record;
}

std::unique_ptr<BuildingDataBase> BuildingUtil::GenerateBuildingData(int id, EBuildingType type)
{
    switch (type) {
    case EBuildingType::PrisonRoom: return std::make_unique<Building_RoomData>(id);
    case EBuildingType::Default: return std::make_unique<BuildingDataBase>(id, EBuildingType::Default);
    case EBuildingType::Facility: break;
    }
    // Facility and numbers outside the enum both leave the switch and end here.
    engine::log(engine::LogType::Error,
                engine::compat::format("{0}값에 해당하는 빌딩 오브젝트의 {1}이 없습니다", id, type_name(type)));
    return nullptr;
}

}  // namespace Zuzeze::Data::Building

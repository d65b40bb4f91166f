/*
 * Turns one building record into a JSON object and back. Save fills in the shared members and
 * passes the same object to OnSave; Load reads them and then calls OnLoad, so a derived record
 * adds its own members through those two hooks. EnsureDataValidity changes values in memory only,
 * so a repair reaches the file with a later save.
 */
#include "data/save/BuildingDataBase.h"

#include "data/save/SaveNode.h"
#include "engine/compat/Format.h"

namespace Zuzeze::Data::Building {

std::string BuildingDataBase::ToString() const
{
    return engine::compat::format("id:{0},level:{1},money:{2}{3}", _id, _level, _money, _purchaseStatus.ToString());
}

void BuildingDataBase::OnSave(Json&) const {}

BuildingDataBase::Json BuildingDataBase::Save() const
{
    Json object = Json::object();
    object[KEY_ID] = _id;
    object[KEY_MONEY] = _money;
    object[KEY_TYPE] = static_cast<int>(_type);
    object[KEY_PURCHASE_STATUS] = _purchaseStatus.Save();
    object[KEY_PLATFORM_LEVEL] = _level;
    object[KEY_LEVEL_OF_INDEX] = _indexOfLevel;
    OnSave(object);
    return object;
}

void BuildingDataBase::OnLoad(const Json*) {}

void BuildingDataBase::Load(const Json* node)
{
    if (!SaveNode::IsObject(node)) {
        return;
    }
    _money = SaveNode::Int(node, KEY_MONEY);
    // The stored status replaces the whole member, so its id then comes from the status node and
    // not from _id.
    if (const Json* status = SaveNode::Find(node, KEY_PURCHASE_STATUS)) {
        _purchaseStatus = Data::PurchaseStatus(status);
    }
    _level = SaveNode::Int(node, KEY_PLATFORM_LEVEL);
    _indexOfLevel = SaveNode::Int(node, KEY_LEVEL_OF_INDEX);
    OnLoad(node);
}

void BuildingDataBase::EnsureDataValidity(bool isValid)
{
    if (isValid) {
        return;
    }
    // Level 7 with index 4 becomes level 3 and keeps index 4; level 2 with index 4 becomes level
    // 1, index 1.
    if (_level > 2) {
        _level = MAX_ROOM_LEVEL;
    } else {
        _level = DEFAULT_ROOM_VALUE;
        _indexOfLevel = DEFAULT_ROOM_VALUE;
    }
    _purchaseStatus.Status(Data::PurchaseStatus::STATUS::OpenedPlatform);
}

}  // namespace Zuzeze::Data::Building

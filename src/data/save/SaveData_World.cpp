#include "data/save/SaveData_World.h"

#include "data/save/SaveNode.h"
#include "data/save/UserData.h"
#include "engine/compat/Format.h"

namespace Zuzeze::Data {

std::string SaveData_World::FileName() const
{
    return FILE_PREFIX + engine::compat::to_text(engine::compat::Arg(UserData::Stage()));
}

void SaveData_World::OnSave(Json& object)
{
    if (_building != nullptr) {
        object[KEY_BUILDING] = _building->Save();
    }
}

void SaveData_World::OnLoad(const Json* node)
{
    if (_building == nullptr) {
        _building = std::make_unique<SimpleSaveData_Building>();
    }
    if (node == nullptr) {
        return;
    }
    _building->Load(SaveNode::Member(node, KEY_BUILDING));
}

}  // namespace Zuzeze::Data

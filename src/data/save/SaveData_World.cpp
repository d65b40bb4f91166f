/*
 * Stores the building save as one member of the current stage's file and completes its move from
 * the legacy file. OnLoad creates the building save, reads it, and writes this record back at once
 * if a migration is pending. Only after that write succeeds is the migration finished.
 */
#include "data/save/SaveData_World.h"

#include "data/save/SaveNode.h"
#include "data/save/UserData.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"

namespace Zuzeze::Data {

std::string SaveData_World::FileName() const
{
    return FILE_PREFIX + engine::compat::to_text(engine::compat::Arg(UserData::Stage()));
}

void SaveData_World::OnSave(Json& object)
{
    // Before the first load there is no building save, and the file is written without this
    // member.
    if (_building != nullptr) {
        object[KEY_BUILDING] = _building->Save();
    }
}

void SaveData_World::OnLoad(const Json* node)
{
    if (_building == nullptr) {
        // Comes before the null check, so Building() is usable after a missing or damaged file
        // too.
        _building = std::make_unique<SimpleSaveData_Building>();
    }
    if (node == nullptr) {
        return;
    }
    _building->Load(SaveNode::Member(node, KEY_BUILDING));
    if (!_building->LegacyMigrationPending()) {
        return;
    }
    // The migrated records reach this record's file before the legacy file
    // is emptied, so a process killed in between loses nothing.
    if (Save()) {
        _building->FinishLegacyMigration();
    } else {
        engine::log(engine::LogType::Error, "[Kavendro.SaveData_World.OnLoad] the migrated building save could not "
                                            "be saved; " + std::string(SimpleSaveData_Building::LEGACY_FILE_NAME) +
                                            " is kept and read again at the next start");
    }
}

}  // namespace Zuzeze::Data

/*
 * Holds the building records by id and carries them to and from one JSON node. Load looks at the
 * legacy file first, and if that has text, the given node is not read. _legacyPending then stays
 * set until FinishLegacyMigration is called, which tries to empty the file. GetData and
 * GetWorldpurchasedCount work on whatever the last load and AddData left in _dic.
 */
#include "data/save/SimpleSaveData_Building.h"

#include "app/FileSaveUtil.h"
#include "app/VersionData.h"
#include "data/save/BuildingUtil.h"
#include "data/save/SaveNode.h"
#include "data/save/SaveTextReader.h"
#include "engine/Runtime.h"
#include "engine/compat/Integers.h"

namespace Zuzeze::Data {

using Kavendro::Core::FileSaveUtil;
using Kavendro::Core::VersionData;

SimpleSaveDataBase::Json SimpleSaveData_Building::Save()
{
    Json object = Json::object();
    Json dic = Json::array();
    // Before any data the list is written as an empty array, just like a list without records.
    if (_dic.has_value()) {
        for (const auto& [id, record] : *_dic) {
            dic.push_back(record->Save());
        }
    }
    object[KEY_DIC] = std::move(dic);
    object[KEY_LAST_SEQUENCE_INDEX] = _last_seq_idx;
    // The running version is stamped, not _version, because LoadNode accepts records only when the
    // two match.
    object[std::string(VersionData::KEY_VERSION)] = VersionData::TryGetCurrentVersion();
    return object;
}

// True means that the legacy file held text, not that records came out of it.
bool SimpleSaveData_Building::TryLegacyLoad()
{
    const std::string legacy = FileSaveUtil::Load(LEGACY_FILE_NAME, false, false);
    if (legacy.empty()) {
        return false;
    }
    const SaveTextReader::Result parsed = SaveTextReader::Parse(legacy);
    if (parsed.Rejected()) {
        engine::log(engine::LogType::Error, "[Kavendro.SimpleSaveData_Building.Load] the legacy building file is "
                                            "damaged (" + parsed.error + ") and was dropped");
    }
    // The legacy file is read once per load, never again from inside it: a
    // file that cannot be emptied must not make the load run without end.
    if (parsed.tree.has_value()) {
        LoadNode(&*parsed.tree);
    }
    _legacyPending = true;
    return true;
}

// Emptying the file destroys the old copy, so the migrated records should be stored before this
// runs. The flag is cleared even when emptying fails.
bool SimpleSaveData_Building::FinishLegacyMigration()
{
    _legacyPending = false;
    if (FileSaveUtil::Save(LEGACY_FILE_NAME, "", false, false)) {
        return true;
    }
    engine::log(engine::LogType::Error, std::string("[Kavendro.SimpleSaveData_Building.Load] ") + LEGACY_FILE_NAME +
                                            " could not be emptied; it is migrated again at the next start");
    return false;
}

void SimpleSaveData_Building::Load(const Json* node)
{
    // Reset first, so a flag from an earlier load cannot survive. A null node then leaves the
    // records untouched and the legacy file unread.
    _legacyPending = false;
    if (node == nullptr) {
        return;
    }
    if (TryLegacyLoad()) {
        return;
    }
    LoadNode(node);
}

void SimpleSaveData_Building::LoadNode(const Json* node)
{
    // The old map goes before anything is read, so record pointers from GetData do not survive a
    // load.
    _dic.emplace();
    _version = SaveNode::Int(SaveNode::Member(node, VersionData::KEY_VERSION));
    // Read ahead of the version check, so the sequence index is kept even when the records are
    // dropped.
    _last_seq_idx = SaveNode::Int(SaveNode::Member(node, KEY_LAST_SEQUENCE_INDEX));
    const int current = VersionData::TryGetCurrentVersion();
    if (_version != current) {
        // Another version's records are dropped; the legacy check before
        // this step has found the legacy file empty already.
        _version = current;
        return;
    }
    const Json* dic = SaveNode::Member(node, KEY_DIC);
    if (dic == nullptr || !dic->is_array()) {
        return;
    }
    for (const Json& element : *dic) {
        std::unique_ptr<Record> record = Building::BuildingUtil::LoadBuildingData(&element);
        if (record != nullptr) {
            // The id is taken before the record is moved away. If two elements share an id, the
            // later one stays.
            const int id = record->ID();
            _dic->insert_or_assign(id, std::move(record));
        }
    }
}

// The lookup goes by id alone; the building type is ignored. The map keeps ownership of the
// returned record.
SimpleSaveData_Building::Record* SimpleSaveData_Building::GetData(int id, Building::EBuildingType) const
{
    if (!_dic.has_value()) {
        return nullptr;
    }
    const auto* found = _dic->get(id);
    return found != nullptr ? found->get() : nullptr;
}

void SimpleSaveData_Building::AddData(int id, std::unique_ptr<Record> data)
{
    if (!_dic.has_value()) {
        _dic.emplace();
    }
    // A record already stored under this id is destroyed, and pointers to it become invalid.
    _dic->insert_or_assign(id, std::move(data));
}

int SimpleSaveData_Building::GetWorldpurchasedCount() const
{
    if (!_dic.has_value()) {
        return 0;
    }
    int count = 0;
    for (const auto& [id, record] : *_dic) {
        if (record != nullptr && record->PurchaseStatus().IsPurchased()) {
            // Adds levels, not buildings: purchased records of level 2 and 3 give 5.
            count = engine::compat::wrap_add_i32(count, record->Level());
        }
    }
    return count;
}

}  // namespace Zuzeze::Data

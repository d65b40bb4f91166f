#pragma once
// The building save of a stage: one record per purchase place or building,
// in the order first added, and the last completed step of the stage's
// unlock sequence. Text: {"dic":[...], "last_seq_idx":"n", "version":"5"}.

#include "data/save/BuildingDataBase.h"
#include "data/save/SimpleSaveDataBase.h"
#include "engine/compat/OrderedMap.h"

#include <memory>
#include <optional>

namespace Zuzeze::Data {

class SimpleSaveData_Building : public SimpleSaveDataBase {
public:
    using Record = Building::BuildingDataBase;
    using Map = engine::compat::OrderedMap<int, std::unique_ptr<Record>>;

    static constexpr const char* KEY_DIC = "dic";
    static constexpr const char* KEY_LAST_SEQUENCE_INDEX = "last_seq_idx";
    /// The legacy building file of an older version, read instead of the
    /// given node while it has content, and emptied once the migrated record
    /// is saved.
    static constexpr const char* LEGACY_FILE_NAME = "Save_Building";

    SimpleSaveData_Building() = default;
    SimpleSaveData_Building(const SimpleSaveData_Building&) = delete;
    SimpleSaveData_Building& operator=(const SimpleSaveData_Building&) = delete;

    [[nodiscard]] Json Save() override;
    /// A save of another version keeps only its sequence index. While the
    /// legacy building file has content, it is loaded instead of `node` and
    /// LegacyMigrationPending() turns true; the file stays as it is.
    void Load(const Json* node) override;
    /// The last load took the legacy building file: the owner saves the
    /// record that holds this one, then calls FinishLegacyMigration. Until
    /// then a kill loses nothing, as the legacy file is still full.
    [[nodiscard]] bool LegacyMigrationPending() const { return _legacyPending; }
    /// Empties the legacy building file; false (after an error line) when
    /// that write failed, and the file is then migrated again next time.
    bool FinishLegacyMigration();

    /// The record of the id; the type takes no part. Null when there is none.
    [[nodiscard]] Record* GetData(int id, Building::EBuildingType type) const;
    /// Replaces any earlier record of the id, keeping its place.
    void AddData(int id, std::unique_ptr<Record> data);
    void SetLastSequenceIndex(int index) { _last_seq_idx = index; }
    [[nodiscard]] int GetLastSequenceIndex() const { return _last_seq_idx; }
    [[nodiscard]] bool IsValid() const { return _dic.has_value() && !_dic->empty(); }
    /// Sum of the levels of the purchased records.
    [[nodiscard]] int GetWorldpurchasedCount() const;
    [[nodiscard]] const std::optional<Map>& Records() const { return _dic; }

private:
    bool TryLegacyLoad();
    /// Steps of a load after the legacy check; never looks at the legacy file.
    void LoadNode(const Json* node);

    std::optional<Map> _dic;
    int _last_seq_idx = 0;
    int _version = 0;
    bool _legacyPending = false;
};

}  // namespace Zuzeze::Data

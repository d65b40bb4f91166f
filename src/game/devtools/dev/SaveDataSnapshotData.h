#pragma once
// One snapshot of the save data as the developer tools would describe it: a
// named copy of the save files in a folder, with the app and build it was
// taken from. Nothing takes, lists or restores snapshots yet; the service
// below only declares what such a tool would do.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/compat/DateTime.h"

namespace Kavendro::Util::SaveDataSnapshot::Models {

class SaveDataSnapshotData {
public:
    /// Every text empty, no files, no preferences.
    SaveDataSnapshotData() = default;
    /// Taken now from the running app, with a new random id.
    SaveDataSnapshotData(std::string name, std::string folderName);

    [[nodiscard]] const std::string& Name() const { return _name; }
    void Name(std::string v) { _name = std::move(v); }
    [[nodiscard]] const std::string& FolderName() const { return _folderName; }
    void FolderName(std::string v) { _folderName = std::move(v); }
    /// Not stored: where a listing found the snapshot.
    [[nodiscard]] const std::string& Path() const { return _path; }
    void Path(std::string v) { _path = std::move(v); }
    /// The stored "o" text read back; the smallest date-time when it does not parse.
    [[nodiscard]] engine::compat::DateTime CreatedDate() const;
    /// Stored in the "o" form, a local value with the device's offset.
    void CreatedDate(engine::compat::DateTime value);
    [[nodiscard]] int FileCount() const { return _fileCount; }
    void FileCount(int v) { _fileCount = v; }
    [[nodiscard]] const std::string& CompanyName() const { return _companyName; }
    void CompanyName(std::string v) { _companyName = std::move(v); }
    [[nodiscard]] const std::string& ProjectName() const { return _projectName; }
    void ProjectName(std::string v) { _projectName = std::move(v); }
    [[nodiscard]] const std::string& ProjectVersion() const { return _projectVersion; }
    void ProjectVersion(std::string v) { _projectVersion = std::move(v); }
    [[nodiscard]] const std::string& Platform() const { return _platform; }
    void Platform(std::string v) { _platform = std::move(v); }
    [[nodiscard]] bool HasPlayerPrefs() const { return _hasPlayerPrefs; }
    void HasPlayerPrefs(bool v) { _hasPlayerPrefs = v; }
    [[nodiscard]] const std::string& UniqueId() const { return _uniqueId; }
    void UniqueId(std::string v) { _uniqueId = std::move(v); }

    /// The serialised form: the stored fields in their order (not Path).
    [[nodiscard]] nlohmann::ordered_json ToJson() const;

private:
    std::string _name;
    std::string _folderName;
    std::string _createdDate;
    std::int32_t _fileCount = 0;
    std::string _companyName;
    std::string _projectName;
    std::string _projectVersion;
    std::string _platform;
    bool _hasPlayerPrefs = false;
    std::string _uniqueId;
    std::string _path;
};

}  // namespace Kavendro::Util::SaveDataSnapshot::Models

namespace Kavendro::Util::SaveDataSnapshot::Services {

/// A description of one current save file.
struct SaveDataFileInfo {
    std::string name;
    std::string path;
    std::int64_t size = 0;
};

/// What a snapshot tool would offer; nothing implements it.
class ISaveDataSnapshotService {
public:
    using Snapshot = Models::SaveDataSnapshotData;
    virtual ~ISaveDataSnapshotService() = default;
    virtual std::vector<Snapshot> GetSnapshots(const std::string& basePath, const std::string& companyName,
                                               const std::string& projectName) = 0;
    virtual Snapshot CreateSnapshot(const std::string& name, const std::string& basePath) = 0;
    virtual bool RestoreSnapshot(const Snapshot& snapshot) = 0;
    virtual bool DeleteSnapshot(const Snapshot& snapshot) = 0;
    virtual bool RenameSnapshot(Snapshot& snapshot, const std::string& newName) = 0;
    virtual std::vector<SaveDataFileInfo> GetCurrentSaveDataFiles() = 0;
};

}  // namespace Kavendro::Util::SaveDataSnapshot::Services

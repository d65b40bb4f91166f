#pragma once
// A save record that owns one file, written in the save-text form
// (SaveTextWriter) through the file store, name and content not encoded.

#include "engine/compat/Record.h"

#include <string>
#include <typeinfo>

namespace Zuzeze::Data {

class SaveDataBase {
public:
    using Json = engine::compat::Json;

    SaveDataBase() = default;
    SaveDataBase(const SaveDataBase&) = delete;
    SaveDataBase& operator=(const SaveDataBase&) = delete;
    virtual ~SaveDataBase() = default;

    /// Read at every save and load: per-stage records follow the current stage.
    [[nodiscard]] virtual std::string FileName() const = 0;
    /// Adds the record's members to `object`, which is empty.
    virtual void OnSave(Json& object) = 0;
    /// `node` is null when the file is missing, empty or damaged.
    virtual void OnLoad(const Json* node) = 0;

    /// False when the file store could not write; the previous file then stays
    /// whole and the record keeps its state for the next save.
    bool Save();
    /// A damaged file is logged once and loaded as a missing one, so one bad
    /// file costs that record only; the file is not touched until the next
    /// save. False in that case.
    bool Load();

    /// "Zuzeze.Data.SaveData_World" for the record's run-time type.
    [[nodiscard]] std::string TypeName() const;
    [[nodiscard]] static std::string DottedName(const std::type_info& type);
};

}  // namespace Zuzeze::Data

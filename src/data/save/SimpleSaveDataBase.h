#pragma once
// A save record stored as one member inside another record's file.

#include "engine/compat/Record.h"

namespace Zuzeze::Data {

class SimpleSaveDataBase {
public:
    using Json = engine::compat::Json;

    SimpleSaveDataBase() = default;
    SimpleSaveDataBase(const SimpleSaveDataBase&) = default;
    SimpleSaveDataBase& operator=(const SimpleSaveDataBase&) = default;
    virtual ~SimpleSaveDataBase() = default;

    [[nodiscard]] virtual Json Save() = 0;
    /// `node` may be null: the member was not there.
    virtual void Load(const Json* node) = 0;
    virtual void OnSave() {}
    virtual void OnLoad() {}
};

}  // namespace Zuzeze::Data

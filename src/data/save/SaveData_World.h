#pragma once
// The per-stage world record "WorldDatas_" + the current stage: the stage's
// building save under "building".

#include "data/save/SaveDataBase.h"
#include "data/save/SimpleSaveData_Building.h"

#include <memory>

namespace Zuzeze::Data {

class SaveData_World : public SaveDataBase {
public:
    static constexpr const char* KEY_BUILDING = "building";
    static constexpr const char* FILE_PREFIX = "WorldDatas_";

    /// Follows UserData::Stage at every call.
    [[nodiscard]] std::string FileName() const override;
    void OnSave(Json& object) override;
    void OnLoad(const Json* node) override;

    /// Null until the first load.
    [[nodiscard]] SimpleSaveData_Building* Building() const { return _building.get(); }

private:
    std::unique_ptr<SimpleSaveData_Building> _building;
};

}  // namespace Zuzeze::Data

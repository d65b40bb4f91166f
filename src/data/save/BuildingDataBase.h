#pragma once
// One purchase place or building of a stage inside the building save.
// Members are written id, money, building_type, purchase_status,
// platform_level, platform_index, then what a derived record adds.

#include "data/save/EBuildingType.h"
#include "data/save/PurchaseStatus.h"
#include "engine/compat/Record.h"

#include <string>

namespace Zuzeze::Data::Building {

class BuildingDataBase {
public:
    using Json = engine::compat::Json;

    static constexpr int MAX_ROOM_LEVEL = 3;
    static constexpr int DEFAULT_ROOM_VALUE = 1;
    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_TYPE = "building_type";
    static constexpr const char* KEY_PURCHASE_STATUS = "purchase_status";
    static constexpr const char* KEY_MONEY = "money";
    static constexpr const char* KEY_PLATFORM_LEVEL = "platform_level";
    static constexpr const char* KEY_LEVEL_OF_INDEX = "platform_index";

    BuildingDataBase(int id, EBuildingType type) : _id(id), _type(type), _purchaseStatus(id) {}
    BuildingDataBase(const BuildingDataBase&) = delete;
    BuildingDataBase& operator=(const BuildingDataBase&) = delete;
    virtual ~BuildingDataBase() = default;

    [[nodiscard]] virtual std::string ToString() const;
    virtual void OnSave(Json& object) const;
    [[nodiscard]] virtual Json Save() const;
    virtual void OnLoad(const Json* node);
    /// Reads everything but id and type (the record was made from them). A
    /// present purchase_status replaces the status; a missing one keeps it.
    virtual void Load(const Json* node);

    /// With false, repairs a record the stage world found invalid: a level
    /// above 2 becomes MAX_ROOM_LEVEL, any other becomes level and index
    /// DEFAULT_ROOM_VALUE, and the place is opened again.
    void EnsureDataValidity(bool isValid);

    [[nodiscard]] int ID() const { return _id; }
    [[nodiscard]] int Money() const { return _money; }
    [[nodiscard]] EBuildingType Type() const { return _type; }
    [[nodiscard]] int Level() const { return _level; }
    [[nodiscard]] int IndexOfLevel() const { return _indexOfLevel; }
    void SetLevel(int level) { _level = level; }
    void SetIndexOfLevel(int index) { _indexOfLevel = index; }
    void SaveMoney(int money) { _money = money; }

    [[nodiscard]] Data::PurchaseStatus& PurchaseStatus() { return _purchaseStatus; }
    [[nodiscard]] const Data::PurchaseStatus& PurchaseStatus() const { return _purchaseStatus; }

private:
    int _id = -1;
    int _money = 0;
    EBuildingType _type = EBuildingType::Default;
    Data::PurchaseStatus _purchaseStatus;
    int _level = 0;
    int _indexOfLevel = 0;
};

}  // namespace Zuzeze::Data::Building

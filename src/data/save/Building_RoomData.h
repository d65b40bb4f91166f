#pragma once
// A prison room's building record: adds the room level and the room type.
// The type is written but never read back, so it stays 100.

#include "data/save/BuildingDataBase.h"

namespace Zuzeze::Data::Building {

class Building_RoomData : public BuildingDataBase {
public:
    static constexpr const char* KEY_ROOM_LEVEL = "room_level";
    static constexpr const char* KEY_ROOM_TYPE = "room_type";

    explicit Building_RoomData(int id) : BuildingDataBase(id, EBuildingType::PrisonRoom) {}

    void OnSave(Json& object) const override;
    void OnLoad(const Json* node) override;

    [[nodiscard]] int RoomLevel() const { return _roomLevel; }
    [[nodiscard]] int RoomType() const { return _roomType; }

private:
    int _roomLevel = 1;
    int _roomType = 100;
};

}  // namespace Zuzeze::Data::Building

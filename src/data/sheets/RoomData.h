#pragma once
// Room prices by room type. Declared with its lookups but not among the
// loaded sheets, so the lookups answer their fallbacks.

#include <cstdint>
#include <string>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class RoomData : public Data {
public:
    std::int32_t room_type = 0;
    std::int32_t money_amount = 0;
    std::int32_t purchase_type = 0;
    std::string prefab_path;

    void ParseJson() override;

    /// The amount of the room type; 1 and a line when the table was never
    /// built or lacks the type.
    [[nodiscard]] static std::int32_t GetID(std::int32_t roomType);
    [[nodiscard]] static std::int32_t GetRoomAmount(std::int32_t roomType);
};

PRISON_RECORD(RoomData, id, key, room_type, money_amount, purchase_type, prefab_path)

}  // namespace Kavendro::Statics

/*
 * Keeps one amount per room type, filled row by row by the hook and read by two lookups that
 * differ only in the messages they log.
 */
#include "data/sheets/RoomData.h"

#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/compat/OrderedMap.h"

#include <optional>

namespace Kavendro::Statics {

namespace {

struct State {
    // Empty until the first row is parsed, which lets a lookup tell a table that was never built
    // from one that lacks the type.
    std::optional<engine::compat::OrderedMap<std::int32_t, std::int32_t>> dic;
};

engine::PerRuntime<State> g_state;

}  // namespace

void RoomData::ParseJson()
{
    auto& dic = g_state.get().dic;
    if (!dic.has_value()) {
        dic.emplace();
    }
    // The last row of a room type wins.
    dic->insert_or_assign(room_type, money_amount);
}

// The result is the money amount of the type, not a row id, and a failed lookup gives 1, so
// callers cannot tell it from a real amount of 1.
std::int32_t RoomData::GetID(std::int32_t roomType)
{
    const auto& dic = g_state.get().dic;
    if (!dic.has_value()) {
        engine::log(engine::LogType::Error, "초기화과정이 이루어지지 않았습니다");
        return 1;
    }
    if (const std::int32_t* amount = dic->get(roomType)) {
        return *amount;
    }
    engine::log(engine::LogType::Error, engine::compat::format("{0}에 해당하는 키값이 등록되어있지 않습니다", roomType));
    return 1;
}

std::int32_t RoomData::GetRoomAmount(std::int32_t roomType)
{
    const auto& dic = g_state.get().dic;
    if (dic.has_value()) {
        if (const std::int32_t* amount = dic->get(roomType)) {
            return *amount;
        }
    }
    engine::log(engine::LogType::Error,
                engine::compat::format("Room Type {0} 에 해당하는 데이터를 시트에서 받아오지 못하였습니다", roomType));
    return 1;
}

}  // namespace Kavendro::Statics

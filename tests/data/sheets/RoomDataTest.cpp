/*
 * Checks that room amounts fall back to 1, with a logged line, when the table is unloaded or lacks
 * the room type.
 */
#include "data/sheets/RoomData.h"

#include "support/SheetTest.h"

using namespace Kavendro::Statics;

namespace {

class RoomDataTest : public sheettest::SheetTest {};

TEST_F(RoomDataTest, UnloadedTableAnswersOneWithItsLine)
{
    // These four checks must precede Parse, as they need the unloaded table.
    EXPECT_EQ(RoomData::GetID(2), 1);
    EXPECT_TRUE(logged("초기화과정이 이루어지지 않았습니다"));
    EXPECT_EQ(RoomData::GetRoomAmount(2), 1);
    EXPECT_TRUE(logged("Room Type 2 에 해당하는 데이터를 시트에서 받아오지 못하였습니다"));

    DataBase::Parse<RoomData>(R"([{"id":"id"},{"id":1,"room_type":2,"money_amount":300}])");
    EXPECT_EQ(RoomData::GetID(2), 300);
    EXPECT_EQ(RoomData::GetRoomAmount(2), 300);
    EXPECT_EQ(RoomData::GetID(5), 1);
    EXPECT_TRUE(logged("5에 해당하는 키값이 등록되어있지 않습니다"));
}

}  // namespace

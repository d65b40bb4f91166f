/*
 * Checks the record describing a snapshot: what an empty one holds, what a named one takes from
 * the running app, and that its date survives being stored as text. Each test calls rt() first,
 * since the app's details, the clock and the time offset belong to the runtime. Dates are mostly
 * compared by ticks, so UTC and local forms of one instant count as equal.
 */
#include "game/devtools/dev/SaveDataSnapshotData.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/compat/Guid.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::compat::DateTime;
using engine::compat::DateTimeKind;
using Kavendro::Util::SaveDataSnapshot::Models::SaveDataSnapshotData;

class SaveDataSnapshotDataTest : public testsupport::RuntimeTest {
protected:
    // Set before rt() brings the runtime up. With nine hours between them, local time and UTC
    // cannot be mistaken for each other.
    SaveDataSnapshotDataTest() { config.utc_offset_minutes = 9 * 60; }
};

TEST_F(SaveDataSnapshotDataTest, ARecordMadeEmptyReadsTheSmallestDateAndStoresItsFieldsInOrder)
{
    rt();
    const SaveDataSnapshotData empty;
    EXPECT_EQ(empty.CreatedDate(), DateTime::min_value());
    // Compares the dumped text, so the order of the fields counts as well as their values. The
    // empty date string is what reads back as the smallest date above.
    EXPECT_EQ(empty.ToJson().dump(),
              R"({"_name":"","_folderName":"","_createdDate":"","_fileCount":0,"_companyName":"","_projectName":"",)"
              R"("_projectVersion":"","_platform":"","_hasPlayerPrefs":false,"_uniqueId":""})");
}

TEST_F(SaveDataSnapshotDataTest, ARecordTakenNowCarriesTheAppTheLocalTimeWithItsOffsetAndADistinctId)
{
    rt();
    const SaveDataSnapshotData a("Before boss", "snap_1");
    const SaveDataSnapshotData b("Before boss", "snap_2");
    EXPECT_EQ(a.Name(), "Before boss");
    EXPECT_EQ(a.ProjectName(), engine::platform().app().product_name);
    EXPECT_EQ(a.ProjectVersion(), engine::platform().app().version);
    EXPECT_EQ(a.Platform(), std::string(engine::runtime_platform_name(engine::platform().app().platform)));
    // Name and moment do not tell two records apart; the id has to.
    EXPECT_NE(a.UniqueId(), b.UniqueId());
    ASSERT_TRUE(engine::compat::Guid::parse(a.UniqueId()).has_value());
    EXPECT_EQ(a.UniqueId().size(), 36u);
    const std::string stored = a.ToJson()["_createdDate"];
    EXPECT_NE(stored.find("+09:00"), std::string::npos) << stored;
    EXPECT_EQ(a.CreatedDate().ticks(), engine::clock().utc_now()) << "the same instant";
    EXPECT_TRUE(a.Path().empty());
}

TEST_F(SaveDataSnapshotDataTest, ADateWrittenAndReadBackIsTheSameInstant)
{
    rt();
    SaveDataSnapshotData record;
    const DateTime utc = *DateTime::from_ymdhms(2026, 12, 30, 1, 2, 3, 0, DateTimeKind::Utc);
    record.CreatedDate(utc);
    EXPECT_EQ(record.CreatedDate().ticks(), utc.ticks());
    const DateTime local = *DateTime::from_ymdhms(2026, 12, 30, 10, 2, 3, 0, DateTimeKind::Local);
    record.CreatedDate(local);
    EXPECT_EQ(record.CreatedDate().ticks(), utc.ticks()) << "10:02 at +09:00 is 01:02 UTC";
}

}  // namespace

/*
 * Drives the installation record through its file: a test plants or omits the JSON, calls the
 * static methods, and checks both the values they return and what was written back. The record is
 * loaded on first use and then kept in memory, so a planted file must be in place before the first
 * call, and restart() is what makes the next call read the disk again. Files outlive a restart,
 * which lets one test play several days by moving the configured start time. Dates are UTC
 * throughout, and the fixture's clock is set so that a local date would give a different answer.
 */
#include "game/analytics/DeviceInstallationInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/compat/DateTime.h"
#include "engine/compat/Record.h"
#include "engine/system/FileSystem.h"
#include "game/analytics/AnalyticsAppHooks.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::compat::DateTime;
using engine::compat::DateTimeKind;
using Kavendro::Analytics::DeviceInfo::DeviceInstallationInfo;
using Kavendro::Analytics::DeviceInfo::DeviceInstallationInfoData;

// The optional result is dereferenced unchecked, so pass only real calendar dates.
engine::Ticks Utc(int year, int month, int day, int hour, int minute = 0)
{
    return DateTime::from_ymdhms(year, month, day, hour, minute, 0, 0, DateTimeKind::Utc)->ticks();
}

class DeviceInstallationInfoTest : public testsupport::RuntimeTest {
protected:
    // Runs ahead of the test body, so the clock is configured before the first rt(). Later days
    // are set through the same config field and take hold with the restart() that follows.
    void SetUp() override
    {
        config.initial_utc = Utc(2024, 3, 5, 23, 30);
        config.utc_offset_minutes = 60;  // the device is an hour ahead: locally it is already the 6th
    }

    std::string Path() { return DeviceInstallationInfo::FilePath(); }
    std::optional<std::string> FileText() { return rt().files().read_all_text(Path()); }
    // Uses EXPECT because ASSERT can't be used in a function that returns a value. With a missing
    // file the test is marked as failed and gets a default record back.
    DeviceInstallationInfoData FileRecord()
    {
        DeviceInstallationInfoData data;
        const std::optional<std::string> text = FileText();
        EXPECT_TRUE(text.has_value()) << "no " << Path();
        if (text.has_value()) {
            EXPECT_TRUE(engine::compat::from_text(*text, data).ok()) << *text;
        }
        return data;
    }
    void WriteFile(const DeviceInstallationInfoData& data)
    {
        ASSERT_TRUE(rt().files().write_atomic(Path(), engine::compat::to_pretty_text(data)));
    }
};

TEST_F(DeviceInstallationInfoTest, AFreshInstallRecordsTodaysUtcDateAndTheRunningVersion)
{
    rt();
    DeviceInstallationInfo::RecordAccessDate();
    const std::optional<std::string> text = FileText();
    ASSERT_TRUE(text.has_value());
    // Compared as raw text, so member names, their order and the date formats are fixed: old
    // installs must stay readable. The recorded day is the 5th, although the device's local date
    // is already the 6th.
    EXPECT_EQ(*text,
              "{\n"
              "    \"userAcquisitionChannel\": \"\",\n"
              "    \"userCampaign\": \"\",\n"
              "    \"installationDate\": \"2024-03-05T23:30:00.0000000Z\",\n"
              "    \"firstInstallVersion\": \"1.2.3\",\n"
              "    \"accessedDates\": [\n"
              "        \"2024-03-05\"\n"
              "    ]\n"
              "}");
    EXPECT_TRUE(logged("[Kavendro.DeviceInstallationInfo] FirstInstallVersion: 1.2.3"));
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 0);
    // The installation day itself is not counted, so one stored date gives 0 active days.
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 0);

    // The same day again saves nothing: the file keeps what another hand put there.
    ASSERT_TRUE(rt().files().write_atomic(Path(), "kept"));
    // The decision comes from the record in memory. A fresh read would find "kept" unreadable and
    // replace it.
    DeviceInstallationInfo::RecordAccessDate();
    EXPECT_EQ(FileText(), std::optional<std::string>("kept"));
}

TEST_F(DeviceInstallationInfoTest, StartsOnLaterDaysAddToTheDaysAndTheCohort)
{
    rt();
    DeviceInstallationInfo::RecordAccessDate();
    // A restart an hour later is the same local day and the next UTC day:
    // both counts go by UTC dates.
    config.initial_utc = Utc(2024, 3, 6, 0, 30);
    restart();
    DeviceInstallationInfo::RecordAccessDate();
    // Two stored dates less the installation day. Only one hour has passed, but midnight UTC lies
    // between 23:30 and 00:30.
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 1);
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 1) << "the cohort counts UTC dates";

    config.initial_utc = Utc(2024, 3, 8, 12, 0);
    restart();
    DeviceInstallationInfo::RecordAccessDate();
    // The 7th had no start, so the two counts part: three stored dates less the first give 2
    // active days, while the 8th minus the 5th gives 3 days since installation.
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 2);
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 3);
    EXPECT_EQ(FileRecord().accessedDates, (std::vector<std::string>{"2024-03-05", "2024-03-06", "2024-03-08"}));
    EXPECT_EQ(FileRecord().installationDate, "2024-03-05T23:30:00.0000000Z") << "the install date never moves";
}

TEST_F(DeviceInstallationInfoTest, LoadingReadsOffsetsSplitsAnOldChannelAndFillsAnEmptyVersion)
{
    rt();
    DeviceInstallationInfoData old;
    old.userAcquisitionChannel = "Partner Net summer_sale 2024";
    // 03:00 at +09:00 is 18:00 UTC on the day before, so the installation date becomes 1 January.
    old.installationDate = "2024-01-02T03:00:00+09:00";
    // The distinct dates are 1 January, which is the converted installation day, and 10 February.
    // That leaves 1 active day, where counting the repeat would give 2.
    old.accessedDates = {"2024-01-01", "2024-01-01", "2024-02-10"};
    WriteFile(old);

    // This first read triggers the load. Nothing in this test calls a setter or records a day, so
    // the changes found in the file below were saved by loading alone.
    EXPECT_EQ(DeviceInstallationInfo::InstallationDate(), DateTime(Utc(2024, 1, 1, 18)));
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), "Partner Net");
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign(), "summer_sale 2024");
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 1) << "a day stored twice counts once";
    EXPECT_EQ(DeviceInstallationInfo::FirstInstallVersion(), engine::platform().app().version);
    const DeviceInstallationInfoData saved = FileRecord();
    EXPECT_EQ(saved.firstInstallVersion, engine::platform().app().version);
    EXPECT_EQ(saved.installationDate, "2024-01-01T18:00:00.0000000Z");
    EXPECT_EQ(saved.userAcquisitionChannel, "Partner Net");
}

TEST_F(DeviceInstallationInfoTest, AnUnreadableFileIsLoggedAndReplacedByAFreshRecord)
{
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    // The first two fail as records. The third parses, but its date doesn't, and its valid
    // campaign and version must still be thrown away with the rest.
    const Case cases[] = {
        {"not JSON", "{\"userCampaign\": ", "Failed to load device installation info: not a device installation record"},
        {"a wrong member type", R"({"installationDate": "2024-01-02T03:00:00Z", "accessedDates": "2024-01-02"})",
         "Failed to load device installation info: not a device installation record"},
        {"a bad date", R"({"userCampaign": "c", "installationDate": "yesterday", "firstInstallVersion": "1.0.0"})",
         "Failed to load device installation info: unreadable installationDate \"yesterday\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a restart, or the record loaded for the previous one would still be in
        // use and the new text would never be read.
        restart();
        ASSERT_TRUE(rt().files().write_atomic(Path(), c.text));
        DeviceInstallationInfo::RecordAccessDate();
        EXPECT_TRUE(logged(c.error));
        const DeviceInstallationInfoData saved = FileRecord();
        EXPECT_EQ(saved.userCampaign, "") << "nothing of a broken record is taken";
        // A replaced record gets "0.0.0" and not the running version, unlike a fresh install,
        // which stores "1.2.3". It also differs from the third case's "1.0.0".
        EXPECT_EQ(saved.firstInstallVersion, "0.0.0");
        EXPECT_EQ(saved.accessedDates, std::vector<std::string>{"2024-03-05"});
    }
}

TEST_F(DeviceInstallationInfoTest, ChannelAndCampaignAreTakenOnceAndTheCampaignSplitsAtThirtySixUnits)
{
    rt();
    // "Unknown" counts as no channel yet, so it is stored but doesn't block the real one that
    // follows.
    DeviceInstallationInfo::SetUserAcquisitionChannel("Unknown", "");
    DeviceInstallationInfo::SetUserAcquisitionChannel("Partner", "");
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), "Partner") << "Unknown can still be replaced";

    std::string campaign;
    for (int i = 0; i < 34; ++i) {
        campaign += "봄";
    }
    // The limit counts UTF-16 units, not bytes or characters. The 34 syllables take one unit each
    // and the emoji takes two, which makes exactly 36, so the first part ends right after the
    // emoji and the last two syllables form the second part.
    campaign += "🎉세일";
    // Channel and campaign are judged separately: "Other" is refused because "Partner" is set, yet
    // the campaign is taken because none was stored. The next call then finds both filled and
    // changes nothing.
    DeviceInstallationInfo::SetUserAcquisitionChannel("Other", campaign);
    DeviceInstallationInfo::SetUserAcquisitionChannel("Other", "later");
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), "Partner");
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign(), campaign);
    // In UTF-8 that same cut is 34 syllables of 3 bytes plus 4 for the emoji, 106 bytes in all.
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign1(), campaign.substr(0, 34 * 3 + 4));
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign2(), "세일");
    EXPECT_EQ(FileRecord().userCampaign, campaign);
}

TEST_F(DeviceInstallationInfoTest, StartUpRecordsTheDayThroughTheAnalyticsSlots)
{
    rt();
    Kavendro::Analytics::AnalyticsAppHooks::Register();
    // The hooks are registered before the App object exists, so its start-up finds the slots
    // filled. The test itself never calls RecordAccessDate.
    engine::create_object("App")->add<Kavendro::Core::App>();
    run_frames(5);
    EXPECT_TRUE(rt().files().exists(Path()));
    EXPECT_EQ(FileRecord().accessedDates, std::vector<std::string>{"2024-03-05"});
}

TEST_F(DeviceInstallationInfoTest, AttributionFillsOnlyAnUnknownChannelAndAnEmptyCampaign)
{
    struct Case {
        const char* channel;
        const char* campaign;
        const char* wantChannel;
        const char* wantCampaign;
        bool saves;
    };
    // The call under test always offers "Net" and "C". An empty or "Unknown" channel takes "Net",
    // an empty campaign takes "C", and the last row has both filled, so it must not write at all.
    const Case cases[] = {
        {"Unknown", "C0", "Net", "C0", true},
        {"", "", "Net", "C", true},
        {"Partner", "", "Partner", "C", true},
        {"Partner", "C0", "Partner", "C0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " / " + c.campaign);
        restart();
        DeviceInstallationInfoData stored;
        stored.userAcquisitionChannel = c.channel;
        stored.userCampaign = c.campaign;
        stored.installationDate = "2024-03-01T00:00:00.0000000Z";
        stored.firstInstallVersion = "1.0.0";
        stored.accessedDates = {"2024-03-05"};
        WriteFile(stored);
        (void)DeviceInstallationInfo::UserAcquisitionChannel();
        // Taken after the read above has loaded the record. Loading can rewrite the file by
        // itself, and that must not be mistaken for a save by the setter.
        const std::optional<std::string> before = FileText();
        DeviceInstallationInfo::SetUserAcquisitionChannel("Net", "C");
        EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), c.wantChannel);
        EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign(), c.wantCampaign);
        EXPECT_EQ(FileText() != before, c.saves);
        EXPECT_EQ(FileRecord().userAcquisitionChannel, c.wantChannel);
    }
}

TEST_F(DeviceInstallationInfoTest, AnOldCombinedChannelSplitsBeforeItsFirstWordWithAnUnderscore)
{
    struct Case {
        const char* channel;
        const char* campaign;
        const char* wantChannel;
        const char* wantCampaign;
    };
    // The split falls before the first word holding an underscore, and the spaces there are
    // dropped, so "Net  x_y" gives "Net" and "x_y". Three kinds of row stay whole: no underscore,
    // an underscore already in the first word, which would leave no channel, and a campaign that
    // is already stored.
    const Case cases[] = {
        {"Partner Net summer_sale 2024", "", "Partner Net", "summer_sale 2024"},
        {"Net A b_c", "", "Net A", "b_c"},
        {"Net  x_y", "", "Net", "x_y"},
        {"Organic", "", "Organic", ""},
        {"Net summer sale", "", "Net summer sale", ""},
        {"a_b c", "", "a_b c", ""},
        {"Net b_c", "kept", "Net b_c", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        restart();
        DeviceInstallationInfoData stored;
        stored.userAcquisitionChannel = c.channel;
        stored.userCampaign = c.campaign;
        stored.installationDate = "2024-03-01T00:00:00.0000000Z";
        stored.firstInstallVersion = "1.0.0";
        WriteFile(stored);
        EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), c.wantChannel);
        EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign(), c.wantCampaign);
    }
    // A campaign of 50 characters gives the two user-property halves 36 + 14.
    restart();
    // The last row left "Net b_c" and "kept" on disk, and a stored campaign would block the new
    // one. The file has to go after the restart and before the first call that loads it.
    ASSERT_TRUE(rt().files().delete_file(Path()));
    const std::string campaign(50, 'c');
    DeviceInstallationInfo::SetUserAcquisitionChannel("Net", campaign);
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign1(), std::string(36, 'c'));
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign2(), std::string(14, 'c'));
}

}  // namespace

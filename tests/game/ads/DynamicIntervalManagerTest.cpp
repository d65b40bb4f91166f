// The dynamic-interval schedule: the sheet's blocks and days, the popup
// positions, the save file and its load cases, the interval routine with its
// reset, pause and handshake, and the group choice.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "framework/util/ScreenLogPrinter.h"
#include "game/ads/DynamicIntervalManager.h"
#include "game/ads/DynamicIntervalTestSupport.h"

namespace {

using distest::Row;
using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::DynamicIntervalManager;
using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::IntervalData;
using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::StaticsDayData;
using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::StaticsGroupData;

// Checks the schedule on two levels: the day and group records fed directly with rows, and the
// static manager booted with a sheet and remote values. A manager test runs Boot, Init and
// StartUpdate in that order, waits until the interval is over, and acknowledges it, which raises
// the progress, writes the save file and starts the next interval. The manager's state is static,
// so loops over cases end each pass with RestartWithoutSave. Expected log lines and the decoded
// save text serve as evidence beside the manager's own getters.
Kavendro::Statics::DISWPData SheetRow(int order, int count, int interval, int shown, int reward = 0, int day = 1)
{
    Kavendro::Statics::DISWPData row;
    row.group = 1;
    row.day = day;
    row.order = order;
    row.count = count;
    row.interval = interval;
    row.number_of_popup_shown = shown;
    row.reward_amount = reward;
    return row;
}

// Gives the tag and the trailing space in front of a manager line; tests append the rest and
// compare a whole line with logged or a part with logged_fragment.
std::string LinePrefix(const std::string& operation)
{
    return "[Kavendro.FT.DISWP.IntervalManager." + operation + "] ";
}

// --- sheet model -------------------------------------------------------------

TEST(DynamicIntervalPopupPositions, SpreadEvenlyOverTheBlockWithHalvesToEven)
{
    struct Case {
        int count;
        int shown;
        std::set<int> positions;
    };
    // The expected positions are i times count over shown, rounded, for i from 1 to shown. For 10
    // and 3 that is 3.33, 6.67 and 10, so 3, 7 and 10. Asking for at least as many popups as the
    // block holds marks every position, and zero or a negative number marks none.
    const Case cases[] = {
        {10, 3, {3, 7, 10}},
        {5, 2, {2, 5}},
        {10, 4, {2, 5, 8, 10}},  // 2.5 and 7.5 go to the even neighbour
        {6, 4, {2, 3, 4, 6}},    // 1.5 up to 2, 4.5 down to 4
        {4, 4, {1, 2, 3, 4}},
        {3, 10, {1, 2, 3}},
        {5, 0, {}},
        {5, -2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", shown " + std::to_string(c.shown));
        std::set<int> positions;
        // Probes two positions past the block as well, since the last row is also asked about
        // counts beyond its own.
        for (int k = 1; k <= c.count + 2; ++k) {
            if (StaticsDayData::CalcNeedPopupExposure(SheetRow(1, c.count, 60, c.shown), k)) {
                positions.insert(k);
            }
        }
        EXPECT_EQ(positions, c.positions);
    }
}

TEST(DynamicIntervalDayRows, BlocksFollowOrderAndTheLastRowTakesTheOvershoot)
{
    StaticsDayData day(1);
    // Sheet order differs from `order`: the record must follow `order`.
    day.Add(SheetRow(2, 2, 60, 1, 20));
    // Added second but first in the day: interstitials 1 to 3 belong to this block, 4 and 5 to the
    // other.
    day.Add(SheetRow(1, 3, 30, 3, 10));
    struct Case {
        int totalCount;
        float interval;
        int orderWithinDay;
        int count;
        bool popup;
    };
    // From interstitial 6 on the rows are used up: the last row's 60 s stays, the order index
    // becomes 2 and the count starts again at 1, so number 12 has count 12 - 5 = 7. The popup
    // position 2 of the last row applies once more to number 7 and does not repeat after that.
    const Case cases[] = {
        {1, 30.0f, 0, 1, true},  {3, 30.0f, 0, 3, true},  {4, 60.0f, 1, 1, false}, {5, 60.0f, 1, 2, true},
        {6, 60.0f, 2, 1, false}, {7, 60.0f, 2, 2, true},  {8, 60.0f, 2, 3, false}, {12, 60.0f, 2, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("interstitial " + std::to_string(c.totalCount) + " of the day");
        const IntervalData data = day.GetIntervalData(c.totalCount);
        EXPECT_EQ(data.Interval, c.interval);
        EXPECT_EQ(data.OrderWithinDay, c.orderWithinDay);
        EXPECT_EQ(data.Count, c.count);
        EXPECT_EQ(data.TotalCount, c.totalCount);
        EXPECT_EQ(data.NeedPopupExposure, c.popup);
        // The reward belongs to the block; the interval tells the blocks apart here because just
        // one of them has 30 s.
        EXPECT_EQ(data.RewardAmount, c.interval == 30.0f ? 10 : 20);
    }
}

TEST(DynamicIntervalDayRows, RowsOfEqualOrderKeepTheirSheetOrder)
{
    StaticsDayData day(1);
    // Three rows share order 1 and must stay in the order they were added, which an unstable sort
    // would not guarantee. The row with order 0 still moves to the front.
    day.Add(SheetRow(1, 1, 11, 0));
    day.Add(SheetRow(0, 1, 22, 0));
    day.Add(SheetRow(1, 1, 33, 0));
    day.Add(SheetRow(1, 1, 44, 0));
    std::vector<float> intervals;
    // Every row has a count of 1, so the k-th interstitial reads the k-th row.
    for (int k = 1; k <= 4; ++k) {
        intervals.push_back(day.GetIntervalData(k).Interval);
    }
    EXPECT_EQ(intervals, (std::vector<float>{22.0f, 11.0f, 33.0f, 44.0f}));
}

TEST(DynamicIntervalGroupDays, DayValuesArePositionsClampedToTheGroupsDays)
{
    StaticsGroupData group(1);
    // The days are added as 5, 1, 2 to show that the group sorts them, and they leave a gap to
    // show that a play day is a position and not a sheet day.
    group.FindOrAddDay(5).Add(SheetRow(1, 1, 50, 0, 0, 5));
    group.FindOrAddDay(1).Add(SheetRow(1, 1, 10, 0, 0, 1));
    group.FindOrAddDay(2).Add(SheetRow(1, 1, 20, 0, 0, 2));
    // The number of days in the group, not the highest day value, which is 5.
    EXPECT_EQ(group.LastDay(), 3);
    // Play day 3 picks the third day, sheet day 5. Values below 1 take the first day and values
    // above 3 the last.
    const std::pair<int, int> cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 5}, {4, 5}, {40, 5}};
    for (const auto& [playDay, sheetDay] : cases) {
        EXPECT_EQ(group.GetData(playDay)->Day, sheetDay) << "play day " << playDay;
    }
}

// --- save file ---------------------------------------------------------------

class DynamicIntervalManagerTest : public distest::DisTest {
protected:
    /// Group 1: day 1 a block of 2 at 60 s then 3 at 30 s; day 2 a block of 4
    /// at 45 s. Group 2: one day, 5 at 90 s.
    static std::vector<Row> Schedule()
    {
        // Each row reads group, day, order, count, interval, popups shown and reward, so the first
        // one is group 1, day 1, order 1, two interstitials at 60 s, one popup, reward 10.
        return {{1, 1, 1, 2, 60, 1, 10}, {1, 1, 2, 3, 30, 0, 0}, {1, 2, 1, 4, 45, 2, 20}, {2, 1, 1, 5, 90, 0, 0}};
    }
    // The default remote value selects group 1. A failing ASSERT_TRUE leaves just this helper, so
    // the calling test goes on after it.
    void BootAndInit(const RemoteValues& remote = {{"DISWP_G_ID", "1"}}, bool overlay = false)
    {
        Boot(Schedule(), remote);
        ASSERT_TRUE(Manager::Init(overlay));
    }
};

TEST_F(DynamicIntervalManagerTest, TheFirstCompletedIntervalWritesTheGoldenFile)
{
    BootAndInit();
    Manager::StartUpdate();
    ASSERT_TRUE(CompleteInterval());
    // {"ld":"2026/03/10 00:00:00", "ds":"1", "nv":"1"} as the UTF-16 text's
    // base64, under the base64 of the name's UTF-16 text.
    EXPECT_EQ(savetest::file_text(kEncodedFileName),
              "ewAiAGwAZAAiADoAIgAyADAAMgA2AC8AMAAzAC8AMQAwACAAMAAwADoAMAAwADoAMAAwACIALAAgACIAZABzACIAOgAiADEAIgAs"
              "ACAAIgBuAHYAIgA6ACIAMQAiAH0A");
    EXPECT_EQ(SavedJson(), R"({"ld":"2026/03/10 00:00:00", "ds":"1", "nv":"1"})");
    // The log writes the date without padding, 3/10/2026, while the file holds 2026/03/10 with a
    // time; the two forms must not be mixed up.
    EXPECT_TRUE(logged(LinePrefix("SaveLocalFile") + "END | lastDate: 3/10/2026,  days: 1,  progress: 1"));
}

TEST_F(DynamicIntervalManagerTest, EachLoadCaseSetsTheDayAndSaysSo)
{
    // Days and progress are the values expected right after Init, before any interval has run.
    struct Case {
        const char* name;
        std::optional<std::string> planted;  ///< decoded content; none: no file
        std::string line;
        int days;
        int progress;
        std::optional<std::string> fileAfterInit;  ///< none: the planted file stays as it was
    };
    // Has to match the date of the test clock, or the same-day cases would turn into day changes.
    const std::string today = R"("ld":"2026/03/10 00:00:00")";
    // Any saved date other than today counts as one day passed, however far away and in either
    // direction: 2026/04/01 with day 5 gives day 6 and progress 0. The unreadable counts give day
    // 1, as a count of 0 raised by one would. The file is rewritten just in the cases where a day
    // has passed; a missing date or a corrupt file leaves it as planted.
    const Case cases[] = {
        {"first launch", std::nullopt,
         "END | There are no saved files. This is first time accessing it. result: TRUE,  lastDate: 3/10/2026,  days: "
         "1,  progress: 0",
         1, 0, std::nullopt},
        {"same day", "{" + today + R"(, "ds":"2", "nv":"4"})",
         "END | Logged in again today. result: TRUE,  lastDate: 3/10/2026,  days: 2,  progress: 4", 2, 4,
         std::nullopt},
        {"a later date", R"({"ld":"2026/03/08 00:00:00", "ds":"2", "nv":"4"})",
         "END | A day has passed. result: TRUE,  lastDate: lastDate: 3/10/2026,  days: 3,  progress: 0", 3, 0,
         "{" + today + R"(, "ds":"3", "nv":"0"})"},
        {"a clock set back", R"({"ld":"2026/04/01 00:00:00", "ds":"5", "nv":"2"})",
         "END | A day has passed. result: TRUE,  lastDate: lastDate: 3/10/2026,  days: 6,  progress: 0", 6, 0,
         "{" + today + R"(, "ds":"6", "nv":"0"})"},
        {"members in another order", R"({"nv":"1", "ds":"4", )" + today + "}",
         "END | Logged in again today. result: TRUE,  lastDate: 3/10/2026,  days: 4,  progress: 1", 4, 1,
         std::nullopt},
        {"a date in another form, counts not numbers", R"({"ld":"10/03/2026", "ds":"x", "nv":""})",
         "END | A day has passed. result: TRUE,  lastDate: lastDate: 3/10/2026,  days: 1,  progress: 0", 1, 0,
         "{" + today + R"(, "ds":"1", "nv":"0"})"},
        {"no last date", R"({"ds":"2", "nv":"4"})",
         "END | The last date is not saved. It will be treated as a first-time access. result: TRUE,  lastDate: "
         "3/10/2026,  days: 1,  progress: 0",
         1, 0, std::nullopt},
        {"not JSON", "kv_ft_di",
         "STOP | The saved file is corrupted. It will be treated as a first-time access. result: TRUE,  lastDate: "
         "3/10/2026,  days: 1,  progress: 0",
         1, 0, std::nullopt},
        {"not an object", R"(["2026/03/10 00:00:00"])",
         "STOP | The saved file is corrupted. It will be treated as a first-time access. result: TRUE,  lastDate: "
         "3/10/2026,  days: 1,  progress: 0",
         1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file has to be in place before BootAndInit, which is where it is loaded. The
        // first-launch case plants nothing.
        if (c.planted.has_value()) {
            rt();
            PlantSave(*c.planted);
        }
        BootAndInit();
        EXPECT_TRUE(logged(LinePrefix("LoadLocalFile") + c.line));
        EXPECT_EQ(Manager::Days(), c.days);
        EXPECT_EQ(Manager::Progress(), c.progress);
        EXPECT_EQ(Manager::LastDate(), distest::Day(2026, 3, 10));
        // Both sides are optionals, so for the first launch this compares empty with empty and
        // proves that no file was created.
        EXPECT_EQ(SavedJson(), c.fileAfterInit.has_value() ? c.fileAfterInit : c.planted);
        Manager::StartUpdate();
        ASSERT_TRUE(Manager::CurrentIntervalData().has_value());
        // Progress counts completed intervals, so a saved 4 means that the fifth is now running.
        EXPECT_EQ(Manager::CurrentIntervalData()->TotalCount, c.progress + 1) << "the next interval's position";
        EXPECT_EQ(SavedJson(), c.fileAfterInit.has_value() ? c.fileAfterInit : c.planted)
            << "nothing is written before an interval completes";
        // Drops the manager's state, so that the next case takes its day and progress from its own
        // file.
        RestartWithoutSave();
    }
}

TEST_F(DynamicIntervalManagerTest, ADateChangeWhilePlayingStartsTheNewDayAfterTheNextInterval)
{
    BootAndInit();
    Manager::StartUpdate();
    ASSERT_TRUE(CompleteInterval());
    EXPECT_EQ(Manager::CurrentIntervalData()->TotalCount, 2);
    // The running interval belongs to day 1 and the date turns to 3/11 under it; the manager is
    // expected to notice when that interval completes.
    rt().clock().jump(24 * 3600.0);  // midnight passes on the device's clock
    ASSERT_TRUE(CompleteInterval());
    EXPECT_EQ(Manager::Days(), 2);
    EXPECT_EQ(Manager::Progress(), 0);
    EXPECT_EQ(Manager::LastDate(), distest::Day(2026, 3, 11));
    // Day 2 has a single block of four at 45 s, so its first position can't be confused with a 60
    // s or 30 s interval of day 1.
    const IntervalData next = *Manager::CurrentIntervalData();
    EXPECT_EQ(next.TotalCount, 1);
    EXPECT_EQ(next.Day, 2) << "position 1 of the new day's rows";
    EXPECT_EQ(next.Interval, 45.0f);
    EXPECT_EQ(SavedJson(), R"({"ld":"2026/03/10 00:00:00", "ds":"1", "nv":"2"})")
        << "the completed interval is saved under the old day; the new day is saved at its first interval";
    ASSERT_TRUE(CompleteInterval());
    EXPECT_EQ(SavedJson(), R"({"ld":"2026/03/11 00:00:00", "ds":"2", "nv":"1"})");
}

TEST_F(DynamicIntervalManagerTest, DaysPastTheGroupsLastRepeatTheLastDay)
{
    rt();
    // The saved date is today's, so day 9 is taken as it is and not raised; group 1 has two days,
    // so its second day is used.
    PlantSave(R"({"ld":"2026/03/10 00:00:00", "ds":"9", "nv":"0"})");
    BootAndInit();
    Manager::StartUpdate();
    EXPECT_EQ(Manager::CurrentIntervalData()->Day, 2);
    EXPECT_EQ(Manager::CurrentIntervalData()->Interval, 45.0f);
}

// --- interval routine ----------------------------------------------------------

TEST_F(DynamicIntervalManagerTest, AnIntervalRunsOutOnTimeAndWaitsForTheAcknowledgement)
{
    BootAndInit();
    Manager::StartUpdate();
    EXPECT_TRUE(Manager::IsOnUpdating());
    // StepUntil gives back the seconds that passed until the condition held, which lets the same
    // call both wait and measure.
    EXPECT_NEAR(StepUntil([] { return Manager::IsIntervalOver(); }, 100.0), 60.0, 0.06);
    run_for(120.0);
    EXPECT_TRUE(Manager::IsIntervalOver()) << "held until acknowledged";
    // Running out is not completing: progress and file stay untouched until MoveNextInterval is
    // called.
    EXPECT_EQ(Manager::Progress(), 0);
    EXPECT_FALSE(SavedJson().has_value());
    Manager::MoveNextInterval();
    EXPECT_LE(StepUntil([] { return Manager::Progress() == 1; }, 1.0), 0.26) << "the routine looks every 0.25 s";
    EXPECT_EQ(Manager::CurrentIntervalData()->TotalCount, 2);
    // The first block holds two interstitials, so the second interval lasts 60 s as well.
    EXPECT_NEAR(StepUntil([] { return Manager::IsIntervalOver(); }, 100.0), 60.0, 0.06);
}

TEST_F(DynamicIntervalManagerTest, AResetHundredSecondsIntoThreeHundredEndsNearFourHundred)
{
    Boot({{1, 1, 1, 3, 300, 0, 0}});
    ASSERT_TRUE(Manager::Init(false));
    Manager::StartUpdate();
    const double begin = Now();
    run_for(50.0);
    // With the reset at 50 s alone the end would come at 350 s; the one at 100 s moves it to 100 +
    // 300 = 400 s.
    Manager::ResetInterval();  // an earlier request: only the last one counts
    run_for(50.0);
    Manager::ResetInterval();
    // The fragment stops inside the seconds, so that any time from 12:01:40 to 12:01:49 matches
    // and a frame more or less does no harm.
    EXPECT_TRUE(logged_fragment(LinePrefix("ResetInterval") + "PROC | Reset request time: 2026/03/10 12:01:4"));
    ASSERT_GE(StepUntil([] { return Manager::IsIntervalOver(); }, 400.0), 0.0);
    const double endedAt = Now() - begin;
    // The small allowance covers rounding in the summed frame times, not an early end.
    EXPECT_GE(endedAt, 400.0 - 1e-6);
    EXPECT_LE(endedAt, 400.0 + 2 * config.frame_dt) << "within the frame after the 400th second";
    // The interval is already over, so just the acknowledgement is left to do.
    ASSERT_TRUE(CompleteInterval(0.0));
    EXPECT_NEAR(StepUntil([] { return Manager::IsIntervalOver(); }, 400.0), 300.0, 0.06)
        << "the reset belongs to that interval only";
}

TEST_F(DynamicIntervalManagerTest, APauseHoldsTheEndUntilReleasedAndDoesNotShortenTheNext)
{
    Boot({{1, 1, 1, 3, 300, 0, 0}});
    ASSERT_TRUE(Manager::Init(false));
    Manager::StartUpdate();
    const double begin = Now();
    run_for(100.0);
    Manager::Paused(true);
    // 100 + 260 = 360 s, past the 300 s mark, yet the end must not be reported while paused.
    run_for(260.0);  // 60 s past the interval's end
    EXPECT_FALSE(Manager::IsIntervalOver());
    Manager::Paused(false);
    step();
    EXPECT_TRUE(Manager::IsIntervalOver()) << "released in the next frame, 60 s late";
    EXPECT_NEAR(Now() - begin, 360.0, 0.11);
    ASSERT_TRUE(CompleteInterval(0.0));
    // The 60 s spent over time are not taken off the next interval, which would then last 240 s.
    EXPECT_NEAR(StepUntil([] { return Manager::IsIntervalOver(); }, 400.0), 300.0, 0.3);
}

TEST_F(DynamicIntervalManagerTest, AStopDropsTheRunningIntervalAndAStartBeginsTheSamePositionAfresh)
{
    BootAndInit();
    Manager::StartUpdate();
    ASSERT_GE(StepUntil([] { return Manager::IsIntervalOver(); }, 100.0), 0.0);
    // Pausing after the end sets up both flags, so the checks below show that StopUpdate clears
    // each of them.
    Manager::Paused(true);
    Manager::StopUpdate();
    EXPECT_FALSE(Manager::IsOnUpdating());
    EXPECT_FALSE(Manager::IsIntervalOver());
    EXPECT_FALSE(Manager::Paused());
    // An acknowledgement that arrives after the stop must not start the routine again.
    Manager::MoveNextInterval();
    EXPECT_FALSE(Manager::IsOnUpdating()) << "nothing over, nothing acknowledged";
    Manager::StartUpdate();
    // Progress was not raised by the dropped interval, so the start picks position 1 again, with
    // its full 60 s.
    EXPECT_EQ(Manager::CurrentIntervalData()->TotalCount, 1);
    EXPECT_NEAR(StepUntil([] { return Manager::IsIntervalOver(); }, 100.0), 60.0, 0.06);
    EXPECT_EQ(Manager::Progress(), 0);
}

TEST_F(DynamicIntervalManagerTest, TheOverlayCountsDownInQuarterSecondsAndEndsOnTheSameFrameTime)
{
    Boot({{1, 1, 1, 3, 300, 0, 0}});
    // The argument turns the overlay on; the other tests of the routine run without it, so this
    // one also shows that both ways of waiting end at the same time.
    ASSERT_TRUE(Manager::Init(true));
    Kavendro::Util::ScreenLogPrinter& screen = Kavendro::Util::ScreenLogPrinter::Instance();
    EXPECT_TRUE(screen.UseDebugLogScreen());
    Manager::StartUpdate();
    const double begin = Now();
    EXPECT_EQ(screen.GetPrinterHandler("DI-INFO").Log(), "grp: 1,  day: 1,  cnt: 1,  prs: 0");
    EXPECT_EQ(screen.GetPrinterHandler("DI_WAIT").Log(), "Waiting interval. 300 seconds");
    run_for(100.0);
    EXPECT_EQ(screen.GetPrinterHandler("DI_WAIT").Log(), "Waiting interval. 200 seconds");
    // Asked for at 100 s, the reset moves the end to 400 s. The overlay first counts the original
    // 300 s down and then shows the remaining 400 - 300 = 100 s as a separate wait.
    Manager::ResetInterval();
    StepUntil([&] { return screen.GetPrinterHandler("DI_WAIT").Log().starts_with("Waiting ex-interval."); }, 300.0);
    EXPECT_EQ(screen.GetPrinterHandler("DI_WAIT").Log(), "Waiting ex-interval. 100 seconds");
    ASSERT_GE(StepUntil([] { return Manager::IsIntervalOver(); }, 200.0), 0.0);
    // Showing the wait in two parts must not lengthen it: the end still lies at 400 s from the
    // start.
    EXPECT_NEAR(Now() - begin, 400.0, 0.11);
    EXPECT_EQ(screen.GetPrinterHandler("DI_WAIT").Log(), "Waiting interaction");
    ASSERT_TRUE(CompleteInterval(0.0));
    // The position and the progress move together: count 2 is running and one interval is
    // complete.
    EXPECT_EQ(screen.GetPrinterHandler("DI-INFO").Log(), "grp: 1,  day: 1,  cnt: 2,  prs: 1");
}

// --- group -----------------------------------------------------------------------

TEST_F(DynamicIntervalManagerTest, TheGroupComesFromRemoteConfigurationWithItsFallbacks)
{
    // groupId is what the manager reports and usedGroup is where the rows come from; they differ
    // when the sheet lacks the reported group.
    struct Case {
        const char* name;
        std::optional<std::string> value;  ///< none: no row
        int groupId;
        int usedGroup;
        bool defaultWarning;
        bool firstGroupLine;
    };
    // A zero, a missing row and text that is not a number all become group 1 with a warning. The
    // values 7 and -1 are numbers, so they are kept as the group ID, and the rows come from the
    // sheet's first group.
    const Case cases[] = {
        {"group 2", "2", 2, 2, false, false},
        {"zero", "0", 1, 1, true, false},
        {"missing", std::nullopt, 1, 1, true, false},
        {"not a number", "abc", 1, 1, true, false},
        {"a group the sheet lacks", "7", 7, 3, false, true},
        {"negative", "-1", -1, 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteValues remote;
        if (c.value.has_value()) {
            remote["DISWP_G_ID"] = *c.value;
        }
        // Group 3 comes first in the sheet, so it is the fallback group.
        Boot({{3, 1, 1, 2, 30, 0, 0}, {1, 1, 1, 2, 10, 0, 0}, {2, 1, 1, 2, 20, 0, 0}}, remote);
        ASSERT_TRUE(Manager::Init(false));
        EXPECT_EQ(Manager::GroupId(), c.groupId);
        Manager::StartUpdate();
        EXPECT_EQ(Manager::CurrentIntervalData()->Group, c.usedGroup);
        // Comparing with a flag also checks that the line is absent where it doesn't belong, which
        // works because lines of earlier cases are gone after the restart.
        EXPECT_EQ(logged(LinePrefix("ReadGroupId") +
                         "The group ID could not be found in the RemoteConfig sheet. Using the default group ID 1."),
                  c.defaultWarning);
        EXPECT_EQ(logged(LinePrefix("LoadTodayData") +
                         "Could not find sheet information corresponding to the selected group ID. Using the first "
                         "group instead. groupId: " +
                         std::to_string(c.groupId)),
                  c.firstGroupLine);
        RestartWithoutSave();
    }
}

TEST_F(DynamicIntervalManagerTest, WithoutRowsTheScheduleIsNotReady)
{
    Boot({});
    EXPECT_FALSE(Manager::Init(false));
    EXPECT_TRUE(logged(LinePrefix("CollectStaticsData") + "STOP | There is no static information available. result: FALSE"));
    EXPECT_TRUE(logged(LinePrefix("Init") + "STOP | Failed to collecting statics data."));
    // Without a successful Init this has no effect, so a caller that ignores Init's result does
    // not start a routine without rows.
    Manager::StartUpdate();
    EXPECT_FALSE(Manager::IsOnUpdating());
    EXPECT_FALSE(Manager::OverrideGroupID(2));
    EXPECT_TRUE(logged(LinePrefix("OverrideGroupID") + "STOP | Manager is not initialized."));
}

TEST_F(DynamicIntervalManagerTest, AGroupOverrideAppliesFromTheNextIntervalAndKeepsTheCounts)
{
    BootAndInit();
    // A second Init reports success and leaves the running setup alone.
    EXPECT_TRUE(Manager::Init(false));
    EXPECT_TRUE(logged(LinePrefix("Init") + "END | Already inited."));
    Manager::StartUpdate();
    ASSERT_TRUE(CompleteInterval());
    EXPECT_TRUE(Manager::OverrideGroupID(2));
    EXPECT_TRUE(logged(LinePrefix("OverrideGroupID") + "END | Successfully overrode group ID. New group ID: 2"));
    EXPECT_EQ(Manager::CurrentIntervalData()->Group, 1) << "the running interval keeps its record";
    // The override takes hold when the next record is made. The total goes on to 3, which is
    // position 3 in group 2's block of five, instead of starting again at 1.
    ASSERT_TRUE(CompleteInterval());
    EXPECT_EQ(Manager::CurrentIntervalData()->Group, 2);
    EXPECT_EQ(Manager::CurrentIntervalData()->TotalCount, 3);
    EXPECT_EQ(Manager::Days(), 1);

    // The call succeeds and 9 is kept as the ID, while the rows fall back to group 1, the first in
    // the schedule.
    EXPECT_TRUE(Manager::OverrideGroupID(9)) << "a missing group takes the first one";
    EXPECT_EQ(Manager::GroupId(), 9);
    // The day's rows change at once, without waiting for an interval to complete; it is the
    // running interval's record that stays.
    EXPECT_EQ(Manager::TodayData()->Rows().front().group, 1);

    // Changing the remote value alone is not enough: the manager keeps the overriding 9 until it
    // is told to refresh.
    Kavendro::Statics::RemoteConfig::Merge(Kavendro::Statics::RemoteConfig::DISWP_G_ID, "2");
    EXPECT_TRUE(Manager::RefreshGroupIDFromRemoteConfig());
    EXPECT_EQ(Manager::GroupId(), 2);
    EXPECT_TRUE(logged(LinePrefix("RefreshGroupIDFromRemoteConfig") +
                       "END | Successfully refreshed group ID from RemoteConfig. New group ID: 2"));
}

}  // namespace

/*
 * Checks how a sequencer turns the unlock rows of the stage being played into groups, and how
 * completing groups moves the stage's progress. The tests parse small JSON sheets into the shared
 * DataBase and choose the stage with PlayStage before they make the sequencer, so the order of
 * those calls matters. The map row leads from the stage number to the map_id of its unlock rows,
 * the upgrade rows lead from an object and level to a group, and the guide rows hang on the group.
 * Lookups that fail are checked by their null or empty result and mostly by the logged message as
 * well.
 */
#include "game/world/sequence/WorldSequencer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/sheets/MapData.h"
#include "data/sheets/ObjectGuideData.h"
#include "data/sheets/UnlockSeqData.h"
#include "data/sheets/UpgradeData.h"
#include "engine/compat/Format.h"
#include "support/SheetTest.h"

namespace {

using Kavendro::Statics::DataBase;
using Kavendro::Statics::MapData;
using Kavendro::Statics::ObjectGuideData;
using Kavendro::Statics::UnlockSeqData;
using Kavendro::Statics::UpgradeData;
using Zuzeze::ECurrnecyType;
using Zuzeze::OnboardInfo;
using Zuzeze::WorldSequencer;
using engine::compat::format;

// Gives a braced list a type. Passed bare, the braces are no expression for EXPECT_EQ, and the
// preprocessor would split them at their commas.
std::vector<std::int32_t> Ids(std::initializer_list<std::int32_t> ids) { return ids; }

class WorldSequencerTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // Stage 1 leads to map group 1000 and stage 2 to 2000. There is no row for stage 4, which
        // a later test relies on. The leading row of each sheet repeats the column name and is not
        // counted as data.
        DataBase::Parse<MapData>(R"([{"id":"id"},
            {"id":1,"stage_group":1000,"object_data_group":1000},
            {"id":2,"stage_group":2000,"object_data_group":2000}])");
    }

    // Stage 1: the counter (group 11, object 101) opens the cell (12) and the
    // canteen (14); the cell opens the mine (15). Group 13 is switched off
    // (unlock level -1), group 16 names no currency, group 21 is stage 2's.
    void StageOneSheets()
    {
        // Object 102 leads to group 12 at level 1 and to 17 at level 2; 17 has no row in the
        // unlock sheet below.
        DataBase::Parse<UpgradeData>(R"([{"id":"id"},
            {"id":1,"object_id":101,"level_of_group":1,"group_id":11},
            {"id":2,"object_id":102,"level_of_group":1,"group_id":12},
            {"id":3,"object_id":103,"level_of_group":1,"group_id":13},
            {"id":4,"object_id":102,"level_of_group":2,"group_id":17}])");
        // view_condition names the group whose completion reveals the row. Row 21 names 11 as well
        // but belongs to map 2000, so it must stay out of group 11's list.
        DataBase::Parse<UnlockSeqData>(R"([{"id":"id"},
            {"id":11,"map_id":1000,"seq_idx":1,"unlock_cost":50,"unlock_level":1,"unlock_type":1,"view_condition":0,"expand_level":1},
            {"id":12,"map_id":1000,"seq_idx":2,"unlock_cost":80,"unlock_level":2,"unlock_type":1,"view_condition":11,"expand_level":1},
            {"id":13,"map_id":1000,"seq_idx":3,"unlock_cost":90,"unlock_level":-1,"unlock_type":1,"view_condition":11},
            {"id":14,"map_id":1000,"seq_idx":4,"unlock_cost":120,"unlock_level":3,"unlock_type":2,"view_condition":11,"expand_level":2},
            {"id":15,"map_id":1000,"seq_idx":5,"unlock_cost":200,"unlock_level":4,"unlock_type":1,"view_condition":12,"expand_level":2},
            {"id":16,"map_id":1000,"seq_idx":6,"unlock_cost":300,"unlock_level":5,"unlock_type":9,"view_condition":12},
            {"id":21,"map_id":2000,"seq_idx":1,"unlock_cost":10,"unlock_level":1,"unlock_type":1,"view_condition":11}])");
        PlayStage(1);
    }
};

TEST_F(WorldSequencerTest, TheStagesRowsBecomeItsGroups)
{
    StageOneSheets();
    const WorldSequencer sequencer;
    // Six rows carry map_id 1000, and the switched-off 13 is left out.
    EXPECT_EQ(sequencer.GroupCount(), 5) << "11, 12, 14, 15 and the zeroed 16";

    // The lookup returns a base pointer, and the cast gives null for another type, so the
    // assertion checks both that the group exists and what it is.
    const auto* counter = dynamic_cast<const WorldSequencer::PlatformInfo*>(sequencer.GetUnlockInfoByGroupID(11));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Platform_ID(), 11);
    EXPECT_EQ(counter->Purchase_Type(), ECurrnecyType::Money);
    EXPECT_EQ(counter->UnlockCost(), 50);
    EXPECT_EQ(counter->Unlock_Level(), 1);
    EXPECT_EQ(counter->Expand_Level(), 1);
    EXPECT_EQ(counter->SequenceIdx(), 1);
    EXPECT_EQ(counter->LookatViewIds(), Ids({12, 14})) << "in sheet order, without the switched-off 13";

    const auto* canteen = sequencer.GetUnlockInfoByGroupID(14);
    ASSERT_NE(canteen, nullptr);
    EXPECT_EQ(canteen->Purchase_Type(), ECurrnecyType::EXP);
    EXPECT_EQ(canteen->Expand_Level(), 2);

    // The entry is still found under key 16 although its own Platform_ID is 0: the key comes from
    // the row, not from the zeroed entry.
    const auto* unnamed = sequencer.GetUnlockInfoByGroupID(16);
    ASSERT_NE(unnamed, nullptr) << "kept, with every field 0";
    EXPECT_EQ(unnamed->Platform_ID(), 0);
    EXPECT_EQ(unnamed->UnlockCost(), 0);
    EXPECT_EQ(unnamed->Purchase_Type(), ECurrnecyType::Unknown);

    // Two warnings for one row mean that the rows are gone through twice while the groups are
    // built.
    EXPECT_EQ(CountLines(engine::LogType::Warning, "13의 언락 레벨이 -1 입니다."), 2) << "once per pass";
    EXPECT_EQ(CountLines(engine::LogType::Error, "ECurrnecyType/ 열거형 타입이 정의되지 않았습니다 9"), 1);
    EXPECT_EQ(CountLines(engine::LogType::Error, "키 값이 중복됩니다"), 0);

    // A switched-off group and another stage's group look the same to the caller: null and one
    // error. The capture is cleared each time so that the count covers a single lookup.
    for (std::int32_t absent : {13, 21}) {
        rt().log().clear_capture();
        EXPECT_EQ(sequencer.GetUnlockInfoByGroupID(absent), nullptr) << absent;
        EXPECT_EQ(CountLines(engine::LogType::Error, format("_sequenceDic: {0}가 등록되어있지 않습니다", absent)), 1);
    }
}

TEST_F(WorldSequencerTest, LookupsByObjectAndLevel)
{
    StageOneSheets();
    const WorldSequencer sequencer;
    ASSERT_NE(sequencer.GetUnlockInfo(102, 1), nullptr);
    EXPECT_EQ(sequencer.GetUnlockInfo(102, 1)->Platform_ID(), 12);
    EXPECT_EQ(sequencer.GetUnlockInfo(103, 1), nullptr) << "its group is not part of the stage";
    EXPECT_TRUE(logged_fragment("UpgradeData Sheet / ID : 103, level:1가 등록되어있지 않습니다"));
    EXPECT_EQ(sequencer.GetUnlockInfo(102, 2), nullptr) << "17 has no unlock row";
    // True although GetUnlockInfo has just returned null for the same pair: the upgrade row for
    // level 2 is enough here, and level 3 has none.
    EXPECT_TRUE(sequencer.CheckVailedNextPlatform(102, 2));
    EXPECT_FALSE(sequencer.CheckVailedNextPlatform(102, 3));
}

TEST_F(WorldSequencerTest, CompletionRecordsInOrderAndAnswersWhatBecomesVisible)
{
    StageOneSheets();
    WorldSequencer sequencer;
    // Complete returns the groups whose view_condition is the completed one; 13 names 11 too but
    // is switched off.
    EXPECT_EQ(sequencer.Complete(11), Ids({12, 14}));
    // 16 names 12 too, but its entry was zeroed for its unknown currency.
    EXPECT_EQ(sequencer.Complete(12), Ids({15}));
    EXPECT_EQ(sequencer.Complete(12), Ids({15}));
    EXPECT_EQ(sequencer.CompleteSequenceIds(), Ids({11, 12, 12})) << "a group completed twice is listed twice";
    EXPECT_EQ(sequencer.LastCompleteSequenceId(), 12);
    // The index is the seq_idx of the last completed group, 2 for group 12, and not the number of
    // completions, which is 3.
    EXPECT_EQ(sequencer.LastCompleteSequenceIndex(), 2);
    EXPECT_EQ(sequencer.GetWorldCompleteCount(), 3);
}

// The restore can pass the group of an object that lost its level in a sheet
// change, -1: that must neither count as progress nor move the saved index.
TEST_F(WorldSequencerTest, CompletingAGroupTheStageLacksRecordsNothing)
{
    StageOneSheets();
    WorldSequencer sequencer;
    // Leaves id 14 and index 4 behind first, so that a refused group changing either of them would
    // show.
    sequencer.Complete(14);
    for (std::int32_t group : {-1, 13, 21}) {
        rt().log().clear_capture();
        EXPECT_TRUE(sequencer.Complete(group).empty()) << group;
        EXPECT_EQ(CountLines(engine::LogType::Error, format("_sequenceDic: {0}가 등록되어있지 않습니다", group)), 1)
            << group;
    }
    EXPECT_EQ(sequencer.CompleteSequenceIds(), Ids({14}));
    EXPECT_EQ(sequencer.LastCompleteSequenceId(), 14);
    EXPECT_EQ(sequencer.LastCompleteSequenceIndex(), 4);
}

TEST_F(WorldSequencerTest, TheStoredIndexIsTakenOnlyWhenNotBelowTheCurrentOne)
{
    StageOneSheets();
    WorldSequencer sequencer;
    EXPECT_EQ(sequencer.LastCompleteSequenceIndex(), 0);
    // 5 is taken over the initial 0 and 3 is refused. Equal counts as not below, so a second 5 is
    // accepted.
    EXPECT_TRUE(sequencer.LoadLastCompleteSequenceIdex(5));
    EXPECT_FALSE(sequencer.LoadLastCompleteSequenceIdex(3));
    EXPECT_EQ(sequencer.LastCompleteSequenceIndex(), 5);
    EXPECT_TRUE(sequencer.LoadLastCompleteSequenceIdex(5));
    // The restore then completes the built platforms: the last one sets it.
    sequencer.Complete(12);
    // Complete has no such guard: it sets the index to group 12's seq_idx, even down from 5 to 2.
    EXPECT_EQ(sequencer.LastCompleteSequenceIndex(), 2);
}

TEST_F(WorldSequencerTest, ProgressIsTheCompletedShareOfTheStagesGroups)
{
    std::string rows;
    for (int i = 1; i <= 41; ++i) {
        // Row 41 is switched off and must not count among the 40.
        const std::string id = std::to_string(i);
        // The rows have no view_condition or expand_level; their ids and seq_idx both run from 1
        // to 41.
        rows += R"(,{"id":)" + id + R"(,"map_id":1000,"seq_idx":)" + id +
                R"(,"unlock_cost":10,"unlock_type":1,"unlock_level":)" + (i == 41 ? "-1" : "1") + "}";
    }
    DataBase::Parse<UnlockSeqData>(R"([{"id":"id"})" + rows + "]");
    PlayStage(1);
    WorldSequencer sequencer;
    EXPECT_EQ(sequencer.GroupCount(), 40);
    EXPECT_EQ(sequencer.GetWorldCompleteProgress(), 0.0f);
    for (int i = 1; i <= 10; ++i) {
        sequencer.Complete(i);
    }
    // 10 of 40 is 0.25. Counting the switched-off row would give 10 / 41, about 0.244, and fail.
    EXPECT_FLOAT_EQ(sequencer.GetWorldCompleteProgress(), 0.25f);
}

TEST_F(WorldSequencerTest, AStageWithoutRowsHasNoGroupsAndNoProgress)
{
    // Stage 2 has its map row from SetUp, but this test parses no unlock rows.
    PlayStage(2);
    WorldSequencer sequencer;
    EXPECT_EQ(sequencer.GroupCount(), 0);
    // With no groups the share would be 0 / 0, so the empty stage must answer a plain 0 and not
    // NaN.
    EXPECT_EQ(sequencer.GetWorldCompleteProgress(), 0.0f);
    EXPECT_TRUE(sequencer.Complete(11).empty());
}

TEST_F(WorldSequencerTest, AStageWithoutAMapRowIsReportedAndEmpty)
{
    StageOneSheets();
    // The unlock sheet is filled, yet without a map row there is no map_id to pick rows by, so no
    // group is taken.
    PlayStage(4);
    WorldSequencer sequencer;
    EXPECT_EQ(sequencer.GroupCount(), 0);
    EXPECT_TRUE(logged_fragment("MapData 4 가 없습니다."));
}

TEST_F(WorldSequencerTest, GuidesComeFromTheGroupsGuideRow)
{
    StageOneSheets();
    DataBase::Parse<ObjectGuideData>(R"([{"id":"id"},
        {"id":1,"open_object":12,"next_object_camera":14,"enabled_arrow_onboard":"true","text_with_arrow":"Buy the prison cell","unlcok_tracking":"true"}])");
    const WorldSequencer sequencer;
    // Object 102 leads to group 12, and the guide is the row whose open_object is 12. Without a
    // level the answer equals the one for level 1.
    EXPECT_EQ(sequencer.GetOnboardInfo(102), OnboardInfo(12, true, true, 14, "Buy the prison cell"));
    EXPECT_EQ(sequencer.GetOnboardInfo(102, 1), OnboardInfo(12, true, true, 14, "Buy the prison cell"));
    // Object 101 has a group, 11, but no guide row, so the ids come back as -1. Object 999 has no
    // upgrade row at all and yields a default OnboardInfo.
    const OnboardInfo none = sequencer.GetOnboardInfo(101);
    EXPECT_EQ(none, OnboardInfo(-1, false, false, -1, ""));
    EXPECT_EQ(sequencer.GetOnboardInfo(999, 1), OnboardInfo());
}

}  // namespace

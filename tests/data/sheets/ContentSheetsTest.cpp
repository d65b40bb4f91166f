// The shipped balance sheets, loaded through the game's loader: every sheet
// loads cleanly, the links between sheets that lookups rely on resolve for
// every stage, and the economy of each stage's unlock order holds up.
//
// Income model of the balance table (a lower bound: level-up money, stage
// rewards, VIPs and events are left out):
//  - a stage starts with the money of its first user-level row (paid when
//    the stage opens at level 1);
//  - purchases come in `seq_idx` order; each must be affordable from the
//    money saved so far, which it then uses up;
//  - after each purchase the prison plays kServiceRounds rounds, and each
//    round yields once per bought place: the `prisoner_drop_money` of a
//    cell's bought level, the `reward_value` of a facility whose
//    `reward_type` is money (1);
//  - experience: the `open_reward_star` of each purchase plus, per round,
//    the `reward_value` of bought facilities whose `reward_type` is 2; a
//    purchase's `unlock_level` must be reached by the experience before it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <tuple>
#include <type_traits>

#include "data/DataBase.h"
#include "data/Helper.h"
#include "data/Parser.h"
#include "data/save/UserData.h"
#include "data/sheets/ActionCountData.h"
#include "data/sheets/BuildingData.h"
#include "data/sheets/CharUpgradeData.h"
#include "data/sheets/DISWPData.h"
#include "data/sheets/FacilityData.h"
#include "data/sheets/MapData.h"
#include "data/sheets/ObjectData.h"
#include "data/sheets/ObjectGuideData.h"
#include "data/sheets/PrisonEventData.h"
#include "data/sheets/SheetParses.h"
#include "data/sheets/ShopProductData.h"
#include "data/sheets/StageCompleteRewardData.h"
#include "data/sheets/UnlockSeqData.h"
#include "data/sheets/UpgradeData.h"
#include "data/sheets/UserLevelData.h"
#include "data/sheets/UserLevelUnlockData.h"
#include "data/sheets/VipRewardData.h"
#include "data/sheets/VipSpawnData.h"
#include "data/sheets/WorldData.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "framework/StringExtensions.h"
#include "support/RuntimeFixture.h"

using namespace Kavendro::Statics;

namespace {

// The rate applied after a purchase already includes the place just bought, so a new cell that
// yields 5 per round adds 12 * 5 = 60 before the next row is checked. A larger value loosens both
// the money check and the level check.
constexpr int kServiceRounds = 12;
using Status = Zuzeze::Data::PurchaseStatus::STATUS;

// Every sheet of the index: the balance sheets here, the remote configuration by the game's parser.
class AllSheetsParser : public IParser {
public:
    void ParseStatic(std::string_view key, std::string_view jsonString) override
    {
        // The return value tells whether SheetParses took the key. A refused key goes on to the
        // game's parser, so no sheet is handed to both.
        if (!SheetParses::ParseStatic(key, jsonString)) {
            Parser().ParseStatic(key, jsonString);
        }
    }
};

// Gives WorldData something to register for a place when no scene exists. The handles are empty,
// and a status that is written can be read back, but IsPurchase stays false whatever the status
// is.
class StubPlatform : public Zuzeze::StaticData::IWorldPlatform {
public:
    engine::Handle<engine::GameObject> PlatformObject() const override { return {}; }
    engine::Handle<engine::GameObject> PurchasePlace() const override { return {}; }
    bool IsPurchase() const override { return false; }
    Status GetPlatformStatus() const override { return status; }
    void SetNewPurchaseStatus(Status value) override { status = value; }
    Status status = Status::NotOpen;
};

class ContentSheetsTest : public ::testing::Test {
protected:
    // The order matters: the runtime is booted first, Init hands over the parser before Load needs
    // it, and the user data is read last. Tests check `loaded` straight after this, so the
    // callback has to run before SetUp returns.
    void SetUp() override
    {
        engine::Config config;
        // Saves go to this fixture's own directory, and GoogleTest builds a new fixture for each
        // test, while the content is read from the source tree. The tests therefore see the sheets
        // as they stand in the checkout.
        config.persistent_dir = data.path();
        config.content_root = std::string(PRISON_SOURCE_DIR) + "/content/resources";
        runtime = std::make_unique<engine::Runtime>(config);
        runtime->boot();
        Helper::Init(std::make_shared<AllSheetsParser>());
        // `loaded` starts as false, so asserting it covers both a load that reports failure and a
        // callback that is not called at all.
        Helper::singleton()->Load([this](bool ok) { loaded = ok; });
        Zuzeze::Data::UserData::LoadData();
    }
    // Ends the runtime while the directory it was given still exists, before the fixture's members
    // are destroyed.
    void TearDown() override { runtime.reset(); }

    // The pointers lead to rows the database holds, so they are for reading within a test. Their
    // order is the one the database gives, and callers that use front() as the first row of a
    // group rely on it.
    template <class T>
    static std::vector<T*> Rows()
    {
        return DataBase::GetValues<T>(DataBase::TYPE_BY::ID);
    }
    // Keeps the order of Rows, so front() of the result is the first matching row. No match gives
    // an empty vector, which callers have to rule out before they use front().
    template <class T, class Pred>
    static std::vector<T*> RowsWhere(Pred pred)
    {
        std::vector<T*> rows;
        for (T* row : Rows<T>()) {
            if (pred(*row)) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    /// The places of a stage: objects whose level-1 group is one of the stage's unlock rows.
    static std::vector<int> PlatformsOf(const MapData& map)
    {
        std::vector<int> places;
        for (const UpgradeData* row : Rows<UpgradeData>()) {
            const UnlockSeqData* unlock = DataBase::Get<UnlockSeqData>(row->group_id);
            // Asking for index 1 as well as level 1 keeps further index rows of the same group
            // from listing the place again. The null test must come before map_id is read; a group
            // without an unlock row is passed over here and asserted in LinksResolveForEveryStage.
            if (row->level_of_group == 1 && row->index_of_level == 1 && unlock != nullptr &&
                unlock->map_id == map.object_data_group) {
                places.push_back(row->object_id);
            }
        }
        return places;
    }

    /// Every cell of the row type's bool columns in the shipped sheet's own
    /// text, as (where, text); a missing cell reads as false and is not listed.
    template <class T>
    static std::vector<std::pair<std::string, std::string>> BoolCells(std::string_view sheet)
    {
        std::vector<std::string> columns;
        // The object exists only so that its members can be visited; its values are not used. The
        // row type must therefore be default constructible.
        T probe;
        // The visitor receives each column name with a reference to its member, and the type of
        // that member decides whether the column counts. A bool column added to a row type is
        // picked up here without a change to the test.
        engine::compat::for_each_field(probe, [&](std::string_view name, auto& member) {
            if constexpr (std::is_same_v<std::decay_t<decltype(member)>, bool>) {
                columns.emplace_back(name);
            }
        });
        std::vector<std::pair<std::string, std::string>> cells;
        const std::optional<engine::compat::Json> index = engine::compat::parse_json(Helper::staticVersions());
        // An empty result has several meanings: the type has no bool columns, the index can't be
        // parsed, the sheet is not in the index, or, further down, its text doesn't load. The
        // caller can't tell these apart and so counts the cells it gets.
        if (columns.empty() || !index.has_value() || !index->contains(std::string(sheet))) {
            return cells;
        }
        using Kavendro::Util::StringExtensions;
        // The index maps a sheet name to its version. The entry is turned into text and then into
        // a number, because LoadData asks for the sheet by name and version.
        const int version = StringExtensions::DecodeInt32(StringExtensions::MemberText((*index)[std::string(sheet)]));
        std::string text;
        if (!Helper::LoadData(sheet, version, text)) {
            return cells;
        }
        const std::optional<engine::compat::Json> rows = engine::compat::parse_json(text);
        // Counting starts at 1 because element 0 is the header row, whose cells are not values and
        // would fail a true/false check. The conditions are tested from left to right, so
        // unreadable text ends the loop before rows is dereferenced.
        for (std::size_t i = 1; rows.has_value() && rows->is_array() && i < rows->size(); ++i) {
            for (const std::string& column : columns) {
                const auto cell = (*rows)[i].find(column);
                if (cell != (*rows)[i].end()) {
                    // The number is the position in the JSON array, not the row's id: the first
                    // row after the header is reported as row 1.
                    cells.emplace_back(std::string(sheet) + " row " + std::to_string(i) + " " + column,
                                       StringExtensions::MemberText(*cell));
                }
            }
        }
        return cells;
    }

    // Declared ahead of the runtime, so it is also destroyed after it.
    testsupport::TempDir data;
    std::unique_ptr<engine::Runtime> runtime;
    bool loaded = false;
};

TEST_F(ContentSheetsTest, EverySheetOfTheIndexLoadsWithoutAnError)
{
    ASSERT_TRUE(loaded);
    EXPECT_EQ(runtime->log().count(engine::LogType::Error), 0u);
    // The count above only says how many errors there were; this adds one failure per logged line,
    // so the report shows the text of each.
    for (const std::string& line : runtime->log().lines_of(engine::LogType::Error)) {
        ADD_FAILURE() << line;
    }
    const std::string index = Helper::staticVersions();
    for (const std::string_view name : Parser::SHEET_NAMES) {
        SCOPED_TRACE(std::string(name));
        // The quotes on both sides make the search match a whole key, so a longer sheet name that
        // contains this one does not count as a hit.
        EXPECT_NE(index.find("\"" + std::string(name) + "\""), std::string::npos) << "every sheet of the parser stands in the index";
    }
    // Compares positions in the index text, so MapData has to be listed first. If it were missing,
    // find would give npos, the largest position, and the check would fail as well.
    EXPECT_LT(index.find("\"MapData\""), index.find("\"ShopProductData\""));
    // A sheet without rows can load with no error logged, so the counts are checked separately. A
    // new row type needs its own line here to be covered.
    const std::pair<const char*, int> counts[] = {
        {"MapData", DataBase::GetCount<MapData>()},
        {"UnlockSeqData", DataBase::GetCount<UnlockSeqData>()},
        {"ObjectData", DataBase::GetCount<ObjectData>()},
        {"ObjectGuideData", DataBase::GetCount<ObjectGuideData>()},
        {"StageCompleteRewardData", DataBase::GetCount<StageCompleteRewardData>()},
        {"UpgradeData", DataBase::GetCount<UpgradeData>()},
        {"BuildingData", DataBase::GetCount<BuildingData>()},
        {"ShopProductData", DataBase::GetCount<ShopProductData>()},
        {"FacilityData", DataBase::GetCount<FacilityData>()},
        {"CharUpgradeData", DataBase::GetCount<CharUpgradeData>()},
        {"ActionCountData", DataBase::GetCount<ActionCountData>()},
        {"PrisonEventData", DataBase::GetCount<PrisonEventData>()},
        {"VipRewardData", DataBase::GetCount<VipRewardData>()},
        {"VipSpawnData", DataBase::GetCount<VipSpawnData>()},
        {"UserLevelData", DataBase::GetCount<UserLevelData>()},
        {"UserLevelUnlockData", DataBase::GetCount<UserLevelUnlockData>()},
        {"DISWPData", DataBase::GetCount<DISWPData>()},
    };
    for (const auto& [name, count] : counts) {
        EXPECT_GT(count, 0) << name;
    }
    // The stage loops in this file run from 1 to 5. A sixth map row fails here first, as a
    // reminder to extend those loops and the theme table.
    EXPECT_EQ(DataBase::GetCount<MapData>(), 5);
}

// ASSERT is used where a later line would dereference the result or make no sense without it, and
// it ends the whole test. EXPECT lets the remaining links and stages report too, with SCOPED_TRACE
// naming the stage and group.
TEST_F(ContentSheetsTest, LinksResolveForEveryStage)
{
    ASSERT_TRUE(loaded);
    // The expected themes are written out by hand, so swapping the themes of two stages in the
    // sheet fails even when every group number still resolves.
    const std::map<int, EStageType> themes = {{1, EStageType::Vezaraze}, {2, EStageType::Soviet},
                                              {3, EStageType::Quellor},  {4, EStageType::Wasteland},
                                              {5, EStageType::JunkTown}};
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const MapData* map = DataBase::Get<MapData>(stage);
        ASSERT_NE(map, nullptr);
        EStageType theme{};
        ASSERT_TRUE(MapData::TryGetStageType(stage, theme));
        EXPECT_EQ(theme, themes.at(stage));
        // The enum's numeric value doubles as the group number under which facility, character
        // upgrade and prison event rows are filed.
        const int themeValue = static_cast<int>(theme);
        EXPECT_EQ(map->facility_data_group, themeValue);
        EXPECT_EQ(map->character_upgrade_data_group, themeValue);
        EXPECT_FALSE(map->stage_path.empty());

        // Unlock rows: the first (id ending in 000001) is left out of the list.
        const auto unlocks = RowsWhere<UnlockSeqData>([&](const UnlockSeqData& r) { return r.map_id == map->object_data_group; });
        ASSERT_FALSE(unlocks.empty());
        // An id such as 3000001 leaves 1. This also requires the database to give the stage's
        // opening group before its other unlock rows.
        EXPECT_EQ(unlocks.front()->id % 1000000, 1);
        const auto* listed = UnlockSeqData::GetListUnlockSeqData(stage);
        ASSERT_NE(listed, nullptr);
        // With 30 unlock rows the list must hold 29. The list is asked for by stage id, while the
        // rows were filtered by the map's object_data_group, so a wrong link between the two shows
        // up here.
        EXPECT_EQ(listed->size() + 1, unlocks.size());
        // Filled completely before the checks begin, because a condition may name a row that comes
        // later in the sheet. The guide check near the end of the loop uses it again.
        std::map<int, int> seqOfGroup;
        for (const UnlockSeqData* row : unlocks) {
            seqOfGroup[row->id] = row->seq_idx;
        }
        for (const UnlockSeqData* row : unlocks) {
            SCOPED_TRACE("group " + std::to_string(row->id));
            EXPECT_GT(row->unlock_level, 0);
            EXPECT_NE(UpgradeData::GetObjectID(row->id), -1) << "an upgrade row names the group";
            // A value of 0 or less names no group and is skipped. The count test must come before
            // operator[], which would insert an unknown group with sequence 0 and let later
            // lookups find it.
            if (row->view_condition > 0) {
                ASSERT_TRUE(seqOfGroup.count(row->view_condition)) << "shown after a group of the same stage";
                EXPECT_LT(seqOfGroup[row->view_condition], row->seq_idx);
            }
        }

        // Every platform registers; every upgrade row has a model.
        const std::vector<int> platforms = PlatformsOf(*map);
        // Init selects the stage whose places can register, so it must run before AddObjectPairId.
        // The size check below is repeated for each stage and holds only if places of the stage
        // before are gone by then.
        Zuzeze::StaticData::WorldData::Init(stage);
        EXPECT_EQ(Zuzeze::StaticData::WorldData::ObjectDataGroup(), map->object_data_group);
        for (const int place : platforms) {
            EXPECT_TRUE(Zuzeze::StaticData::WorldData::AddObjectPairId(place, std::make_shared<StubPlatform>())) << place;
            const auto ids = UpgradeData::GetIds(place, 1);
            ASSERT_TRUE(ids.has_value());
        }
        // Without this line a stage with no places would pass the next check as 0 == 0.
        EXPECT_FALSE(Zuzeze::StaticData::WorldData::RegisteredIds().empty());
        EXPECT_EQ(Zuzeze::StaticData::WorldData::RegisteredIds().size(), platforms.size());
        for (const UpgradeData* row : Rows<UpgradeData>()) {
            const UnlockSeqData* unlock = DataBase::Get<UnlockSeqData>(row->group_id);
            // Every upgrade row is walked for every stage, so a group without an unlock row stops
            // the test whichever stage it was meant for. The model lookup is then limited to rows
            // of the current stage.
            ASSERT_NE(unlock, nullptr) << "upgrade row " << row->id;
            if (unlock->map_id == map->object_data_group) {
                EXPECT_NE(BuildingData::GetData(row->object_id, row->level_of_group, row->index_of_level), nullptr)
                    << row->id;
            }
        }

        // Facilities and staff under the theme, on the stage's own places.
        const auto facilities = RowsWhere<FacilityData>([&](const FacilityData& r) { return r.map_id == themeValue; });
        EXPECT_EQ(facilities.size(), 7u) << "arrest, release, mining, hungry, health, sick, visit";
        for (const FacilityData* row : facilities) {
            // Ties the theme's rows to the stage's places: stage 3 uses theme 4000, so the
            // facilities filed under 4000 must stand on places that stage 3 unlocks.
            EXPECT_NE(std::find(platforms.begin(), platforms.end(), row->object_id), platforms.end()) << row->object_id;
        }
        // Five entries come from seven facilities because GetOrders leaves out rows with order -1
        // and rows that repeat an order number already taken.
        EXPECT_EQ(FacilityData::GetOrders(themeValue).size(), 5u);
        // The upgrade panel places its staff rows after the jailers' in this
        // order, so it names each other staff kind once.
        std::multiset<int> staffKinds;
        for (const auto& order : FacilityData::GetOrders(themeValue)) staffKinds.insert(order.ChrarterType);
        EXPECT_EQ(staffKinds, (std::multiset<int>{2, 3, 4, 5, 6}));
        // The facility manager gives the theme's rows, in sheet order, the needs
        // arrest, release, mining, hungry, health, sick and visit: the counter,
        // the release desk, the mine, the canteen, the playground, the hospital
        // and the visiting room.
        std::vector<int> kinds;
        // Walks the ids in the database's order because that order is itself under test. The
        // remainder drops the leading part of the place id, so 4500 gives 500 and one expected
        // list serves all themes.
        for (const std::int32_t id : DataBase::GetIds<FacilityData>()) {
            const FacilityData* row = DataBase::Get<FacilityData>(id);
            if (row != nullptr && row->map_id == themeValue) kinds.push_back(row->object_id % 1000);
            if (row != nullptr && row->map_id == themeValue && row->object_id % 1000 == 500) {
                // The column is text and is compared as text, so "6.0" would fail although it is
                // the same number.
                EXPECT_EQ(row->action_time, "6") << "the canteen's service time";
            }
            // The playground holds one positive number per station kind, in
            // kind order: pull-up bar, basketball, barbell, football.
            if (row != nullptr && row->map_id == themeValue && row->object_id % 1000 == 600) {
                std::vector<std::string> times;
                std::string::size_type start = 0;
                // Each pass stores the text before a comma and moves past it; the push after the
                // loop adds the last piece. For "4,5,6,7" the commas at 1, 3 and 5 give 4, 5 and
                // 6, and the rest from position 6 gives 7.
                for (std::string::size_type comma; (comma = row->action_time.find(',', start)) != std::string::npos;
                     start = comma + 1) {
                    times.push_back(row->action_time.substr(start, comma - start));
                }
                times.push_back(row->action_time.substr(start));
                ASSERT_EQ(times.size(), 4u) << "the playground's action times: " << row->action_time;
                for (const std::string& time : times) {
                    std::size_t used = 0;
                    EXPECT_GT(std::stof(time, &used), 0.0f) << row->action_time;
                    // std::stof stops at the first character that can't belong to the number, so
                    // "5s" would pass as 5 with one character used out of two. Comparing lengths
                    // rejects that; `used` is set by the call on the line above.
                    EXPECT_EQ(used, time.size()) << "a number: " << time;
                }
            }
        }
        EXPECT_EQ(kinds, (std::vector<int>{101, 102, 400, 500, 600, 700, 800})) << "the rows' need order";
        EXPECT_FALSE(RowsWhere<CharUpgradeData>([&](const CharUpgradeData& r) { return r.map_id == themeValue; }).empty());
        // The warden and every staff kind read a speed and a capacity at
        // level 1 at least, staff included though nothing raises their speed.
        for (int kind = 0; kind <= 6; ++kind) {
            for (int type = 0; type <= 1; ++type) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " upgrade type " + std::to_string(type));
                const auto levels = RowsWhere<CharUpgradeData>([&](const CharUpgradeData& r) {
                    return r.map_id == map->character_upgrade_data_group && r.character_type == kind &&
                           r.upgrade_type == type;
                });
                ASSERT_FALSE(levels.empty());
                // front() stands for level 1, so the free level has to come first in the
                // database's order. A paid level placed ahead of it fails because its cost is not
                // 0.
                EXPECT_EQ(levels.front()->upgrade_cost, 0) << "level 1 is owned from the start";
                EXPECT_GT(levels.front()->upgrade_ability, 0.0f);
            }
        }
        // A set folds repeats: a theme may have several events of one type, but it needs types 1,
        // 2 and 3 and no others.
        std::set<int> eventTypes;
        for (const PrisonEventData* row : PrisonEventData::GetPrisonEventData(themeValue)) {
            eventTypes.insert(row->event_type);
        }
        EXPECT_EQ(eventTypes, (std::set<int>{1, 2, 3}));

        // Rows filed under the stage's groups.
        Zuzeze::Data::UserData::Stage(stage);
        EXPECT_GT(VipRewardData::GetCurrentReward(1), 0);
        const auto* rewards = StageCompleteRewardData::GetCompleteData(stage);
        ASSERT_NE(rewards, nullptr);
        EXPECT_EQ(rewards->size(), 3u);
        // Two levels are the least the affordability test can work with: it takes the starting
        // money from the first row and the first experience threshold from the second.
        EXPECT_GE(RowsWhere<UserLevelData>([&](const UserLevelData& r) { return r.map_id == map->user_level_data_group; }).size(), 2u);
        EXPECT_FALSE(RowsWhere<UserLevelUnlockData>([&](const UserLevelUnlockData& r) { return r.map_id == map->user_level_unlock_group; }).empty());
        EXPECT_FALSE(RowsWhere<ActionCountData>([&](const ActionCountData& r) { return r.map_id == map->action_count_data_group; }).empty());
        for (const ObjectGuideData* guide : Rows<ObjectGuideData>()) {
            // Integer division cuts the group id down to the stage group: 3000001 / 1000 is 3000.
            // Guides of other stages are left to their own pass of the loop.
            if (guide->open_object / 1000 == map->stage_group) {
                EXPECT_TRUE(seqOfGroup.count(guide->open_object)) << guide->id;
            }
        }
    }
    ASSERT_NE(DataBase::Get<VipSpawnData>(1), nullptr);
    // The remote configuration names the schedule group as text. The group it selects must have
    // rows in the schedule sheet.
    const int diswpGroup = std::stoi(DataBase::Get<RemoteConfig>(RemoteConfig::DISWP_G_ID)->value);
    EXPECT_FALSE(RowsWhere<DISWPData>([&](const DISWPData& r) { return r.group == diswpGroup; }).empty());
    std::map<int, int> playerSkinsPerStage;
    for (int product = 1; product <= 10; ++product) {
        SCOPED_TRACE("product " + std::to_string(product));
        ShopProductData* row = nullptr;
        // Fills `row` on success; the assertion stops the test before a null row could be read.
        ASSERT_TRUE(ShopProductData::TryGetProductList(static_cast<EProductName>(product), row));
        EXPECT_FALSE(row->EnableStageList.empty());
        // Products 3 to 6 are the ones counted as warden skins. A stage enabled by two of them
        // reaches 2 and fails after the loop.
        if (product >= 3 && product <= 6) {
            for (const int stage : row->EnableStageList) {
                ++playerSkinsPerStage[stage];
            }
        }
    }
    for (const auto& [stage, count] : playerSkinsPerStage) {
        EXPECT_EQ(count, 1) << "stage " << stage << " has one warden skin";
    }
}

TEST_F(ContentSheetsTest, TheInterstitialScheduleHoldsGroupsOfSeveralDaysWithAnnouncedRewardedBlocks)
{
    // Days are kept in a set, so several blocks on one day count as one play day.
    std::map<int, std::set<int>> daysOfGroup;
    std::set<std::tuple<int, int, int>> orders;
    bool announcedWithReward = false;
    for (const DISWPData* row : Rows<DISWPData>()) {
        SCOPED_TRACE("row " + std::to_string(row->id));
        daysOfGroup[row->group].insert(row->day);
        EXPECT_GE(row->count, 1) << "a block covers at least one interstitial";
        EXPECT_GE(row->interval, 1);
        EXPECT_GE(row->number_of_popup_shown, 0);
        // insert reports false in `second` when the triple is already there, so a second block
        // with the same group, day and order fails at its own row.
        EXPECT_TRUE(orders.insert({row->group, row->day, row->order}).second)
            << "two blocks of one day at the same order leave their sequence to the sheet's row order";
        // Both conditions must hold in the same row; a popup in one block and a reward in another
        // don't add up.
        announcedWithReward = announcedWithReward || (row->number_of_popup_shown > 0 && row->reward_amount > 0);
    }
    EXPECT_GE(daysOfGroup.size(), 2u) << "two test groups";
    for (const auto& [group, days] : daysOfGroup) {
        EXPECT_GE(days.size(), 2u) << "group " << group << " has several play days";
    }
    EXPECT_TRUE(announcedWithReward) << "a block announced by the popup with a reward amount";
}

TEST_F(ContentSheetsTest, BoolCellsAreSpelledOut)
{
    ASSERT_TRUE(loaded);
    // Any non-empty text but "true" and "false" reads as true, "0" included.
    const std::vector<std::vector<std::pair<std::string, std::string>>> sheets = {
        BoolCells<RemoteConfig>("RemoteConfig"),
        BoolCells<MapData>("MapData"),
        BoolCells<UnlockSeqData>("UnlockSeqData"),
        BoolCells<ObjectData>("ObjectData"),
        BoolCells<ObjectGuideData>("ObjectGuideData"),
        BoolCells<StageCompleteRewardData>("StageCompleteRewardData"),
        BoolCells<UpgradeData>("UpgradeData"),
        BoolCells<BuildingData>("BuildingData"),
        BoolCells<ShopProductData>("ShopProductData"),
        BoolCells<FacilityData>("FacilityData"),
        BoolCells<CharUpgradeData>("CharUpgradeData"),
        BoolCells<ActionCountData>("ActionCountData"),
        BoolCells<PrisonEventData>("PrisonEventData"),
        BoolCells<VipRewardData>("VipRewardData"),
        BoolCells<VipSpawnData>("VipSpawnData"),
        BoolCells<UserLevelData>("UserLevelData"),
        BoolCells<UserLevelUnlockData>("UserLevelUnlockData"),
        BoolCells<DISWPData>("DISWPData"),
    };
    // BoolCells gives an empty list when a sheet can't be read, so the loop could pass without
    // having looked at a single cell. The count rules that out.
    std::size_t seen = 0;
    for (const auto& cells : sheets) {
        for (const auto& [where, text] : cells) {
            ++seen;
            // The match is exact, down to the case: "False" is neither of the two spellings and
            // would load as true.
            EXPECT_TRUE(text == "true" || text == "false") << where << ": \"" << text << "\"";
        }
    }
    EXPECT_GT(seen, 0u) << "the guide sheet's flags are read";
}

// Each later prison is a bigger economy. Read through each stage's own
// groups and theme, this also tells apart stages 3 and 4, whose theme and
// group numbers cross (Quellor 4000 on group 3000, Wasteland 3000 on 4000).
TEST_F(ContentSheetsTest, LaterStagesPayAndCostMore)
{
    ASSERT_TRUE(loaded);
    // Pairs a label for the failure trace with a function that reduces one stage to a single
    // number. A new measure only needs a line in the table below.
    struct Measure {
        const char* name;
        std::function<long long(const MapData&)> of;
    };
    const Measure measures[] = {
        {"VIP reward at expansion 1 (stage group)",
         [](const MapData& map) {
             // The reward lookup works on the current stage, so this measure switches it as a side
             // effect before reading.
             Zuzeze::Data::UserData::Stage(map.id);
             return static_cast<long long>(VipRewardData::GetCurrentReward(1));
         }},
        {"prison event rewards (theme)",
         [](const MapData& map) {
             long long sum = 0;
             for (const PrisonEventData* row : PrisonEventData::GetPrisonEventData(map.prison_event_group)) {
                 sum += row->reward_amount;
             }
             return sum;
         }},
        {"character upgrade costs (theme)",
         [](const MapData& map) {
             long long sum = 0;
             for (const CharUpgradeData* row : Rows<CharUpgradeData>()) {
                 // prison_event_group holds the theme number, the same number that character rows
                 // carry as map_id. The rows of other themes add 0.
                 sum += row->map_id == map.prison_event_group ? row->upgrade_cost : 0;
             }
             return sum;
         }},
        {"stage reward amounts (object data group)",
         [](const MapData& map) {
             const auto* rewards = StageCompleteRewardData::GetCompleteData(map.id);
             // A missing or empty reward list gives 0, which can't exceed the previous stage's
             // value and so fails the comparison.
             return rewards == nullptr || rewards->empty() ? 0LL : static_cast<long long>(rewards->front().reward_amount);
         }},
        {"level rewards (user level group)",
         [](const MapData& map) {
             long long sum = 0;
             for (const UserLevelData* row : Rows<UserLevelData>()) {
                 sum += row->map_id == map.user_level_data_group ? row->reward_value : 0;
             }
             return sum;
         }},
    };
    for (const Measure& measure : measures) {
        SCOPED_TRACE(measure.name);
        // Restarts at 0 for each measure, so stage 1 must be positive and equal neighbours fail.
        // The value is carried on even after a failure: 10, 5, 7 fails at 5 only, since 7 is
        // compared with 5.
        long long previous = 0;
        for (int stage = 1; stage <= 5; ++stage) {
            SCOPED_TRACE("stage " + std::to_string(stage));
            const MapData* map = DataBase::Get<MapData>(stage);
            ASSERT_NE(map, nullptr);
            const long long value = measure.of(*map);
            EXPECT_GT(value, previous);
            previous = value;
        }
    }
}

TEST_F(ContentSheetsTest, EachPurchaseIsAffordableFromTheIncomeBeforeIt)
{
    ASSERT_TRUE(loaded);
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const MapData* map = DataBase::Get<MapData>(stage);
        ASSERT_NE(map, nullptr);
        const auto levels = RowsWhere<UserLevelData>([&](const UserLevelData& r) { return r.map_id == map->user_level_data_group; });
        ASSERT_GE(levels.size(), 2u);
        // The index is the level itself, so level 1 reads the second row: the experience needed to
        // leave a level stands in the row of the next one. Past the end the last row repeats; with
        // three rows, levels 2 and 3 both read the third.
        const auto threshold = [&](int level) {
            return levels[static_cast<std::size_t>(std::min<int>(level, static_cast<int>(levels.size()) - 1))]->require_exp;
        };
        auto unlocks = RowsWhere<UnlockSeqData>([&](const UnlockSeqData& r) { return r.map_id == map->object_data_group; });
        // Sorts the pointers and leaves the database's rows alone. Rows with equal seq_idx keep
        // the order in which the database gave them.
        std::stable_sort(unlocks.begin(), unlocks.end(),
                         [](const UnlockSeqData* a, const UnlockSeqData* b) { return a->seq_idx < b->seq_idx; });
        const auto facilities = RowsWhere<FacilityData>([&](const FacilityData& r) { return r.map_id == map->facility_data_group; });

        long long money = levels.front()->reward_value;
        long long moneyRate = 0;
        long long exp = 0;
        long long expRate = 0;
        int previousCost = 0;
        // Keyed by place rather than by group, since each level of a place is bought as a group of
        // its own.
        std::map<int, int> dropOfPlace;
        for (const UnlockSeqData* row : unlocks) {
            SCOPED_TRACE("group " + std::to_string(row->id));
            // Strictly rising: a repeated cost fails, and because the comparison starts at 0 the
            // first row must cost something.
            EXPECT_GT(row->unlock_cost, previousCost) << "costs rise along the unlock order";
            previousCost = row->unlock_cost;
            EXPECT_GE(money, row->unlock_cost) << "affordable from the money saved before it";

            int level = 1;
            // require_exp is the amount for one level, not a running total, so it is taken off
            // step by step. With thresholds 10 and 20, 35 experience leaves 25 at level 2 and 5 at
            // level 3. The last row's value must be above 0 for the loop to end.
            for (long long left = exp; left >= threshold(level); ++level) {
                left -= threshold(level);
            }
            EXPECT_GE(level, row->unlock_level) << "its user level is reached before it";

            // Charged even when the check above failed, so money can turn negative and later rows
            // may fail as a result. The first group reported is the one to look at.
            money -= row->unlock_cost;
            const int place = UpgradeData::GetObjectID(row->id);
            const int placeLevel = UpgradeData::GetObjectLevelByGroupId(row->id);
            const UpgradeData* bought = UpgradeData::GetData(place, placeLevel, 1);
            ASSERT_NE(bought, nullptr);
            // Added after the level check, so a purchase can't count its own stars towards its own
            // unlock_level.
            exp += bought->open_reward_star;
            // An upgrade replaces the place's yield instead of adding to it: going from 5 to 8
            // raises the rate by 3. For a first purchase operator[] supplies 0, so the full yield
            // counts.
            moneyRate += bought->prisoner_drop_money - dropOfPlace[place];
            dropOfPlace[place] = bought->prisoner_drop_money;
            for (const FacilityData* facility : facilities) {
                // A facility starts to yield when its place is opened; higher levels of the place
                // must not add the reward again. The conditional below picks the sum to raise:
                // money for type 1, experience for the rest.
                if (facility->object_id == place && placeLevel == 1) {
                    (facility->reward_type == 1 ? moneyRate : expRate) += facility->reward_value;
                }
            }
            // Runs after the rates are updated, so the place just bought earns during these rounds
            // and helps to pay for the next row.
            money += kServiceRounds * moneyRate;
            exp += kServiceRounds * expRate;
        }
    }
}

}  // namespace

/*
 * Tests the save layer in two halves. The first uses small stand-alone records to pin down the
 * registry: one record per exact type, and loading that carries on after a record fails. The
 * second runs the game's real records through start, change, save and restart, then breaks writes
 * or plants damaged files and checks that the harm stays within one record. The file texts are
 * compared as well as the loaded values, because loading must not rewrite files and a broken write
 * must leave the previous text whole.
 */
#include "data/save/SaveDataManager.h"

#include "data/save/PrisonerData.h"
#include "data/save/SaveData_World.h"
#include "data/save/SaveData_WorldInners.h"
#include "data/save/SaveNode.h"
#include "data/save/SaveTextReader.h"
#include "data/save/UserData.h"
#include "data/save/UserSetting.h"
#include "data/save/UserStageData.h"
#include "support/RuntimeFixture.h"
#include "support/SaveFiles.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Zuzeze::Data::SaveData_World;
using Zuzeze::Data::SaveData_WorldInners;
using Zuzeze::Data::SaveDataBase;
using Zuzeze::Data::SaveDataManager;
using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;
using Zuzeze::Data::Prisoner::PrisonerData;
using Zuzeze::Data::Setting::UserSetting;
using Json = engine::compat::Json;

// A minimal record whose OnLoad receives null when there is no usable file, and then resets its
// text. The counter lets a test tell a record that was loaded empty from one that was never
// loaded.
class Note : public SaveDataBase {
public:
    std::string FileName() const override { return "Note"; }
    void OnSave(Json& object) override { object["text"] = text; }
    void OnLoad(const Json* node) override
    {
        loads += 1;
        text = node != nullptr ? Zuzeze::Data::SaveNode::Text(node, "text") : "";
    }
    std::string text;
    int loads = 0;
};

// Derives from Note but has its own type and file, so it can be registered beside a Note without
// counting as a duplicate.
class Other : public Note {
public:
    std::string FileName() const override { return "Other"; }
};

// Throws before the counter is raised, so the counter shows only loads with null. A count of 1
// after LoadAll means the failed load was followed by a second one without data.
class Throwing : public Note {
public:
    std::string FileName() const override { return "Throwing"; }
    void OnLoad(const Json* node) override
    {
        if (node != nullptr) {
            throw std::runtime_error("broken");
        }
        Note::OnLoad(node);
    }
};

class SaveDataManagerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(SaveDataManagerTest, RegistryKeepsOneRecordPerExactType)
{
    EXPECT_EQ(SaveDataManager::GetData<Note>(), nullptr);
    EXPECT_TRUE(logged("[SaveDataManager - OnGetData] Invalid access !"));
    EXPECT_FALSE(SaveDataManager::TryRegistData(nullptr));
    EXPECT_TRUE(logged("[SaveDataManager - OnTryRegistData] Data is null !"));

    auto first = std::make_unique<Note>();
    // Ownership moves to the registry with the registration; this plain pointer is kept to check
    // that the refused second Note did not replace the first.
    Note* kept = first.get();
    EXPECT_TRUE(SaveDataManager::TryRegistData(std::move(first)));
    EXPECT_FALSE(SaveDataManager::TryRegistData(std::make_unique<Note>()));
    EXPECT_TRUE(logged("[SaveDataManager - OnTryRegistData] (anonymous namespace).Note is already contains !"));
    EXPECT_EQ(SaveDataManager::GetData<Note>(), kept);

    EXPECT_TRUE(SaveDataManager::TryRegistData(std::make_unique<Other>()));
    // Two records derived from this base are registered, yet neither is returned: the lookup
    // compares exact types and does not search for derived ones.
    EXPECT_EQ(SaveDataManager::GetData<SaveDataBase>(), nullptr) << "a base type finds nothing";
    EXPECT_NE(SaveDataManager::GetData<Other>(), nullptr);
}

TEST_F(SaveDataManagerTest, SaveAllWarnsOnlyBeforeTheFirstRegistration)
{
    SaveDataManager::SaveAll();
    SaveDataManager::LoadAll();
    EXPECT_TRUE(logged("[SaveDataManager - OnSave] Invalid access !"));
    EXPECT_TRUE(logged("[SaveDataManager - OnLoad] Invalid access !"));
    SaveDataManager::TryRegistData(std::make_unique<Note>());
    // The reset empties the registry but does not return it to the state before the first
    // registration, so SaveAll has nothing to write, succeeds and stays silent.
    SaveDataManager::ResetData();
    // Drops the warnings from the two calls above; otherwise the count of 0 below could not hold.
    rt().log().clear_capture();
    EXPECT_TRUE(SaveDataManager::SaveAll());
    EXPECT_EQ(rt().log().count(engine::LogType::Warning), 0u);
    EXPECT_EQ(SaveDataManager::GetData<Note>(), nullptr);
}

// A damaged file used to throw out of LoadAll, leaving every later record
// unloaded.
TEST_F(SaveDataManagerTest, LoadAllContainsEachRecordsFailure)
{
    savetest::plant("Note", R"({"text":"cut)");
    savetest::plant("Throwing", R"({"text":"x"})");
    // This record is registered after the two that fail, so its text shows that loading went on
    // past them.
    savetest::plant("Other", R"({"text":"kept"})");
    SaveDataManager::TryRegistData(std::make_unique<Note>());
    SaveDataManager::TryRegistData(std::make_unique<Throwing>());
    SaveDataManager::TryRegistData(std::make_unique<Other>());
    rt().log().clear_capture();

    EXPECT_NO_THROW(SaveDataManager::LoadAll());
    // One line is for the cut text of Note, which cannot be parsed, the other for the exception
    // out of Throwing, whose file is valid.
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 2u) << "one line per failing record";
    EXPECT_EQ(SaveDataManager::GetData<Note>()->loads, 1) << "the damaged record loads as a missing one";
    EXPECT_EQ(SaveDataManager::GetData<Throwing>()->loads, 1);
    EXPECT_EQ(SaveDataManager::GetData<Other>()->text, "kept");
    EXPECT_EQ(savetest::file_text("Note"), R"({"text":"cut)") << "loading changes no file";
    EXPECT_EQ(savetest::file_text("Throwing"), R"({"text":"x"})");
}

// --- every record together --------------------------------------------------------

class SaveRecordsTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    /// The game start's loading order.
    static void start_game()
    {
        // UserData comes first because its stage decides which prisoner file is loaded.
        UserData::LoadData();
        UserStageData::LoadDatas();
        PrisonerData::Load(UserData::Stage());
        // Emptied before registering, because a second registration of the same type would be
        // refused and the old records would stay in place.
        SaveDataManager::ResetData();
        SaveDataManager::TryRegistData(std::make_unique<SaveData_World>());
        SaveDataManager::TryRegistData(std::make_unique<SaveData_WorldInners>());
        SaveDataManager::LoadAll();
    }

    // Ignores the results, so a failed write does not keep the later records from being saved. The
    // interruption test relies on this to place a fault at any position in the sequence.
    static void save_everything()
    {
        UserData::SaveData();
        UserStageData::SaveData();
        PrisonerData::Save();
        SaveDataManager::SaveAll();
    }

    /// Progress on stage 2 in every record, saved.
    void make_progress()
    {
        start_game();
        UserData::UnlcokUserStageLevel(3);
        // Changes the current stage to 2. The stage, prisoner and world records are loaded again
        // after this, since their files carry the stage number and the changes below must land in
        // those of stage 2.
        UserData::SaveUserStage(2);
        UserStageData::LoadData(2);
        UserStageData::LoadDatas();
        PrisonerData::Load(2);
        SaveDataManager::ResetData();
        SaveDataManager::TryRegistData(std::make_unique<SaveData_World>());
        SaveDataManager::TryRegistData(std::make_unique<SaveData_WorldInners>());
        SaveDataManager::LoadAll();

        UserStageData::ChangeMoney(1200);
        // Money for a stage other than the current one, so the checks cover a second stage file,
        // UserStageData_4.
        UserStageData::ChangeStageMoney(300, 4);
        PrisonerData::SetPrisonerCurerntCount(8);
        auto record = std::make_unique<Zuzeze::Data::Building::BuildingDataBase>(
            77, Zuzeze::Data::Building::EBuildingType::Default);
        record->SetLevel(2);
        SaveDataManager::GetData<SaveData_World>()->Building()->AddData(77, std::move(record));
        SaveDataManager::GetData<SaveData_World>()->Building()->SetLastSequenceIndex(5);
        SaveDataManager::GetData<SaveData_WorldInners>()->AddWorldInnerData(77, 40, {}, 0, 3, 1);
        UserSetting setting;
        // The setting is not part of save_everything, so this call has to store the value itself
        // for a later restart to read false.
        setting.ChangedHaptic(false);
        save_everything();
    }

    static std::map<std::string, std::string> all_files()
    {
        std::map<std::string, std::string> files;
        for (const char* name : {"InGameUserData", "UserStageData_1", "UserStageData_2", "UserStageData_3",
                                 "UserStageData_4", "UserStageData_5", "PrisonerData_2", "WorldDatas_2",
                                 "WorldInnerData_2", "User_Setting"}) {
            // The marker gives an absent file an entry too, so comparing two maps also notices
            // files that appear or vanish.
            files[name] = savetest::file_text(name).value_or("<missing>");
        }
        return files;
    }

    static void expect_progress(const char* except = "")
    {
        // Copied into a string so that the comparisons below look at the text and not at pointer
        // values.
        const std::string skip(except);
        // Without this file the stage 2 selection is gone, and the other records load for another
        // stage. Their values cannot be expected here, which leaves the haptic setting, which does
        // not depend on the stage.
        if (skip == "InGameUserData") {
            // The stage selection is what was lost; the stages' own files are
            // checked as untouched by the caller.
            EXPECT_TRUE(UserData::IsLoaded());
            EXPECT_FALSE(UserSetting().Haptic());
            return;
        }
        EXPECT_EQ(UserData::Stage(), 2);
        EXPECT_EQ(UserData::UnLockStageLevel(), 3);
        if (skip != "UserStageData_2") {
            EXPECT_EQ(UserStageData::Money(), 1200);
        }
        if (skip != "UserStageData_4") {
            EXPECT_EQ(UserStageData::Stage(4).Money, 300);
        }
        if (skip != "PrisonerData_2") {
            EXPECT_EQ(PrisonerData::SavePrisonerCount(), 8);
        }
        if (skip != "WorldDatas_2") {
            auto* building = SaveDataManager::GetData<SaveData_World>()->Building();
            // Leaves the helper when the building is absent, before the next line dereferences it.
            ASSERT_NE(building->GetData(77, {}), nullptr);
            EXPECT_EQ(building->GetData(77, {})->Level(), 2);
            EXPECT_EQ(building->GetLastSequenceIndex(), 5);
        }
        if (skip != "WorldInnerData_2") {
            EXPECT_EQ(SaveDataManager::GetData<SaveData_WorldInners>()->GetInnerData(77)->CurrencyAmount(), 40);
        }
        if (skip != "User_Setting") {
            EXPECT_FALSE(UserSetting().Haptic());
        }
    }
};

TEST_F(SaveRecordsTest, EveryRecordRoundTripsThroughARestart)
{
    make_progress();
    restart();
    start_game();
    expect_progress();
}

// The file store writes a temporary file and renames it over the record;
// a failed write, or a process killed before the rename, leaves the
// previous file whole.
TEST_F(SaveRecordsTest, InterruptedSavesLeaveThePreviousFilesReadable)
{
    make_progress();
    const auto before = all_files();
    enum class Fault { Fail, Tear };
    for (const Fault fault : {Fault::Fail, Fault::Tear}) {
        // Moves the fault through the save sequence. With nth at 2, two writes fail and the third
        // fails or is torn; with nth at 0 the very first write is hit.
        for (int nth = 0; nth < 10; ++nth) {
            SCOPED_TRACE(std::to_string(static_cast<int>(fault)) + " at write " + std::to_string(nth));
            restart();
            start_game();
            // These changes make the new texts differ from the old ones, so a write that does
            // succeed shows up as a changed file below.
            UserStageData::ChangeMoney(1);
            PrisonerData::SetPrisonerCurerntCount(9);
            for (int i = 0; i < nth; ++i) {
                engine::files().fail_next_write();
            }
            // Fail the first nth writes, then break the next one.
            if (fault == Fault::Fail) {
                engine::files().fail_next_write();
            } else {
                engine::files().tear_next_write();
            }
            save_everything();

            for (const auto& [name, text] : all_files()) {
                SCOPED_TRACE(name);
                // An unchanged file passes as it is. A changed one must parse in full, which
                // half-written text would not.
                if (text != before.at(name)) {
                    EXPECT_TRUE(Zuzeze::Data::SaveTextReader::Parse(text).tree.has_value())
                        << "a changed file must be a whole new one: " << text;
                }
            }
            // Put the progress back for the next round.
            restart();
            // Planted after the restart, so the next round, and the final check after the loops,
            // load the original progress.
            for (const auto& [name, text] : before) {
                savetest::plant(name, text);
            }
        }
    }
    restart();
    start_game();
    expect_progress();
}

TEST_F(SaveRecordsTest, AFailedWriteKeepsThePreviousRecordAndTouchesNoOther)
{
    make_progress();
    const auto before = all_files();
    restart();
    start_game();
    // Changed in memory and never saved in this test, so it must not show up in the file
    // comparison below.
    UserStageData::ChangeMoney(5);
    engine::files().fail_next_write();
    EXPECT_FALSE(PrisonerData::Save());
    // The tear hits the next write, which belongs to SaveAll, and one broken record is enough to
    // make the whole call answer false.
    engine::files().tear_next_write();
    EXPECT_FALSE(SaveDataManager::SaveAll());
    EXPECT_EQ(all_files(), before);
    restart();
    start_game();
    expect_progress();
}

TEST_F(SaveRecordsTest, DamagedInputsCostOnlyTheirOwnRecord)
{
    make_progress();
    const auto good = all_files();
    struct Case {
        const char* name;
        const char* text;
    };
    // The kinds fail at different depths: text that is no JSON, JSON of the wrong shape, members
    // of the wrong type, and well-formed values that are out of range, such as
    // 99999999999999999999, which does not fit in 64 bits. The version 6 case is one above the 5
    // that the prisoner record writes. A null text stands for the bomb built below.
    const Case damage[] = {
        {"empty", ""},
        {"truncated", "{\"money\":\"12"},
        {"not JSON", "\x01\x02 this is no save \xff"},
        {"wrong types", R"([ {"money":{"a":"1"}}, "version" ])"},
        {"members of wrong types", R"({"stage":[  ], "money":{}, "count":[ "1" ], "building":"x", "worldinner":[  ], )"
                                   R"("bgm":{}, "version":"5"})"},
        {"huge numbers", R"({"stage":"99999999999999999999", "money":"-1e300", "count":"1e40", "version":"5"})"},
        {"a future version", R"({"stage":"2", "money":"1", "count":"1", "version":"6"})"},
        {"nesting bomb", nullptr},
    };
    // 200000 opening braces with no end; a reader that recursed once per brace without a limit
    // could run out of stack.
    const std::string bomb(200000, '{');
    // Ten files times eight kinds of damage give 80 rounds. Each one restarts and plants the
    // complete good set before damaging a single file, so no damage carries over from the round
    // before.
    for (const auto& [file, text] : good) {
        for (const Case& c : damage) {
            SCOPED_TRACE(file + ": " + c.name);
            restart();
            for (const auto& [name, original] : good) {
                savetest::plant(name, original);
            }
            savetest::plant(file, c.text != nullptr ? c.text : bomb);
            rt().log().clear_capture();
            EXPECT_NO_THROW(start_game());
            // The game start does not read the setting, so it is constructed here to have its
            // damaged file read before the error lines are counted.
            if (file == "User_Setting") {
                EXPECT_NO_THROW(UserSetting());
            }
            const std::string kind(c.name);
            // These three texts cannot be parsed at all, so exactly one error line is due. The
            // other kinds may be accepted quietly or reported once, depending on the record.
            if (kind == "truncated" || kind == "not JSON" || kind == "nesting bomb") {
                EXPECT_EQ(rt().log().count(engine::LogType::Error), 1u) << "one clear line for the damaged file";
            } else {
                EXPECT_LE(rt().log().count(engine::LogType::Error), 1u);
            }
            expect_progress(file.c_str());
            for (const auto& [name, original] : good) {
                // The damaged file is left out of this comparison; the other nine must still hold
                // their planted text after the start.
                if (name != file) {
                    EXPECT_EQ(savetest::file_text(name), original) << name << " must be untouched";
                }
            }
        }
    }
}

}  // namespace

/*
 * Checks that the prisoner count is stored in one file per stage, marked with format version 5.
 * Load picks the stage's file, the setter changes the count in memory, and Save writes it out.
 */
#include "data/save/PrisonerData.h"

#include "support/RuntimeFixture.h"
#include "support/SaveFiles.h"

namespace {

using Zuzeze::Data::Prisoner::PrisonerData;

class PrisonerDataTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(PrisonerDataTest, GoldenTextAndRestart)
{
    PrisonerData::Load(3);
    PrisonerData::SetPrisonerCurerntCount(12);
    PrisonerData::SetPrisonerCurerntCount(-1);
    EXPECT_EQ(PrisonerData::SavePrisonerCount(), 12) << "a negative count is ignored";
    ASSERT_TRUE(PrisonerData::Save());
    EXPECT_EQ(savetest::file_text("PrisonerData_3"), R"({"count":"12", "version":"5"})");

    // The restart drops the count from memory, so 12 must come from the file of stage 3; stage 2
    // has no file and starts at 0.
    restart();
    PrisonerData::Load(3);
    EXPECT_EQ(PrisonerData::SavePrisonerCount(), 12);
    PrisonerData::Load(2);
    EXPECT_EQ(PrisonerData::SavePrisonerCount(), 0);
}

TEST_F(PrisonerDataTest, OlderVersionTakesTheLegacyCountWhenThereIsOne)
{
    // Version 4 is below 5, so the 9 is dropped; the count then comes from SaveData, or is 0
    // without it.
    savetest::plant("PrisonerData_1", R"({"count":"9", "version":"4"})");
    PrisonerData::Load(1);
    EXPECT_EQ(PrisonerData::SavePrisonerCount(), 0);
    savetest::plant("SaveData", R"({"count":"4"})");
    PrisonerData::Load(1);
    EXPECT_EQ(PrisonerData::SavePrisonerCount(), 4);
    EXPECT_EQ(PrisonerData::Record()->Version, 5);
}

// A damaged file used to be stored back as version 0, and the next start
// then treated it as an old file.
TEST_F(PrisonerDataTest, DamagedFileIsStoredAtTheCurrentVersion)
{
    savetest::plant("PrisonerData_1", R"({"count":"9")");
    PrisonerData::Load(1);
    EXPECT_EQ(PrisonerData::SavePrisonerCount(), 0);
    PrisonerData::SetPrisonerCurerntCount(2);
    PrisonerData::Save();
    EXPECT_EQ(savetest::file_text("PrisonerData_1"), R"({"count":"2", "version":"5"})");
}

}  // namespace

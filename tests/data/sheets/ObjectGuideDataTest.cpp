/*
 * Parses guide rows and checks the info object looked up by the group a guide opens, how its bool
 * cells read and which row wins on a repeated key.
 */
#include "data/sheets/ObjectGuideData.h"

#include "support/SheetTest.h"

using namespace Kavendro::Statics;

namespace {

class ObjectGuideDataTest : public sheettest::SheetTest {};

TEST_F(ObjectGuideDataTest, GuideInfoCarriesEveryColumnAndDuplicatesKeepTheFirstRow)
{
    DataBase::Parse<ObjectGuideData>(R"([{"id":"id"},
        {"id":1,"open_object":1000001,"next_object_camera":1000002,"enabled_arrow_onboard":"true",
         "text_with_arrow":"Build the counter","unlcok_tracking":"0"},
        {"id":2,"open_object":1000001,"next_object_camera":9},
        {"id":3,"open_object":1000003,"enabled_arrow_onboard":"false","unlcok_tracking":""}])");

    // The key is open_object, not the row id. Rows 1 and 2 share it, and the target 1000002
    // instead of 9 shows that row 1 was kept.
    const GuideDataInfo* guide = ObjectGuideData::GetData(1000001);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->Open_Object(), 1000001);
    EXPECT_EQ(guide->NextTargetID(), 1000002);
    EXPECT_TRUE(guide->IsArrowOnboard());
    EXPECT_TRUE(guide->IsUnlockTracking()) << "a \"0\" bool cell reads as true";
    EXPECT_EQ(guide->OnboardingText(), "Build the counter");
    ASSERT_NE(ObjectGuideData::GetData(1000003), nullptr);
    EXPECT_FALSE(ObjectGuideData::GetData(1000003)->IsUnlockTracking()) << "an empty bool cell reads as false";
    // An unknown key gives null.
    EXPECT_EQ(ObjectGuideData::GetData(5), nullptr);
    // Rebuilt after rows 2 and 3, each rebuild meeting the duplicate once.
    EXPECT_EQ(CountLines(engine::LogType::Error, "중복되는 키 값이 등록됩니다. 1000001"), 2);
}

}  // namespace

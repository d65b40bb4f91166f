/*
 * Checks how a stage's location table answers a lookup by number: a filled field gives its anchor,
 * an empty one gives none without an error, and a number with no entry throws. The first test
 * registers BuildStage as a template and instantiates it, so it also shows that the handles stored
 * in the fields follow into the copy. The second works on a bare component, because the throw
 * depends on the number asked for and not on which anchors are set.
 */
#include "game/world/common/WorldLocationInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "game/world/StageTest.h"

namespace {

using Zuzeze::Common::ELocation;
using Zuzeze::Common::LocationMisuse;
using Zuzeze::Common::WorldLocationInfo;

class WorldLocationInfoTest : public stagetest::StageTest {};

// A stage template whose designer set every anchor but the visitor start;
// each anchor is a child named after its location's number.
void BuildStage(engine::GameObject& root)
{
    WorldLocationInfo& info = *root.add<WorldLocationInfo>();
    for (int value = 1; value <= 18; ++value) {
        const auto location = static_cast<ELocation>(value);
        // Skipping one number leaves its field as constructed, which gives the test its empty
        // case.
        if (location == ELocation::VisitorStartPos) {
            continue;
        }
        *info.Field(location) = root.create_child("anchor_" + std::to_string(value));
    }
}

TEST_F(WorldLocationInfoTest, EachLocationAnswersItsAnchorAndAnEmptyFieldNone)
{
    rt().resources().register_template("Stage/Test", BuildStage);
    // A copy of the template: the anchors must be the copy's own children.
    const auto stage = rt().instantiate(rt().resources().load_template("Stage/Test").get(), nullptr);
    WorldLocationInfo& info = *stage->get<WorldLocationInfo>();
    // Has to be read ahead of the loop: the lookups themselves bring the flag to true, with no
    // separate init call.
    EXPECT_FALSE(info.IsInit());
    for (int value = 1; value <= 18; ++value) {
        const auto anchor = info.GetTryWorldLocation(static_cast<ELocation>(value));
        if (static_cast<ELocation>(value) == ELocation::VisitorStartPos) {
            EXPECT_FALSE(anchor) << value;
            continue;
        }
        ASSERT_TRUE(anchor) << value;
        EXPECT_EQ(anchor->name(), "anchor_" + std::to_string(value));
        EXPECT_EQ(anchor->parent(), stage.get()) << value << ": remapped into the copy";
    }
    EXPECT_TRUE(info.IsInit());
    EXPECT_EQ(log().count(engine::LogType::Error), 0u) << "an empty field answers none silently";
}

TEST_F(WorldLocationInfoTest, ALocationWithoutAnEntryIsAMisuse)
{
    auto stage = Make("Stage");
    WorldLocationInfo& info = *stage->add<WorldLocationInfo>();
    for (int value : {0, 19, -3}) {
        // Without this, the line logged for 0 would also satisfy the check for 19 and -3.
        rt().log().clear_capture();
        EXPECT_THROW((void)info.GetTryWorldLocation(static_cast<ELocation>(value)), LocationMisuse) << value;
        EXPECT_TRUE(logged("[Kavendro.WorldLocationInfo.GetTryWorldLocation] 해당 지점 위치값이 설정되어있지 않습니다."))
            << value;
    }
}

}  // namespace

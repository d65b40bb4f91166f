// The boost spots' content as shipped: every stage template carries one
// detection area for each pad kind, over one of that kind's spots, and the
// plain test pad has its trigger, its two clips, its gauge and the warden's
// layer as its mask.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/world/BoxCollider.h"
#include "game/boosts/PlatformBase.h"
#include "game/boosts/RVPointDetectArea.h"
#include "settings/LayerNames.h"
#include "support/game/GameTest.h"
#include "world/BoostContent.h"
#include "world/StageLayout.h"

namespace {

using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::PlatformBase;
using Zuzeze::RV::RVPointDetectArea;

// Compares two descriptions of the same stage, the layout entries and the loaded template, to show
// that each detection area reaches exactly one spot of its own kind. The layout gives a spot's
// kind, tag and name, and the template gives its position under that name. A second test loads the
// test pad alone and checks the parts and starting values it carries.
class BoostContentTest : public testsupport::GameTest {
protected:
    // Set in the constructor, which GoogleTest runs before the test body, so the choice is in
    // place by the time rt() is called.
    BoostContentTest() { start_up = testsupport::StartUp::Booted; }
};

// Gives the tag that the layout uses for a pad kind. The tags do not always repeat the
// enumerator's name: PrisonEventGuard becomes RVPlatform_EventGuard and PrisonCleaner becomes
// RVPlatform_Cleaner, so a new kind needs its own case here.
const char* TagOf(EPlatformType type)
{
    switch (type) {
    case EPlatformType::Money: return "RVPlatform_Money";
    case EPlatformType::Vehicle: return "RVPlatform_Vehicle";
    case EPlatformType::WorkerSpeed: return "RVPlatform_WorkerSpeed";
    case EPlatformType::PlayerCapacity: return "RVPlatform_PlayerCapacity";
    case EPlatformType::PrisonEventGuard: return "RVPlatform_EventGuard";
    case EPlatformType::VipPrisoner: return "RVPlatform_VipPrisoner";
    case EPlatformType::PrisonCleaner: return "RVPlatform_Cleaner";
    default: return "";
    }
}

TEST_F(BoostContentTest, EveryStageHasOneAreaPerPadKindOverOneOfItsSpots)
{
    rt();
    for (int stage = 1; stage <= 5; ++stage) {
        const std::optional<content::StageLayout> layout = content::LoadStageLayout(engine::resources(), stage);
        ASSERT_TRUE(layout) << "stage " << stage;
        const engine::Handle<engine::GameObject> root = engine::resources().load_template(layout->path);
        ASSERT_TRUE(root) << layout->path;
        const engine::GameObject* group = root->find("RVDetectAreas");
        ASSERT_NE(group, nullptr) << "stage " << stage;
        // A multiset keeps duplicates, so two areas of one kind show up as an extra entry where a
        // plain set would hide them.
        std::multiset<int> kinds;
        for (const engine::GameObject* child : group->children()) {
            const RVPointDetectArea* area = child->get<RVPointDetectArea>();
            ASSERT_NE(area, nullptr) << child->name();
            kinds.insert(static_cast<int>(area->PlatformType()));
            EXPECT_GT(area->Radius(), 0.0f);
            EXPECT_FLOAT_EQ(area->HalfAngle(), 110.0f);
            int covered = 0;
            for (const content::LayoutEntry& e : layout->objects) {
                // Entries of another kind or tag give null and are not counted, and neither is a
                // spot whose name the template lacks.
                const engine::GameObject* spot = e.kind == "rvpoint" && e.tag == TagOf(area->PlatformType())
                                                     ? root->find(e.name)
                                                     : nullptr;
                // The distance runs between the two positions and the edge counts as inside: with
                // a radius of 3, a spot exactly 3 away is covered. The half angle plays no part
                // here.
                if (spot != nullptr &&
                    (spot->transform().position() - child->transform().position()).magnitude() <= area->Radius()) {
                    ++covered;
                }
            }
            // Zero means the area misses its spot, and two means it reaches a second spot of the
            // same kind. Spots of other kinds within the radius do not matter.
            EXPECT_EQ(covered, 1) << "stage " << stage << ", " << child->name();
        }
        // These are the integer values of the pad kinds, one entry for each area. The order of the
        // children is free, since a multiset sorts its contents.
        EXPECT_EQ(kinds, (std::multiset<int>{100, 200, 400, 600, 1200, 1600, 1700})) << "stage " << stage;
    }
}

TEST_F(BoostContentTest, TheTestPadHasItsTriggerClipsGaugeAndTheWardensLayer)
{
    rt();
    const engine::Handle<engine::GameObject> root = engine::resources().load_template(content::kTestPadPath);
    ASSERT_TRUE(root);
    const PlatformBase* pad = root->get<PlatformBase>();
    ASSERT_NE(pad, nullptr);
    const engine::BoxCollider* trigger = root->get<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->is_trigger());
    ASSERT_TRUE(pad->_animation);
    const engine::AnimationClip* show = pad->_animation->get_clip(std::string(PlatformBase::ANI_SHOW));
    const engine::AnimationClip* hide = pad->_animation->get_clip(std::string(PlatformBase::ANI_HIDE));
    ASSERT_NE(show, nullptr);
    ASSERT_NE(hide, nullptr);
    EXPECT_FLOAT_EQ(show->length, content::kTestPadShowSeconds);
    EXPECT_FLOAT_EQ(hide->length, content::kTestPadHideSeconds);
    ASSERT_TRUE(pad->_imgProgress);
    EXPECT_FLOAT_EQ(pad->_imgProgress->fill_amount(), 0.0f);
    // The two mask checks work as a pair: a mask that let every layer through would pass the first
    // and fail on layer 0.
    EXPECT_TRUE(pad->_targetMask.has_layer(content::kPlayableLayer));
    EXPECT_FALSE(pad->_targetMask.has_layer(0));
    EXPECT_FLOAT_EQ(pad->_interactDuration, 0.5f);
}

}  // namespace

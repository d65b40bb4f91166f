// The HUD's boost list as shipped: one item of the right kind for each boost
// with a HUD item, each with its gauge, text and an animator whose int
// "iState" reaches a state of its own for 0, 1 and 2, and five distinct
// slots.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/world/AnimatorController.h"
#include "game/boosts/BuffItemView.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/BuffView.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::Buff::BuffItemView;
using Zuzeze::Buff::BuffView;
using Zuzeze::Buff::EBuffType;

// Checks the boost list as authored: View() hands out the component on the loaded template, and
// neither test instantiates a copy. The constructor picks the booted start-up, so the choice is in
// place before a test body runs. ExpectStates() follows the animator of one item and is called for
// each expected boost type in turn.
class BuffViewContentTest : public testsupport::GameTest {
protected:
    BuffViewContentTest() { start_up = testsupport::StartUp::Booted; }

    /// The template's view; null when the template or the view is missing.
    static const BuffView* View()
    {
        const engine::Handle<engine::GameObject> root =
            engine::resources().load_template(Zuzeze::Buff::BuffManager::BUFF_VIEW_PREFAB_PATH);
        return root ? root->get<BuffView>() : nullptr;
    }

    /// The state each of the values 0, 1 and 2 of "iState" leads to.
    static void ExpectStates(const BuffItemView& item)
    {
        // A fatal assertion leaves only this helper, so the calling test still goes on with its
        // remaining checks on the same item.
        ASSERT_TRUE(item._animator);
        const engine::AnimatorController* controller = item._animator->controller();
        ASSERT_NE(controller, nullptr);
        // The parameter is looked up by the same key that the transition conditions are compared
        // with below, so a controller without it stops here and not with an empty target state.
        const engine::AnimatorParameter* state = controller->find_parameter(BuffItemView::HASH_STATE);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->type, engine::AnimatorParamType::Int);
        ASSERT_FALSE(controller->layers.empty());
        // Only the first layer is examined; the check above makes index 0 valid.
        const engine::AnimatorLayerDef& layer = controller->layers[0];
        std::set<std::string> reached;
        for (const int value : {BuffItemView::STATE_DEFAULT, BuffItemView::STATE_ACTIVE, BuffItemView::STATE_INACTIVE}) {
            std::string to;
            // The scan does not stop at a match, so the last fitting transition decides the
            // target. The state a transition starts from plays no part, and one fitting condition
            // among several is enough.
            for (const engine::AnimatorTransition& t : layer.transitions) {
                for (const engine::AnimatorCondition& c : t.conditions) {
                    // The threshold is cast to int before the comparison, so a stored 2.0 matches
                    // the value 2.
                    if (c.parameter == BuffItemView::HASH_STATE && c.mode == engine::ConditionMode::Equals &&
                        static_cast<int>(c.threshold) == value) {
                        to = t.to;
                    }
                }
            }
            ASSERT_FALSE(to.empty()) << "iState " << value;
            ASSERT_NE(layer.find_state(to), nullptr) << to;
            reached.insert(to);
        }
        // The set keeps each state name once: if two of the three values led to the same state, it
        // would hold 2 names and fail.
        EXPECT_EQ(reached.size(), 3u) << "each state looks its own";
    }
};

TEST_F(BuffViewContentTest, EveryHudBoostHasOneCompleteItemOfItsKind)
{
    rt();
    ASSERT_NE(View(), nullptr);
    const BuffView& view = *View();
    // The second member says which subclass the item must be; "Plain" stands for an item that is
    // neither the vehicle nor the guard class.
    const std::pair<EBuffType, const char*> kinds[] = {
        {EBuffType::Vehicle, "Vehicle"},
        {EBuffType::PlayerCapacityUp, "Plain"},
        {EBuffType::WorkerSpeedUp, "Plain"},
        {EBuffType::PrisonEventGuard, "Guard"},
        {EBuffType::PrisonCleaner, "Plain"},
    };
    std::set<const BuffItemView*> items;
    for (const auto& [type, kind] : kinds) {
        // Adds the number of the boost type to each failure below, including those raised inside
        // ExpectStates().
        SCOPED_TRACE(static_cast<int>(type));
        // Matches are counted through the whole list instead of stopping at the first, so a
        // duplicate entry shows up as 2 and a missing one as 0.
        int found = 0;
        const BuffItemView* item = nullptr;
        for (const BuffView::ItemInfo& info : view._infos) {
            if (info.BuffType != type) continue;
            ++found;
            item = info.ItemView.get();
        }
        ASSERT_EQ(found, 1);
        ASSERT_NE(item, nullptr);
        items.insert(item);
        EXPECT_TRUE(item->game_object().active_self()) << "an item must be active to update";
        ASSERT_TRUE(item->IMG_Progress);
        EXPECT_EQ(item->IMG_Progress->type, engine::ImageType::Filled);
        EXPECT_TRUE(item->TMP_Duration);
        ExpectStates(*item);
        // A failed cast gives null, so the two results tell the kinds apart: a "Vehicle" row needs
        // the first set and the second null, and a "Plain" row needs both null.
        const auto* vehicle = dynamic_cast<const Zuzeze::Buff::BuffItemView_Vehicle*>(item);
        const auto* guard = dynamic_cast<const Zuzeze::Buff::BuffItemView_Guard*>(item);
        // Wrapping the kind in std::string compares the text; comparing two char pointers would
        // compare addresses.
        EXPECT_EQ(vehicle != nullptr, std::string(kind) == "Vehicle");
        EXPECT_EQ(guard != nullptr, std::string(kind) == "Guard");
        if (vehicle != nullptr) {
            EXPECT_TRUE(vehicle->_icon);
            ASSERT_EQ(vehicle->_sprites.size(), 3u) << "one picture per vehicle variant";
            for (const auto& sprite : vehicle->_sprites) EXPECT_NE(sprite, nullptr);
        }
    }
    // Items are gathered by address, so two types that share one item would leave only 4 entries.
    EXPECT_EQ(items.size(), 5u) << "no item serves two kinds";
    // Each of the five listed types was found once, so a total of 5 leaves no room for an entry of
    // another type.
    EXPECT_EQ(view._infos.size(), 5u);
}

TEST_F(BuffViewContentTest, FiveSlotsStandApart)
{
    rt();
    ASSERT_NE(View(), nullptr);
    const BuffView& view = *View();
    ASSERT_EQ(view._viewBasePositions.size(), 5u);
    // Pairs are compared by exact coordinates, so only slots at the very same x and y fall
    // together and lower the count.
    std::set<std::pair<float, float>> places;
    for (const auto& slot : view._viewBasePositions) {
        ASSERT_TRUE(slot);
        places.insert({slot->anchored_position().x, slot->anchored_position().y});
    }
    EXPECT_EQ(places.size(), 5u);
}

}  // namespace

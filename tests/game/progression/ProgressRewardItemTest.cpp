// A reward on the info panel's progress bar: what each state shows, its
// place along the bar by threshold, and a click that only an open reward
// answers.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "game/progression/ProgressRewardItem.h"
#include "support/Finger.h"
#include "support/UiTest.h"

namespace {

using engine::Handle;
using Zuzeze::WorldMap::ProgressRewardItem;
using State = ProgressRewardItem::ButtonState;

// Assembles a reward item from bare widgets on a test canvas, wires its fields by hand and then
// drives it through Initialize, SetReward, UpdateButton and real taps. Results are read back from
// the widgets, the item's own getters, the recorded clicks and the animator's parameter writes.
// The widgets start out active, which matters wherever a state is expected to hide one of them or
// leave it alone.
class ProgressRewardItemTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        const Handle<engine::GameObject> canvas = make_canvas();
        const Handle<engine::GameObject> root = make_widget(canvas, "Item", {120.0f, 160.0f});
        // Both coordinates are non-zero on purpose: x must still be 5 after Initialize and is
        // replaced by SetReward, while y must stay 42 throughout.
        root->get<engine::UiRect>()->set_anchored_position({5.0f, 42.0f});
        item = root->add<ProgressRewardItem>();
        item->_rectTransform = root->get_handle<engine::UiRect>();
        const Handle<engine::GameObject> button = make_image(root, "BTN_Reward", {100.0f, 100.0f});
        item->BTN_Reward = button->add<engine::Button>();
        item->_rectButton = button->get_handle<engine::UiRect>();
        item->IMG_Reward_icon = make_widget(root, "Icon")->add<engine::Image>();
        // The icon, the dim, the check and the labels are created after the button under the same
        // root, so they can lie over it. With raycasts off they cannot take a tap meant for the
        // button.
        item->IMG_Reward_icon->raycast_target = false;
        item->IMG_Reward_dimd = make_widget(root, "Dimd")->add<engine::Image>();
        item->IMG_Reward_dimd->raycast_target = false;
        item->IMG_check_icon = make_widget(root, "Check")->add<engine::Image>();
        item->IMG_check_icon->raycast_target = false;
        item->TX_Percent = make_widget(root, "Percent")->add<engine::RichLabel>();
        item->TX_Percent->raycast_target = false;
        item->TX_reward_amount = make_widget(root, "Amount")->add<engine::RichLabel>();
        item->TX_reward_amount->raycast_target = false;
        item->Stemp = root->add<engine::Animator>();
        // Runs last, once the references above are assigned, so that setup work in it finds them
        // in place.
        item->on_create();
    }

    [[nodiscard]] static bool Shown(const engine::Component& c) { return c.game_object().active_self(); }

    Handle<ProgressRewardItem> item;
    // Reward id and index from each callback, in order of arrival.
    std::vector<std::pair<int, int>> clicks;
    testsupport::Finger finger;
};

// One row per state: which of the three parts must be visible afterwards. The name becomes the
// suffix of the test's name, so it has to be unique within the suite.
struct Look {
    const char* name;
    State state;
    bool dimd;
    bool check;
    bool button;
};

class ProgressRewardItemLookTest : public ProgressRewardItemTest, public ::testing::WithParamInterface<Look> {};

TEST_P(ProgressRewardItemLookTest, EachStateShowsItsParts)
{
    const Look& c = GetParam();
    // UpdateButton is called without Initialize, so everything seen comes from this call and the
    // active widgets of the setup. Rewarded therefore has to hide the button, Open the dim and the
    // check, and NotOpen all three.
    item->UpdateButton(c.state);
    EXPECT_EQ(item->State(), c.state);
    EXPECT_EQ(Shown(*item->IMG_Reward_dimd), c.dimd);
    EXPECT_EQ(Shown(*item->IMG_check_icon), c.check);
    EXPECT_EQ(Shown(*item->BTN_Reward), c.button);
}

INSTANTIATE_TEST_SUITE_P(States, ProgressRewardItemLookTest,
                         ::testing::Values(Look{"Rewarded", State::Rewarded, true, true, false},
                                           Look{"Open", State::Open, false, false, true},
                                           Look{"NotOpen", State::NotOpen, false, false, false},
                                           // Any other value only stores the state.
                                           Look{"Max", State::Max, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressRewardItemTest, TheRewardSitsAtItsThresholdAlongTheBar)
{
    item->Initialize([this](int id, int index) { clicks.emplace_back(id, index); }, nullptr, 1101, 30.0f, "500", 0);
    EXPECT_EQ(item->State(), State::NotOpen);
    EXPECT_EQ(item->TX_Percent->text(), "30");
    EXPECT_EQ(item->TX_reward_amount->text(), "500");
    EXPECT_EQ(item->_rectTransform->anchored_position().x, 5.0f) << "Initialize does not move it";
    // The bar gives 3.9 units per percent: 30 * 3.9 = 117, 100 * 3.9 = 390 and 12.5 * 3.9 = 48.75.
    // Going from 100 back to 0 also shows that x is set from the threshold and not added to the
    // previous place.
    for (const auto& [threshold, x] : std::vector<std::pair<float, float>>{{30.0f, 117.0f}, {100.0f, 390.0f},
                                                                            {0.0f, 0.0f}, {12.5f, 48.75f}}) {
        item->SetReward(nullptr, 2102, threshold, "5 MIN", 2);
        EXPECT_FLOAT_EQ(item->_rectTransform->anchored_position().x, x) << threshold;
        EXPECT_EQ(item->_rectTransform->anchored_position().y, 42.0f);
    }
    // The loop ended on 12.5, so the label keeps a fraction where there is one, while 30 was
    // written without decimals.
    EXPECT_EQ(item->TX_Percent->text(), "12.5");
    EXPECT_EQ(item->RewardId(), 2102);
    EXPECT_EQ(item->Index(), 2);
    EXPECT_EQ(item->State(), State::NotOpen) << "SetReward keeps the state";
}

TEST_F(ProgressRewardItemTest, OnlyAnOpenRewardAnswersItsButton)
{
    item->Initialize([this](int id, int index) { clicks.emplace_back(id, index); }, nullptr, 1102, 60.0f, "5 MIN", 1);
    finger.tap(item->BTN_Reward);  // not open yet, though the template shows the button
    EXPECT_TRUE(clicks.empty());
    item->UpdateButton(State::Open);
    finger.tap(item->BTN_Reward);
    // Exactly one entry: the tap made before the reward opened was dropped, not kept for later.
    // The id and index are those given to Initialize, which UpdateButton does not disturb.
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1102, 1}}));
    // Stops the test here if nothing was written, since back() on an empty list is undefined.
    ASSERT_FALSE(item->Stemp->parameter_writes().empty());
    EXPECT_EQ(item->Stemp->parameter_writes().back().name, ProgressRewardItem::STEMP_TRIGGER);
}

}  // namespace

// The snapping row: item positions, the release and coasting limits, drag
// lock and the go-to-item glide.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/UiRect.h"
#include "support/Finger.h"
#include "support/UiTest.h"
#include "uikit/SnapScrollView.h"

using namespace engine;
using Kavendro::UI::SnapScrollView;

namespace {

/// Five items of 200 with spacing 20 in a 1000-wide view: padding 400.
class SnapScrollViewTest : public uitest::UiTest {
protected:
    // The numbers make the positions easy to check. The content is 400 + 5 x 200 + 4 x 20 + 400 =
    // 1880 wide, which leaves 880 to scroll in a 1000-wide view. Neighbouring items lie 220 apart,
    // and 220 / 880 = 0.25.
    void SetUp() override
    {
        canvas = make_canvas();
        viewObj = make_image(canvas, "Scroll", {1000, 300});
        auto contentObj = make_widget(viewObj, "Content", {0, 200});
        auto rect = contentObj->get_handle<UiRect>();
        // Anchors and pivot sit on the left edge, so the content grows to the right when the
        // fitter widens it from 0, and the start of the row stays put.
        rect->set_anchor_min({0.0f, 0.5f});
        rect->set_anchor_max({0.0f, 0.5f});
        rect->set_pivot({0.0f, 0.5f});
        auto group = contentObj->add<HorizontalLayoutGroup>();
        // Padding of (1000 - 200) / 2 on both sides lets the first and last items reach the middle
        // of the view.
        group->padding = {400, 400, 0, 0};
        group->spacing = 20.0f;
        // The group must leave the children's sizes alone, or the items would not keep the width
        // of 200 that the expected positions are worked out from.
        group->child_control_width = group->child_control_height = false;
        group->child_force_expand_width = group->child_force_expand_height = false;
        contentObj->add<SizeFitter>()->horizontal_fit = FitMode::PreferredSize;
        for (int i = 0; i < 5; ++i) {
            items.push_back(make_widget(contentObj, "Item" + std::to_string(i), {200, 200}));
        }
        view = viewObj->add<SnapScrollView>();
        view->content = rect;
        view->HLG_Contents = group;
        view->RTF_Item = items[0]->get_handle<UiRect>();
        view->movement = ScrollMovement::Unrestricted;
        view->_snapLimitVelocity = 50.0f;
        view->_snapLimitDuration = 0.2f;
        view->Init();
        view->ResetItemNormals();
        // The listeners are added after the setup calls, so the counters hold nothing that Init()
        // or ResetItemNormals() might raise.
        view->OnChangeItemIndexEvent.add([this](int i) { indexEvents.push_back(i); });
        view->OnEndedScrollEvent.add([this] { ++ended; });
        view->OnBeginScrollEvent.add([this] { ++began; });
    }

    // 0 has the first item in the middle and 1 the last; a drag of 88 units changes it by 0.1.
    [[nodiscard]] float pos() const { return view->horizontal_normalized_position(); }

    Handle<GameObject> canvas, viewObj;
    std::vector<Handle<GameObject>> items;
    Handle<SnapScrollView> view;
    std::vector<int> indexEvents;
    int ended = 0, began = 0;
    testsupport::Finger finger;
};

TEST_F(SnapScrollViewTest, TheFiveItemRowHasFivePositionsEndingAtOne)
{
    const std::vector<float> expected{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    ASSERT_EQ(view->TotalItemCount(), 5) << "no positions past the last item";
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(view->ItemNormals()[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)], 1e-5f);
    }
    // Running both calls again must rebuild the positions, not append five more to them.
    view->Init();
    view->ResetItemNormals();
    EXPECT_EQ(view->TotalItemCount(), 5) << "a second Init changes nothing";
}

TEST_F(SnapScrollViewTest, AReleaseAtMinusTenSnapsAndAtPlusTenCoasts)
{
    // The release range is half open: -10 is inside and 10 is outside. The values just past each
    // end, -10.01 and 9.99, pin down which side is which.
    for (const auto& [v, snaps] : {std::pair{-10.0f, true}, std::pair{9.99f, true}, std::pair{10.0f, false},
                                   std::pair{-10.01f, false}}) {
        SCOPED_TRACE(testing::Message() << "release at " << v);
        finger.press(viewObj);
        finger.drag_by({-230.0f, 0.0f}, 4);
        // Set after the drag, so that the release is judged by this speed and not by the one the
        // finger movement left behind.
        view->velocity = {v, 0.0f};
        finger.release();
        EXPECT_EQ(view->IsSnapping(), snaps);
        run_frames(20);
        // Jumps back to the first item so that each case drags from the same place. The count of 4
        // at the end shows that these jumps do not count as a begun scroll.
        view->GoItemPos(0, true);
    }
    EXPECT_EQ(began, 4);
}

TEST_F(SnapScrollViewTest, ASnapGlidesToTheNearestItemAndReportsIt)
{
    finger.press(viewObj);
    finger.drag_by({-300.0f, 0.0f}, 5);  // 300 of 880: 0.34, nearest 0.25
    view->velocity = {0.0f, 0.0f};
    finger.release();
    EXPECT_EQ(indexEvents, std::vector<int>{1}) << "the index is set as the glide starts";
    EXPECT_EQ(ended, 0);
    run_frames(15);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(pos(), 0.25f);
    EXPECT_FALSE(view->IsSnapping());
}

TEST_F(SnapScrollViewTest, ACoastingViewSnapsOnceItsSpeedIsWithinTheLimitBothEndsIncluded)
{
    // Unlike the release range, this one includes both ends: 50 and -50 snap, 50.5 and -51 do not.
    for (const auto& [v, snaps] : {std::pair{50.0f, true}, std::pair{-50.0f, true}, std::pair{50.5f, false},
                                   std::pair{-51.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "coasting at " << v);
        view->GoItemPos(0, true);
        run_frames(20);
        view->velocity = {v, 0.0f};
        // Moving the content makes the view look at its speed at once, without a frame in between,
        // so the velocity has to be set before the move. At 0.4 the view lies between items, so
        // there is something to snap to.
        view->set_horizontal_normalized_position(0.4f);
        EXPECT_EQ(view->IsSnapping(), snaps);
        run_frames(20);
    }
}

TEST_F(SnapScrollViewTest, GoItemPosJumpsOrGlidesAndIgnoresBadIndices)
{
    // The count itself is the first index past the end. Both the gliding and the jumping form must
    // ignore an index out of range.
    view->GoItemPos(view->TotalItemCount(), false);
    view->GoItemPos(-1, true);
    run_frames(20);
    EXPECT_FLOAT_EQ(pos(), 0.0f);
    view->GoItemPos(0, true);
    EXPECT_TRUE(indexEvents.empty()) << "a jump to the current item raises nothing";

    view->GoItemPos(3, true);
    EXPECT_FLOAT_EQ(pos(), 0.75f);
    EXPECT_EQ(indexEvents, std::vector<int>{3});
    EXPECT_FALSE(view->IsSnapping()) << "the jump starts no snap";

    view->GoItemPos(1, false);
    EXPECT_FLOAT_EQ(pos(), 0.75f) << "from the current item's position";
    // Eight frames stop the glide partway and ten more finish it. GoItemPos reports the new index
    // only on arrival, whereas a snap after a release reports it as the glide starts.
    run_frames(8);
    EXPECT_GT(pos(), 0.25f);
    EXPECT_LT(pos(), 0.75f);
    EXPECT_EQ(indexEvents, std::vector<int>{3}) << "the index follows at the end";
    run_frames(10);
    EXPECT_FLOAT_EQ(pos(), 0.25f);
    EXPECT_EQ(indexEvents, (std::vector<int>{3, 1}));
    EXPECT_FALSE(view->IsSnapping()) << "the glide's own moves start no snap";
}

TEST_F(SnapScrollViewTest, DragLockIgnoresDragsEntirely)
{
    view->DragLock = true;
    finger.press(viewObj);
    finger.drag_by({-300.0f, 0.0f}, 5);
    finger.release();
    EXPECT_FLOAT_EQ(pos(), 0.0f);
    // A locked view must not even announce a scroll, so this count is checked as well as the
    // position.
    EXPECT_EQ(began, 0);
    EXPECT_FALSE(view->IsSnapping());
}

}  // namespace

// The boost offers' pager on the shipped HUD: dimming, arrows and dots by
// the number of popups registered when it opened, paging with wrap and the
// slides, and arrows that wait for the popup's close button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/boosts/IPopup.h"
#include "game/ui/RVPlatformPopupView.h"
#include "game/ui/UIManager.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::UI::RVPlatformPopupView;

/// An offer popup under the pager's root; its close button shows when
/// `blockInput` is set.
class PagedPopup : public Zuzeze::RV::IPopup {
public:
    // The object starts inactive to match `visible`, which starts false. Show() and Hide() change
    // both together, so a test can read either one to learn the popup's state.
    PagedPopup(RVPlatformPopupView& pager, const std::string& name)
    {
        root = engine::create_object(name);
        root->set_parent(pager.Root()->game_object_handle(), false);
        root->set_active(false);
    }
    [[nodiscard]] bool IsVisible() const override { return visible; }
    [[nodiscard]] bool IsBlockInput() const override { return blockInput; }
    [[nodiscard]] engine::Handle<engine::GameObject> Root() const override { return root; }
    void Show() override
    {
        visible = true;
        root->set_active(true);
    }
    void Hide() override
    {
        visible = false;
        root->set_active(false);
    }
    void Refresh() override {}

    engine::Handle<engine::GameObject> root;
    bool visible = false;
    bool blockInput = true;
};

// The fixture borrows the pager from the HUD and owns the popups. The pager is handed only raw
// pointers to them, so they stay in `popups` until the test ends.
class RVPlatformPopupViewTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        pager = Zuzeze::UI::UIManager::Instance()->GetRVPlatformPopupView().get();
        // A fatal failure in SetUp() makes gtest skip the test body, so the tests use `pager`
        // without checking it again.
        ASSERT_NE(pager, nullptr);
    }

    /// Registers `n` popups and opens the first, as its pad would.
    void open_with(int n)
    {
        // All popups are registered before the first one opens, because the pager fixes its pages
        // at opening. The names run from Popup0 upwards and turn up in the log lines that the
        // paging test compares.
        for (int i = 0; i < n; ++i) {
            // Each popup is allocated separately, so the pointer given to the pager stays valid
            // when the vector grows.
            popups.push_back(std::make_unique<PagedPopup>(*pager, "Popup" + std::to_string(i)));
            pager->Register(popups.back().get());
        }
        // The fake does not report to the pager by itself, so the helper calls Show() and then
        // OnChangeActivation(). `n` must be at least 1, since front() needs an element.
        popups.front()->Show();
        pager->OnChangeActivation(popups.front().get(), true);
        step();
    }
    [[nodiscard]] bool active(const engine::Handle<engine::UiRect>& rect) const
    {
        // An unset handle counts as inactive, and so does a rect whose parent is switched off.
        return rect && rect->game_object().active_in_hierarchy();
    }
    [[nodiscard]] int active_dots() const
    {
        int n = 0;
        for (const auto& dot : pager->Dots()) {
            // This reads each dot's own flag, so the count does not depend on whether the row
            // around the dots is showing.
            n += dot.GO_Self->active_self() ? 1 : 0;
        }
        return n;
    }

    RVPlatformPopupView* pager = nullptr;
    std::vector<std::unique_ptr<PagedPopup>> popups;
};

TEST_F(RVPlatformPopupViewTest, OnePopupDimsWithoutArrowsOrDots)
{
    open_with(1);
    EXPECT_TRUE(active(pager->RTF_Dimd));
    EXPECT_FALSE(active(pager->RTF_Navigator));
    EXPECT_FALSE(active(pager->RTF_Pages));
    EXPECT_EQ(pager->CurrentPopupIndex(), 0);

    // Closing takes the same two calls as opening: the popup hides, then the pager is told. With
    // no other popup open, the current popup becomes null and the dimming goes.
    popups[0]->Hide();
    pager->OnChangeActivation(popups[0].get(), false);
    EXPECT_EQ(pager->CurrentPopup(), nullptr);
    EXPECT_FALSE(active(pager->RTF_Dimd));
}

TEST_F(RVPlatformPopupViewTest, ThreePopupsShowArrowsAndThreeDots)
{
    open_with(3);
    EXPECT_TRUE(active(pager->RTF_Dimd));
    EXPECT_TRUE(active(pager->RTF_Navigator));
    EXPECT_TRUE(active(pager->RTF_Pages));
    ASSERT_EQ(pager->Dots().size(), 3u);
    EXPECT_EQ(active_dots(), 3);
    const std::vector<float> alphas = {pager->Dots()[0].IMG_Dot->color().a, pager->Dots()[1].IMG_Dot->color().a,
                                       pager->Dots()[2].IMG_Dot->color().a};
    // The dot of the current page is opaque and the others are faded to 0.35. Page 0 is current,
    // so the full alpha comes first.
    EXPECT_EQ(alphas, (std::vector<float>{1.0f, 0.35f, 0.35f}));

    // A popup registered while the pager is open waits for the next opening.
    auto late = std::make_unique<PagedPopup>(*pager, "Late");
    pager->Register(late.get());
    EXPECT_EQ(pager->Actives().size(), 3u);
    // `late` is a local, so it has to leave the pager's list before it is destroyed at the end of
    // the body.
    pager->Unregister(late.get());
}

TEST_F(RVPlatformPopupViewTest, PagingWrapsBothWaysAndSlides)
{
    open_with(3);
    // Going back from index 0 wraps to the last page, which is 2 with three popups.
    tap(pager->BTN_Prev->game_object());
    EXPECT_EQ(pager->CurrentPopupIndex(), 2);
    EXPECT_EQ(pager->CurrentPopup(), popups[2].get());
    EXPECT_TRUE(logged("[RVPlatformPopupView] PrevPopup : 0(Popup0) -> 2(Popup2)"));
    EXPECT_TRUE(popups[2]->visible);
    EXPECT_FALSE(popups[0]->visible);
    EXPECT_FLOAT_EQ(pager->Dots()[2].IMG_Dot->color().a, 1.0f);
    EXPECT_FLOAT_EQ(pager->Dots()[0].IMG_Dot->color().a, 0.35f);
    // The new page comes in from the left over 0.25 s.
    EXPECT_LT(popups[2]->root->transform().local_position().x, 0.0f);
    // Waiting 0.3 s outlasts the 0.25 s slide, so the positions are final. The new page rests at 0
    // and the old one has been pushed out to the right, at 720.
    run_for(0.3);
    EXPECT_FLOAT_EQ(popups[2]->root->transform().local_position().x, 0.0f);
    EXPECT_FLOAT_EQ(popups[0]->root->transform().local_position().x, 720.0f);

    // Next wraps the other way, from 2 to 0, and slides the other way too: Popup2 ends at -720
    // instead of 720.
    tap(pager->BTN_Next->game_object());
    EXPECT_EQ(pager->CurrentPopupIndex(), 0);
    EXPECT_TRUE(logged("[RVPlatformPopupView] NextPopup : 2(Popup2) -> 0(Popup0)"));
    run_for(0.3);
    EXPECT_FLOAT_EQ(popups[2]->root->transform().local_position().x, -720.0f);
    // This is a plain step from 0 to 1, which shows that paging goes on normally after a wrap.
    tap(pager->BTN_Next->game_object());
    EXPECT_EQ(pager->CurrentPopupIndex(), 1);
}

TEST_F(RVPlatformPopupViewTest, ArrowsWaitForTheCloseButton)
{
    // Two popups are the fewest that bring up arrows to tap.
    open_with(2);
    // While the current popup reports false, a tap on the arrow leaves the index at 0. Once it
    // reports true again, the same tap moves to 1.
    popups[0]->blockInput = false;
    tap(pager->BTN_Next->game_object());
    EXPECT_EQ(pager->CurrentPopupIndex(), 0);
    popups[0]->blockInput = true;
    tap(pager->BTN_Next->game_object());
    EXPECT_EQ(pager->CurrentPopupIndex(), 1);
}

TEST_F(RVPlatformPopupViewTest, OpeningAnotherPopupHidesTheCurrentOne)
{
    open_with(2);
    popups[1]->Show();
    pager->OnChangeActivation(popups[1].get(), true);
    // The test never calls Hide() on Popup0, so it can only have been the pager that closed it
    // when Popup1 became active.
    EXPECT_FALSE(popups[0]->visible);
    EXPECT_EQ(pager->CurrentPopupIndex(), 1);
    // Closing the one that is not current changes nothing.
    pager->OnChangeActivation(popups[0].get(), false);
    EXPECT_EQ(pager->CurrentPopup(), popups[1].get());
    EXPECT_TRUE(active(pager->RTF_Dimd));
}

}  // namespace

// The interstitial announcement popups: the framework's generic one and the
// prison's, on a small view tree of their widgets, its director and (for
// the prison) a few icon objects and stage pictures.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <type_traits>
#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ads/DISWPPrisonView.h"
#include "game/ads/DISWPSampleView.h"
#include "support/Finger.h"
#include "support/RuntimeFixture.h"
#include "uikit/popup/ShowHideDirector.h"

namespace {

using namespace engine;
using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::IPopupView;
using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::UI::DISWPPrisonView;
using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::UI::DISWPSampleView;
using Kavendro::UI::Popup::ShowHideDirector;
using Zuzeze::Data::UserData;

// Puts the two popups on a hand-built widget tree and drives them with frames and taps. Make
// builds and wires a view; a test then calls Init, which hides it, and Show with a reward and a
// callback, lets frames run until the show has ended, and closes it with a tap or a direct button
// event. The callback is expected at the end of the hide animation, not at the press, so counting
// its calls shows when a showing is over. Stage tests must set the stage before Make, because the
// prison view keeps the picture of the stage it was made with.
class DISWPPopupViewTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // At 0.05 s a frame, the 0.25 s animation takes about five frames and the usual
        // run_for(0.5) about ten, so one wait outlasts a whole show or hide.
        config.frame_dt = 0.05;
        rt();
        UserData::LoadData();
    }

    // Returns the button and hands its label back through caption. Both buttons are 300 wide and
    // Make puts them at x 200 and -200, which leaves a gap of 100 between them, so a tap on one
    // can't land on the other.
    static Handle<engine::Button> MakeButton(GameObject& parent, const char* name, float x,
                                             Handle<RichLabel>& caption)
    {
        Handle<GameObject> obj = parent.create_child(name);
        Handle<UiRect> rect = obj->add<UiRect>();
        rect->set_size_delta({300.0f, 90.0f});
        rect->set_anchored_position({x, -300.0f});
        obj->add<Image>();
        caption = obj->create_child(std::string(name) + "Caption")->add<RichLabel>();
        // The label lies over its button; taken out of raycasts, it can't catch the tap meant for
        // the button.
        caption->raycast_target = false;
        return obj->add<engine::Button>();
    }

    /// A view of type T with every widget and a 0.25 s director; the prison
    /// view also gets `icons` icon objects and `pictures` stage pictures.
    template <class T>
    Handle<T> Make(int icons = 5, int pictures = 5)
    {
        Handle<GameObject> root = create_object("Popup");
        root->add<UiRect>();
        root->add<Canvas>();
        Handle<UiGroup> group = root->add<UiGroup>();
        Handle<T> view = root->add<T>();
        view->BTN_GetReward = MakeButton(*root, "BTN_GetReward", 200.0f, view->TMP_GetRewardCaption);
        view->BTN_OK = MakeButton(*root, "BTN_OK", -200.0f, view->TMP_OKCaption);
        view->IMG_Icon = root->create_child("IMG_Icon")->add<Image>();
        view->TMP_PopupTitle = root->create_child("TMP_PopupTitle")->add<RichLabel>();
        view->TMP_PopupMessage = root->create_child("TMP_PopupMessage")->add<RichLabel>();
        Handle<ShowHideDirector> director = root->add<ShowHideDirector>();
        // This is the group on the root, the same one whose alpha the Init test reads back as 0.
        director->_canvasGroupList = {group};
        director->SetDuration(0.25f);
        view->_showHideDirector = director;
        // The branch must be if constexpr: the icon and picture members are used just for the
        // prison view, and for another T the block is discarded instead of compiled.
        if constexpr (std::is_same_v<T, DISWPPrisonView>) {
            view->_icon = view->IMG_Icon;
            // Kept in the fixture so that a test can later tell by pointer whether the view
            // replaced it.
            initialPicture = Sprite::create("template", 10.0f, 10.0f);
            view->_icon->sprite = initialPicture;
            for (int i = 0; i < icons; ++i) {
                view->_goIcons.push_back(root->create_child("Icon_" + std::to_string(i + 1)));
            }
            // Names start at one and the list at zero, so stage_3 sits at index 2, and with three
            // pictures stage 4 has no entry.
            for (int stage = 1; stage <= pictures; ++stage) {
                view->_iconSprites.push_back(Sprite::create("stage_" + std::to_string(stage), 10.0f, 10.0f));
            }
        }
        return view;
    }

    static bool Up(const DISWPSampleView& view) { return view.game_object().active_self(); }
    static bool Active(const Handle<engine::Button>& button) { return button->game_object().active_self(); }

    /// Shows, lets the show end and taps the button that shows; the hide
    /// runs to its end.
    void ShowAndClose(DISWPSampleView& view, int reward, int& hides)
    {
        // The callback holds a reference to the caller's counter, so the counter must outlive the
        // showing.
        view.Show(reward, [&hides] { ++hides; });
        run_for(0.5);
        // Exactly one of the two buttons is expected to be active, so testing BTN_OK is enough to
        // pick the one to tap.
        finger.tap(Active(view.BTN_OK) ? view.BTN_OK : view.BTN_GetReward);
        run_for(0.5);
    }

    /// The title and the active icon objects (one-based) of each of six showings.
    struct Showing {
        std::string title;
        std::vector<int> activeIcons;
    };
    // Six showings are one more than the five titles, so the wrap to the first title is seen even
    // with a full set of icons. The reward is 0 and the closing tap goes to BTN_OK.
    std::vector<Showing> SixShowings(DISWPPrisonView& view)
    {
        std::vector<Showing> seen;
        int hides = 0;
        for (int i = 0; i < 6; ++i) {
            view.Show(0, [&hides] { ++hides; });
            // Read before any frame runs, so Show itself has to set the title and the icons.
            Showing s{view.TMP_PopupTitle->text(), {}};
            for (std::size_t k = 0; k < view._goIcons.size(); ++k) {
                if (view._goIcons[k]->active_self()) {
                    s.activeIcons.push_back(static_cast<int>(k) + 1);
                }
            }
            seen.push_back(s);
            run_for(0.5);
            finger.tap(view.BTN_OK);
            run_for(0.5);
        }
        // Six calls prove that every showing really closed before the next one began; otherwise
        // the recorded order would mean little.
        EXPECT_EQ(hides, 6);
        return seen;
    }

    // Set by Make for a prison view and replaced by the next such Make; it stays null for the
    // framework's view.
    std::shared_ptr<Sprite> initialPicture;
    testsupport::Finger finger;
};

TEST_F(DISWPPopupViewTest, InitHidesAtOnceWithoutAFrameAndDeactivates)
{
    Handle<DISWPSampleView> sample = Make<DISWPSampleView>();
    Handle<DISWPPrisonView> prison = Make<DISWPPrisonView>();
    // Both pointers are cast to the base class so that the list has a single element type.
    for (DISWPSampleView* view : {static_cast<DISWPSampleView*>(sample.get()), static_cast<DISWPSampleView*>(prison.get())}) {
        // Goes through the interface, as a caller that knows just IPopupView would. No frame runs
        // before the checks, so Init must finish the hide by itself.
        static_cast<IPopupView&>(*view).Init();
        EXPECT_FALSE(Up(*view));
        EXPECT_FALSE(view->_showHideDirector->IsShown());
        EXPECT_FALSE(view->_showHideDirector->IsDirecting()) << "no animation";
        EXPECT_FLOAT_EQ(view->game_object().get<UiGroup>()->alpha, 0.0f);
    }
}

TEST_F(DISWPPopupViewTest, AShowingEndsOnceHoweverOftenItsButtonsArePressed)
{
    Handle<DISWPSampleView> view = Make<DISWPSampleView>();
    view->Init();
    int hides = 0;
    view->Show(50, [&hides] { ++hides; });
    EXPECT_TRUE(Up(*view));
    run_for(0.5);
    finger.tap(view->BTN_GetReward);
    // Calling the handler directly skips the raycast, so these two presses reach the view while
    // its hide is already running.
    view->OnButtonEvent(*view->BTN_GetReward);
    view->OnButtonEvent(*view->BTN_OK);
    EXPECT_EQ(hides, 0) << "not before the hide has ended";
    EXPECT_TRUE(Up(*view));
    run_for(0.5);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(Up(*view));
    view->OnButtonEvent(*view->BTN_OK);
    run_for(0.5);
    EXPECT_EQ(hides, 1) << "a press after the hide changes nothing";

    // The counter stands at 1 here; a leftover callback from the first showing would push it past
    // 2.
    ShowAndClose(*view, 0, hides);
    EXPECT_EQ(hides, 2) << "the next showing has its own callback";
}

TEST_F(DISWPPopupViewTest, AnotherButtonDoesNotClose)
{
    Handle<DISWPSampleView> view = Make<DISWPSampleView>();
    view->Init();
    int hides = 0;
    view->Show(0, [&hides] { ++hides; });
    run_for(0.5);
    // A third button that is neither BTN_OK nor BTN_GetReward; the view has to look at which
    // button sent the event.
    Handle<engine::Button> other = view->TMP_PopupTitle->game_object().add<engine::Button>();
    view->OnButtonEvent(*other);
    run_for(0.5);
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(Up(*view));
}

// The flag ok says that BTN_OK is expected, and BTN_GetReward is then expected to be inactive.
struct ButtonCase {
    const char* name;
    bool prison;
    int reward;
    bool ok;
    const char* caption;  ///< the reward button's caption when it shows
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of the
// struct's bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class DISWPPopupButtonsTest : public DISWPPopupViewTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DISWPPopupButtonsTest, TheButtonsFollowTheAmount)
{
    const ButtonCase& c = GetParam();
    // The two handles differ in type, so the prison one is converted to the base handle to give
    // the conditional one result type.
    Handle<DISWPSampleView> view = c.prison ? Handle<DISWPSampleView>(Make<DISWPPrisonView>())
                                            : Make<DISWPSampleView>();
    view->Init();
    // The empty callback is enough, as the popup is never closed here.
    view->Show(c.reward, {});
    EXPECT_EQ(Active(view->BTN_OK), c.ok);
    EXPECT_EQ(Active(view->BTN_GetReward), !c.ok);
    if (!c.ok) {
        EXPECT_EQ(view->TMP_GetRewardCaption->text(), c.caption);
    }
}

// An amount above zero brings the reward button on the framework's popup, while 0 and -5 bring OK.
// The prison's popup shows OK even for 50. The names become test name suffixes, so they must be
// unique and plain alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Amounts, DISWPPopupButtonsTest,
    ::testing::Values(ButtonCase{"FrameworkFifty", false, 50, false, "GET 50"},
                      ButtonCase{"FrameworkZero", false, 0, true, ""},
                      ButtonCase{"FrameworkNegative", false, -5, true, ""},
                      ButtonCase{"PrisonFifty", true, 50, true, ""}, ButtonCase{"PrisonZero", true, 0, true, ""}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(DISWPPopupViewTest, SixShowingsGoThroughTheTitlesFromTheSecondAndWrapAtTheFewerIconObjects)
{
    const std::vector<std::string> t = {DISWPPrisonView::TITLE_1, DISWPPrisonView::TITLE_2, DISWPPrisonView::TITLE_3,
                                        DISWPPrisonView::TITLE_4, DISWPPrisonView::TITLE_5};
    struct Case {
        int icons;
        std::vector<int> order;  ///< one-based title and icon of each showing
    };
    // The index is 0 after Init and the first showing already uses title 2. With three icons the
    // order turns back after title 3, giving 2, 3, 1, though five titles exist.
    for (const Case& c : {Case{5, {2, 3, 4, 5, 1, 2}}, Case{3, {2, 3, 1, 2, 3, 1}}}) {
        SCOPED_TRACE(c.icons);
        Handle<DISWPPrisonView> view = Make<DISWPPrisonView>(c.icons);
        view->Init();
        EXPECT_EQ(view->InfoIndex(), 0);
        const std::vector<Showing> seen = SixShowings(*view);
        ASSERT_EQ(seen.size(), c.order.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].title, t[static_cast<std::size_t>(c.order[i] - 1)]) << "showing " << i + 1;
            // Comparing the whole list also catches a previous icon left active.
            EXPECT_EQ(seen[i].activeIcons, std::vector<int>{c.order[i]}) << "showing " << i + 1;
        }
    }
    // The loop above compares against the constants themselves, so these lines are what pins the
    // wording and its line breaks.
    EXPECT_STREQ(DISWPPrisonView::TITLE_1, "TIME FOR\nLUNCH!");
    EXPECT_STREQ(DISWPPrisonView::TITLE_2, "LET'S TAKE A\nSHORT BREAK");
    EXPECT_STREQ(DISWPPrisonView::TITLE_3, "LET'S CATCH\nTHE ESCAPED PRISONER");
    EXPECT_STREQ(DISWPPrisonView::TITLE_4, "TIME TO SCOUT!");
    EXPECT_STREQ(DISWPPrisonView::TITLE_5, "LET'S TIME TO\nSTRETCH");
}

TEST_F(DISWPPopupViewTest, TheStagePictureIsTheOneOfTheStageWhenTheViewWasMade)
{
    UserData::Stage(3);
    Handle<DISWPPrisonView> view = Make<DISWPPrisonView>();
    view->Init();
    ASSERT_TRUE(view->_icon->sprite);
    EXPECT_EQ(view->_icon->sprite->name, "stage_3");
    // Two full showings follow this change, so a picture refreshed on Show or on hide would turn
    // up as stage_4.
    UserData::Stage(4);
    int hides = 0;
    ShowAndClose(*view, 0, hides);
    ShowAndClose(*view, 0, hides);
    EXPECT_EQ(view->_icon->sprite->name, "stage_3") << "later stage changes are not followed";
}

TEST_F(DISWPPopupViewTest, AStageWithoutAPictureKeepsThePictureWithAWarning)
{
    UserData::Stage(4);
    // Five icons but three pictures, so stage 4 lies one past the end of the picture list.
    Handle<DISWPPrisonView> view = Make<DISWPPrisonView>(5, 3);
    view->Init();
    EXPECT_EQ(view->_icon->sprite, initialPicture);
    EXPECT_TRUE(logged_fragment("[Kavendro.FT.DISWP.SampleView.ResetIcon] No stage picture for stage 4"));
    int hides = 0;
    ShowAndClose(*view, 0, hides);
    EXPECT_EQ(hides, 1) << "the popup works all the same";
}

TEST_F(DISWPPopupViewTest, ShowAndButtonPressesAreLogged)
{
    Handle<DISWPSampleView> view = Make<DISWPSampleView>();
    view->Init();
    int hides = 0;
    // A reward of 30 makes BTN_GetReward the active button, hence its name in the second line.
    ShowAndClose(*view, 30, hides);
    EXPECT_TRUE(logged("[Kavendro.FT.DISWP.SampleView.Show] BEGIN | rewardAmount: 30"));
    EXPECT_TRUE(logged("[Kavendro.FT.DISWP.SampleView.Show] BEGIN | button name: BTN_GetReward"));
}

}  // namespace

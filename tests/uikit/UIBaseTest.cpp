// The view base's click routing, the mount slot and the path lookups.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "support/Finger.h"
#include "support/UiTest.h"
#include "uikit/AssignHelper.h"
#include "uikit/UIBase.h"
#include "uikit/UIComponentUtil.h"

using namespace engine;
using Kavendro::UIv2::AssignHelper;
using Kavendro::UIv2::UIBase;
using Kavendro::UIv2::UIComponentUtil;

namespace {

// Records the widgets handed to the view's two handlers, in the order they arrive, so that a test
// can check both who was clicked and how often.
struct PopupView : UIBase {
    std::vector<const Button*> buttons;
    std::vector<const Toggle*> toggles;
    // Calls the base handler first, so that the base's own handling of a click runs in these tests
    // too.
    void OnButtonEvent(Button& button) override
    {
        UIBase::OnButtonEvent(button);
        buttons.push_back(&button);
    }
    void OnToggleEvent(Toggle& toggle) override { toggles.push_back(&toggle); }
};

class UIBaseTest : public uitest::UiTest {
protected:
    // The three widgets are set apart so that a tap lands on one of them: the close button sits
    // high on the right, the reward button in the middle and the toggle on the left. Each control
    // is bound to the view here, and this binding is what carries its clicks to the handlers.
    void SetUp() override
    {
        canvas = make_canvas();
        root = make_widget(canvas, "Popup", {800, 1600});
        view = root->add<PopupView>();
        close = make_image(root, "BTN_Close", {100, 100});
        close->get<UiRect>()->set_anchored_position({300, 700});
        reward = make_image(root, "BTN_Reward", {300, 120});
        sound = make_image(root, "TGL_Sound", {100, 100});
        sound->get<UiRect>()->set_anchored_position({-300, 0});
        view->BindButton(close->add<Button>());
        view->BindButton(reward->add<Button>());
        view->BindToggle(sound->add<Toggle>());
    }
    Handle<GameObject> canvas, root, close, reward, sound;
    Handle<PopupView> view;
    testsupport::Finger finger;
};

TEST_F(UIBaseTest, ClicksReachTheViewWithTheWidgetThatWasUsed)
{
    // The close button is tapped twice with the other button between, so the list must keep both
    // order and repeats.
    finger.tap(close);
    finger.tap(reward);
    finger.tap(close);
    ASSERT_EQ(view->buttons.size(), 3u);
    EXPECT_EQ(view->buttons[0], close->get<Button>());
    EXPECT_EQ(view->buttons[1], reward->get<Button>());
    EXPECT_EQ(view->buttons[2], close->get<Button>());

    finger.tap(sound);
    ASSERT_EQ(view->toggles.size(), 1u);
    EXPECT_EQ(view->toggles[0], sound->get<Toggle>());
    // One tap flips the toggle, so ending off means that it started on.
    EXPECT_FALSE(sound->get<Toggle>()->is_on());
}

TEST_F(UIBaseTest, AViewThatIsGoneHearsNothingAndBreaksNothing)
{
    // Only the view component goes. The buttons stay alive and still answer the tap, so their
    // listeners run with no view to call.
    destroy_immediate(view);
    finger.tap(close);
    SUCCEED() << "the button's listener found no view and did nothing";
}

TEST_F(UIBaseTest, OneViewIsMountedAtATime)
{
    // A second view on its own object, needed to show that unmounting checks which view is asking.
    auto other = make_widget(canvas, "Other")->add<PopupView>();
    EXPECT_EQ(AssignHelper::MountedUI(), nullptr);
    EXPECT_TRUE(AssignHelper::MountUI(view.get()));
    EXPECT_EQ(AssignHelper::MountedUI(), view.get());

    // Mounting null returns false and logs an error, but it does not clear the slot. UnmountUI is
    // the call that empties it.
    EXPECT_FALSE(AssignHelper::MountUI(nullptr));
    EXPECT_TRUE(logged(AssignHelper::MOUNT_ERROR));
    EXPECT_EQ(AssignHelper::MountedUI(), view.get()) << "a failed mount keeps the mounted view";

    AssignHelper::UnmountUI(other.get());
    EXPECT_EQ(AssignHelper::MountedUI(), view.get()) << "only the mounted view unmounts";
    // No unmount is needed first: the new view simply takes the slot.
    EXPECT_TRUE(AssignHelper::MountUI(other.get()));
    EXPECT_EQ(AssignHelper::MountedUI(), other.get()) << "mounting replaces";
    AssignHelper::UnmountUI(other.get());
    EXPECT_EQ(AssignHelper::MountedUI(), nullptr);

    EXPECT_TRUE(AssignHelper::MountUI(view.get()));
    // The view goes with its object, without an UnmountUI call. The slot must then answer null and
    // not the address of the dead view.
    destroy_immediate(root);
    EXPECT_EQ(AssignHelper::MountedUI(), nullptr) << "a destroyed view is no longer mounted";
}

TEST_F(UIBaseTest, PathLookupsAnswerNullWithTheirErrorLines)
{
    const Transform& popup = root->transform();
    // An icon below the close button gives the lookups a path of two steps to follow.
    auto deep = make_image(close, "Icon");
    EXPECT_EQ(UIComponentUtil::FindChild(&popup, "BTN_Close/Icon"), &deep->transform());
    // The same lookup can start from a transform, a game object or a view. The three calls here
    // cover one form each.
    EXPECT_EQ(UIComponentUtil::FindComponent<Button>(&popup, "BTN_Reward"), reward->get<Button>());
    EXPECT_EQ(UIComponentUtil::FindComponent<Image>(root.get(), "BTN_Close/Icon"), deep->get<Image>());
    EXPECT_EQ(UIComponentUtil::FindComponent<Toggle>(view.get(), "TGL_Sound"), sound->get<Toggle>());
    EXPECT_EQ(log().count(LogType::Error), 0u);

    // A child without the component: null, silently.
    EXPECT_EQ(UIComponentUtil::FindComponent<Toggle>(&popup, "BTN_Close"), nullptr);
    EXPECT_EQ(log().count(LogType::Error), 0u);

    // Here the child itself is absent, which is logged with the component type and the path. A
    // child that lacks the component, as above, gives null without a line.
    EXPECT_EQ(UIComponentUtil::FindComponent<Button>(&popup, "BTN_Missing"), nullptr);
    EXPECT_TRUE(logged("[UIv2.UIComponentUtil.FindComponent<Button>] 오브젝트를 찾지 못했습니다. path: BTN_Missing"));

    // No transform: the FindChild error, then the FindComponent one.
    const std::size_t before = log().count(LogType::Error);
    // The cast picks the transform form, since a bare nullptr would fit more than one pointer
    // overload.
    EXPECT_EQ(UIComponentUtil::FindComponent<Button>(static_cast<const Transform*>(nullptr), "BTN_Close"), nullptr);
    const std::vector<std::string> errors = log().lines_of(LogType::Error);
    // Errors logged earlier in the test are still in the list, so the two new lines are found by
    // counting on from the size before the call.
    ASSERT_EQ(errors.size(), before + 2);
    EXPECT_EQ(errors[before], UIComponentUtil::FIND_CHILD_ERROR);
    EXPECT_EQ(errors[before + 1], "[UIv2.UIComponentUtil.FindComponent<Button>] 오브젝트를 찾지 못했습니다. path: BTN_Close");

    EXPECT_EQ(UIComponentUtil::FindComponent<Button>(static_cast<const GameObject*>(nullptr), "x"), nullptr);
    // Only the last line is compared, so this checks the FindComponent message and makes no claim
    // about lines before it.
    EXPECT_EQ(log().lines_of(LogType::Error).back(),
              "[UIv2.UIComponentUtil.FindComponent<Button>] 오브젝트를 찾지 못했습니다. path: x");
}

}  // namespace

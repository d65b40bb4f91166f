// The tracking pre-popup: its texts by device language, the callback once
// per show, and the flag that the close callback clears last.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ATTPrePopupManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Finger.h"
#include "support/UiTest.h"
#include "uikit/ATTPrePopupView.h"

using namespace engine;
using Kavendro::Core::ATTPrePopup::ATTPrePopupManager;
using Kavendro::Core::ATTPrePopup::ATTPrePopupView;

namespace {

// Drives the tracking pre-popup through its static manager and a real tap on its button, and
// checks what callers see: texts, callback order, the visible flag and the exact log lines. The
// fixture registers a small hand-built template in place of a designed one, so a show goes through
// the usual load, instantiate and refresh path. A test then usually calls ShowPopup, looks at the
// active view and presses OK, which hides the view and runs the waiting callbacks. Tests that
// compare whole log lists clear the capture first, so that only the lines of the steps under test
// remain.
class ATTPrePopupTest : public uitest::UiTest {
protected:
    ATTPrePopupTest()
    {
        // The lambda reads withTemplate when it runs, not when it is assigned, so a test can flip
        // the flag and restart to get an engine without the template.
        config.register_content = [this](Resources& resources) {
            if (!withTemplate) {
                return;
            }
            resources.register_template(ATTPrePopupManager::VIEW_PREFAB_PATH, [this](GameObject& root) {
                ++builds;
                root.add<UiRect>();
                root.add<Canvas>();
                Handle<ATTPrePopupView> view = root.add<ATTPrePopupView>();
                Handle<GameObject> button = root.create_child("BTN_OK");
                // The size gives the button an area for the finger to hit, since press() goes
                // through a tap and not a direct call.
                button->add<UiRect>()->set_size_delta({200.0f, 80.0f});
                button->add<Image>();
                view->BTN_OK = button->add<Button>();
                // The label sits on the button's own object, whereas the title and message get
                // children of their own.
                view->TXT_OK = button->add<Text>();
                view->TXT_Title = root.create_child("TXT_Title")->add<Text>();
                view->TXT_Message = root.create_child("TXT_Message")->add<Text>();
            });
        };
    }

    void SetUp() override { canvas = make_canvas(); }

    // Finds active views only: null means the popup is not on screen, although the hidden view may
    // still exist for reuse.
    ATTPrePopupView* view() { return find_first_of_type<ATTPrePopupView>(); }
    // Needs the popup on screen, as view() is dereferenced without a check.
    void press() { finger.tap(view()->BTN_OK->game_object_handle()); }

    Handle<GameObject> canvas;
    testsupport::Finger finger;
    // Counts runs of the template builder, so a test can tell a reused view from one built anew.
    int builds = 0;
    bool withTemplate = true;
};

TEST_F(ATTPrePopupTest, TheTextsFollowTheDeviceLanguageWithEnglishForTheRest)
{
    struct Case {
        SystemLanguage language;
        const char* title;
        const char* button;
    };
    // Korean has its own texts; Chinese and Basque both end up with the English ones.
    for (const Case& c : {Case{SystemLanguage::Korean, "더 나은 플레이", "계속하기"},
                          Case{SystemLanguage::Chinese, "Better Play", "Continue"},
                          Case{SystemLanguage::Basque, "Better Play", "Continue"}}) {
        // Set before the show, because the view picks its texts while it is being shown.
        platform().set_system_language(c.language);
        ATTPrePopupManager::ShowPopup(nullptr);
        ASSERT_NE(view(), nullptr);
        EXPECT_EQ(view()->TXT_Title->text, c.title);
        EXPECT_EQ(view()->TXT_OK->text, c.button);
        // Closes the popup so that the next round is a real show. Left open, the next ShowPopup
        // would be skipped as already visible and the Korean texts would stay.
        press();
    }
    EXPECT_EQ(ATTPrePopupView::TextSet().size(), 27u);
    EXPECT_EQ(ATTPrePopupView::TextSet().at(SystemLanguage::English).Message,
              "We'll reduce unnecessary ads so you can stay focused on the game.\nWhen you choose Allow, you'll see "
              "fewer irrelevant ads and more that match your gameplay.");
    EXPECT_TRUE(logged("[ATTPrePopupView] Language not found, falling back to English"));
    EXPECT_TRUE(logged("[ATTPrePopupView] RefreshView called, Language: Korean"));
}

TEST_F(ATTPrePopupTest, ASecondShowAnswersAtOnceAndTheFirstWaitsForTheButton)
{
    std::vector<std::string> calls;
    ATTPrePopupManager::ShowPopup([&] { calls.emplace_back("first"); });
    ATTPrePopupManager::ShowPopup([&] { calls.emplace_back("second"); });
    // The second callback has run inside its own ShowPopup call, before any press; the first is
    // still held.
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(logged("[ATTPrePopupManager] Already visible, skipping"));
    press();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(ATTPrePopupManager::IsVisiblePopup());
    EXPECT_FALSE(view() != nullptr) << "the view is inactive after the press";
}

TEST_F(ATTPrePopupTest, AShowFromInsideTheCloseCallbackIsAnsweredAtOnce)
{
    std::vector<std::string> calls;
    ATTPrePopupManager::ShowPopup([&] {
        calls.emplace_back("first");
        EXPECT_TRUE(ATTPrePopupManager::IsVisiblePopup()) << "cleared only after the callback returns";
        ATTPrePopupManager::ShowPopup([&] { calls.emplace_back("inner"); });
    });
    // Drops the lines of the outer show, so the list below holds only what the press causes.
    log().clear_capture();
    press();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "inner"}));
    const std::vector<std::string> lines = log().lines_of(LogType::Log);
    // The hidden line comes before the caller's callback runs. The inner show then finds the flag
    // still set, so it logs the skip and answers without showing the view again.
    const std::vector<std::string> expected = {"[ATTPrePopupManager] View hidden callback",
                                               "[ATTPrePopupManager] ShowPopup called",
                                               "[ATTPrePopupManager] Already visible, skipping"};
    EXPECT_EQ(lines, expected);
}

// Hide lowers only the flag: the view stays active and keeps its callback, which the later press
// still runs once.
TEST_F(ATTPrePopupTest, HideClearsTheFlagAndLeavesThePopupUp)
{
    int calls = 0;
    ATTPrePopupManager::ShowPopup([&] { ++calls; });
    ATTPrePopupManager::Hide();
    EXPECT_FALSE(ATTPrePopupManager::IsVisiblePopup());
    ASSERT_NE(view(), nullptr) << "still on screen";
    EXPECT_EQ(calls, 0);
    press();
    EXPECT_EQ(calls, 1);
}

// With the flag lowered by Hide, the second show is not skipped as in the test of two plain shows.
// It joins the caller already waiting, and one press answers both.
TEST_F(ATTPrePopupTest, AShowAfterHideWhileUpKeepsTheEarlierCallerWaitingToo)
{
    std::vector<std::string> calls;
    ATTPrePopupManager::ShowPopup([&] { calls.emplace_back("first"); });
    ATTPrePopupManager::Hide();
    ATTPrePopupManager::ShowPopup([&] { calls.emplace_back("second"); });
    EXPECT_TRUE(calls.empty()) << "the screen is up, so neither caller goes on yet";
    EXPECT_TRUE(ATTPrePopupManager::IsVisiblePopup());
    press();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "each caller once, the earlier first";
    EXPECT_FALSE(ATTPrePopupManager::IsVisiblePopup());
    EXPECT_EQ(view(), nullptr);
}

TEST_F(ATTPrePopupTest, AFirstShowAndItsCloseWriteTheirLinesInOrder)
{
    log().clear_capture();
    ATTPrePopupManager::ShowPopup(nullptr);
    press();
    // The show writes all lines but the last, which comes from the press. The load and instantiate
    // lines appear because no view exists yet, and English because the test sets no language.
    const std::vector<std::string> expected = {
        "[ATTPrePopupManager] ShowPopup called",
        "[ATTPrePopupManager] CreateView called",
        "[ATTPrePopupManager] Loading prefab from path: ATTPrePopup/ATTPrePopupView",
        "[ATTPrePopupManager] Prefab loaded, instantiating",
        "[ATTPrePopupManager] View instantiated successfully",
        "[ATTPrePopupManager] CreateView success, showing view",
        "[ATTPrePopupView] Show called",
        "[ATTPrePopupView] RefreshView called, Language: English",
        "[ATTPrePopupView] Setting texts - Title: Better Play",
        "[ATTPrePopupView] Setting gameObject active",
        "[ATTPrePopupView] View is now visible",
        "[ATTPrePopupManager] View hidden callback",
    };
    EXPECT_EQ(log().lines_of(LogType::Log), expected);
    EXPECT_TRUE(log().lines_of(LogType::Error).empty());
}

TEST_F(ATTPrePopupTest, ALaterShowReusesTheViewWithoutLoadingTheTemplateAgain)
{
    int calls = 0;
    ATTPrePopupManager::ShowPopup([&] { ++calls; });
    press();
    // Taken after the first show, so the check compares against whatever that show needed and not
    // a fixed number.
    const int built = builds;
    log().clear_capture();
    ATTPrePopupManager::ShowPopup([&] { ++calls; });
    EXPECT_EQ(builds, built);
    EXPECT_TRUE(logged("[ATTPrePopupManager] View already exists"));
    ASSERT_NE(view(), nullptr);
    press();
    // One run for each show: a first callback kept past its press would run again here and give 3.
    EXPECT_EQ(calls, 2);
}

TEST_F(ATTPrePopupTest, WithoutATemplateTheCallbackRunsAtOnce)
{
    withTemplate = false;
    // Content is registered at start-up, so the changed flag takes effect only after a restart.
    restart();
    int calls = 0;
    ATTPrePopupManager::ShowPopup([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // A failed show must not leave the flag set, or later shows would be skipped as already
    // visible.
    EXPECT_FALSE(ATTPrePopupManager::IsVisiblePopup());
    EXPECT_TRUE(logged("[ATTPrePopupManager] CreateView failed"));
    EXPECT_TRUE(logged_fragment("[ATTPrePopupManager] Failed to load prefab"));
}

}  // namespace

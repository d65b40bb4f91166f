// The iOS refund help popup through the customer-service manager: its texts,
// the show and hide tweens of its director, the lock after OK, the link that
// opens the page every time and the one popup kept for the run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "framework/cs/CustomerServiceManager.h"
#include "framework/cs/CustomerServiceSettings.h"
#include "support/Finger.h"
#include "support/UiTest.h"
#include "uikit/AppleRefundHelpPopupView.h"
#include "uikit/popup/ShowHideDirector.h"

using namespace engine;
using Kavendro::Core::App;
using Kavendro::UI::Popup::ShowHideDirector;
using namespace Kavendro::Core::Common::CS;

namespace {

// The same constant feeds the settings and the expectations, so the link caption and the opened
// address are both checked against the configured page.
constexpr const char* kPage = "https://refunds.example.com/report";
// `Open()` takes no callbacks, so the tests count these log lines to see how often the manager's
// OK and link callbacks ran. The match is on the whole line; rewording the message in the manager
// breaks the counts here.
constexpr const char* kOkLog = "[CustomerServiceManager.OpenAppleRefundHelpPopup] 팝업 표시 완료";
constexpr const char* kLinkLog = "[CustomerServiceManager.OpenAppleRefundHelpPopup] 애플 환불 도움말 페이지 열기";

// Opens the popup through the manager and then works on the view directly. Time matters here: a
// frame lasts 0.05 s and a tween 0.25 s, so a tween takes about 5 frames, and the `run_frames(10)`
// in the tests leaves room to spare.
class AppleRefundHelpPopupTest : public uitest::UiTest {
protected:
    AppleRefundHelpPopupTest()
    {
        config.frame_dt = 0.05;
        config.register_content = [this](Resources& resources) {
            // Settings go in before the template check, so the missing-template test fails for the
            // template alone and not for absent settings.
            auto settings = std::make_shared<CustomerServiceSettings>();
            settings->_supportEmail = "support@example.com";
            settings->_refundPageUrl = kPage;
            resources.override_asset<CustomerServiceSettings>(CustomerServiceSettings::SettingsPath, settings);
            if (!withTemplate) {
                return;
            }
            resources.register_template(CustomerServiceManager::APPLE_REFUND_HELP_POPUP_PATH, [this](GameObject& root) {
                ++builds;
                root.add<UiRect>();
                root.add<Canvas>();
                // The handle is kept because the director below fades this group; its alpha is
                // what the come-back test reads at the end.
                Handle<UiGroup> group = root.add<UiGroup>();
                Handle<AppleRefundHelpPopupView> view = root.add<AppleRefundHelpPopupView>();
                view->BTN_OK = Button(root, "BTN_OK", -200.0f);
                view->BTN_AppleLink = Button(root, "BTN_AppleLink", 200.0f);
                view->TXT_BtnOKCaption = view->BTN_OK->game_object().add<Text>();
                view->TXT_AppleLink = view->BTN_AppleLink->game_object().add<Text>();
                view->TXT_Title = root.create_child("TXT_Title")->add<Text>();
                view->TXT_Message = root.create_child("TXT_Message")->add<Text>();
                Handle<ShowHideDirector> director = root.add<ShowHideDirector>();
                director->_canvasGroupList = {group};
                director->SetDuration(0.25f);
                view->_showHideDirector = director;
            });
        };
    }

    // Within this class the helper's name hides the engine's type of the same name, which is why
    // the type is written as `engine::Button` here and in `tap`.
    static Handle<engine::Button> Button(GameObject& root, const char* name, float y)
    {
        Handle<GameObject> obj = root.create_child(name);
        Handle<UiRect> rect = obj->add<UiRect>();
        rect->set_size_delta({300.0f, 90.0f});
        rect->set_anchored_position({0.0f, y});
        obj->add<Image>();
        return obj->add<engine::Button>();
    }

    void SetUp() override { canvas = make_canvas(); }

    bool Open() { return CustomerServiceManager::Instance().TryOpenAppleRefundHelpPopup(); }
    AppleRefundHelpPopupView* view()
    {
        // Keeps the handle from the first successful search, so the popup can still be examined
        // after it has gone inactive. The first call must therefore come while it is up.
        if (!viewHandle) {
            if (AppleRefundHelpPopupView* active = find_first_of_type<AppleRefundHelpPopupView>()) {
                viewHandle = active->self<AppleRefundHelpPopupView>();
            }
        }
        return viewHandle.get();
    }
    bool up() { return view() != nullptr && view()->game_object().active_in_hierarchy(); }
    // Counts exact matches among the ordinary log lines; errors are not included, and the
    // missing-template test counts those itself.
    int count(const std::string& line)
    {
        int n = 0;
        for (const std::string& l : log().lines_of(LogType::Log)) {
            n += l == line ? 1 : 0;
        }
        return n;
    }
    void tap(const Handle<engine::Button>& button) { finger.tap(button->game_object_handle()); }

    Handle<GameObject> canvas;
    Handle<AppleRefundHelpPopupView> viewHandle;
    testsupport::Finger finger;
    int builds = 0;
    bool withTemplate = true;
};

TEST_F(AppleRefundHelpPopupTest, ItShowsTheTextsOfTheLanguageAndTheLinkOpensThePageEveryTime)
{
    // Set before the popup opens, since the texts are read straight after the show. Korean covers
    // the title and both captions, while the message stays English.
    App::Language(SystemLanguage::Korean);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(up());
    EXPECT_TRUE(view()->IsVisible());
    EXPECT_EQ(view()->TXT_Title->text, "iOS 환불안내");
    EXPECT_EQ(view()->TXT_BtnOKCaption->text, "확인");
    EXPECT_EQ(view()->TXT_AppleLink->text, std::string("<color=#323232>웹 사이트 링크:</color> ") + kPage);
    EXPECT_TRUE(view()->TXT_Message->text.starts_with("Thank you for playing our game.")) << "English for the rest";

    // The test runs no frames of its own before this tap, and it still counts: on the first show
    // the link does not wait for the tween. A popup reopened after OK does wait, as the next test
    // shows.
    tap(view()->BTN_AppleLink);
    run_frames(10);
    tap(view()->BTN_AppleLink);
    EXPECT_EQ(platform().opened_urls(), (std::vector<std::string>{kPage, kPage}));
    EXPECT_EQ(count(kLinkLog), 2);
    EXPECT_TRUE(up()) << "the link leaves the popup up";
}

TEST_F(AppleRefundHelpPopupTest, OkHidesThroughTheTweenAndLocksTheButtonsUntilTheNextShowEnds)
{
    ASSERT_TRUE(Open());
    // Ten frames are 0.5 s, twice the tween, so the show has ended before OK is tapped.
    run_frames(10);
    tap(view()->BTN_OK);
    EXPECT_EQ(count(kOkLog), 1);
    EXPECT_TRUE(view()->IsVisible()) << "still visible while the hide tween runs";
    // Both events bypass the touch path, so what rejects them is the view's lock, which covers the
    // link as well as OK.
    view()->OnButtonEvent(*view()->BTN_OK);
    view()->OnButtonEvent(*view()->BTN_AppleLink);
    EXPECT_EQ(count(kOkLog), 1) << "a second OK during the hide is ignored";
    EXPECT_TRUE(platform().opened_urls().empty());
    run_frames(10);
    EXPECT_FALSE(up());
    EXPECT_FALSE(view()->IsVisible());

    // The lock set by OK outlives the hide. It is released only when the following show tween
    // ends, so an OK sent in between must not reach the log.
    ASSERT_TRUE(Open());
    EXPECT_EQ(builds, 1) << "one popup for the run";
    EXPECT_TRUE(view()->LockedButtons()) << "locked until the show tween ends";
    view()->OnButtonEvent(*view()->BTN_OK);
    EXPECT_EQ(count(kOkLog), 1);
    run_frames(10);
    EXPECT_FALSE(view()->LockedButtons());
    // The count rises from 1 to 2, proving that the reopened popup got working callbacks and was
    // really unlocked.
    tap(view()->BTN_OK);
    EXPECT_EQ(count(kOkLog), 2);
}

TEST_F(AppleRefundHelpPopupTest, AShowWhileUpKeepsTheFirstCallbacksAndAShowWhileGoingAwayComesBack)
{
    ASSERT_TRUE(Open());
    run_frames(10);
    int later = 0;
    // Asks the view directly while it is already up. Had it taken these callbacks, the OK below
    // would raise `later` and the manager's log line would be missing.
    view()->Show([&] { ++later; }, [&] { ++later; });
    tap(view()->BTN_OK);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(count(kOkLog), 1) << "the first callbacks stay";

    // Two frames are 0.1 s of the 0.25 s hide, so the popup is partly faded and still active when
    // the manager is asked again.
    run_frames(2);
    ASSERT_TRUE(Open()) << "asked again during the hide";
    run_frames(10);
    EXPECT_TRUE(up()) << "the popup comes back instead of vanishing";
    EXPECT_TRUE(view()->IsVisible());
    EXPECT_FALSE(view()->LockedButtons());
    // The interrupted hide left an alpha between 0 and 1. Checking for exactly full opacity shows
    // that the show ran to its end from there.
    EXPECT_FLOAT_EQ(view()->game_object().get<UiGroup>()->alpha, 1.0f);
}

TEST_F(AppleRefundHelpPopupTest, AMissingTemplateIsAnErrorEachTime)
{
    // Read during content registration, so it has to be set before `restart()`.
    withTemplate = false;
    restart();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Open());
    int errors = 0;
    for (const std::string& l : log().lines_of(LogType::Error)) {
        errors += l == "[CustomerServiceManager.OpenAppleRefundHelpPopup] 팝업 로드에 실패했습니다." ? 1 : 0;
    }
    // Two calls, two errors: a failed load is not remembered, and the second call tries again.
    EXPECT_EQ(errors, 2);
}

}  // namespace

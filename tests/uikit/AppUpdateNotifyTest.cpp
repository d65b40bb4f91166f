// The update notice: its two modes and their texts, the four answers, the
// flag that only the manager clears, the exempt identifier and the
// developer-build device-id button with its clipboard toast.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppHooks.h"
#include "app/AppUpdateNotifyManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "support/BuildFlavour.h"
#include "support/Finger.h"
#include "support/UiTest.h"
#include "uikit/AppUpdateNotifyPopupView.h"
#include "uikit/SimpleToastMessage.h"
#include "uikit/SimpleToastMessageSettings.h"
#include "uikit/SimpleToastMessageView.h"

using namespace engine;
using Kavendro::Core::App;
using Kavendro::Core::AppHooks;
using Kavendro::Core::AppUpdateNotify::AppUpdateNotifyManager;
using Kavendro::Core::AppUpdateNotify::AppUpdateNotifyPopupView;
using Kavendro::Util::STM::SimpleToastMessage;
using Kavendro::Util::STM::SimpleToastMessageItemView;
using Kavendro::Util::STM::SimpleToastMessageSettings;
using Kavendro::Util::STM::SimpleToastMessageView;
using EResult = AppUpdateNotifyManager::EResult;

namespace {

// Builds one button and hands back two things: the Button as the result and the Text through
// `caption`. Both sit on the same object, so a caption is visible exactly when its button is. The
// callers pass y values of 200, 0 and -200; with a height of 80 that leaves a gap of 120 between
// neighbours, and a tap on one cannot land on the next.
Handle<Button> MakeButton(GameObject& parent, const char* name, float y, Handle<Text>& caption)
{
    Handle<GameObject> button = parent.create_child(name);
    Handle<UiRect> rect = button->add<UiRect>();
    rect->set_size_delta({200.0f, 80.0f});
    rect->set_anchored_position({0.0f, y});
    button->add<Image>();
    caption = button->add<Text>();
    return button->add<Button>();
}

// Drives the notice from both ends: tests show it through the manager and answer it through the
// view, and `record()` collects what the caller would hear. The popup and toast templates are
// assembled by hand, with the same public fields the views read at run time.
class AppUpdateNotifyTest : public uitest::UiTest {
protected:
    AppUpdateNotifyTest()
    {
        // The lambda keeps `this` and reads `withTemplate` when the content is registered, not
        // when the fixture is constructed. A test that changes the flag must therefore call
        // `restart()` afterwards for it to count.
        config.register_content = [this](Resources& resources) {
            // The toast needs its full set of parts here because copying the device id raises a
            // real toast, whose bar text and canvas the developer-build test then reads.
            resources.register_template(SimpleToastMessage::ViewPath, [](GameObject& root) {
                root.add<UiRect>();
                root.add<Canvas>();
                Handle<SimpleToastMessageView> toast = root.add<SimpleToastMessageView>();
                toast->_rtfAlign = root.create_child("Align")->add<UiRect>();
                Handle<GameObject> bar = toast->_rtfAlign->game_object().create_child("Bar");
                Handle<SimpleToastMessageItemView> item = bar->add<SimpleToastMessageItemView>();
                toast->_itemView = item;
                item->_rtfSelf = bar->add<UiRect>();
                item->_canvas = bar->add<Canvas>();
                item->_canvasGroup = bar->add<UiGroup>();
                item->_imageBg = bar->add<Image>();
                item->_tmpMessage = bar->create_child("Message")->add<Text>();
            });
            // Toast settings are registered before the early return below, so leaving out the
            // popup template takes nothing else away.
            resources.override_asset<SimpleToastMessageSettings>(SimpleToastMessage::SettingsPath,
                                                                 std::make_shared<SimpleToastMessageSettings>());
            // Returning here leaves the popup path without a template, which is the situation that
            // makes ShowPopup answer FailedToShow.
            if (!withTemplate) {
                return;
            }
            resources.register_template(AppUpdateNotifyManager::VIEW_PREFAB_PATH, [this](GameObject& root) {
                // Counts how often the template is built. Tests compare it with 1 after several
                // shows to prove that the popup is reused and not made again.
                ++builds;
                root.add<UiRect>();
                root.add<Canvas>();
                Handle<AppUpdateNotifyPopupView> view = root.add<AppUpdateNotifyPopupView>();
                // The button is returned and its caption is written into the view's field by the
                // same call, so both references are wired together.
                view->BTN_Update = MakeButton(root, "BTN_Update", 200.0f, view->TXT_UpdateCaption);
                view->BTN_NotNow = MakeButton(root, "BTN_NotNow", 0.0f, view->TXT_NotNowCaption);
                view->BTN_DeviceId = MakeButton(root, "BTN_DeviceId", -200.0f, view->TXT_DeviceId);
                view->TXT_Title = root.create_child("TXT_Title")->add<Text>();
                view->TXT_Message = root.create_child("TXT_Message")->add<Text>();
            });
        };
    }

    void SetUp() override
    {
        canvas = make_canvas();
        // `device` is a local copy: the identifier reaches the platform only through `set_device`,
        // and the other device fields keep their values. The same "device-0042" is later expected
        // in the caption and on the clipboard.
        DeviceInfo device = platform().device();
        device.unique_identifier = "device-0042";
        platform().set_device(device);
    }

    /// The view, active or not, once made (the engine finds active ones only).
    AppUpdateNotifyPopupView* made()
    {
        // The handle is looked up once and then kept, since a search would no longer find the
        // popup after it closes. The first call in a test must come while the popup is active; if
        // nothing has ever been shown, the result is null.
        if (!viewHandle) {
            if (AppUpdateNotifyPopupView* active = find_first_of_type<AppUpdateNotifyPopupView>()) {
                viewHandle = active->self<AppUpdateNotifyPopupView>();
            }
        }
        return viewHandle.get();
    }
    // Checks for null first, so it can be asked before any popup exists.
    bool up() { return made() != nullptr && made()->game_object().active_in_hierarchy(); }
    // Looks at the whole hierarchy, so a button inside a closed popup also counts as not shown. To
    // learn about the mode, ask while the popup is up.
    static bool shown(const Handle<Button>& button) { return button->game_object().active_in_hierarchy(); }
    // Sends a simulated touch to the button's object. Where a button is hidden, the tests call
    // `OnButtonEvent` directly instead, to reach the view's own checks.
    void tap(const Handle<Button>& button) { finger.tap(button->game_object_handle()); }

    // Callbacks from several calls append to the same `results`, so within one test the answers of
    // successive shows add up in order.
    AppUpdateNotifyManager::HideCallback record()
    {
        return [this](EResult result) { results.push_back(result); };
    }

    Handle<GameObject> canvas;
    Handle<AppUpdateNotifyPopupView> viewHandle;
    testsupport::Finger finger;
    std::vector<EResult> results;
    int builds = 0;
    bool withTemplate = true;
};

TEST_F(AppUpdateNotifyTest, TheTextsFollowTheModeAndTheAppLanguageWithEnglishForTheRest)
{
    // One row per language and mode, giving the expected title, message and update caption.
    struct Case {
        SystemLanguage language;
        bool forced;
        const char* title;
        const char* message;
        const char* update;
    };
    // Korean translates the message and the caption but keeps the English title, while Dutch gets
    // English throughout. Indonesian appears in both modes because its update caption changes with
    // the mode: MEMPERBARUI in the normal one, PERBARUI in the forced one.
    for (const Case& c : {
             Case{SystemLanguage::Korean, false, "Notice", "이 기능을 사용하려면 업데이트가 필요합니다.", "업데이트"},
             Case{SystemLanguage::Dutch, false, "Notice", "This feature requires an update.", "UPDATE"},
             Case{SystemLanguage::Dutch, true, "Notice",
                  "A new version has been released. Please update to continue playing.", "UPDATE"},
             Case{SystemLanguage::Indonesian, false, "Melihat", "Fitur ini memerlukan pembaruan.", "MEMPERBARUI"},
             Case{SystemLanguage::Indonesian, true, "Melihat",
                  "Versi baru telah dirilis. Silakan perbarui untuk melanjutkan bermain.", "PERBARUI"},
         }) {
        SCOPED_TRACE(std::string(system_language_name(c.language)) + (c.forced ? " forced" : " normal"));
        // The language is set before the show, because the texts are expected to be in place as
        // soon as ShowPopup returns. No frame is run in between.
        App::Language(c.language);
        AppUpdateNotifyManager::ShowPopup(c.forced, nullptr);
        ASSERT_TRUE(up());
        AppUpdateNotifyPopupView& view = *made();
        EXPECT_EQ(view.TXT_Title->text, c.title);
        EXPECT_EQ(view.TXT_Message->text, c.message);
        EXPECT_EQ(view.TXT_UpdateCaption->text, c.update);
        EXPECT_EQ(shown(view.BTN_NotNow), !c.forced) << "not now is offered in the normal mode only";
        // Clears the manager's flag so that the next round is not refused as AlreadyShowing. No
        // button is tapped here, so nothing else would clear it.
        AppUpdateNotifyManager::Hide();
    }
    const auto& normal = AppUpdateNotifyPopupView::TextSet();
    const auto& forced = AppUpdateNotifyPopupView::ForcedUpdateTextSet();
    // Equal sizes, together with the `contains` check for each normal key below, prove that both
    // sets cover the same languages. A language added to one set must be added to the other, and
    // both counts here must be raised.
    ASSERT_EQ(normal.size(), 15u);
    ASSERT_EQ(forced.size(), 15u);
    for (const auto& [language, text] : normal) {
        // Has to be an ASSERT: `at()` on the next line would throw for a language that the forced
        // set lacks.
        ASSERT_TRUE(forced.contains(language)) << system_language_name(language);
        const AppUpdateNotifyPopupView::LocalizeText& f = forced.at(language);
        EXPECT_EQ(f.Title, text.Title);
        EXPECT_EQ(f.NotNow, text.NotNow);
        EXPECT_NE(f.Message, text.Message);
        // Compares two truths: the captions must match for each language except Indonesian, where
        // they must differ. A plain equality check would fail on that one language.
        EXPECT_EQ(f.Update == text.Update, language != SystemLanguage::Indonesian) << system_language_name(language);
    }
    EXPECT_EQ(normal.at(SystemLanguage::Turkish).NotNow, "Şimdi değil");
    EXPECT_EQ(forced.at(SystemLanguage::Arabic).Message, "تم إصدار إصدار جديد. يرجى التحديث للمتابعة");
}

TEST_F(AppUpdateNotifyTest, TheNormalNoticeClosesOnItsFirstAnswerAndASecondShowIsRefused)
{
    std::vector<EResult> second;
    AppUpdateNotifyManager::ShowPopup(false, record());
    // Asks for the forced mode on purpose. Had the refused call touched the popup, "not now" would
    // have vanished, and the check on BTN_NotNow below would notice.
    AppUpdateNotifyManager::ShowPopup(true, [&](EResult r) { second.push_back(r); });
    // The refusal reaches the second caller during the call itself, and the first caller hears
    // nothing of it.
    EXPECT_EQ(second, std::vector<EResult>{EResult::AlreadyShowing});
    ASSERT_TRUE(up());
    EXPECT_TRUE(shown(made()->BTN_NotNow)) << "the first notice is left as it was";
    EXPECT_TRUE(results.empty());

    tap(made()->BTN_NotNow);
    EXPECT_EQ(results, std::vector<EResult>{EResult::NotNow});
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
    EXPECT_FALSE(up());
    // A closed popup cannot be touched, so the event is sent to the view directly. Only the view's
    // lock is left to stop a second answer.
    made()->OnButtonEvent(*made()->BTN_Update);
    EXPECT_EQ(results.size(), 1u) << "the buttons are locked once it closed";

    // Closing by an answer also cleared the manager's flag, so this show is accepted, and the same
    // popup takes answers again.
    AppUpdateNotifyManager::ShowPopup(false, record());
    tap(made()->BTN_Update);
    // Hiding an unanswered notice reports NotNow, as the last block shows. Here Update has already
    // been given, so the hide must add nothing and `results` stays at two entries.
    made()->Hide();
    EXPECT_EQ(results, (std::vector<EResult>{EResult::NotNow, EResult::Update}))
        << "the answer after closing goes nowhere";
    EXPECT_EQ(builds, 1);

    AppUpdateNotifyManager::ShowPopup(false, record());
    made()->Hide();
    EXPECT_EQ(results.back(), EResult::NotNow) << "hiding the view answers not now";
    EXPECT_FALSE(up());
}

TEST_F(AppUpdateNotifyTest, TheForcedNoticeReportsEveryTapUntilTheManagerHidesIt)
{
    AppUpdateNotifyManager::ShowPopup(true, record());
    // In the forced mode an answer neither closes nor locks the popup, so two taps give two Update
    // results. A caller must cope with hearing the same answer repeatedly.
    tap(made()->BTN_Update);
    tap(made()->BTN_Update);
    EXPECT_EQ(results, (std::vector<EResult>{EResult::Update, EResult::Update}));
    EXPECT_TRUE(up()) << "the forced notice never closes by itself";
    EXPECT_TRUE(AppUpdateNotifyManager::IsVisiblePopup());

    // From here the flag and the screen disagree: IsVisiblePopup says false while the popup is
    // still active and still bound to the first callback. The third result below comes through
    // that old callback.
    AppUpdateNotifyManager::Hide();
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
    EXPECT_TRUE(up()) << "Hide clears the flag only";
    tap(made()->BTN_Update);
    EXPECT_EQ(results.size(), 3u) << "and the popup keeps reporting";

    std::vector<EResult> later;
    // Accepted because the manager goes by its flag, not by whether the popup is on screen. The
    // show replaces the mode, the texts and the callback of the popup that is still up.
    AppUpdateNotifyManager::ShowPopup(false, [&](EResult r) { later.push_back(r); });
    EXPECT_EQ(builds, 1) << "the same popup";
    // The button was hidden by the forced mode, so this proves that a reused popup is set up
    // afresh. It is an ASSERT because the tap below needs the button.
    ASSERT_TRUE(shown(made()->BTN_NotNow)) << "in the new mode";
    EXPECT_EQ(made()->TXT_Message->text, "This feature requires an update.");
    tap(made()->BTN_NotNow);
    EXPECT_EQ(later, std::vector<EResult>{EResult::NotNow});
    EXPECT_EQ(results.size(), 3u) << "the earlier caller hears nothing more";
    EXPECT_FALSE(up());
}

TEST_F(AppUpdateNotifyTest, WithoutATemplateTheCallerHearsFailedToShow)
{
    // Must come before `restart()`, which registers the content again and reads the flag on the
    // way.
    withTemplate = false;
    restart();
    AppUpdateNotifyManager::ShowPopup(true, record());
    // A failed show without a callback must pass quietly. Since this call reports to nobody,
    // `results` holds the one answer of the call before it.
    AppUpdateNotifyManager::ShowPopup(false, nullptr);
    EXPECT_EQ(results, std::vector<EResult>{EResult::FailedToShow});
    // A show that fails must not leave the flag set, or later calls would be refused as
    // AlreadyShowing with nothing on screen.
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
    EXPECT_EQ(made(), nullptr);
}

TEST_F(AppUpdateNotifyTest, OnlyTheStoredIdentifierExactlyIsExempt)
{
    std::optional<std::string> stored;
    // The hook captures `stored` by reference, so assigning it in the loop changes the next lookup
    // without installing a new hook. Other keys get no value, so a lookup under the wrong key
    // would fail the one case that expects true.
    AppHooks::Current().RemoteConfigValue = [&](const std::string& key) -> std::optional<std::string> {
        return key == AppUpdateNotifyManager::IB_ID_KEY ? stored : std::nullopt;
    };
    struct Case {
        std::optional<std::string> stored;
        const char* deviceId;
        bool exempt;
    };
    // The comparison neither folds case nor trims: with "abc-1" stored, "ABC-1" and "abc-1 " with
    // a trailing space are both refused, and only "abc-1" itself passes.
    for (const Case& c : {Case{std::nullopt, "", false}, Case{"", "", false}, Case{"abc-1", "abc-1", true},
                          Case{"abc-1", "ABC-1", false}, Case{"abc-1", "abc-1 ", false}, Case{"abc-1", "", false}}) {
        stored = c.stored;
        EXPECT_EQ(AppUpdateNotifyManager::IsIBID(c.deviceId), c.exempt)
            << "stored '" << c.stored.value_or("<none>") << "', device '" << c.deviceId << "'";
    }
    // The line carries the stored value first and the asked one second. It is written for refused
    // identifiers too, as this pair shows.
    EXPECT_TRUE(logged("[Kavendro.AppUpdateNotifyManager.IsIBID] ignoreBundleId: abc-1, bundleId: ABC-1"));
    EXPECT_TRUE(logged("[Kavendro.AppUpdateNotifyManager.IsIBID] ignoreBundleId: , bundleId: "));

    // Removes the hook itself, not just its value. `stored` still holds "abc-1" from the last
    // case, an identifier that was exempt a moment ago, so the false below can come only from the
    // missing hook.
    AppHooks::Current().RemoteConfigValue = nullptr;
    EXPECT_FALSE(AppUpdateNotifyManager::IsIBID("abc-1")) << "no remote configuration counts as empty";
}

TEST_F(AppUpdateNotifyTest, DeveloperBuildsShowTheDeviceIdAndCopyItWithAToast)
{
    ASSERTS_DEVELOPER_ANSWER();
    AppUpdateNotifyManager::ShowPopup(false, record());
    // The reference stays usable for the whole test because the popup is neither closed nor
    // rebuilt in it.
    AppUpdateNotifyPopupView& view = *made();
    ASSERT_TRUE(shown(view.BTN_DeviceId));
    EXPECT_EQ(view.TXT_DeviceId->text, "device-0042");
    tap(view.BTN_DeviceId);
    EXPECT_EQ(platform().clipboard(), "device-0042");
    // Checked with ASSERT because the next line dereferences the toast view.
    ASSERT_NE(SimpleToastMessage::View(), nullptr);
    SimpleToastMessageItemView& bar = *SimpleToastMessage::View()->ItemView();
    EXPECT_EQ(bar._tmpMessage->text, "Copied to clipboard");
    EXPECT_EQ(bar._canvas->sorting_order, 3500);
    // The copy button goes through the same view as the answers but must not report or close, so
    // the player can still choose afterwards.
    EXPECT_TRUE(results.empty()) << "copying is no answer";
    EXPECT_TRUE(up());
}

TEST_F(AppUpdateNotifyTest, ReleaseBuildsHideTheDeviceIdButton)
{
    ASSERTS_RELEASE_ANSWER();
    AppUpdateNotifyManager::ShowPopup(false, record());
    EXPECT_FALSE(shown(made()->BTN_DeviceId));
    // Fills the caption by hand, so that a missing text cannot be the reason why nothing is
    // copied.
    made()->TXT_DeviceId->text = "device-0042";
    // The hidden button cannot be tapped, so the event goes straight to the view: hiding the
    // button is not the only barrier, the handler refuses too.
    made()->OnButtonEvent(*made()->BTN_DeviceId);
    EXPECT_EQ(platform().clipboard(), "") << "release builds never copy the identifier";
    EXPECT_EQ(SimpleToastMessage::View(), nullptr);
}

}  // namespace

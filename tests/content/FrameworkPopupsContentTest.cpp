// The framework's shipped popups in the running game: the update notice, the
// tracking pre-popup and the refund help each bind every widget of their
// template, come up over the game scene and answer a finger's taps; the
// support mail goes to the shipped address; the shipped "IB_ID" exempts no
// device until a remote value names one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ATTPrePopupManager.h"
#include "app/AppUpdateNotifyManager.h"
#include "app/IATTPrePopupView.h"
#include "app/IAppUpdateNotifyPopupView.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/cs/CustomerServiceManager.h"
#include "framework/cs/CustomerServiceSettings.h"
#include "framework/cs/IAppleRefundHelpPopupView.h"
#include "support/BuildFlavour.h"
#include "support/game/GameTest.h"
#include "uikit/ATTPrePopupView.h"
#include "uikit/AppUpdateNotifyPopupView.h"
#include "uikit/AppleRefundHelpPopupView.h"
#include "uikit/SimpleToastMessage.h"
#include "uikit/SimpleToastMessageView.h"
#include "uikit/popup/ShowHideDirector.h"

namespace {

using Kavendro::Core::ATTPrePopup::ATTPrePopupManager;
using Kavendro::Core::ATTPrePopup::ATTPrePopupView;
using Kavendro::Core::ATTPrePopup::IATTPrePopupView;
using Kavendro::Core::AppUpdateNotify::AppUpdateNotifyManager;
using Kavendro::Core::AppUpdateNotify::AppUpdateNotifyPopupView;
using Kavendro::Core::AppUpdateNotify::IAppUpdateNotifyPopupView;
using Kavendro::Core::Common::CS::AppleRefundHelpPopupView;
using Kavendro::Core::Common::CS::CustomerServiceManager;
using Kavendro::Core::Common::CS::CustomerServiceSettings;
using Kavendro::Core::Common::CS::ECustomerServiceMessageType;
using Kavendro::Core::Common::CS::IAppleRefundHelpPopupView;
using EResult = AppUpdateNotifyManager::EResult;

// Starts the game with a known device id, then calls the popup managers directly and reads each
// outcome from the view in the scene, the result callbacks, the opened URLs, the clipboard or the
// log. SetUp fixes the order: the remote value, then the start, then the device. One test reads
// the templates without showing them; the popup tests open a live view, find it with shown() and
// tap its widgets. A view pointer serves only while its popup is up, so it is fetched again after
// each ShowPopup.
constexpr const char* kDeviceId = "device-0042";

class FrameworkPopupsContentTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        // Has to come before rt(): the first rt() starts the game, and start-up is where remote
        // values are merged over the sheets. An empty ibId sets nothing, so the shipped value
        // stays in force.
        if (!ibId.empty()) {
            set_remote_default("IB_ID", ibId);
        }
        rt();
        // Changes one field of a copy and hands the whole record back, so the other device fields
        // keep their values.
        engine::DeviceInfo device = rt().platform().device();
        device.unique_identifier = kDeviceId;
        rt().platform().set_device(device);
    }

    // Searches the scene anew on each call and keeps nothing. Null therefore means that no T is
    // found at this moment, which the tests use to prove that a popup has gone.
    template <class T>
    T* shown()
    {
        return engine::find_first_of_type<T>();
    }

    // Remote value for "IB_ID". A derived fixture must fill it in its constructor, because SetUp
    // reads it before the game starts.
    std::string ibId;
};

TEST_F(FrameworkPopupsContentTest, EachTemplateBindsEveryWidgetAndOffersItsManagersView)
{
    // These are the templates themselves, loaded by the paths the managers hold; no popup is
    // opened, so an unset widget shows up here and not as a failed tap later.
    auto& resources = rt().resources();
    const auto* update = resources.load_component<AppUpdateNotifyPopupView>(AppUpdateNotifyManager::VIEW_PREFAB_PATH);
    ASSERT_NE(update, nullptr);
    EXPECT_TRUE(update->BTN_Update && update->BTN_NotNow && update->BTN_DeviceId);
    EXPECT_TRUE(update->TXT_Title && update->TXT_Message && update->TXT_UpdateCaption && update->TXT_NotNowCaption &&
                update->TXT_DeviceId);
    // The view has to be reachable through its interface as well as by its concrete class, from
    // the same object.
    EXPECT_NE(update->game_object().get<IAppUpdateNotifyPopupView>(), nullptr);

    const auto* att = resources.load_component<ATTPrePopupView>(ATTPrePopupManager::VIEW_PREFAB_PATH);
    ASSERT_NE(att, nullptr);
    EXPECT_TRUE(att->BTN_OK && att->TXT_Title && att->TXT_Message && att->TXT_OK);
    EXPECT_NE(att->game_object().get<IATTPrePopupView>(), nullptr);

    const auto* refund =
        resources.load_component<AppleRefundHelpPopupView>(CustomerServiceManager::APPLE_REFUND_HELP_POPUP_PATH);
    ASSERT_NE(refund, nullptr);
    EXPECT_TRUE(refund->BTN_AppleLink && refund->BTN_OK && refund->IMG_Dimd && refund->RTF_Contents);
    EXPECT_TRUE(refund->TXT_Title && refund->TXT_Message && refund->TXT_AppleLink && refund->TXT_BtnOKCaption);
    // Fatal, unlike the widget checks above, because the next line reads through the director.
    ASSERT_TRUE(refund->_showHideDirector);
    EXPECT_FALSE(refund->_showHideDirector->_canvasGroupList.empty()) << "the director fades the popup";
    EXPECT_NE(refund->game_object().get<IAppleRefundHelpPopupView>(), nullptr);

    const auto settings = CustomerServiceSettings::Load();
    EXPECT_FALSE(settings->_supportEmail.empty());
    EXPECT_TRUE(settings->_refundPageUrl.starts_with("https://")) << settings->_refundPageUrl;
}

TEST_F(FrameworkPopupsContentTest, TheUpdateNoticeComesUpOverTheGameAndAnswersTheFingersTaps)
{
    std::vector<EResult> results;
    AppUpdateNotifyManager::ShowPopup(false, [&](EResult r) { results.push_back(r); });
    AppUpdateNotifyPopupView* view = shown<AppUpdateNotifyPopupView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TXT_Message->text, "This feature requires an update.");
    // An optional notice (first argument false) closes on this tap, after reporting NotNow once.
    tap(view->BTN_NotNow);
    EXPECT_EQ(results, std::vector<EResult>{EResult::NotNow});
    EXPECT_EQ(shown<AppUpdateNotifyPopupView>(), nullptr);

    // The callback appends to the same list, so the NotNow from the first notice stays at its head
    // in the comparison below.
    AppUpdateNotifyManager::ShowPopup(true, [&](EResult r) { results.push_back(r); });
    view = shown<AppUpdateNotifyPopupView>();
    ASSERT_NE(view, nullptr);
    // A forced notice leaves the player no way to decline: the button exists but is hidden.
    EXPECT_FALSE(view->BTN_NotNow->game_object().active_in_hierarchy());
    tap(view->BTN_Update);
    // The second tap lands a second later on the same view, so it is reported only if the forced
    // notice is still up and its button still answers. Two taps give two Update results after the
    // earlier NotNow, three in all.
    run_for(1.0);
    tap(view->BTN_Update);
    EXPECT_EQ(results, (std::vector<EResult>{EResult::NotNow, EResult::Update, EResult::Update}));
    EXPECT_EQ(shown<AppUpdateNotifyPopupView>(), view) << "the forced notice stays";
}

TEST_F(FrameworkPopupsContentTest, TheShippedNoticeCopiesTheDeviceIdInDeveloperBuilds)
{
    ASSERTS_DEVELOPER_ANSWER();
    // A null callback will do here, since no tap in this test answers the notice.
    AppUpdateNotifyManager::ShowPopup(false, nullptr);
    AppUpdateNotifyPopupView* view = shown<AppUpdateNotifyPopupView>();
    ASSERT_NE(view, nullptr);
    // Fatal, because tapping a hidden button would prove nothing about the copy.
    ASSERT_TRUE(view->BTN_DeviceId->game_object().active_in_hierarchy());
    EXPECT_EQ(view->TXT_DeviceId->text, kDeviceId);
    tap(view->BTN_DeviceId);
    EXPECT_EQ(rt().platform().clipboard(), kDeviceId);
    // The copy is confirmed by a toast, which has a view of its own apart from the notice; it must
    // exist before its message can be read.
    ASSERT_NE(Kavendro::Util::STM::SimpleToastMessage::View(), nullptr);
    EXPECT_EQ(Kavendro::Util::STM::SimpleToastMessage::View()->ItemView()->_tmpMessage->text, "Copied to clipboard");
}

TEST_F(FrameworkPopupsContentTest, TheShippedNoticeHidesTheDeviceIdInReleaseBuilds)
{
    ASSERTS_RELEASE_ANSWER();
    AppUpdateNotifyManager::ShowPopup(false, nullptr);
    AppUpdateNotifyPopupView* view = shown<AppUpdateNotifyPopupView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->BTN_DeviceId->game_object().active_in_hierarchy());
}

TEST_F(FrameworkPopupsContentTest, TheShippedSheetExemptsNoDevice)
{
    // ibId is still empty in this fixture, so SetUp set no remote default and the answer comes
    // from the shipped sheet.
    EXPECT_FALSE(AppUpdateNotifyManager::IsIBID(kDeviceId));
    EXPECT_FALSE(AppUpdateNotifyManager::IsIBID(""));
    EXPECT_TRUE(logged("[Kavendro.AppUpdateNotifyManager.IsIBID] ignoreBundleId: , bundleId: device-0042"));
}

class ExemptDeviceContentTest : public FrameworkPopupsContentTest {
protected:
    // gtest constructs the fixture before it calls SetUp, so the value is in place when the base
    // SetUp passes it on.
    ExemptDeviceContentTest() { ibId = kDeviceId; }
};

TEST_F(ExemptDeviceContentTest, ARemoteValueExemptsExactlyThatDevice)
{
    EXPECT_TRUE(AppUpdateNotifyManager::IsIBID(kDeviceId));
    // One digit away from the exempt id, so a loose match on the common start "device-004" would
    // be caught.
    EXPECT_FALSE(AppUpdateNotifyManager::IsIBID("device-0043"));
}

TEST_F(FrameworkPopupsContentTest, ThePrePopupClosesOnItsButtonAndRunsTheCallbackOnce)
{
    // Set before ShowPopup, because the title expected below is the Korean one.
    rt().platform().set_system_language(engine::SystemLanguage::Korean);
    int calls = 0;
    ATTPrePopupManager::ShowPopup([&] { ++calls; });
    ATTPrePopupView* view = shown<ATTPrePopupView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TXT_Title->text, "더 나은 플레이");
    // Showing the popup must not run the callback; only the tap may, and the count of 1 below also
    // rules out a second run.
    EXPECT_EQ(calls, 0);
    tap(view->BTN_OK);
    EXPECT_EQ(calls, 1);
    // Checked on both sides: the manager's own state and the scene must agree that the popup is
    // gone.
    EXPECT_FALSE(ATTPrePopupManager::IsVisiblePopup());
    EXPECT_EQ(shown<ATTPrePopupView>(), nullptr);
}

TEST_F(FrameworkPopupsContentTest, TheSupportMailAndTheRefundHelpUseTheShippedAddresses)
{
    const auto settings = CustomerServiceSettings::Load();
    CustomerServiceManager::Instance().SendEmail(ECustomerServiceMessageType::General);
    // Fatal, because the next line reads entry 0. A size of one also shows that nothing had opened
    // a URL before the mail.
    ASSERT_EQ(rt().platform().opened_urls().size(), 1u);
    // Compares the address and the start of the query only; the subject and what follows it are
    // left open.
    EXPECT_TRUE(rt().platform().opened_urls()[0].starts_with("mailto:" + settings->_supportEmail + "?subject="));

    ASSERT_TRUE(CustomerServiceManager::Instance().TryOpenAppleRefundHelpPopup());
    AppleRefundHelpPopupView* view = shown<AppleRefundHelpPopupView>();
    ASSERT_NE(view, nullptr);
    run_for(1.0);
    // The label ends with a space and the address, so the wording in front of it is free to
    // change.
    EXPECT_TRUE(view->TXT_AppleLink->text.ends_with(" " + settings->_refundPageUrl));
    tap(view->BTN_AppleLink);
    // The mail is already entry 0 in this list, so the refund page is looked for at the back.
    EXPECT_EQ(rt().platform().opened_urls().back(), settings->_refundPageUrl);
    tap(view->BTN_OK);
    // The popup outlives the tap until its hide tween is over; looking for it at once could still
    // find it.
    run_for(1.0);
    EXPECT_EQ(shown<AppleRefundHelpPopupView>(), nullptr) << "OK hides the popup once its tween ends";
}

}  // namespace

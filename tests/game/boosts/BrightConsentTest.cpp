// The data-sharing consent on the shipped game: its record "bright_data",
// the popup once made, the opt-in and opt-out answers a frame later, the
// links of the offer and the settings panel's close.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/FileSaveUtil.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/system/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/BrightDataHelper.h"
#include "game/boosts/BrightHandler.h"
#include "game/boosts/BrightPlatform.h"
#include "game/boosts/RVPlatformManager.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshFilter.h"
#include "game/boosts/BrightManager.h"
#include "game/boosts/BrightPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/UIManager.h"
#include "services/ServiceHub.h"
#include "services/WebIndexingClient.h"
#include "support/BuildFlavour.h"
#include "support/game/GameTest.h"

using namespace engine;
using Kavendro::BrightData::BrightDataHelper;
using Kavendro::Core::FileSaveUtil;
using Kavendro::Util::CallJournal;
using Zuzeze::Bright::BrightManager;
using Zuzeze::RV::EPlatformType;
using Zuzeze::Data::UserStageData;
using Zuzeze::UI::Popup::BrightContents;
using Zuzeze::UI::Popup::BrightPopup;
using Zuzeze::UI::Popup::PublicWebData;

namespace {

// Checks the consent from its saved record through popup and answer to reward, and the settings
// panel and pad next to it. MakePopup and Reload bring BrightManager into a known state: the first
// wires callbacks that fill `selected` and `hides`, the second replaces the record file and
// releases the manager so that a new one reads it. An answer arrives a frame after its request, so
// tests step once between a tap and the checks. Two parameterised fixtures reuse this for record
// texts and stages.
class BrightConsentTest : public testsupport::GameTest {
protected:
    BrightConsentTest() { user_level = 1; }

    // Called for its side effect: the runtime is up before each body, but after the constructors
    // have set the level and, for the pad tests, the stage.
    void SetUp() override { rt(); }

    /// The popup made as a caller of CreateView would, under the HUD.
    BrightPopup& MakePopup()
    {
        // Answers are appended rather than kept as a last value, so a test can tell one answer
        // from two and see their order.
        BrightManager::Instance().CreateView([this](bool agreed) { selected.push_back(agreed); },
                                             [this] { ++hides; },
                                             &Zuzeze::UI::UIManager::Instance()->Rect()->game_object());
        BrightPopup* popup = BrightManager::Instance().Popup();
        // ASSERT_NE needs a function returning void, so the check here is an EXPECT_NE.
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    /// The manager of a fresh start on the record text `text` (none: no file).
    static BrightManager& Reload(const std::optional<std::string>& text)
    {
        // The file is put in place or removed before the release, since the manager made
        // afterwards takes its flags from it.
        if (text) {
            FileSaveUtil::Save(BrightManager::FILE_NAME, *text, true, true);
        } else {
            FileSaveUtil::Delete(BrightManager::FILE_NAME, true);
        }
        // A manager or popup fetched earlier belongs to the old instance; tests fetch both again
        // after a reload.
        BrightManager::Release();
        return BrightManager::Instance();
    }

    // The first flag asks for the encoded file name, the second for decoded content.
    [[nodiscard]] static std::string Record() { return FileSaveUtil::Load(BrightManager::FILE_NAME, true, true); }

    // Counts log lines, not occurrences: a line holding the fragment twice adds one. The log
    // covers the whole run, so a caller compares the counts before and after a step.
    [[nodiscard]] int CountFragment(const std::string& fragment)
    {
        int count = 0;
        for (const auto& line : rt().log().lines()) count += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }

    std::vector<bool> selected;
    int hides = 0;
};

// An empty `text` stands for a missing file. A null `line` asks for no check of the log; it
// doesn't demand that the log stays silent.
struct RecordCase {
    const char* name;
    std::optional<std::string> text;
    bool rewarded;
    bool agree;
    const char* line;
};

class BrightRecordTest : public BrightConsentTest, public ::testing::WithParamInterface<RecordCase> {};

// An absent or damaged record still gives a usable manager with both flags false. A partly filled
// one is completed on the way out: {"IS_AGREE":"true"} comes back with IS_REWARDED written as
// "false" in front of it.
TEST_P(BrightRecordTest, TheRecordIsReadWithItsLoadLines)
{
    const RecordCase& c = GetParam();
    BrightManager& bright = Reload(c.text);
    EXPECT_EQ(bright.IsRewarded(), c.rewarded);
    EXPECT_EQ(bright.IsAgree(), c.agree);
    if (c.line != nullptr) EXPECT_TRUE(logged(c.line)) << c.line;
    // What the manager holds goes back in exactly the same form.
    EXPECT_EQ(bright.SaveText(), std::string("{\"IS_REWARDED\":\"") + (c.rewarded ? "true" : "false") +
                                     "\", \"IS_AGREE\":\"" + (c.agree ? "true" : "false") + "\"}");
}

// A missing file and a text that can't be parsed end in the same two flags, so just the log line
// tells them apart: NO_TOKEN for the first, NO_NODE for the second.
INSTANTIATE_TEST_SUITE_P(
    ByText, BrightRecordTest,
    ::testing::Values(RecordCase{"Missing", std::nullopt, false, false, BrightManager::NO_TOKEN},
                      RecordCase{"Garbage", std::string("{\"IS_REWARDED\":"), false, false, BrightManager::NO_NODE},
                      RecordCase{"RewardedNotAgreed", std::string("{\"IS_REWARDED\":\"true\", \"IS_AGREE\":\"false\"}"),
                                 true, false, nullptr},
                      RecordCase{"AMissingMemberReadsFalse", std::string("{\"IS_AGREE\":\"true\"}"), false, true,
                                 nullptr}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

TEST_F(BrightConsentTest, TheRecordIsWrittenWithBothEncodings)
{
    BrightManager& bright = Reload(std::nullopt);
    // Reload has just removed the encoded file, so the one found below was written by this call.
    bright.Save();
    EXPECT_TRUE(FileSaveUtil::Exists(BrightManager::FILE_NAME, true)) << "named by its encoded name";
    EXPECT_FALSE(FileSaveUtil::Exists(BrightManager::FILE_NAME, false));
    EXPECT_EQ(Record(), "{\"IS_REWARDED\":\"false\", \"IS_AGREE\":\"false\"}");
    // With the last flag off the stored content comes back undecoded. It has to differ from the
    // readable record, which rules out a save that encodes the name alone.
    EXPECT_NE(FileSaveUtil::Load(BrightManager::FILE_NAME, true, false), Record()) << "the content is encoded too";
}

TEST_F(BrightConsentTest, ShowingTheOfferSendsTheFirstFunnelStepAndShowsTheBadgeUntilRewarded)
{
    BrightPopup& popup = MakePopup();
    EXPECT_FALSE(popup.game_object().active_self()) << "made hidden";
    EXPECT_EQ(hides, 1) << "CreateView ends with a hide";
    BrightManager::Instance().ShowBrightPopup();
    EXPECT_TRUE(popup._brightPopup->game_object().active_self());
    EXPECT_TRUE(popup._brightPopup->GO_FreeReward->active_self()) << "the reward is not paid yet";
    EXPECT_EQ(popup._brightPopup->TMP_RewardValue->text(), "100");
    // The journal keeps the arguments as one comma-separated text; the user's level is read at run
    // time because it is the last of them.
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendBrightDataFunnel"),
              "1, setting_open, 1, " + std::to_string(UserStageData::Level()));
    EXPECT_EQ(services::ServiceHub::Current().web_indexing->call_log().count("notify_consent_shown"), 1u);
    EXPECT_EQ(popup._brightPopup->TMP_PrivacyPolicy->links().size(), 2u);

    // The record is rewarded but not agreed, so the badge must go by the reward flag alone.
    Reload(std::string("{\"IS_REWARDED\":\"true\", \"IS_AGREE\":\"false\"}"));
    BrightPopup& again = MakePopup();
    BrightManager::Instance().ShowBrightPopup();
    EXPECT_FALSE(again._brightPopup->GO_FreeReward->active_self()) << "no badge once rewarded";
}

TEST_F(BrightConsentTest, ARefusedOptInHidesPaysAndSavesNothingAndReportsTheRefusal)
{
    Reload(std::nullopt);
    BrightPopup& popup = MakePopup();
    BrightManager::Instance().ShowBrightPopup();
    // Taken before the tap, so that a payment made at once or a frame later would both show up as
    // a difference.
    const int money = UserStageData::Money();
    tap(popup._brightPopup->BTN_Agree);
    // The first request holds the lock until its answer comes, so this one is dropped. Without the
    // lock `selected` would end up with two entries.
    BrightManager::Instance().AgreeToPerMission();  // a second agree in the same frame
    EXPECT_TRUE(BrightManager::Instance().IsLocked());
    EXPECT_TRUE(popup.game_object().active_self()) << "the answer comes a frame later";
    step();
    EXPECT_FALSE(BrightManager::Instance().IsLocked());
    EXPECT_FALSE(popup.game_object().active_self()) << "hidden";
    EXPECT_EQ(selected, std::vector<bool>{false}) << "one answer, the real one";
    EXPECT_TRUE(logged_fragment(BrightDataHelper::NOT_SUPPORTED));
    EXPECT_EQ(UserStageData::Money(), money) << "nothing paid";
    EXPECT_FALSE(BrightManager::Instance().IsRewarded());
    EXPECT_FALSE(BrightManager::Instance().IsAgree());
    EXPECT_FALSE(FileSaveUtil::Exists(BrightManager::FILE_NAME, true)) << "nothing saved";
    // The single call is the step sent when the offer was shown; an agree step would make it two.
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendBrightDataFunnel"), 1) << "no agree step";
    // Requested again after the answer to prove that a refusal releases the lock too. The size of
    // 2 below is the first refusal plus this one.
    BrightManager::Instance().AgreeToPerMission();
    step();
    EXPECT_EQ(selected.size(), 2u) << "the lock is free again";
}

TEST_F(BrightConsentTest, AnOptOutSavesTheWithdrawal)
{
    // Starting from both flags true shows that a withdrawal clears the agreement and leaves the
    // reward flag set, so the reward can't be earned twice by opting out.
    Reload(std::string("{\"IS_REWARDED\":\"true\", \"IS_AGREE\":\"true\"}"));
    BrightPopup& popup = MakePopup();
    BrightManager::Instance().ShowBrightPopup();
    tap(popup._brightPopup->BTN_Disagree);
    // The first opt-out is still waiting for its frame, so this request adds neither an answer nor
    // a second "opt_out" call to the client.
    BrightManager::Instance().DisagreeToPerMission();  // a second request while one waits
    step();
    EXPECT_FALSE(popup.game_object().active_self());
    EXPECT_FALSE(BrightManager::Instance().IsAgree());
    EXPECT_EQ(selected, std::vector<bool>{false}) << "the second request was refused and changed nothing";
    EXPECT_EQ(Record(), "{\"IS_REWARDED\":\"true\", \"IS_AGREE\":\"false\"}");
    const auto optOuts = services::ServiceHub::Current().web_indexing->call_log().calls("opt_out");
    // Asserted, as front() below needs an entry.
    ASSERT_EQ(optOuts.size(), 1u);
    EXPECT_EQ(optOuts.front().args.at("trigger"), "consent");
    EXPECT_TRUE(BrightDataHelper::HasRunner());
    EXPECT_NE(engine::runtime().find_root("BrightDataHelper"), nullptr);
}

TEST_F(BrightConsentTest, ATapOnPublicWebDataScalesThePageInAndItsCloseBringsTheOfferBack)
{
    BrightPopup& popup = MakePopup();
    BrightManager::Instance().ShowBrightPopup();
    BrightContents& contents = *popup._brightPopup;
    ASSERT_EQ(contents.TMP_Desc->links().size(), 2u);
    const Vector2 at = Pointer::screen_centre_of(contents.TMP_Desc->game_object());
    // The areas are set by hand so the taps don't depend on how the text is laid out. Link 1
    // covers 10 units either side of the centre; link 0 runs from 30 to 50 above it in y. They
    // don't overlap, and the later tap at y + 40 lands in the middle of link 0.
    contents.TMP_Desc->set_link_area(1, Rect{at.x - 40.0f, at.y - 10.0f, 80.0f, 20.0f});
    contents.TMP_Desc->set_link_area(0, Rect{at.x - 40.0f, at.y + 30.0f, 80.0f, 20.0f});
    finger.tap_at(at);
    EXPECT_FALSE(contents.game_object().active_self()) << "the offer hides while the page shows";
    PublicWebData& page = *popup._webDataPopup;
    EXPECT_TRUE(page.game_object().active_self());
    EXPECT_EQ(page.transform().local_scale(), Vector3::zero());
    // Samples the scale-in part way: 0.07 seconds in, the page must be between 0.2 and 0.8 of its
    // size, which neither a jump to full size nor a late start would pass. The 0.2 seconds that
    // follow let it finish.
    run_for(0.07);
    EXPECT_GT(page.transform().local_scale().x, 0.2f);
    EXPECT_LT(page.transform().local_scale().x, 0.8f);
    run_for(0.2);
    EXPECT_EQ(page.transform().local_scale(), Vector3::one());
    // Link 1 opens a page inside the game, so the browser must not have been asked for anything
    // yet.
    EXPECT_TRUE(platform().opened_urls().empty());

    tap(page.BTN_WebData_Close);
    EXPECT_FALSE(page.game_object().active_self());
    EXPECT_TRUE(contents.game_object().active_self()) << "the offer is back";

    // The vendor's home page in the offer opens in the browser.
    finger.tap_at({at.x, at.y + 40.0f});
    ASSERT_EQ(platform().opened_urls().size(), 1u);
    // The link's id is itself the address that gets opened, so the text's own data serves as the
    // expected value.
    EXPECT_EQ(platform().opened_urls().front(), contents.TMP_Desc->links()[0].id);
}

TEST_F(BrightConsentTest, ClosingTheSettingsPanelWithoutAPopupRunsOnlyTheHideListeners)
{
    int listened = 0;
    // Set without a CreateView call before it: the listener has to work although no popup exists.
    BrightManager::Instance().SetHideCallback([&listened] { ++listened; });
    Zuzeze::UI::Popup::PopupManager::Pop(Zuzeze::UI::Popup::EPopupType::Setting);
    auto* panel = Zuzeze::UI::Popup::PopupManager::GetPopup<Zuzeze::UI::SettingPanel>(
        Zuzeze::UI::Popup::EPopupType::Setting);
    run_for(0.3);
    // Counted after the panel has opened and just before the tap, so warnings from the start-up or
    // the opening drop out and the difference of one belongs to the close.
    const int warnings = CountFragment("Failed ActivePlacement, GetNearPoint is zero vector");
    tap(panel->_close_BTNS.front());
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(CountFragment("Failed ActivePlacement, GetNearPoint is zero vector"), warnings + 1)
        << "the consent kind asks for a forced placement and finds no spot";
    EXPECT_EQ(BrightManager::Instance().Popup(), nullptr) << "closing makes no popup";
    EXPECT_FALSE(FileSaveUtil::Exists(BrightManager::FILE_NAME, true));
}

TEST_F(BrightConsentTest, TheClientIsConfiguredAsGivenAndItsDeviceIdStaysOutOfReleaseLogs)
{
    ASSERTS_RELEASE_ANSWER();
    std::vector<bool> done;
    // The first call waits for the next frame, while the second is turned down at once. That is
    // why `done` holds false before the step and false, true after it: the later request is
    // answered first.
    BrightDataHelper::TryInit([&done](bool ok) { done.push_back(ok); });
    BrightDataHelper::TryInit([&done](bool ok) { done.push_back(ok); });
    EXPECT_EQ(done, std::vector<bool>{false}) << "one initialisation waits at a time";
    step();
    EXPECT_EQ(done, (std::vector<bool>{false, true}));
    EXPECT_TRUE(BrightDataHelper::IsInited());
    const auto inits = services::ServiceHub::Current().web_indexing->call_log().calls("init");
    // Two TryInit calls must reach the client as one "init".
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits.front().args.at("title"), "To support this app");
    EXPECT_EQ(inits.front().args.at("title_color"), "741313");
    EXPECT_EQ(inits.front().args.at("licence_font_size"), 14);
    EXPECT_TRUE(logged_fragment("Auth SDK Status: "));
    EXPECT_FALSE(logged_fragment("SDK UUID")) << "the device id is for developer builds only";
    // Looks for the id itself besides its label, so a log line printing it under another label
    // would fail as well.
    EXPECT_FALSE(logged_fragment(services::ServiceHub::Current().web_indexing->device_id));
    // No step follows, so the answer has to be given inside the call.
    BrightDataHelper::TryInit([&done](bool ok) { done.push_back(ok); });
    EXPECT_EQ(done.back(), true) << "an initialised client answers at once";
}

// A stage and the name of the mesh its pad must show.
struct PadCase {
    int stage;
    const char* mesh;
};

class BrightPadTest : public BrightConsentTest, public ::testing::WithParamInterface<PadCase> {
protected:
    // The stage has to be set here, as SetUp already brings up the runtime; the parameter is
    // available in a constructor.
    BrightPadTest() { stage = GetParam().stage; }
};

// Stages 1 and 2 have a pad mesh of their own; later stages keep the template's.
TEST_P(BrightPadTest, ThePadShowsTheRewardAndItsStagesMesh)
{
    // GetHandler returns a more general type. The cast also checks the class: a handler of another
    // class gives null and stops the test at the assertion.
    Zuzeze::RV::BrightHandler* handler =
        dynamic_cast<Zuzeze::RV::BrightHandler*>(Zuzeze::RV::RVPlatformManager::GetHandler(EPlatformType::Bright));
    ASSERT_NE(handler, nullptr) << "the consent kind has its own handler";
    EXPECT_EQ(handler->Placement(), nullptr) << "nothing is made before the kind is asked to place";
    ASSERT_TRUE(handler->Build());
    ASSERT_NE(handler->Placement(), nullptr);
    // This pad is made straight from the template, apart from the handler's placement, so Refresh
    // can be checked without a free spot in the world.
    const Handle<GameObject> pad = engine::instantiate(resources().load_template("RVPlatform/BrightPlatform"));
    ASSERT_TRUE(pad);
    Zuzeze::RV::BrightPlatform* platform = pad->get<Zuzeze::RV::BrightPlatform>();
    int asked = 0;
    // The counter shows that Refresh asks once. It also returns 1 where the label reads "+ 100",
    // so the shown amount isn't taken from this answer.
    platform->SetMoneyEvent([&asked] { return ++asked; });
    platform->Refresh();
    EXPECT_EQ(platform->_meshFilter->mesh->name, GetParam().mesh);
    EXPECT_EQ(platform->_tmpAmount->text(), "+ 100") << "the shipped \"BRIGHT_RWD\"";
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(platform->_interactDuration, 0.5f);
    // This handler doesn't support hiding a popup; a call must throw rather than pass unnoticed.
    EXPECT_THROW(handler->HidePopup(), std::logic_error);
}

// Stage 3 stands for the later stages, which share the template's mesh.
INSTANTIATE_TEST_SUITE_P(ByStage, BrightPadTest,
                         ::testing::Values(PadCase{1, "BrightPad_1"}, PadCase{2, "BrightPad_2"},
                                           PadCase{3, "BrightPad"}));

}  // namespace

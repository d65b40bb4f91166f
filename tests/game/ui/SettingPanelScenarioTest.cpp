// The settings panel as a player meets it in the shipped game: opened with
// the HUD's settings button, its switches stored in the settings record and
// its social items paying their one-time reward into the current stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FileSaveUtil.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/system/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/BrightManager.h"
#include "game/characters/PrisonEventManager.h"
#include "game/ui/EPopupType.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/SnsItem.h"
#include "game/ui/UIManager.h"
#include "game/ui/UrlOpener.h"
#include "support/BuildFlavour.h"
#include "support/game/GameTest.h"

using namespace engine;
using Kavendro::Util::CallJournal;
using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;
using Zuzeze::UI::Popup::PopupManager;
using Zuzeze::UI::SettingPanel;
using Zuzeze::UI::UIManager;
using Zuzeze::UI::Popup::EPopupType;

namespace {

// Plays through the settings panel by tapping its real buttons, then checks both the widgets and
// the saved records behind them. Most tests open the panel through one helper that taps the HUD
// button and waits for the opening animation; the tests about saving then restart the game and
// open the panel again. Parameterized tests at the end cover the remote switch for social rewards
// and the filter in front of the browser. A panel reference is fetched again after a restart,
// since the panel is then a new one.
const std::string kYoutube = "https://www.example.com/prisonidle/youtube";

class SettingPanelScenarioTest : public testsupport::GameTest {
protected:
    SettingPanelScenarioTest() { user_level = 1; }

    /// Opens the panel with the HUD's settings button and waits out its scale-in.
    SettingPanel& OpenWithHudButton()
    {
        const UIManager::PopupUI* button = UIManager::Instance()->GetPopupUI(EPopupType::Setting);
        EXPECT_NE(button, nullptr);
        tap(button->BTN_UI);
        // The scale-in lasts 0.15 s, so 0.3 s leaves the panel at full size before a test taps
        // something on it.
        run_for(0.3);
        SettingPanel* panel = PopupManager::GetPopup<SettingPanel>(EPopupType::Setting);
        EXPECT_NE(panel, nullptr);
        EXPECT_TRUE(panel->game_object().active_self()) << "the settings button opens the panel";
        return *panel;
    }

    [[nodiscard]] static SnsItem& Item(SettingPanel& panel, ESnsType type)
    {
        // Items are found by their type and not by position, and empty handles are skipped, so the
        // order of the list in the template does not matter.
        for (const Handle<SnsItem>& item : panel._snsItems) {
            if (item && item->_snsType == type) return *item;
        }
        // The helper returns a reference and so needs some item to hand back. It records the
        // failure and falls back to the first entry, which requires a list that is not empty.
        ADD_FAILURE() << "no item of type " << ESnsTypeName(type);
        return *panel._snsItems.front();
    }

    [[nodiscard]] static long Opened(const std::string& url)
    {
        // Only exact matches count. The list starts anew with a restarted runtime, so totals from
        // before a restart are not carried over.
        const std::vector<std::string> urls = platform().opened_urls();
        return std::count(urls.begin(), urls.end(), url);
    }
};

TEST_F(SettingPanelScenarioTest, MusicSwitchedOffStaysOffAfterAGracefulRestart)
{
    rt();
    SettingPanel& panel = OpenWithHudButton();
    // This is fatal because the test indexes into the list right after it.
    ASSERT_EQ(panel._panels.size(), 3u);
    ASSERT_TRUE(SettingPanel::Setting()->BGM()) << "a fresh install plays music";
    EXPECT_TRUE(panel._panels[0].ShowsOn());
    EXPECT_TRUE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent()) << "no prison event starts while the panel is open";

    tap(panel._panels[0].BTN_ON_OFF);
    EXPECT_FALSE(SettingPanel::Setting()->BGM()) << "a click stores the music off";
    EXPECT_FALSE(panel._panels[0].ShowsOn());
    // The knob and the text sit at different places for off and on. The knob is at 89.5 when off
    // and at 162.1 when on, as checked after the second click.
    EXPECT_EQ(panel._panels[0].RTF_Circle->anchored_position().x, 89.5f);
    EXPECT_EQ(panel._panels[0].RTF_Text->anchored_position().x, 152.4f);
    EXPECT_EQ(panel._panels[0].BTN_ON_OFF->game_object().get<Image>()->sprite->name, "BTN_Off");
    EXPECT_TRUE(SettingPanel::Setting()->SFX()) << "the other switches keep their values";

    tap(panel._panels[0].BTN_ON_OFF);
    EXPECT_TRUE(SettingPanel::Setting()->BGM()) << "a second click stores the music on";
    EXPECT_EQ(panel._panels[0].RTF_Circle->anchored_position().x, 162.1f);
    // A third click is needed because the second one turned the music on again, and the restart
    // must find the value that differs from a fresh install.
    tap(panel._panels[0].BTN_ON_OFF);
    ASSERT_FALSE(SettingPanel::Setting()->BGM());
    tap(panel._close_BTNS.front());
    EXPECT_FALSE(panel.game_object().active_self());
    EXPECT_FALSE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent()) << "closing releases the prison events";

    graceful_restart();
    EXPECT_FALSE(SettingPanel::Setting()->BGM()) << "the record keeps the music off";
    // The panel is opened afresh, so its switch has to be drawn from the loaded record and not
    // from widget state left by the earlier clicks.
    SettingPanel& again = OpenWithHudButton();
    EXPECT_FALSE(again._panels[0].ShowsOn()) << "the switch shows what the record holds";
    tap(again._panels[0].BTN_ON_OFF);
    EXPECT_TRUE(SettingPanel::Setting()->BGM());
}

TEST_F(SettingPanelScenarioTest, TheYoutubeRewardIsPaidOnceAndSurvivesAKillRightAfterTheTap)
{
    rt();
    SettingPanel& panel = OpenWithHudButton();
    SnsItem& youtube = Item(panel, ESnsType::YOUTUBE);
    ASSERT_TRUE(youtube.UseReward()) << "the shipped \"SNS_A_ON\" switches the rewards on";
    EXPECT_TRUE(youtube._iconReddot->game_object().active_self());
    EXPECT_FALSE(youtube._gbEnter->active_self());
    // The label must agree with the amount paid below: the text says 500 and the money rises by
    // 500.
    EXPECT_EQ(youtube.TMP_RewardMount->text(), "500");
    // From the second day after installation the HUD marks the untaken reward.
    UIManager::Instance()->RefreshSettingButton();
    ASSERT_TRUE(UIManager::Instance()->_snsRewardRedDot->game_object().active_self());
    const int stage = UserData::Stage();
    // The starting money is recorded because the later checks compare with it, including those
    // after the restart.
    const int before = UserStageData::Money();

    tap(youtube.BTN_Sns);
    EXPECT_EQ(UserStageData::Money(), before + 500) << "paid into stage " << stage;
    EXPECT_FALSE(youtube._iconReddot->game_object().active_self());
    EXPECT_TRUE(youtube._gbEnter->active_self()) << "the taken look";
    // The reward mark with index 0 belongs to the YouTube item; the reward-switch test further
    // down relies on the same index.
    EXPECT_TRUE(UserData::SNS::HasSnsReward(0));
    EXPECT_EQ(Opened(kYoutube), 1);
    // Two events are reported on the first tap, one for the reward and one for the click. Later
    // taps should report just the click.
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendRewardedSocialMediaOption"), 1);
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendClickedSocialMediaOption"), 1);

    // Killed right after the tap: nothing else was saved on the way out.
    restart();
    // Money is kept per stage, so the stage is checked first; on another stage the comparison of
    // amounts would mean nothing.
    EXPECT_EQ(UserData::Stage(), stage);
    EXPECT_EQ(UserStageData::Money(), before + 500) << "the reward's money was saved with the mark";
    EXPECT_TRUE(UserData::SNS::HasSnsReward(0)) << "the mark survives";
    SettingPanel& again = OpenWithHudButton();
    SnsItem& youtubeAgain = Item(again, ESnsType::YOUTUBE);
    EXPECT_FALSE(youtubeAgain._iconReddot->game_object().active_self());
    // This tap tests the saved mark. If only the money had survived the restart, the item would
    // pay again and the total would be 1000 above the start.
    tap(youtubeAgain.BTN_Sns);
    EXPECT_EQ(UserStageData::Money(), before + 500) << "never paid twice";
    EXPECT_EQ(Opened(kYoutube), 1) << "the new runtime opened the address once more";
    // The journal also starts empty in the new runtime, so 0 rewards and 1 click describe this one
    // tap.
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendRewardedSocialMediaOption"), 0);
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendClickedSocialMediaOption"), 1);
    tap(youtubeAgain.BTN_Sns);
    EXPECT_EQ(Opened(kYoutube), 2) << "the link opens on every click";

}

TEST_F(SettingPanelScenarioTest, ClosingAfterTheYoutubeRewardClearsTheHudsDot)
{
    rt();
    // The dot is refreshed and checked before the panel opens, so its disappearance at the end can
    // be put down to the reward and the closing.
    UIManager::Instance()->RefreshSettingButton();
    ASSERT_TRUE(UIManager::Instance()->_snsRewardRedDot->game_object().active_self());
    SettingPanel& panel = OpenWithHudButton();
    tap(Item(panel, ESnsType::YOUTUBE).BTN_Sns);
    EXPECT_TRUE(UIManager::Instance()->_snsRewardRedDot->game_object().active_self()) << "until the panel closes";
    // The last close button is used here and the first one in other tests, so both ends of the
    // list are tried.
    tap(panel._close_BTNS.back());
    EXPECT_FALSE(UIManager::Instance()->_snsRewardRedDot->game_object().active_self());
}

TEST_F(SettingPanelScenarioTest, EveryPopScalesTheBodyInFromZero)
{
    rt();
    SettingPanel& panel = OpenWithHudButton();
    EXPECT_EQ(panel._parent->transform().local_scale(), Vector3::one());
    EXPECT_EQ(panel._buildVersion_TMP->text(), platform().app().version);
    EXPECT_FALSE(panel._webObject->active_self()) << "the web-indexing row is hidden";
    EXPECT_EQ(panel._layOut->padding.top, 30);
    EXPECT_EQ(panel._layOut->padding.bottom, 30);
    EXPECT_EQ(panel._layOut->padding.left, 0);
    for (const Handle<SnsItem>& item : panel._snsItems) {
        EXPECT_EQ(item->_iconMoney->sprite, panel._imgMoneys[0]) << "stage 1's money icon";
    }
    tap(panel._close_BTNS.front());
    // Pop is called directly because the helper would wait out the animation, and the zero scale
    // can be seen only before a frame has run.
    PopupManager::Pop(EPopupType::Setting);
    EXPECT_EQ(panel._parent->transform().local_scale(), Vector3::zero()) << "the second pop starts from zero";
    // A linear scale would be near 0.07 / 0.15 = 0.47 here. The wide bounds allow for whole frames
    // yet still reject a jump straight to full size.
    run_for(0.07);
    const float half = panel._parent->transform().local_scale().x;
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f) << "a linear scale-in over 0.15 s";
    // Together with the first wait this makes 0.27 s, which is past the 0.15 s end.
    run_for(0.2);
    EXPECT_EQ(panel._parent->transform().local_scale(), Vector3::one());
}

TEST_F(SettingPanelScenarioTest, TheCheatButtonIsGoneFromReleaseBuilds)
{
    ASSERTS_RELEASE_ANSWER();
    rt();
    SettingPanel& panel = OpenWithHudButton();
    EXPECT_FALSE(panel._cheatBtn->game_object().active_self());
    // A hidden button could still be invoked from code, so the test also requires that no listener
    // was attached.
    EXPECT_EQ(panel._cheatBtn->on_click.size(), 0u);
}

// The web-indexing switch as a template binds it: on while the player
// agrees; a click withdraws (the answer comes a frame later), or, when not
// agreed, offers the consent popup in place of the panel's body.
TEST_F(SettingPanelScenarioTest, TheWebIndexingSwitchWithdrawsOrOffersTheConsent)
{
    rt();
    // The agreed record is written and the manager released before the panel opens, so the switch
    // starts from this record and not from earlier state.
    Kavendro::Core::FileSaveUtil::Save(Zuzeze::Bright::BrightManager::FILE_NAME,
                                       "{\"IS_REWARDED\":\"true\", \"IS_AGREE\":\"true\"}", true, true);
    Zuzeze::Bright::BrightManager::Release();
    SettingPanel& panel = OpenWithHudButton();
    // The row is hidden by default, as the scale-in test shows, so it is switched on by hand
    // before its button can be tapped.
    panel._webObject->set_active(true);
    panel.SetActvieWBrightPopup();
    EXPECT_TRUE(panel._webPanel.ShowsOn());
    tap(panel._webPanel.BTN_ON_OFF);
    EXPECT_TRUE(panel._webPanel.ShowsOn()) << "still agreed until the answer";
    // The withdrawal is answered one frame after the tap. Without this step the manager would
    // still report the old consent.
    step();
    EXPECT_FALSE(Zuzeze::Bright::BrightManager::Instance().IsAgree());
    // The whole text is compared, which shows that withdrawing changes IS_AGREE alone and leaves
    // IS_REWARDED as it was.
    EXPECT_EQ(Kavendro::Core::FileSaveUtil::Load(Zuzeze::Bright::BrightManager::FILE_NAME, true, true),
              "{\"IS_REWARDED\":\"true\", \"IS_AGREE\":\"false\"}");
    // The switch is not expected to follow the answer by itself; this call redraws it from the
    // manager's state.
    panel.SetActvieWBrightPopup();
    EXPECT_FALSE(panel._webPanel.ShowsOn());
    tap(panel._webPanel.BTN_ON_OFF);
    EXPECT_FALSE(panel._parent->active_self()) << "the body makes way for the consent popup";
    // OnHide brings back the body that the consent offer had put away, so the panel is usable
    // again after the player leaves that popup.
    panel.OnHide();
    EXPECT_TRUE(panel._parent->active_self());
    panel.SetWebIndexingBtn(false);
    EXPECT_FALSE(panel._webPanel.ShowsOn());
    EXPECT_TRUE(panel.game_object().active_self());
    panel.SetWebIndexingBtn(true);
    EXPECT_TRUE(panel._webPanel.ShowsOn());
    EXPECT_FALSE(panel.game_object().active_self()) << "switching it on closes the panel";
}

// The record changed elsewhere: the switch shows the record and a click
// flips what the record holds, never a stale copy.
TEST_F(SettingPanelScenarioTest, ASwitchFollowsTheRecordChangedElsewhere)
{
    rt();
    SettingPanel& panel = OpenWithHudButton();
    tap(panel._close_BTNS.front());
    // The record is changed while the panel is closed, so no click of the panel's own can have
    // updated its switch.
    SettingPanel::Setting()->ChangedSFX(false);
    PopupManager::Pop(EPopupType::Setting);
    EXPECT_FALSE(panel._panels[1].ShowsOn());
    // Pop returns before the scale-in is over, so the test waits here as the helper does, and only
    // then taps.
    run_for(0.3);
    // The record holds off, so a flip must give on. A switch that still remembered on would store
    // off again and fail the next check.
    tap(panel._panels[1].BTN_ON_OFF);
    EXPECT_TRUE(SettingPanel::Setting()->SFX()) << "the click turns the sound back on";
    EXPECT_TRUE(panel._panels[1].ShowsOn());
}

// Pairs the raw text of the remote value with the expected outcome; the name becomes part of the
// test's name.
struct RewardSwitchCase {
    const char* name;
    const char* value;
    bool on;
};

class SnsRewardSwitchTest : public SettingPanelScenarioTest,
                            public ::testing::WithParamInterface<RewardSwitchCase> {};

// Only the integer 1 switches the rewards on.
TEST_P(SnsRewardSwitchTest, RewardsAreOnOnlyForTheInteger1)
{
    // The value is set before rt(), so the game already starts with it.
    set_remote_default("SNS_A_ON", GetParam().value);
    rt();
    SettingPanel& panel = OpenWithHudButton();
    SnsItem& youtube = Item(panel, ESnsType::YOUTUBE);
    EXPECT_EQ(youtube.UseReward(), GetParam().on);
    EXPECT_EQ(youtube._iconReddot->game_object().active_self(), GetParam().on);
    const int before = UserStageData::Money();
    tap(youtube.BTN_Sns);
    // The same flag decides the money, the red dot and the saved mark, so a refused switch must
    // leave all three untouched.
    EXPECT_EQ(UserStageData::Money(), before + (GetParam().on ? 500 : 0));
    EXPECT_EQ(UserData::SNS::HasSnsReward(0), GetParam().on);
    EXPECT_EQ(Opened(kYoutube), 1) << "the link opens either way";
}

// The refused values cover a word that means yes, a number other than 1 and an empty text.
// Googletest requires the generated names to be unique and free of spaces or punctuation, which is
// why each case carries one.
INSTANTIATE_TEST_SUITE_P(BySwitchText, SnsRewardSwitchTest,
                         ::testing::Values(RewardSwitchCase{"True", "true", false}, RewardSwitchCase{"Two", "2", false},
                                           RewardSwitchCase{"One", "1", true}, RewardSwitchCase{"Empty", "", false}),
                         [](const ::testing::TestParamInfo<RewardSwitchCase>& info) { return info.param.name; });

struct AddressCase {
    const char* address;
    bool opened;
};

class UrlOpenerTest : public testsupport::GameTest, public ::testing::WithParamInterface<AddressCase> {};

// Addresses from remote configuration reach the browser only as web addresses.
TEST_P(UrlOpenerTest, OnlyNonEmptyWebAddressesAreOpened)
{
    rt();
    const std::string address = GetParam().address;
    // The result tells the caller whether the address was accepted, and the platform's list is
    // checked as well, so a true result without an opened page would fail.
    EXPECT_EQ(Zuzeze::UI::UrlOpener::Open(address), GetParam().opened);
    const std::vector<std::string> urls = platform().opened_urls();
    EXPECT_EQ(std::count(urls.begin(), urls.end(), address), GetParam().opened ? 1 : 0);
    if (!GetParam().opened) EXPECT_TRUE(logged_fragment("not a web address")) << address;
}

// The accepted cases include a scheme in capitals. The refused ones cover an empty text, a scheme
// with nothing after it, other schemes, a space inside the address and a missing scheme. Without a
// name function the cases are numbered, as addresses would not make valid test names.
INSTANTIATE_TEST_SUITE_P(Addresses, UrlOpenerTest,
                         ::testing::Values(AddressCase{"https://www.example.com/a", true},
                                           AddressCase{"HTTP://example.com", true}, AddressCase{"", false},
                                           AddressCase{"https://", false}, AddressCase{"javascript:alert(1)", false},
                                           AddressCase{"file:///etc/passwd", false},
                                           AddressCase{"intent://scan#Intent;end", false},
                                           AddressCase{"https://example.com/a b", false},
                                           AddressCase{"www.example.com", false}));

}  // namespace

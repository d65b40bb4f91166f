// The main HUD of the shipped game: how it is built, its level gates, the
// alert pulses frame by frame, the input blocker, the guide line, the
// forced settings popup and showing and hiding everything.

#include <gtest/gtest.h>

#include <string>

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "game/progression/WorldMapManager.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/RVPlatformView.h"
#include "game/characters/PrisonEventManager.h"
#include "game/progression/OnBoardManager.h"
#include "game/ui/CapHUD.h"
#include "game/ui/CoinHUD.h"
#include "game/ui/CurrencyEffector.h"
#include "game/ui/CurrencyParticle.h"
#include "engine/ui/Canvas.h"
#include "engine/world/ClipPlayer.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SettingPanel.h"
#include "game/ads/ShopManager.h"
#include "game/ui/UIManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/IPlayableMovement.h"
#include "game/world/sound/SoundManager.h"
#include "engine/world/AudioSource.h"
#include "services/InGameAdsStatsOverlay.h"
#include "services/ServiceHub.h"
#include "support/BuildFlavour.h"
#include "support/game/GameTest.h"

using namespace engine;
using Kavendro::Statics::DataBase;
using Kavendro::Statics::RemoteConfig;
using Kavendro::Util::CallJournal;
using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;
using Zuzeze::UI::UIManager;
using Zuzeze::UI::Popup::EPopupType;
using Zuzeze::UI::Popup::PopupManager;

namespace {

// Exercises the main HUD through its public calls and through taps on its buttons. The fixture
// calls rt() in SetUp, and each test then changes the save data, the remote values or the clock
// before it asks the HUD to refresh, because the refresh calls are where the level and stage gates
// are applied. Values read at creation need the HUD to be destroyed and made again. Timed
// behaviour is checked by stepping frames, and calls into other managers are checked through the
// call journal.
class UIManagerTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }

    [[nodiscard]] static UIManager& Hud() { return *UIManager::Instance(); }
    /// The statistics overlay of stage 1's ad surface, once the surface shows.
    services::InGameAdsStatsOverlay* AdOverlay()
    {
        // The ad surface may appear some frames after the start, so the search is repeated for a
        // limited time. If it never appears the result is null, which the callers check.
        rt().run_until([] { return find_first_of_type<services::InGameAdsStatsOverlay>() != nullptr; }, 120);
        return find_first_of_type<services::InGameAdsStatsOverlay>();
    }

    /// A remote value from now on; values the HUD reads at creation need RebuildHud.
    static void SetRemote(std::string_view key, const std::string& value)
    {
        // The row is changed in the loaded table itself, so later reads see the new value. A
        // missing key ends this helper with a failure but does not end the test that called it.
        RemoteConfig* row = DataBase::Get<RemoteConfig>(key);
        ASSERT_NE(row, nullptr) << key;
        row->value = value;
    }

    /// The HUD made again, reading the remote values anew.
    UIManager& RebuildHud()
    {
        // Instance() makes a new HUD when none exists, so destroying the old one is enough.
        // References and widget handles taken from the old HUD must not be used afterwards.
        destroy_immediate(Hud().game_object_handle());
        return Hud();
    }

    template <class T>
    [[nodiscard]] static bool Shown(const Handle<T>& widget)
    {
        // An empty handle counts as not shown, so a positive check also proves that the widget
        // exists.
        return widget && widget->game_object().active_self();
    }
    // This overload takes handles to plain objects, which have no game_object() to go through.
    [[nodiscard]] static bool Shown(const Handle<GameObject>& object) { return object && object->active_self(); }

    [[nodiscard]] static bool Bubble(const Handle<RichLabel>& label)
    {
        // The bubble is the parent of the number label, so its visibility is read there and not
        // from the label itself.
        return label && label->game_object().parent()->active_self();
    }

    static int Triggers(const Handle<Animator>& animator)
    {
        int n = 0;
        // The animator's recorded writes are counted, because a trigger is consumed by the
        // animation and leaves no lasting state to read. Only writes of 1 count as a pulse. The
        // total covers the whole recording, so tests compare it with the number of pulses so far.
        for (const auto& w : animator->parameter_writes())
            n += w.name == UIManager::ANIM_UPDATE_TRIGGER && w.value == 1.0f ? 1 : 0;
        return n;
    }
};

TEST_F(UIManagerTest, TheHudIsMadeOnceWithTheJoystickFirstAndTheVipViewBeforeTheNormalOne)
{
    UIManager& hud = Hud();
    EXPECT_EQ(hud.game_object().name(), "UIManager");
    GameObject& root = hud.game_object();
    // The size is checked first because the next lines read the children by index.
    ASSERT_GE(root.child_count(), 3);
    EXPECT_EQ(root.child(0).name(), "JoyStick");
    EXPECT_EQ(root.child(1).name(), "RVPlatformView_vip");
    EXPECT_EQ(root.child(2).name(), "RVPlatformView");
    EXPECT_EQ(hud.JoyStick(), root.child(0).get<Zuzeze::UI::JoyStickPanel>());
    EXPECT_NE(hud.RVPlatformView(), nullptr);
    EXPECT_NE(hud.RVVipPlatformView(), nullptr);
    EXPECT_NE(hud.RVPlatformView(), hud.RVVipPlatformView());
    // One call belongs to the VIP view and one to the normal view. The count therefore reaches 4
    // at the end, when a second HUD is made.
    EXPECT_EQ(CallJournal::Count("RVPlatformView.Init"), 2);
    EXPECT_NE(hud.GetRVPlatformPopupView(), nullptr);
    for (auto layer : {UIManager::ERect::Top, UIManager::ERect::Mid, UIManager::ERect::Bot})
        EXPECT_TRUE(hud.GetRect(layer)) << static_cast<int>(layer);
    EXPECT_EQ(hud.GetRect(UIManager::ERect::Bot)->name(), "Bot");
    EXPECT_EQ(&hud, UIManager::Instance()) << "one HUD";

    // It survives a scene load, and one destroyed anyway is made again.
    EXPECT_EQ(root.space(), ObjectSpace::Kept);
    // From here the test goes through Instance() again, since hud and root refer to the destroyed
    // object.
    destroy_immediate(hud.game_object_handle());
    ASSERT_NE(UIManager::Instance(), nullptr);
    EXPECT_EQ(CallJournal::Count("RVPlatformView.Init"), 4);
}

// Gives a saved stage and level together with whether both shop buttons should then be visible.
struct GateCase {
    const char* name;
    int stage;
    int level;
    bool shown;
};

class UIManagerShopGateTest : public UIManagerTest, public ::testing::WithParamInterface<GateCase> {};

// "SHOP_UNLOCK_LV" 3: stage 1 below level 3 hides both buttons whatever is
// asked; at 3, or on any later stage, they show.
TEST_P(UIManagerShopGateTest, ShopAndQuickShopFollowTheLevelOnlyOnStageOne)
{
    const GateCase& c = GetParam();
    // The save data is set before the refresh calls, which compare the level with the gate at that
    // moment.
    UserData::Stage(c.stage);
    UserStageData::Level(c.level);
    UIManager& hud = Hud();
    hud.RefreshShopButton(true);
    hud.RefreshQuickButton(true);
    EXPECT_EQ(Shown(hud._shopBtn), c.shown);
    EXPECT_EQ(Shown(hud._quickSlotBtn), c.shown);
    // The hidden cases end here, because the rest taps the buttons and a hidden button cannot take
    // a tap.
    if (!c.shown) return;

    EXPECT_TRUE(Shown(hud._shopRedDot));
    ASSERT_NE(hud._quickSlotBtn->game_object().get<Image>()->sprite, nullptr);
    EXPECT_EQ(hud._quickSlotBtn->game_object().get<Image>()->sprite->name,
              c.stage == 3 ? "Icn_Skin_Quellor" : (c.stage == 1 ? "Icn_Skin_Vezaraze" : "Icn_Skin_Soviet"));
    // Refreshing again replaces the listeners rather than piling them up.
    hud.RefreshShopButton(true);
    tap(hud._shopBtn);
    EXPECT_EQ(CallJournal::Count("ShopManager.ShowView"), 1);
    EXPECT_FALSE(Shown(hud._shopRedDot)) << "opening the shop clears its red dot";
    Zuzeze::Shop::ShopManager::HidePopup();  // the shop screen covers the HUD
    // The quick button has now been refreshed twice as well, so a single journal entry after the
    // tap shows that its listener was replaced too.
    hud.RefreshQuickButton(true);
    tap(hud._quickSlotBtn);
    EXPECT_EQ(CallJournal::Count("ShopManager.ShowViewWithScrolling"), 1);
    hud.RefreshQuickButton(false);
    EXPECT_FALSE(Shown(hud._quickSlotBtn));
}

// Levels 2 and 3 on stage 1 sit on either side of the gate. The two later stages use level 1 to
// show that the gate no longer applies there.
INSTANTIATE_TEST_SUITE_P(ByStageAndLevel, UIManagerShopGateTest,
                         ::testing::Values(GateCase{"Stage1Level1", 1, 1, false}, GateCase{"Stage1Level2", 1, 2, false},
                                           GateCase{"Stage1Level3", 1, 3, true}, GateCase{"Stage2Level1", 2, 1, true},
                                           GateCase{"Stage3Level1", 3, 1, true}),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST_F(UIManagerTest, TheCompassUnlocksAtItsLevelOnceAndKeepsOneListener)
{
    // The unlock level is read when the HUD is made, so the value is changed first and the HUD
    // rebuilt after it.
    SetRemote(RemoteConfig::COMPASS_LV, "5");
    UIManager& hud = RebuildHud();
    EXPECT_FALSE(Shown(hud._navigator)) << "hidden at creation";
    // Level 4 is one below the configured 5, and level 5 is then the first that may unlock, so the
    // comparison must include the level itself.
    UserStageData::Level(4);
    hud.RefreshNavigateEvent();
    EXPECT_FALSE(Shown(hud._navigator));
    EXPECT_FALSE(hud.IsUnlockNavigate());

    UserStageData::Level(5);
    hud.RefreshNavigateEvent();
    EXPECT_TRUE(Shown(hud._navigator));
    EXPECT_TRUE(hud.IsUnlockNavigate());
    hud.RefreshNavigateEvent();
    // Lowering the level after the unlock shows that the state is remembered and not worked out
    // again on each refresh.
    UserStageData::Level(1);
    hud.RefreshNavigateEvent();
    EXPECT_TRUE(Shown(hud._navigator)) << "it stays unlocked";
    // Three refreshes have run since the compass unlocked, so a listener added on each of them
    // would give a count of 3.
    tap(hud._navigator);
    EXPECT_EQ(CallJournal::Count("Navigator.OnPlayNavigate"), 1) << "one listener however often it was refreshed";

    // A compass not allowed at all never shows.
    SetRemote(RemoteConfig::IS_ON_COMPASS, "false");
    UIManager& off = RebuildHud();
    // Level 9 is far above the configured 5, so only the switched-off setting can be keeping the
    // compass hidden.
    UserStageData::Level(9);
    off.RefreshNavigateEvent();
    EXPECT_FALSE(Shown(off._navigator));
}

// The event pulse: a first alert shows the bare icon; later ones show the
// bubble at count - 1, pulse, and show the count 0.25 s (15 frames) later.
TEST_F(UIManagerTest, EventAlertsPulseFrameByFrame)
{
    UIManager& hud = Hud();
    // The count goes from 0 to 1, which shows the icon without a pulse; this is why the trigger
    // count is still 0 below.
    hud.AddEventAlertCount(1);
    EXPECT_TRUE(Shown(hud._rtEventAlert));
    EXPECT_FALSE(Bubble(hud._tmpEventAlertCount)) << "the first alert shows no number";
    EXPECT_EQ(Triggers(hud._eventAlertIconAnimator), 0);

    hud.AddEventAlertCount(1);
    EXPECT_TRUE(Bubble(hud._tmpEventAlertCount));
    EXPECT_EQ(hud._tmpEventAlertCount->text(), "1");
    EXPECT_EQ(Triggers(hud._eventAlertIconAnimator), 1);
    EXPECT_EQ(Triggers(hud._eventAlertCountAnimator), 1);
    // The wait is tested from both sides: after 14 frames the old number must still stand, and the
    // single step that follows is the fifteenth.
    run_frames(14);
    EXPECT_EQ(hud._tmpEventAlertCount->text(), "1");
    step();
    EXPECT_EQ(hud._tmpEventAlertCount->text(), "2") << "0.25 s later";

    // Taking away both alerts at once brings the count from 2 to 0, which hides the icon and not
    // just the bubble.
    hud.AddEventAlertCount(-2);
    EXPECT_FALSE(Shown(hud._rtEventAlert));
    EXPECT_EQ(hud.EventAlertCount(), 0);
}

// A count driven below zero starts again from zero, so the next alert shows.
TEST_F(UIManagerTest, ANegativeEventCountDoesNotSwallowTheNextAlert)
{
    UIManager& hud = Hud();
    hud.AddEventAlertCount(1);
    hud.AddEventAlertCount(-1);
    // The count is already 0, so this call would make it -1. Without the floor at zero the next
    // alert would only bring it back to 0 and the icon would stay hidden.
    hud.AddEventAlertCount(-1);
    EXPECT_EQ(hud.EventAlertCount(), 0);
    hud.AddEventAlertCount(1);
    EXPECT_TRUE(Shown(hud._rtEventAlert)) << "the next prison event shows its alert";
}

TEST_F(UIManagerTest, ToiletAlertsShowTheCountAtOnceAndPulseOnTheirOwn)
{
    UIManager& hud = Hud();
    hud.AddToilerCount(1);
    EXPECT_TRUE(Shown(hud._rtfToilet));
    EXPECT_FALSE(Bubble(hud._tmpToiletCount));
    // The second toilet alert makes the count 2 and pulses. Its label reads 2 at once, whereas the
    // event label would first read 1.
    hud.AddToilerCount(1);
    EXPECT_TRUE(Bubble(hud._tmpToiletCount));
    EXPECT_EQ(hud._tmpToiletCount->text(), "2") << "the toilet bubble shows the count itself first";
    EXPECT_EQ(Triggers(hud._toiletCountAnimator), 1);

    // An event pulse starting now does not stop the toilet pulse.
    hud.AddEventAlertCount(1);
    hud.AddEventAlertCount(1);
    // The toilet pulse and the event pulse both started at frame 0. The extra event alert at frame
    // 5 moves the end of the event pulse to frame 20, while the toilet pulse should still end at
    // frame 15.
    run_frames(5);
    hud.AddEventAlertCount(1);  // stops and restarts only the event pulse
    // Frame 15 is reached here: the toilet pulse has run its full time, but the restarted event
    // pulse has had only 10 of its 15 frames.
    run_frames(10);
    EXPECT_EQ(hud._tmpToiletCount->text(), "2") << "then 2 again after 0.25 s";
    EXPECT_EQ(hud._tmpEventAlertCount->text(), "1") << "the restarted event pulse is still waiting";
    // Frame 20 completes the restarted wait, and the label takes the final event count of 3.
    run_frames(5);
    EXPECT_EQ(hud._tmpEventAlertCount->text(), "3");

    // The count is 2, so removing 5 would leave -3; it stops at 0 just as the event count does.
    hud.AddToilerCount(-5);
    EXPECT_FALSE(Shown(hud._rtfToilet));
    EXPECT_EQ(hud.ToiletCount(), 0);
}

TEST_F(UIManagerTest, TheStageSwitchClearsTheAlerts)
{
    UIManager& hud = Hud();
    hud.AddEventAlertCount(1);
    hud.AddToilerCount(1);
    // The event icon is cleared even on stage 1, unlike the toilet icon, whose refresh depends on
    // the stage.
    hud.RefreshPrisonEventIcon();
    EXPECT_EQ(hud.EventAlertCount(), 0);
    EXPECT_FALSE(Shown(hud._rtEventAlert));
    hud.RefreshPrisonPoopIcon();
    EXPECT_EQ(hud.ToiletCount(), 1) << "stage 1 keeps its toilet count";
    // The same refresh call is repeated with only the stage changed, so the stage alone explains
    // the different result.
    UserData::Stage(2);
    hud.RefreshPrisonPoopIcon();
    EXPECT_EQ(hud.ToiletCount(), 0);
    EXPECT_FALSE(Shown(hud._rtfToilet));
}

TEST_F(UIManagerTest, TheBlockerReleasesItselfTenSecondsAfterItWasLastShown)
{
    UIManager& hud = Hud();
    hud.SetActiveBlockPanel(true);
    EXPECT_TRUE(Shown(hud._blockPanel));
    run_for(6.0);
    // Showing the panel again restarts the ten seconds, which moves the release from second 10 to
    // second 16. At second 15 it is still up, and at 16.1 it has gone.
    hud.SetActiveBlockPanel(true);
    run_for(9.0);
    EXPECT_TRUE(Shown(hud._blockPanel)) << "15 s after the first, 9 s after the second";
    run_for(1.1);
    EXPECT_FALSE(Shown(hud._blockPanel));

    hud.SetActiveBlockPanel(true);
    // Hiding must also cancel the pending release. The next show comes 3 s later and is checked
    // after another 8 s, which is 11 s after the first show, so a release left running would
    // already have hidden the panel.
    hud.SetActiveBlockPanel(false);
    EXPECT_FALSE(Shown(hud._blockPanel));
    run_for(3.0);
    hud.SetActiveBlockPanel(true);
    run_for(8.0);
    EXPECT_TRUE(Shown(hud._blockPanel)) << "the earlier release was stopped by the hide";
}

TEST_F(UIManagerTest, TheGuideLineIsMadeOnceUnderTheBottomLayerAndTheFirstTouchHidesIt)
{
    UIManager& hud = Hud();
    ASSERT_FALSE(UserData::OnBoard::IsFirstCounterOnBoard()) << "a fresh game";
    ASSERT_NE(hud.GuideLine(), nullptr) << "the game start made it";
    // The guide line hangs under the bottom layer at its origin, so its place on the screen
    // follows that layer.
    EXPECT_EQ(hud.GuideLine()->game_object().parent(), hud.GetRect(UIManager::ERect::Bot).get());
    EXPECT_EQ(hud.GuideLine()->anchored_position(), Vector2{});
    EXPECT_TRUE(hud.GuideLine()->game_object().active_self());
    UiRect* line = hud.GuideLine();
    // The pointer is compared around a second call to show that the existing line is reused and
    // not made again.
    hud.ShowGuideLine(false);
    EXPECT_EQ(hud.GuideLine(), line) << "one guide line";

    // The joystick needs a player to steer, and this one accepts movement without doing anything,
    // so the test sees only the effect on the HUD.
    struct Walker : Behaviour, Zuzeze::Playable::IPlayableMovement {
        void MoveFactor() override {}
        void FinishMoveFactor() override {}
    };
    Handle<Walker> walker = create_object("Warden")->add<Walker>();
    // The player is set before the press, so the touch below is the first one made with this
    // walker attached.
    hud.JoyStick()->SetPlayer(walker.get());
    finger.press(hud.JoyStick()->self<Zuzeze::UI::JoyStickPanel>());
    finger.release();
    EXPECT_FALSE(line->game_object().active_self()) << "hidden by the first touch";
    EXPECT_TRUE(Zuzeze::Onboard::OnBoardManager::IsTextViewActive());

    // With the counter onboarding done, only the text view is switched on.
    UserData::OnBoard::IsFirstCounterOnBoard(false);
    hud.ShowGuideLine(UserData::OnBoard::IsFirstCounterOnBoard());
    EXPECT_FALSE(line->game_object().active_self());
}

// Lists the days since installation, the saved stage and level, and whether the popup should open
// by itself.
struct SettingCase {
    const char* name;
    int days;
    int stage;
    int level;
    bool forced;
};

class UIManagerRefreshSettingTest : public UIManagerTest, public ::testing::WithParamInterface<SettingCase> {};

// "SNS_F_LV" 5: from the second day, on stage 1 at level 5 or above, or on
// any other stage, the settings popup opens once per installation.
TEST_P(UIManagerRefreshSettingTest, TheSettingsPopupIsForcedOnceByDaysStageAndLevel)
{
    const SettingCase& c = GetParam();
    // The clock is moved before the HUD is asked, because the days are counted up to the moment of
    // the refresh.
    engine::sim_clock().jump(c.days * 86400.0);
    UserData::Stage(c.stage);
    UserStageData::Level(c.level);
    UIManager& hud = Hud();
    hud.RefreshSetting();
    // The panel exists in the cases without a forced opening too, so PopCount is what tells
    // whether the HUD opened it.
    auto* panel = PopupManager::GetPopup<Zuzeze::UI::SettingPanel>(EPopupType::Setting);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->PopCount(), c.forced ? 1 : 0);
    EXPECT_EQ(panel->game_object().active_self(), c.forced);
    // The stored flag is inverted: shown is 0.
    EXPECT_EQ(prefs().get_int("HasSnsPopup", 1), c.forced ? 0 : 1);
    EXPECT_EQ(UserData::SNS::HasSnsPopup(), c.forced);
    // The conditions still hold on the second call; only the stored flag can stop the popup from
    // opening again.
    hud.RefreshSetting();
    EXPECT_EQ(panel->PopCount(), c.forced ? 1 : 0) << "never again";
    if (c.forced) {
        EXPECT_TRUE(Shown(hud._snsRewardRedDot)) << "the social reward is unclaimed";
    }
}

// Day 0 uses a stage and level that would otherwise qualify, so it tests the day alone. Levels 4
// and 5 on stage 1 enclose the limit, and stage 2 at level 1 shows that the level is ignored
// elsewhere.
INSTANTIATE_TEST_SUITE_P(
    ByDaysStageAndLevel, UIManagerRefreshSettingTest,
    ::testing::Values(SettingCase{"Day0", 0, 2, 9, false}, SettingCase{"Day1Stage1Level4", 1, 1, 4, false},
                      SettingCase{"Day1Stage1Level5", 1, 1, 5, true}, SettingCase{"Day1Stage2Level1", 1, 2, 1, true},
                      SettingCase{"Day3Stage1Level7", 3, 1, 7, true}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return info.param.name; });

TEST_F(UIManagerTest, HidingAndShowingEverythingLeavesALockedCompassHidden)
{
    UIManager& hud = Hud();
    // The whole first half relies on a locked compass, so a changed default for its level should
    // stop the test here.
    ASSERT_FALSE(hud.IsUnlockNavigate()) << "level 1 is below the shipped \"COMPASS_LV\" 2";
    const UIManager::MainUI* capacity = hud.GetMainUI(UIManager::EMainUIType::FollowAblity);
    ASSERT_NE(capacity, nullptr);
    hud.HideAllMainUI();
    // Elements are hidden in different ways: this one has its icon disabled while its parent
    // object stays active, and the event alert is scaled to zero. Showing must undo each in its
    // own way.
    EXPECT_FALSE(capacity->IMG_Icon->enabled()) << "an animated element keeps its object";
    EXPECT_TRUE(capacity->Parent->active_self());
    EXPECT_EQ(hud._rtEventAlert->local_scale(), Vector3{});
    EXPECT_EQ(CallJournal::Count("BuffManager.HideBuffView"), 1);
    hud.ShowAllMainUI();
    EXPECT_TRUE(capacity->IMG_Icon->enabled());
    EXPECT_EQ(hud._rtEventAlert->local_scale(), Vector3::one());
    EXPECT_FALSE(Shown(hud._navigator)) << "no compass before its level: it would have no listener";
    // Level 2 reaches the gate, so the second round repeats the hiding and showing with an
    // unlocked compass.
    UserStageData::Level(2);
    hud.RefreshNavigateEvent();
    hud.HideAllMainUI();
    EXPECT_FALSE(Shown(hud._navigator));
    hud.ShowAllMainUI();
    EXPECT_TRUE(Shown(hud._navigator)) << "an unlocked compass comes back";

    const UIManager::PopupUI* setting = hud.GetPopupUI(EPopupType::Setting);
    ASSERT_NE(setting, nullptr);
    hud.HideAllPopupUI();
    EXPECT_FALSE(Shown(setting->BTN_UI));
    // The getter returns an interface, so a cast to the concrete view is needed to reach its
    // object. Having no view at all also counts as hidden.
    EXPECT_FALSE(hud.RVPlatformView() != nullptr &&
                 dynamic_cast<Zuzeze::RV::RVPlatformView*>(hud.RVPlatformView())->game_object().active_self());
    // The journal already holds refreshes from earlier steps, so only the increase caused by
    // ShowAllPopupUI is checked.
    const int refreshes = CallJournal::Count("ShopManager.RefreshShopIcon");
    hud.ShowAllPopupUI();
    EXPECT_TRUE(Shown(setting->BTN_UI));
    EXPECT_EQ(CallJournal::Count("ShopManager.RefreshShopIcon"), refreshes + 1) << "asked to re-apply the shop gates";
    tap(setting->BTN_UI);
    auto* panel = PopupManager::GetPopup<Zuzeze::UI::SettingPanel>(EPopupType::Setting);
    EXPECT_TRUE(panel->game_object().active_self()) << "the popup button opens its popup";
    bool clicked = false;
    // The test does not fix which source plays the click, so one playing source with a clip is
    // enough.
    for (const Handle<AudioSource>& source : Zuzeze::Sound::SoundManager::Instance()->SFX()->Sources())
        clicked = clicked || (source->is_playing() && source->clip != nullptr);
    EXPECT_TRUE(clicked) << "with its click sound";
}

TEST_F(UIManagerTest, MainElementsReportWhatIsMissing)
{
    UIManager& hud = Hud();
    EXPECT_FALSE(hud.GetMainActiveSelf(UIManager::EMainUIType::WorldMap)) << "hidden until its place is bought";
    // Showing the element also decides about the first-open arrow, which depends on a saved flag
    // and is checked again once that flag has changed.
    hud.MainUI_Activity(UIManager::EMainUIType::WorldMap, true);
    EXPECT_TRUE(hud.GetMainActiveSelf(UIManager::EMainUIType::WorldMap));
    const UIManager::MainUI* worldMap = hud.GetMainUI(UIManager::EMainUIType::WorldMap);
    EXPECT_TRUE(worldMap->Arrow_FirstOpen->active_self()) << "the first-open arrow until the first click";
    hud.MainUI_ActiveShowAni(UIManager::EMainUIType::WorldMap);
    // Only the newest write is read, because the animator may hold earlier ones from when the
    // element was shown.
    EXPECT_EQ(worldMap->Ani->parameter_writes().back().name, "show");
    hud.MainUI_ChangeText(UIManager::EMainUIType::WorldMap, "5");
    EXPECT_EQ(worldMap->TMP_Value->text(), "5");
    hud.SetActiveWorldMapRedDot(true);
    EXPECT_TRUE(worldMap->RedDot->game_object().active_self());
    EXPECT_EQ(hud.GetWorldMapIcon(), worldMap->RedDot->game_object().get<UiRect>());
    tap(worldMap->BTN_UI);
    EXPECT_EQ(CallJournal::Count("WorldMapManager.ShowWorldMap"), 1);

    // The saved flag is set directly and the element shown again, so the hidden arrow must come
    // from the saved state read during that call.
    UserData::WorldMapNarrative::FirstClickWorldIcon(false);
    hud.MainUI_Activity(UIManager::EMainUIType::WorldMap, true);
    EXPECT_FALSE(worldMap->Arrow_FirstOpen->active_self()) << "clicked once: the arrow stays hidden";

    // Only the parent object is destroyed; the HUD's entry for the element stays. The next call
    // must then log the problem and return without touching the lost object.
    destroy_immediate(hud.GetMainUI(UIManager::EMainUIType::FollowAblity)->Parent);
    hud.MainUI_Activity(UIManager::EMainUIType::FollowAblity, true);
    EXPECT_TRUE(logged("FollowAblity에 해당하는 메인 UI 오브젝트의 Parent가 없어 활성화시킬수없습니다"));
    EXPECT_EQ(PopupManager::Find(EPopupType::NoAds), nullptr);
}

TEST_F(UIManagerTest, TheEventFlyToGoesToTheRunningEventAndBack)
{
    using Zuzeze::Common::Tracker;
    UIManager& hud = Hud();
    hud.AddEventAlertCount(1);
    // With no event registered the tap still asks the event manager once, and that request is part
    // of the count checked below.
    tap(hud._eventAlertIcon);
    EXPECT_FALSE(Tracker::IsTacking()) << "no event runs";
    Handle<GameObject> riot = create_object("Riot");
    riot->transform().set_position({12.0f, 0.0f, 8.0f});
    // The object is registered as the running event, which gives the next tap a target to fly to.
    Zuzeze::PrisonEvent::PrisonEventManager::ScriptTrPrisonEvent(riot);
    tap(hud._eventAlertIcon);
    EXPECT_TRUE(Tracker::IsTacking());
    EXPECT_EQ(Zuzeze::CameraController::GetTracker()->Target(), riot);
    // This tap comes while the camera is still travelling and must not ask for the event again.
    // The count stays at 2: the tap without an event and the one that started the flight.
    tap(hud._eventAlertIcon);
    EXPECT_EQ(CallJournal::Count("PrisonEventManager.GetTrPrisonEvent"), 2) << "one fly-to at a time";
    // The flight is given up to 900 frames to finish, and a fatal check is used because the
    // remaining lines need the tracker to be idle.
    ASSERT_TRUE(rt().run_until([] { return !Tracker::IsTacking(); }, 900));
    EXPECT_NE(Zuzeze::CameraController::GetTracker()->Target(), riot) << "back to the warden when it arrived";
    tap(hud._eventAlertIcon);
    EXPECT_EQ(CallJournal::Count("PrisonEventManager.GetTrPrisonEvent"), 3) << "the fly-to is free again";
}

TEST_F(UIManagerTest, TheAdStatisticsButtonIsADeveloperTool)
{
    ASSERTS_RELEASE_ANSWER();
    UIManager& hud = Hud();
    EXPECT_FALSE(Shown(hud._editAnzuBtn)) << "a release build never shows it";
    services::InGameAdsStatsOverlay* overlay = AdOverlay();
    ASSERT_NE(overlay, nullptr) << "stage 1 has an ad surface";
    EXPECT_FALSE(overlay->enabled()) << "release builds switch the overlays off";
    // The button is hidden and cannot be tapped, so its click event is raised directly. The
    // overlay must stay off even if the listener is reached that way.
    hud._editAnzuBtn->on_click.invoke();
    EXPECT_FALSE(overlay->enabled());
}

TEST_F(UIManagerTest, DeveloperBuildsFlipTheAdStatisticsWithTheButton)
{
    ASSERTS_DEVELOPER_ANSWER();
    UIManager& hud = Hud();
    ASSERT_TRUE(Shown(hud._editAnzuBtn));
    services::InGameAdsStatsOverlay* overlay = AdOverlay();
    ASSERT_NE(overlay, nullptr) << "stage 1 has an ad surface";
    EXPECT_TRUE(overlay->enabled()) << "as set in the scene";
    // The first tap leaves the overlay on. The button applies its own flag, which becomes true
    // here, and does not simply invert what the overlay currently shows, so the overlay first goes
    // off on the second tap.
    tap(hud._editAnzuBtn);
    EXPECT_TRUE(hud.EditAnzuStats());
    EXPECT_TRUE(overlay->enabled());
    tap(hud._editAnzuBtn);
    EXPECT_FALSE(overlay->enabled());
    tap(hud._editAnzuBtn);
    EXPECT_TRUE(overlay->enabled());
}

}  // namespace

namespace {

// An authoring check: with every element shown, each HUD button takes a tap
// at its centre (nothing of the HUD covers another).
TEST_F(UIManagerTest, EveryShownHudButtonTakesATapAtItsCentre)
{
    // Stage 2 lifts the level gate from both shop buttons, so they are shown without further
    // preparation.
    UserData::Stage(2);
    UIManager& hud = Hud();
    hud.RefreshShopButton(false);
    hud.RefreshQuickButton(true);
    UserStageData::Level(9);
    hud.RefreshNavigateEvent();
    hud.MainUI_Activity(UIManager::EMainUIType::WorldMap, true);
    hud.AddEventAlertCount(1);
    hud.AddToilerCount(1);
    // The map's first opening and its story dialog are the map's own tests.
    UserData::PrisonStage::FirstClickWorldIcon(false);
    int checked = 0;
    for (Button* button : hud.game_object().get_all_in_children<Button>(false)) {
        // The popups also live under the HUD root, so their buttons turn up in the search. They
        // are skipped because only the HUD's own layout is being checked.
        if (button->game_object().get_in_parent<Zuzeze::UI::Popup::PopupBase>() != nullptr) continue;
        const TapResult result = Pointer::tap(button->game_object());
        // The tap result carries a reason when it fails, which is printed so that a covered button
        // can be told from other failures.
        EXPECT_TRUE(result) << result.failure;
        // What the tap opened is closed again before the next button is tried; otherwise it would
        // cover the HUD and make the following taps fail.
        PopupManager::AllPushPopup();  // the settings button opens its popup over the HUD
        Zuzeze::WorldMap::WorldMapManager::HideWorldMap();  // and the world-map button the map
        Zuzeze::Shop::ShopManager::HidePopup();  // and the shop buttons the shop
        ++checked;
    }
    // A minimum is required because the loop would also pass if the search returned few buttons or
    // none.
    EXPECT_GE(checked, 8);
}

}  // namespace

namespace {

// An authoring check of the HUD template's counters: each has its effect
// with the four curves, both points and an icon template.
TEST_F(UIManagerTest, EveryCounterOfTheHudTemplateHasAWholeEffect)
{
    const GameObject& root = Hud().game_object();
    // The search passes true here, while the tap test above passes false because it wants only the
    // buttons that are shown.
    const auto counters = root.get_all_in_children<Kavendro::UI::CurrencyHUDBase>(true);
    ASSERT_EQ(counters.size(), 3u) << "money, capacity and experience";
    for (const Kavendro::UI::CurrencyHUDBase* counter : counters) {
        // The counter's name is added to each failure inside the loop, since the same checks run
        // for all three.
        SCOPED_TRACE(counter->name());
        const Kavendro::UI::CurrencyEffector* fx = counter->_fx.get();
        ASSERT_NE(fx, nullptr);
        EXPECT_GE(fx->_spread_MoveCurve.length(), 2);
        EXPECT_GE(fx->_spread_ScaleCurve.length(), 2);
        EXPECT_GE(fx->_absorb_MoveCurve.length(), 2);
        EXPECT_GE(fx->_absorb_ScaleCurve.length(), 2);
        EXPECT_TRUE(fx->_spread_CenterPoint);
        EXPECT_TRUE(fx->_absorb_CenterPoint);
        EXPECT_TRUE(fx->_particleOrigin);
        // The icons are ready as a list of 100 for each counter before an effect has been played
        // by this test.
        EXPECT_EQ(fx->ParticleList().size(), 100u);
        EXPECT_TRUE(counter->_icon);
        EXPECT_TRUE(counter->_valueTMP);
        EXPECT_TRUE(counter->_iconAnim);
    }
    const auto* coin = root.get_in_children<Zuzeze::UI::CoinHUD>(true);
    ASSERT_NE(coin, nullptr);
    // The coin counter carries five icons, and each entry is checked so that a gap in the list is
    // noticed here and not on the stage that would need it.
    EXPECT_EQ(coin->_iconSprites.size(), 5u);
    for (const auto& sprite : coin->_iconSprites) EXPECT_NE(sprite, nullptr);
    EXPECT_TRUE(coin->_canvas);
    EXPECT_TRUE(coin->_money_Anim);
    const auto* cap = root.get_in_children<Zuzeze::UI::CapHUD>(true);
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(cap->_capUpgradeDefaultRect);
}

}  // namespace

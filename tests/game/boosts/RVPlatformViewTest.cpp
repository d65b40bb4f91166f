// The HUD strips of boost icons in the shipped game, on the simulated clock:
// the cycling of the active icons, the icon kinds and the strip's hide and
// show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Screen.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/RVIcon.h"
#include "game/boosts/RVPlatformView.h"
#include "game/ui/UIManager.h"
#include "support/RuntimeFixture.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::RVIcon;
using Zuzeze::RV::RVPlatformView;

// Works on the two strips that the UIManager holds, looked up again on each use. Icons put up
// through spawn() record their kind in `clicked` when their action runs, so a test can tell which
// offer was opened.
class RVPlatformViewTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }

    static RVPlatformView& Strip()
    {
        auto* view = dynamic_cast<RVPlatformView*>(Zuzeze::UI::UIManager::Instance()->RVPlatformView());
        EXPECT_NE(view, nullptr);
        return *view;
    }
    static RVPlatformView& VipStrip()
    {
        auto* view = dynamic_cast<RVPlatformView*>(Zuzeze::UI::UIManager::Instance()->RVVipPlatformView());
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Spawns go to the main strip only; the VIP strip is reached through VipStrip(). The callback
    // captures the fixture and appends to `clicked`. The default value of 250 is what the reward
    // texts "+250" and "+250%" come from.
    void spawn(EPlatformType type, float value = 250.0f, int idx = 0)
    {
        Strip().OnSpawnRvPlatform(false, type, value, [this, type] { clicked.push_back(type); }, idx);
    }
    /// The kind of the icon the strip shows; Unknown when none is up.
    static EPlatformType Shown()
    {
        // PrevIcon() may be null or may still name an icon that has stopped showing. Both cases
        // read as Unknown, so a comparison with a real kind fails cleanly.
        RVIcon* icon = Strip().PrevIcon();
        return icon != nullptr && icon->IsShowing() ? icon->Type() : EPlatformType::Unknown;
    }

    /// Steps frames until the strip shows `type`, for at most `limit` seconds.
    bool run_until_shown(EPlatformType type, double limit)
    {
        const double end = engine::time::time_as_double() + limit;
        while (Shown() != type && engine::time::time_as_double() < end) {
            step();
        }
        return Shown() == type;
    }

    std::vector<EPlatformType> clicked;
};

TEST_F(RVPlatformViewTest, InitRaisesTheStripAndKnowsItsIcons)
{
    RVPlatformView& strip = Strip();
    ASSERT_TRUE(strip.IsInitialized());
    // The raised position scales with the screen: 80 units for every 2000 of height, so a height
    // of 1600 would give 64.
    EXPECT_FLOAT_EQ(strip.PivotY(), static_cast<float>(engine::Screen::height()) * 80.0f / 2000.0f);
    EXPECT_FLOAT_EQ(strip._contentView->anchored_position().y, strip.PivotY());
    for (EPlatformType type : {EPlatformType::Money, EPlatformType::Vehicle, EPlatformType::WorkerSpeed,
                               EPlatformType::PlayerCapacity, EPlatformType::PrisonEventGuard,
                               EPlatformType::PrisonCleaner}) {
        // This one is fatal because the next line dereferences the icon. Known icons start
        // switched off until the cycler picks them.
        ASSERT_NE(strip.GetIcon(type), nullptr) << Zuzeze::RV::ToString(type);
        EXPECT_FALSE(strip.GetIcon(type)->game_object().active_self());
    }
    // Each strip knows only its own kinds: VipPrisoner is found on the VIP strip and not on the
    // main one, and Money the other way round.
    EXPECT_EQ(strip.GetIcon(EPlatformType::VipPrisoner), nullptr);
    EXPECT_NE(VipStrip().GetIcon(EPlatformType::VipPrisoner), nullptr);
    EXPECT_EQ(VipStrip().GetIcon(EPlatformType::Money), nullptr);
    // The cycler already runs with no active icon, which is how the first spawn gets noticed
    // later.
    EXPECT_TRUE(strip.IsCycling());
}

TEST_F(RVPlatformViewTest, TwoIconsTakeTurnsEveryFourSeconds)
{
    spawn(EPlatformType::Money);
    spawn(EPlatformType::Vehicle);
    EXPECT_TRUE(logged("[RVPlatformView - OnSpawnRvPlatform] Money 아이콘 추가 (0)"));
    EXPECT_TRUE(logged("[RVPlatformView - OnSpawnRvPlatform] Vehicle 아이콘 추가 (1)"));
    // The idle cycler looks once a second.
    ASSERT_TRUE(run_until_shown(EPlatformType::Money, 1.1));
    // The same 250 is formatted by kind: an amount for Money, a percentage for Vehicle.
    EXPECT_EQ(Strip().GetIcon(EPlatformType::Money)->_tmpRewardValue->text(), "+250");
    EXPECT_EQ(Strip().GetIcon(EPlatformType::Vehicle)->_tmpRewardValue->text(), "+250%");
    // The two waits bracket the four-second turn: Money is still up 3.9 s after it was first seen,
    // and Vehicle has replaced it at 4.1 s.
    run_for(3.9);
    EXPECT_EQ(Shown(), EPlatformType::Money);
    run_for(0.2);
    EXPECT_EQ(Shown(), EPlatformType::Vehicle);
    run_for(0.5);
    // The money icon played its disappearance and went out.
    EXPECT_FALSE(Strip().GetIcon(EPlatformType::Money)->game_object().active_self());
    // By now 3.9 + 0.2 + 0.5 + 3.2 = 7.8 s have passed since Money was first seen, just short of
    // two turns. The next 0.2 s brings Money back.
    run_for(3.2);
    EXPECT_EQ(Shown(), EPlatformType::Vehicle);
    run_for(0.2);
    EXPECT_EQ(Shown(), EPlatformType::Money);

    // A second spawn of a shown kind only updates it.
    spawn(EPlatformType::Money, 500.0f);
    EXPECT_TRUE(logged("[RVPlatformView - OnSpawnRvPlatform] Money 아이콘이 이미 표시되어 있습니다."));
    // The repeated spawn adds no second entry, so Money still gets one turn per round; only its
    // text changes to the new value.
    EXPECT_EQ(Strip().ActiveTypes().size(), 2u);
    EXPECT_EQ(Strip().GetIcon(EPlatformType::Money)->_tmpRewardValue->text(), "+500");
}

TEST_F(RVPlatformViewTest, ADisappearanceShowsTheNextIconAtOnceFromTheRememberedIndex)
{
    // The order of the spawns sets the indices: Money 0, Vehicle 1, WorkerSpeed 2.
    spawn(EPlatformType::Money);
    spawn(EPlatformType::Vehicle);
    spawn(EPlatformType::WorkerSpeed);
    ASSERT_TRUE(run_until_shown(EPlatformType::Money, 1.1));
    // One turn of 4 s passes, so the strip moves from index 0 to index 1.
    run_for(4.1);
    ASSERT_EQ(Shown(), EPlatformType::Vehicle);
    ASSERT_EQ(Strip().LastIconIndex(), 1);

    // Index 1 of what is left is the worker-speed icon.
    Strip().OnDisappearRvPlatform(EPlatformType::Money);
    // The logged number is the count before the removal: three icons were active.
    EXPECT_TRUE(logged("[RVPlatformView - OnDisappearRvPlatform] Money 아이콘 제거 (3)"));
    // A single frame is enough, because the removal does not let the running turn finish first.
    step();
    EXPECT_EQ(Shown(), EPlatformType::WorkerSpeed);
    run_for(0.5);
    // Vehicle is still an active kind here. Its object is off only because it is not its turn and
    // its disappearance has ended.
    EXPECT_FALSE(Strip().GetIcon(EPlatformType::Vehicle)->game_object().active_self());

    // Only one left: it comes at once and stays.
    Strip().OnDisappearRvPlatform(EPlatformType::WorkerSpeed);
    step();
    EXPECT_EQ(Shown(), EPlatformType::Vehicle);
    // Nine seconds cover two full turns, so a lone icon is seen to survive the points where a
    // switch would fall.
    run_for(9.0);
    EXPECT_EQ(Shown(), EPlatformType::Vehicle);

    // None left: the last one goes out.
    Strip().OnDisappearRvPlatform(EPlatformType::Vehicle);
    run_for(0.6);
    EXPECT_EQ(Shown(), EPlatformType::Unknown);
    EXPECT_FALSE(Strip().GetIcon(EPlatformType::Vehicle)->game_object().active_self());
}

TEST_F(RVPlatformViewTest, ARestartThatShowsTheSameIconAgainKeepsItUp)
{
    spawn(EPlatformType::Money);
    ASSERT_TRUE(run_until_shown(EPlatformType::Money, 1.1));
    // Another kind comes and goes before its turn: the restart hides the
    // money icon and shows it again at once; it must not go out afterwards.
    spawn(EPlatformType::Vehicle);
    Strip().OnDisappearRvPlatform(EPlatformType::Vehicle);
    // One second leaves time for a disappearance begun by the restart to run out. Both the showing
    // state and the object's own flag are checked, since a late finish would switch the object
    // off.
    run_for(1.0);
    EXPECT_EQ(Shown(), EPlatformType::Money);
    EXPECT_TRUE(Strip().GetIcon(EPlatformType::Money)->game_object().active_self());
}

TEST_F(RVPlatformViewTest, WrongCallsAreLoggedAndIgnored)
{
    // There are two different refusals: Money has an icon here but is not active, while
    // VipPrisoner has no icon on this strip at all. Neither call may change the list of active
    // kinds.
    Strip().OnDisappearRvPlatform(EPlatformType::Money);
    EXPECT_TRUE(logged("[RVPlatformView - OnDisappearRvPlatform] Money 아이콘이 표시되어 있지 않습니다."));
    Strip().OnDisappearRvPlatform(EPlatformType::VipPrisoner);
    EXPECT_TRUE(logged("[RVPlatformView - OnDisappearRvPlatform] VipPrisoner에 해당하는 RvFloatingIcon이 없습니다."));
    spawn(EPlatformType::VipPrisoner);
    EXPECT_TRUE(logged("[RVPlatformView - OnSpawnRvPlatform] VipPrisoner에 해당하는 RvFloatingIcon이 없습니다."));
    EXPECT_TRUE(Strip().ActiveTypes().empty());

    engine::GameObject& obj = *rt().create_object("LooseStrip");
    // This strip is added without Init(), so both calls stop at the initialization check and only
    // leave a log line.
    RVPlatformView& loose = *obj.add<RVPlatformView>();
    loose.OnSpawnRvPlatform(false, EPlatformType::Money, 1.0f, nullptr, 0);
    loose.OnDisappearRvPlatform(EPlatformType::Money);
    EXPECT_TRUE(logged("[RVPlatformView - OnSpawnRvPlatform] 아직 초기화가 이루어지지 않은 상태입니다."));
    EXPECT_TRUE(logged("[RVPlatformView - OnDisappearRvPlatform] 아직 초기화가 이루어지지 않은 상태입니다."));
}

TEST_F(RVPlatformViewTest, TappingTheShownIconOpensItsOffer)
{
    spawn(EPlatformType::PrisonEventGuard, 5.0f);
    // The wait is longer than the idle cycler's one-second look, so the icon is up before it is
    // tapped.
    run_for(1.5);
    ASSERT_EQ(Shown(), EPlatformType::PrisonEventGuard);
    EXPECT_EQ(Strip().GetIcon(EPlatformType::PrisonEventGuard)->_tmpRewardValue->text(), "5 TIMES");
    tap(Strip().GetIcon(EPlatformType::PrisonEventGuard)->game_object());
    EXPECT_EQ(clicked, std::vector<EPlatformType>{EPlatformType::PrisonEventGuard});

    // A disappeared kind's icon has no action left.
    Strip().OnDisappearRvPlatform(EPlatformType::PrisonEventGuard);
    // The handler is called directly, so the check does not depend on whether a removed icon can
    // still receive a tap. The count stays at 1 because the callback is gone.
    Strip().GetIcon(EPlatformType::PrisonEventGuard)->OnButtonClick();
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(RVPlatformViewTest, TheVipIconShowsMinutesSecondsAndTheBar)
{
    // The duration is the bar's full length and has to be set before the updates whose fill is
    // measured against it.
    Zuzeze::RV::CachedVariables::VIP_PRISONER_DURATION_S(120.0f);
    RVIcon* vip = VipStrip().GetIcon(EPlatformType::VipPrisoner);
    ASSERT_NE(vip, nullptr);
    auto* bar = dynamic_cast<Zuzeze::RV::RVIcon_Vip*>(vip)->_IMG_ProgressBar.get();
    // The text drops the fraction while the bar keeps it: 75.9 s reads as 75 s, or "01:15", and
    // the fill is 75.9 / 120 = 0.6325.
    VipStrip().OnUpdateData(EPlatformType::VipPrisoner, 75.9f);
    EXPECT_EQ(vip->_tmpRewardValue->text(), "01:15");
    EXPECT_FLOAT_EQ(bar->fill_amount(), 75.9f / 120.0f);
    VipStrip().OnUpdateData(EPlatformType::VipPrisoner, 5.0f);
    EXPECT_EQ(vip->_tmpRewardValue->text(), "00:05");
    // A time beyond the 120 s duration is still written out in full, as ten minutes.
    VipStrip().OnUpdateData(EPlatformType::VipPrisoner, 600.0f);
    EXPECT_EQ(vip->_tmpRewardValue->text(), "10:00");
    // A kind with no icon on this strip is ignored.
    VipStrip().OnUpdateData(EPlatformType::Money, 1.0f);
}

TEST_F(RVPlatformViewTest, HideStopsTheCyclerAndShowRestartsIt)
{
    Strip().Hide();
    EXPECT_FALSE(Strip().IsCycling());
    EXPECT_FALSE(Strip().game_object().active_self());
    // A spawn on a hidden strip is kept, not lost. Nothing shows for 2 s, twice the idle look's
    // period, but the icon is there once the strip returns.
    spawn(EPlatformType::Money);
    run_for(2.0);
    EXPECT_EQ(Shown(), EPlatformType::Unknown);

    Strip().Show();
    EXPECT_TRUE(Strip().IsCycling());
    // A tenth of a second is enough, so the restarted cycler picks the icon without waiting out a
    // full second.
    run_for(0.1);
    EXPECT_EQ(Shown(), EPlatformType::Money);
    // Hide() switched off the strip's own object, so the check includes the parents and not just
    // the icon's flag.
    EXPECT_TRUE(Strip().GetIcon(EPlatformType::Money)->game_object().active_in_hierarchy());
}

class RVPlatformViewStage3Test : public RVPlatformViewTest {
protected:
    // The stage is set in the constructor because gtest runs that before SetUp(), where rt() is
    // called.
    RVPlatformViewStage3Test() { stage = 3; }
};

TEST_F(RVPlatformViewStage3Test, TheSafeMoneyBoxShowsTheStagesSprite)
{
    // Index 1 selects the safe-box button, and the 3 at the end of both sprite names follows the
    // stage. Index 0, set further down, gives the plain button for the same stage.
    spawn(EPlatformType::Money, 1000.0f, 1);
    run_for(1.1);
    ASSERT_EQ(Shown(), EPlatformType::Money);
    auto* money = dynamic_cast<Zuzeze::RV::RVIcon_Money*>(Strip().GetIcon(EPlatformType::Money));
    ASSERT_NE(money, nullptr);
    ASSERT_TRUE(money->_imgButton->sprite);
    EXPECT_EQ(money->_imgButton->sprite->name, "Btn_RV_Money_Safe_3");
    EXPECT_EQ(money->_icon->sprite->name, "Icn_RV_Money_3");
    money->SetSpriteByIdx(0);
    EXPECT_EQ(money->_imgButton->sprite->name, "Btn_RV_Money_3");
}

// Two icons of one kind on a strip: the first one serves the kind.
class RVPlatformViewLooseTest : public testsupport::RuntimeTest {};

TEST_F(RVPlatformViewLooseTest, TheFirstIconOfAKindWins)
{
    // The strip is built by hand on the bare runtime, since the test needs two icons of the same
    // kind.
    engine::GameObject& obj = *rt().create_object("Strip");
    RVPlatformView& strip = *obj.add<RVPlatformView>();
    engine::GameObject& a = *rt().create_object("A");
    engine::GameObject& b = *rt().create_object("B");
    engine::Handle<RVIcon> first = a.add<RVIcon>();
    engine::Handle<RVIcon> second = b.add<RVIcon>();
    // The kinds and the icon list are filled in before Init(), which is what makes the icons known
    // to GetIcon().
    first->_type = EPlatformType::Money;
    second->_type = EPlatformType::Money;
    strip._icons = {first, second};
    strip.Init();
    EXPECT_EQ(strip.GetIcon(EPlatformType::Money), first.get());
    EXPECT_FALSE(a.active_self());
    // The icon that lost its kind to the first one is switched off as well, so it cannot stay
    // visible on the strip.
    EXPECT_FALSE(b.active_self());
}

}  // namespace

// The game's money, capacity and experience counters in the shipped HUD.

#include <gtest/gtest.h>

#include <string>

#include "data/save/ICoinHUD.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Camera.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/ui/CapHUD.h"
#include "game/ui/CoinHUD.h"
#include "game/ui/CurrencyEffector.h"
#include "game/ui/CurrencyParticle.h"
#include "game/ui/ExpHUD.h"
#include "game/ui/UIManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/character/PlayerAbilityCountObserver.h"
#include "engine/ui/Screen.h"
#include "support/RuntimeFixture.h"
#include "support/game/GameTest.h"

using namespace engine;
using Zuzeze::Character::PlayerAbilityCountObserver;
using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;
using Zuzeze::UI::CapHUD;
using Zuzeze::UI::CoinHUD;
using Zuzeze::UI::ExpHUD;
using Count = PlayerAbilityCountObserver::EAbilityCountType;

namespace {

// A coin amount and the exact text the counter should show for it.
struct FormatCase {
    int value;
    const char* text;
};

class CoinFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Float forms round ties away from zero, as the runtime's number text does
// (1.125 -> "1.13"); the integer forms truncate.
TEST_P(CoinFormatTest, TheCoinNumberIsWrittenShort) { EXPECT_EQ(CoinHUD::Format(GetParam().value), GetParam().text); }

// Below 1000 the number is written plainly. Each unit then has two decimals below 10, one below
// 100 and none above. The band is picked before rounding, so 9999 becomes "10.00K" rather than
// "10.0K", and 99999 becomes "100.0K". Without decimals the rest is cut off: 999999 is "999K". The
// largest int stays in millions, as there is no higher unit.
INSTANTIATE_TEST_SUITE_P(Table, CoinFormatTest,
                         ::testing::Values(FormatCase{-5, "-5"}, FormatCase{0, "0"}, FormatCase{999, "999"},
                                           FormatCase{1000, "1.00K"}, FormatCase{1125, "1.13K"},
                                           FormatCase{1234, "1.23K"}, FormatCase{9999, "10.00K"},
                                           FormatCase{12250, "12.3K"}, FormatCase{12345, "12.3K"},
                                           FormatCase{99999, "100.0K"}, FormatCase{123456, "123K"},
                                           FormatCase{999999, "999K"}, FormatCase{1500000, "1.50M"},
                                           FormatCase{25000000, "25.0M"}, FormatCase{123456789, "123M"},
                                           FormatCase{2147483647, "2147M"}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) {
                             // Test names may not contain a minus sign, so -5 turns into "Vm5".
                             std::string name = std::to_string(info.param.value);
                             for (char& c : name)
                                 if (c == '-') c = 'm';
                             return "V" + name;
                         });

// Uses the plain runtime instead of the whole game, so no counter exists that could take the
// focus.
class NoCounterTest : public testsupport::RuntimeTest {};

// Passing means first of all getting through the calls: each static operation has to cope with
// there being no focused counter.
TEST_F(NoCounterTest, BeforeAnyCounterIsEnabledTheStaticOperationsDoNothing)
{
    rt();
    CoinHUD::SetUseAbsorbFX(true);
    CoinHUD::SetUseAbsorbFX(true, {1, 2, 3});
    CoinHUD::SetValueCoinHUD(10);
    CoinHUD::SetIconCoinHUD(1);
    CoinHUD::RefreshCoinHUD();
    CapHUD::SetUseAbsorbFX(false);
    CapHUD::RefreshCapHUD();
    ExpHUD::RefreshExpHUD();
    ExpHUD::RefreshSetSpreadPoint();
    EXPECT_EQ(CoinHUD::Focused(), nullptr);
    EXPECT_EQ(Zuzeze::Data::ICoinHUD::Registered(), nullptr);
    EXPECT_EQ(CapHUD::DEFAULT_CAP_POS(), (Vector3{540.0f, 960.0f, 0.0f})) << "the screen centre until a counter starts";
    EXPECT_FALSE(ExpHUD::IsInit());
}

// Holds the three focused counters of the running HUD as plain pointers, which the tests use but
// do not own.
class GameCountersTest : public testsupport::GameTest {
protected:
    // A stage record whose first level is paid: the counters start from no money.
    GameCountersTest() { user_level = 1; }

    void SetUp() override
    {
        rt();
        step();  // the counters start
        coin = CoinHUD::Focused();
        cap = CapHUD::Focused();
        exp = ExpHUD::Focused();
        ASSERT_NE(coin, nullptr);
        ASSERT_NE(cap, nullptr);
        ASSERT_NE(exp, nullptr);
    }

    [[nodiscard]] static std::string Text(const Kavendro::UI::CurrencyHUDBase& hud) { return hud._valueTMP->text(); }

    CoinHUD* coin = nullptr;
    CapHUD* cap = nullptr;
    ExpHUD* exp = nullptr;
};

TEST_F(GameCountersTest, TheFocusedCoinCounterIsTheSaveRecordsCoinDisplay)
{
    EXPECT_NE(Zuzeze::Data::ICoinHUD::Registered(), nullptr);
    EXPECT_EQ(Text(*coin), "0");
    // Compares the counter's list with its effector's; equal sizes mean that the counter took over
    // the whole pool.
    EXPECT_EQ(coin->ParticleList().size(), coin->_fx->ParticleList().size()) << "collected when it started";
    // Switching the object off and on again takes the display out of the registry and puts it
    // back, each time without waiting for a frame.
    coin->game_object().set_active(false);
    EXPECT_EQ(Zuzeze::Data::ICoinHUD::Registered(), nullptr) << "no coin counter: no display";
    coin->game_object().set_active(true);
    EXPECT_NE(Zuzeze::Data::ICoinHUD::Registered(), nullptr);
}

TEST_F(GameCountersTest, TheAbsorbSwitchSortsTheCoinsOverThePopupsUntilTheNextRefresh)
{
    CoinHUD::SetUseAbsorbFX(true);
    EXPECT_EQ(coin->_canvas->sorting_order, 400);
    // This overload also sets the switch and moves the spread point. The 400 that remains comes
    // from the call before it, and the refresh further down brings back 1.
    CoinHUD::SetUseAbsorbFX(false, {100.0f, 200.0f, 0.0f});
    EXPECT_EQ(coin->_canvas->sorting_order, 400) << "the positional form leaves the order";
    EXPECT_FALSE(coin->UseAbsorbFx());
    EXPECT_NEAR(coin->_fx->_spread_CenterPoint->position().x, 100.0f, 1e-3f);
    CoinHUD::RefreshCoinHUD();
    EXPECT_EQ(coin->_canvas->sorting_order, 1);
}

TEST_F(GameCountersTest, StageIconsFollowTheIndexAndOtherIndexesAreIgnored)
{
    CoinHUD::SetIconCoinHUD(3);
    EXPECT_EQ(coin->_icon->sprite->name, "icon_coin_3");
    EXPECT_EQ(coin->ParticleList().front()->IconSprite()->name, "icon_coin_3") << "and the flying coins";
    // Errors may have been logged before this point, so the count is compared with itself and not
    // with zero.
    const std::size_t errors = log().count(LogType::Error);
    CoinHUD::SetIconCoinHUD(0);
    // 0 and 6 are both turned down silently: the icon set before stays, and no error is logged.
    CoinHUD::SetIconCoinHUD(6);
    EXPECT_EQ(coin->_icon->sprite->name, "icon_coin_3");
    EXPECT_EQ(log().count(LogType::Error), errors);
    CoinHUD::RefreshCoinHUD();
    EXPECT_EQ(coin->_icon->sprite->name, "icon_coin_1") << "the current stage's icon";
}

TEST_F(GameCountersTest, MoneyPaidIntoAnotherStageShowsThatStageThenTheCurrentOneAgain)
{
    UserStageData::ChangeMoney(500);
    // Waits until the flying gains are counted in, since the label shows the full sum only then.
    // The limit is 300 frames, 5 s at 60 frames a second.
    ASSERT_TRUE(rt().run_until([this] { return coin->QueuedGains() == 0; }, 300));
    EXPECT_EQ(Text(*coin), "500");

    // Stage 2 is not the current stage. The icon and the sorting order change within the call,
    // before any coin has landed.
    UserStageData::ChangeStageMoney(2000, 2);
    EXPECT_EQ(coin->_icon->sprite->name, "icon_coin_2");
    EXPECT_EQ(coin->_canvas->sorting_order, 400);
    ASSERT_TRUE(rt().run_until([this] { return coin->QueuedGains() == 0; }, 300));
    EXPECT_EQ(Text(*coin), "2.00K") << "stage 2's money, counted in";
    // Outlasts the time the counter stays on the other stage. Going from 2000 back to 500 is a
    // drop, so nothing is queued and no further wait is needed.
    run_for(1.6);
    EXPECT_EQ(Text(*coin), "500") << "back to the current stage: a drop shows at once";
    EXPECT_EQ(coin->_icon->sprite->name, "icon_coin_1");
    EXPECT_EQ(coin->_canvas->sorting_order, 1);
}

// Counts 3 and 10 read "3 / 10"; a maximum of 12 changes nothing until the
// next refresh, after which the rise flies in and the label prints the two
// counts from the first frame of the count-up.
TEST_F(GameCountersTest, TheCapacityLabelPrintsCurrentOverMaximum)
{
    PlayerAbilityCountObserver::SetEventCount(Count::FollowMaxCount, 10, CapHUD::UPGRADE_CAP_POS());
    PlayerAbilityCountObserver::SetEventCount(Count::FollowCurCount, 3, CapHUD::DEFAULT_CAP_POS());
    ASSERT_TRUE(rt().run_until([this] { return cap->QueuedGains() == 0; }, 300));
    EXPECT_EQ(Text(*cap), "3 / 10");

    const Vector3 from{360.0f, 200.0f, 0.0f};
    // The effector's spread point moves at once, although the label and the queue wait for the
    // refresh.
    PlayerAbilityCountObserver::SetEventCount(Count::FollowMaxCount, 12, from);
    EXPECT_EQ(Text(*cap), "3 / 10");
    EXPECT_EQ(cap->_fx->_spread_CenterPoint->position(), from) << "the rise will fly in from there";
    CapHUD::RefreshCapHUD();
    // The rise from 10 to 12 is queued as one gain, not as one per unit.
    EXPECT_EQ(cap->QueuedGains(), 1u);
    EXPECT_EQ(Text(*cap), "3 / 10");
    // Stops at the first frame of the count-up, when the counted number may still be 11. The label
    // already reads 12, because it prints the observer's counts and not the number being counted.
    ASSERT_TRUE(rt().run_until([this] { return cap->ShownValue() > 10; }, 300));
    EXPECT_EQ(Text(*cap), "3 / 12");
    EXPECT_GT(cap->_cap_Anim->calls().size(), 0u) << "the counted number differs from the maximum";
    ASSERT_TRUE(rt().run_until([this] { return cap->QueuedGains() == 0; }, 300));
    EXPECT_EQ(cap->ShownValue(), 12);
}

TEST_F(GameCountersTest, TheCapacityDefaultPositionIsTheCountersRectOnceItStarted)
{
    EXPECT_EQ(CapHUD::DEFAULT_CAP_POS(), cap->_capUpgradeDefaultRect->position());
    // The default position belongs to the counter's rect, while the upgrade position is simply the
    // last value stored.
    CapHUD::SetUpgradeCapPos({1.0f, 2.0f, 0.0f});
    EXPECT_EQ(CapHUD::UPGRADE_CAP_POS(), (Vector3{1.0f, 2.0f, 0.0f}));
}

TEST_F(GameCountersTest, ExperienceReachesTheLevelViewAndItsSpreadPointIsFoundOncePerLife)
{
    // Starts from values the counter would not report here, so a callback that never ran cannot
    // pass for a result.
    float shown = -1.0f;
    bool locked = false;
    ExpHUD::Init([&](float value, bool isLock) {
        shown = value;
        locked = isLock;
    });
    // Set before the experience is added, so that the reports made during the count-up already
    // carry the lock.
    Zuzeze::Progress::PlayablePrograssController::SetLockForTests(true);
    UserStageData::EXP(40);
    ASSERT_TRUE(rt().run_until([this] { return exp->QueuedGains() == 0; }, 300));
    EXPECT_EQ(shown, 40.0f);
    EXPECT_TRUE(locked);
    ExpHUD::RefreshExpHUD();
    EXPECT_EQ(shown, 0.0f) << "the level went up: 0 at once";

    // The warden and the game camera are up once the game has started.
    ExpHUD::RefreshSetSpreadPoint();
    ASSERT_TRUE(ExpHUD::IsInit());
    // The expected place is worked out again from the warden's world position, not read from the
    // counter.
    const Vector3 screen = Zuzeze::CameraController::MainCam()->world_to_screen(
        Zuzeze::Playable::PlayableCharacter::Current()->GetResourceTransform()->transform().position());
    const UiRect& root = *Zuzeze::UI::UIManager::Instance()->Rect();
    // Turns screen pixels into a place on the HUD: scale to the root's width, subtract half to
    // measure from its centre, then apply the root's scale and position. On a screen and root both
    // 1080 wide, a pixel x of 810 lies 270 to the right of the centre.
    const float expectedX = root.position().x +
                            (screen.x / static_cast<float>(Screen::width()) * root.size().x - root.size().x * 0.5f) *
                                root.local_scale().x;
    EXPECT_NEAR(exp->_fx->_spread_CenterPoint->position().x, expectedX, 0.01f) << "the warden's point on the HUD";
    const Vector3 first = exp->_fx->_spread_CenterPoint->position();
    // Zero serves as a marker: if the next refresh searched again, it would overwrite it.
    exp->_fx->SetSpreadPoint_FromUI({0.0f, 0.0f, 0.0f});
    ExpHUD::RefreshSetSpreadPoint();
    EXPECT_EQ(exp->_fx->_spread_CenterPoint->position(), Vector3{}) << "once per counter life";
    // Switching the counter off ends its life and clears IsInit, so the refresh after switching it
    // on finds the point anew. No frame passes in between, so the warden and the camera have not
    // moved and the result must equal the first.
    exp->game_object().set_active(false);
    EXPECT_FALSE(ExpHUD::IsInit());
    exp->game_object().set_active(true);
    ExpHUD::RefreshSetSpreadPoint();
    EXPECT_EQ(exp->_fx->_spread_CenterPoint->position(), first);
}

}  // namespace

// The flying-icon effect: pool, growth, round-robin choice, timing of the
// absorb start and the arrivals, and hiding mid-play.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ui/CurrencyEffector.h"
#include "game/ui/CurrencyParticle.h"
#include "support/UiTest.h"
#include "CurrencyTestKit.h"

using namespace engine;
using Kavendro::UI::CurrencyEffector;
using Kavendro::UI::CurrencyParticle;

namespace {

using currencytest::Linear;

// Builds one canvas holding a burst point, a pull target and the effector, and wires the
// effector's fields by hand. SetUp stops short of Init, so a test can still change the pool size
// or look at the effector before its pool exists.
class CurrencyEffectorTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        config.register_content = currencytest::RegisterCoinTemplate;
        canvas = make_canvas();
        spread = make_widget(canvas, "Spread", {10, 10});
        spread->get<UiRect>()->set_anchored_position({0, -400});
        absorb = make_widget(canvas, "Absorb", {10, 10});
        absorb->get<UiRect>()->set_anchored_position({-300, 900});
        auto obj = make_widget(canvas, "Effector", {0, 0});
        fx = obj->add<CurrencyEffector>();
        fx->_particleOrigin = resources().load_template("Test/Coin")->get_handle<CurrencyParticle>();
        fx->_spread_CenterPoint = spread->get_handle<UiRect>();
        fx->_absorb_CenterPoint = absorb->get_handle<UiRect>();
        fx->_spread_MoveCurve = Linear();
        fx->_spread_ScaleCurve = Linear();
        fx->_absorb_MoveCurve = Linear();
        fx->_absorb_ScaleCurve = Linear();
        fx->OnAbsorbParticle().add([this] { ++arrivals; });
        // A fixed seed repeats the same scatter on each run, so the range and ordering checks do
        // not vary from run to run.
        engine::random().init_state(7);
    }

    /// Plays `count` icons, keeping what the absorb-start callback receives.
    void play(int count)
    {
        fx->Play(count, [this](float a, float b) { absorbStart = std::make_pair(a, b); }, [this] { ++finished; });
    }

    [[nodiscard]] int used() const
    {
        int n = 0;
        for (const auto& p : fx->ParticleList()) n += p->IsUsed() ? 1 : 0;
        return n;
    }

    Handle<GameObject> canvas, spread, absorb;
    Handle<CurrencyEffector> fx;
    // Empty means the callback has not run, which a plain pair could not tell from the (0, 0) an
    // immediate answer passes.
    std::optional<std::pair<float, float>> absorbStart;
    int arrivals = 0;
    int finished = 0;
};

TEST_F(CurrencyEffectorTest, InitMakesTheHiddenSupportRectAndAPoolOfParkedIcons)
{
    fx->Init();
    ASSERT_EQ(fx->ParticleList().size(), 100u);
    for (const auto& p : fx->ParticleList()) {
        EXPECT_EQ(p->AnchoredPosition(), CurrencyParticle::PARKED_POSITION);
        EXPECT_EQ(p->Alpha(), 0.0f);
        EXPECT_FALSE(p->IsUsed());
        EXPECT_EQ(p->game_object().parent(), &fx->game_object());
    }
    GameObject* support = fx->game_object().find("CalcSupport");
    ASSERT_NE(support, nullptr);
    EXPECT_FALSE(support->active_self());
    EXPECT_NE(support->hide_flags(), 0u);
}

// No frame is run between a play and its checks, so both callbacks must have been called from
// inside Play itself.
TEST_F(CurrencyEffectorTest, WhileDisabledOrForNoIconsThePlayAnswersAtOnce)
{
    fx->Init();
    fx->set_enabled(false);
    play(10);
    ASSERT_TRUE(absorbStart);
    EXPECT_EQ(*absorbStart, std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(used(), 0);

    fx->set_enabled(true);
    // Without the reset the pair left by the disabled play would satisfy the next assertion. The
    // finished count is kept, so it goes from 1 to 2.
    absorbStart.reset();
    play(0);
    ASSERT_TRUE(absorbStart);
    EXPECT_EQ(*absorbStart, std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(used(), 0);
}

TEST_F(CurrencyEffectorTest, OneIconIsPulledInTheLongestTimeAndLandsParked)
{
    fx->Init();
    play(1);
    EXPECT_EQ(used(), 1);
    EXPECT_FALSE(absorbStart) << "not before the burst is over";
    ASSERT_TRUE(rt().run_until([this] { return absorbStart.has_value(); }, 60));
    EXPECT_FLOAT_EQ(absorbStart->first, 0.7f) << "one distance: the range is empty, so the longest time";
    EXPECT_FLOAT_EQ(absorbStart->second, 0.7f);
    EXPECT_EQ(arrivals, 0);
    ASSERT_TRUE(rt().run_until([this] { return arrivals == 1; }, 60));
    EXPECT_EQ(used(), 0);
    for (const auto& p : fx->ParticleList()) EXPECT_EQ(p->AnchoredPosition(), CurrencyParticle::PARKED_POSITION);
    ASSERT_TRUE(rt().run_until([this] { return finished == 1; }, 60));
}

TEST_F(CurrencyEffectorTest, IconsBurstWithinTheSpreadRangeAndTheNearestLandsFirst)
{
    fx->Init();
    play(20);
    // Icons are children of the effector, so the burst point is converted to the effector's
    // coordinates before distances are taken. This needs Init first: without the support rect the
    // conversion returns zero.
    const Vector2 center = fx->Calc_WorldToAnchoredPos(spread->get<UiRect>());
    // Stops as the pull is announced, when the icons still stand where the burst left them; some
    // frames later the distances would no longer be those of the burst.
    ASSERT_TRUE(rt().run_until([this] { return absorbStart.has_value(); }, 60));
    float nearest = 1e9f, farthest = 0.0f;
    for (const auto& p : fx->ParticleList()) {
        if (!p->IsUsed()) continue;
        const float d = Vector2::distance(p->AnchoredPosition(), center);
        EXPECT_GE(d, 30.0f - 0.01f);
        EXPECT_LE(d, 130.0f + 0.01f);
        EXPECT_FLOAT_EQ(p->LocalScale().x, 0.7f);
        EXPECT_FLOAT_EQ(p->Alpha(), 1.0f);
        const float toTarget = Vector2::distance(p->AnchoredPosition(), fx->Calc_WorldToAnchoredPos(absorb->get<UiRect>()));
        nearest = std::min(nearest, toTarget);
        farthest = std::max(farthest, toTarget);
    }
    EXPECT_FLOAT_EQ(absorbStart->first, 0.3f) << "the nearest icon takes the shortest time";
    EXPECT_FLOAT_EQ(absorbStart->second, 0.7f);
    // Rules out the equal-distance case, in which the shortest time would be 0.7 s as for a single
    // icon.
    EXPECT_LT(nearest, farthest);
    // The first arrivals come at 0.3 s, the last at 0.7 s.
    run_for(0.25);
    EXPECT_EQ(arrivals, 0);
    // 0.35 s in all: past the shortest pull and short of the longest, so the count must lie
    // strictly between none and 20.
    run_for(0.1);
    EXPECT_GT(arrivals, 0);
    EXPECT_LT(arrivals, 20);
    run_for(0.4);
    EXPECT_EQ(arrivals, 20);
}

// One row sets up a pool, keeps some icons busy and asks for more. shown counts the icons the
// second play adds, which falls below asked once the limit leaves too few.
struct GrowthCase {
    const char* name;
    int pool;
    int busy;
    int asked;
    std::size_t grownTo;
    int shown;
};

class CurrencyEffectorGrowthTest : public CurrencyEffectorTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(CurrencyEffectorGrowthTest, ThePoolGrowsInStepsUpToItsLimit)
{
    const GrowthCase& c = GetParam();
    // Has to precede Init, which builds the pool from this count.
    fx->_particleCount = c.pool;
    fx->Init();
    if (c.busy > 0) play(c.busy);
    // No frame passes between the two counts, so no busy icon can land and the difference is the
    // second play's alone.
    const int before = used();
    play(c.asked);
    EXPECT_EQ(fx->ParticleList().size(), c.grownTo);
    EXPECT_EQ(used() - before, c.shown);
}

// Pool280Missing40 traced: 280 - 240 leaves 40 free, a step of 50 is cut to the 20 that fit under
// 300, and 40 + 20 = 60 icons show. The lambda turns the row names into test names, so they must
// stay unique.
INSTANTIATE_TEST_SUITE_P(
    Pool, CurrencyEffectorGrowthTest,
    ::testing::Values(GrowthCase{"Pool100Asked120", 100, 0, 120, 150, 120},  // 20 missing: one step of 50
                      GrowthCase{"Pool280Missing40", 280, 240, 80, 300, 60},  // 40 missing: 20 left below 300
                      GrowthCase{"Pool300Full", 300, 290, 30, 300, 10}),      // no growth: fewer icons than asked
    [](const ::testing::TestParamInfo<GrowthCase>& info) { return info.param.name; });

TEST_F(CurrencyEffectorTest, OverlappingPlaysTakeDifferentIconsFromOnePastTheLastExamined)
{
    fx->Init();
    play(10);
    EXPECT_EQ(fx->LastUsedPartialIndex(), 10) << "the scan starts at index 1";
    std::set<const CurrencyParticle*> first;
    for (const auto& p : fx->ParticleList())
        if (p->IsUsed()) first.insert(p.get());
    play(5);
    EXPECT_EQ(used(), 15);
    EXPECT_EQ(fx->LastUsedPartialIndex(), 15);
    // The first play took 1 to 10, so the scan resumes at 11 and five icons end at 15.
    for (int i = 11; i <= 15; ++i) {
        const CurrencyParticle* p = fx->ParticleList()[static_cast<std::size_t>(i)].get();
        EXPECT_TRUE(p->IsUsed());
        EXPECT_EQ(first.count(p), 0u);
    }
    ASSERT_TRUE(rt().run_until([this] { return arrivals == 15; }, 120));
    EXPECT_EQ(finished, 2);
}

TEST_F(CurrencyEffectorTest, HidingMidPlayParksEveryIconAndRaisesNoArrival)
{
    fx->Init();
    play(20);
    run_frames(3);
    fx->HideAllParticle();
    EXPECT_EQ(used(), 0);
    for (const auto& p : fx->ParticleList()) EXPECT_EQ(p->AnchoredPosition(), CurrencyParticle::PARKED_POSITION);
    // Longer than a play takes from burst to last landing, so a routine that outlived the hide
    // would show up in the counts.
    run_for(2.0);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(absorbStart) << "the play was stopped before the pull";
    EXPECT_EQ(finished, 0);

    // Disabling hides the same way.
    play(5);
    // This time the stop comes during the pull, the other phase in which a landing could still
    // follow.
    ASSERT_TRUE(rt().run_until([this] { return absorbStart.has_value(); }, 60));
    fx->set_enabled(false);
    run_for(1.0);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(used(), 0);
}

TEST_F(CurrencyEffectorTest, PointsAndConversionsReportWhatIsMissing)
{
    EXPECT_EQ(fx->Calc_WorldToAnchoredPos(spread->get<UiRect>()), Vector2{});
    EXPECT_TRUE(logged("[CurrencyEffector - Calc_WorldToAnchoredPos] _calcSupportRTF is null!"));
    fx->Init();
    EXPECT_EQ(fx->Calc_WorldToAnchoredPos(nullptr), Vector2{});
    EXPECT_TRUE(logged("[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!"));

    // A point of size 100 x 50 with its pivot at the corner: its centre counts.
    auto corner = make_widget(canvas, "Corner", {100, 50});
    corner->get<UiRect>()->set_pivot({0, 0});
    const Vector3 at = corner->get<UiRect>()->position();
    const Vector3 effector = fx->game_object().get<UiRect>()->position();
    const Vector2 anchored = fx->Calc_WorldToAnchoredPos(corner->get<UiRect>());
    // The position is that of the pivot, here the corner, so the centre lies half the size
    // further: 100 / 2 = 50 across and 50 / 2 = 25 up.
    EXPECT_NEAR(anchored.x, at.x - effector.x + 50.0f, 1e-3f);
    EXPECT_NEAR(anchored.y, at.y - effector.y + 25.0f, 1e-3f);

    fx->SetSpreadPoint_FromUI({123.0f, 456.0f, 7.0f});
    EXPECT_EQ(spread->get<UiRect>()->position().x, 123.0f);
    EXPECT_EQ(spread->get<UiRect>()->anchored_position_3d().z, 0.0f);

    // Init filled slots 0 to 99, so the empty handle lands at index 100, the one the log line
    // names.
    fx->_particleList.push_back({});
    fx->HideAllParticle();
    EXPECT_TRUE(logged("[CurrencyEffector - HideAllParticle] Effector's ParticleList[100] is null !"));
}

}  // namespace

// The currency counter base: queued gains counting up behind the icons, the
// per-class registry and its focus, the once-per-frame broadcast, and the
// 64-bit and arbitrary-precision variants.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/compat/BigInt.h"
#include "engine/ui/RichLabel.h"
#include "game/ui/CurrencyHUDBase.h"
#include "support/UiTest.h"
#include "CurrencyTestKit.h"

using namespace engine;
using engine::compat::BigInt;
using Kavendro::UI::CurrencyEffector;
using Kavendro::UI::CurrencyHUDBase;
using Kavendro::UI::CurrencyHUDBase_BigInt;
using Kavendro::UI::CurrencyHUDBase_Long;

namespace {

/// The value a counter follows, with its change event.
template <class V>
struct Source {
    V value{};
    compat::Event<V> changed;
    // Raises the event even when the value is unchanged, which the repeated 140 below relies on.
    // The value is stored first, so a listener that reads the source back gets the new one.
    void Set(const V& v)
    {
        value = v;
        changed.invoke(v);
    }
};

// One slot per value type, returned by reference so that the fixture can point it at its own
// source. Counters are made by add<C>() without arguments and find their source here; the pointer
// must be set before a counter is enabled, since the enable reads it.
template <class V>
Source<V>*& SourceOf()
{
    static Source<V>* source = nullptr;
    return source;
}

/// A counter on Source<V>, counting what the base asks of it.
template <class Base>
struct Counter : Base {
    using V = typename Base::Value;
    int haptics = 0;
    int iconAnims = 0;
    int absorbs = 0;
    // Values passed to _ApplyValue_ForUI in order, so a test can check the whole count-up and not
    // just its end.
    std::vector<V> applied;

    void _OnDestroy() override {}
    void _Start() override {}
    void _OnAbsorbParticle() override { ++absorbs; }
    void PlayHaptic() override { ++haptics; }
    void PlayIconAnim() override
    {
        ++iconAnims;
        Base::PlayIconAnim();
    }
    void RegistEvent(typename Base::ValueCallback callback) override
    {
        SourceOf<V>()->changed.add(this, Base::EventKey(), std::move(callback));
    }
    // The callback is ignored because the listener is found by the pair of counter and EventKey it
    // was added under.
    void UnregistEvent(typename Base::ValueCallback) override { SourceOf<V>()->changed.remove(this, Base::EventKey()); }
    void _ApplyValue_ForUI(V shown) override { applied.push_back(shown); }
    V GetCurrencyValue_FromUserData() override { return SourceOf<V>()->value; }
};

using Coins = Counter<CurrencyHUDBase>;

// Points the three source slots at this fixture's members, so each test starts from fresh sources
// with no listeners. One fixture serves the int, 64-bit and BigInt counters.
class CurrencyHUDBaseTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        config.register_content = currencytest::RegisterCoinTemplate;
        SourceOf<int>() = &money;
        SourceOf<std::int64_t>() = &longMoney;
        SourceOf<BigInt>() = &bigMoney;
        canvas = make_canvas();
        engine::random().init_state(11);
    }

    /// A counter made inactive, given its parts, then enabled.
    template <class C = Coins>
    Handle<C> MakeCounter(bool withEffector = true, const char* name = "Counter")
    {
        auto obj = make_widget(canvas, name, {200, 80});
        // Adding the counter to an active object would enable it before its effector and label are
        // set, and the enable already writes the label.
        obj->set_active(false);
        auto hud = obj->add<C>();
        if (withEffector) hud->_fx = currencytest::MakeEffector(obj);
        auto label = make_widget(obj, "Value");
        hud->_valueTMP = label->add<RichLabel>();
        obj->set_active(true);
        return hud;
    }

    [[nodiscard]] static std::string Label(const CurrencyHUDBase& hud) { return hud._valueTMP->text(); }

    Source<int> money;
    Source<std::int64_t> longMoney;
    Source<BigInt> bigMoney;
    Handle<GameObject> canvas;
};

// With nothing registered the typeid lookup answers null, while the typed one answers an empty
// list that can be walked without a check.
TEST_F(CurrencyHUDBaseTest, NothingIsFocusedBeforeACounterIsEnabled)
{
    EXPECT_EQ(CurrencyHUDBase::GetFocusedHUD<Coins>(), nullptr);
    EXPECT_EQ(CurrencyHUDBase::GetHUDList(typeid(Coins)), nullptr);
    EXPECT_TRUE(CurrencyHUDBase::GetHUDList<Coins>().empty());
    CurrencyHUDBase::RefreshAll(typeid(Coins), 10, true);
    SUCCEED() << "a broadcast before any counter does nothing";
}

// The gain of 25 is queued and 25 x 0.8 = 20 icons fly. The settled value is the source minus what
// is queued, 125 - 25 = 100, and the shown number climbs from it as icons land.
TEST_F(CurrencyHUDBaseTest, AGainStaysUntilTheFirstIconLandsAndIsCountedInWhenTheLastLands)
{
    money.value = 100;
    auto hud = MakeCounter();
    EXPECT_EQ(Label(*hud), "100") << "the enable shows the source at once";
    CurrencyEffector& fx = *hud->_fx;
    std::vector<int> atArrival;
    fx.OnAbsorbParticle().add([&] { atArrival.push_back(hud->ShownValue()); });

    money.Set(125);
    EXPECT_EQ(currencytest::IconsInUse(fx), 20) << "0.8 icons per unit";
    EXPECT_EQ(hud->SettledValue(), 100);
    EXPECT_EQ(hud->QueuedGains(), 1u);
    ASSERT_TRUE(rt().run_until([&] { return atArrival.size() == 20u; }, 120));
    EXPECT_EQ(atArrival.front(), 100) << "the old number until the first icon lands";
    EXPECT_GT(atArrival[10], 100);
    EXPECT_LT(atArrival[10], 125);
    EXPECT_EQ(Label(*hud), "125") << "counted in when the last icon lands";
    EXPECT_EQ(hud->QueuedGains(), 0u);
    EXPECT_EQ(hud->SettledValue(), 125);
    EXPECT_EQ(hud->absorbs, 20);
    // Landings run from 0.3 s to 0.7 s; 0.4 / 0.1 makes four gaps, hence five animations at most.
    EXPECT_LE(hud->iconAnims, 5) << "at most every 0.1 s over 0.4 s of landings";
    EXPECT_GE(hud->iconAnims, 3);
    EXPECT_EQ(hud->haptics, hud->iconAnims);
}

struct IconCase {
    int gain;
    int icons;
};

class CurrencyHUDIconCountTest : public CurrencyHUDBaseTest, public ::testing::WithParamInterface<IconCase> {};

// At 0.8 icons per unit, 1 gives 0.8 and rounds to 1, 3 gives 2.4 and rounds to 2, and 50 gives 40
// and is cut to 30. Four fifths of a whole number is never a half, so no gain here sits on a tie.
TEST_P(CurrencyHUDIconCountTest, IconsPerGainRoundHalfToEvenWithinOneToThirty)
{
    money.value = 100;
    auto hud = MakeCounter();
    money.Set(100 + GetParam().gain);
    EXPECT_EQ(currencytest::IconsInUse(*hud->_fx), GetParam().icons);
}

INSTANTIATE_TEST_SUITE_P(Gains, CurrencyHUDIconCountTest,
                         ::testing::Values(IconCase{25, 20}, IconCase{50, 30}, IconCase{1, 1}, IconCase{3, 2},
                                           IconCase{5, 4}),
                         [](const ::testing::TestParamInfo<IconCase>& info) {
                             return "Gain" + std::to_string(info.param.gain);
                         });

// A drop is not queued: it lowers the settled value under the gain still in flight. 100 rises to
// 150 with 50 queued, then 120 - 50 = 70 shows, and the landing icons bring it up to 120.
TEST_F(CurrencyHUDBaseTest, ADropShowsAtOnceWhileAQueuedGainGoesOnCounting)
{
    money.value = 100;
    auto hud = MakeCounter();
    money.Set(150);
    run_frames(3);
    money.Set(120);
    EXPECT_EQ(hud->SettledValue(), 70) << "120 minus the 50 still queued";
    EXPECT_EQ(Label(*hud), "70");
    ASSERT_TRUE(rt().run_until([&] { return hud->QueuedGains() == 0u; }, 180));
    EXPECT_EQ(Label(*hud), "120");
}

// Counters are listed in the order they were enabled and the last one has the focus. Disabling it
// hands the focus back to the one before.
TEST_F(CurrencyHUDBaseTest, OnlyTheCounterEnabledLastAnimates)
{
    money.value = 10;
    auto first = MakeCounter(true, "First");
    auto second = MakeCounter(true, "Second");
    EXPECT_EQ(CurrencyHUDBase::GetFocusedHUD<Coins>(), second.get());
    EXPECT_EQ(CurrencyHUDBase::GetHUDList<Coins>(), (std::vector<Coins*>{first.get(), second.get()}));

    money.Set(40);
    EXPECT_EQ(second->QueuedGains(), 1u);
    EXPECT_EQ(first->QueuedGains(), 0u);
    EXPECT_EQ(Label(*first), "40") << "the other counter is set at once";
    EXPECT_EQ(Label(*second), "10");

    second->game_object().set_active(false);
    EXPECT_EQ(CurrencyHUDBase::GetFocusedHUD<Coins>(), first.get());
    // Moves on to a new frame; a second change in the frame of the first would be settled at once
    // instead of animated.
    step();
    money.Set(60);
    EXPECT_EQ(first->QueuedGains(), 1u) << "focused again: it animates";
    ASSERT_TRUE(rt().run_until([&] { return first->QueuedGains() == 0u; }, 180));
    EXPECT_EQ(Label(*first), "60");

    // This counter was inactive while the source went to 60, so it must read the source again on
    // enabling.
    second->game_object().set_active(true);
    EXPECT_EQ(Label(*second), "60") << "an enable refreshes at once";
}

TEST_F(CurrencyHUDBaseTest, ACounterWhoseObjectIsInactiveAppliesAGainAtOnce)
{
    money.value = 10;
    auto hud = MakeCounter();
    hud->game_object().set_active(false);
    // Called directly with false, which asks for no skip, so the inactive object alone makes the
    // gain immediate. The passed 35 shows although the source still holds 10.
    hud->Refresh(35, false);
    EXPECT_EQ(hud->QueuedGains(), 0u);
    EXPECT_EQ(Label(*hud), "35");
}

TEST_F(CurrencyHUDBaseTest, WithoutAnEffectorTheGainCountsUpOverAQuarterSecondWithThrottledFeedback)
{
    money.value = 0;
    auto hud = MakeCounter(false);
    run_for(1.0);  // past the first interval of the feedback
    money.Set(100);
    EXPECT_EQ(Label(*hud), "0");
    step();
    EXPECT_GT(hud->ShownValue(), 0) << "from the next frame";
    EXPECT_LT(hud->ShownValue(), 100);
    run_for(0.25);
    EXPECT_EQ(Label(*hud), "100");
    // A quarter second is 15 frames at 60 a second; 13 leaves room for two at the edges.
    EXPECT_GE(hud->absorbs, 13) << "the absorb handling runs on every count-up frame";
    EXPECT_GE(hud->iconAnims, 2);
    EXPECT_LE(hud->iconAnims, 3) << "at most every 0.1 s";
    EXPECT_EQ(hud->haptics, hud->iconAnims);

    hud->UseAbsorbFx(false);
    const int anims = hud->iconAnims;
    money.Set(200);
    run_for(0.3);
    EXPECT_EQ(Label(*hud), "200");
    EXPECT_EQ(hud->iconAnims, anims) << "no absorb effect: neither animation nor vibration";
}

// The clamp is on what is shown. The settled value keeps the true -20, so the counter does not
// lose track of the source.
TEST_F(CurrencyHUDBaseTest, TheNumberIsNeverBelowZero)
{
    money.value = 5;
    auto hud = MakeCounter();
    money.Set(-20);
    EXPECT_EQ(Label(*hud), "0");
    EXPECT_EQ(hud->applied.back(), 0);
    EXPECT_EQ(hud->SettledValue(), -20);
}

// Two changes in one frame: the first animates, the second settles the
// number to the newest value at once instead of being dropped.
TEST_F(CurrencyHUDBaseTest, ASecondChangeInTheSameFrameSettlesToTheNewestValue)
{
    money.value = 100;
    auto hud = MakeCounter();
    step();
    money.Set(150);
    money.Set(130);
    EXPECT_EQ(currencytest::IconsInUse(*hud->_fx), 30) << "one animation, for the first change";
    EXPECT_EQ(hud->QueuedGains(), 1u);
    EXPECT_EQ(hud->SettledValue(), 80) << "130 minus the 50 queued";
    ASSERT_TRUE(rt().run_until([&] { return hud->QueuedGains() == 0u; }, 180));
    EXPECT_EQ(Label(*hud), "130");

    // A new frame lets the next gain of 10 be animated instead of settled at once.
    step();
    money.Set(140);
    money.Set(140);
    EXPECT_EQ(hud->QueuedGains(), 1u) << "a repeated equal value adds nothing";
    hud->Refresh(true);
    EXPECT_EQ(Label(*hud), "140") << "an explicit refresh shows the true value";
    EXPECT_EQ(hud->QueuedGains(), 0u);
    EXPECT_EQ(currencytest::IconsInUse(*hud->_fx), 0) << "a skip hides the icons";
}

// The variants, each on its own registry, on values a 32-bit counter cannot hold.
TEST_F(CurrencyHUDBaseTest, TheLongVariantCountsSixtyFourBitValues)
{
    using LongCoins = Counter<CurrencyHUDBase_Long>;
    // Above 4,294,967,295, the most an unsigned 32-bit integer holds.
    longMoney.value = 5'000'000'000LL;
    auto hud = MakeCounter<LongCoins>();
    EXPECT_EQ(hud->_valueTMP->text(), "5000000000");
    EXPECT_EQ(CurrencyHUDBase::GetFocusedHUD(typeid(LongCoins)), nullptr) << "registries are per variant";
    EXPECT_EQ(CurrencyHUDBase_Long::GetFocusedHUD(typeid(LongCoins)), hud.get());
    longMoney.Set(5'000'000'025LL);
    EXPECT_EQ(currencytest::IconsInUse(*hud->_fx), 20);
    ASSERT_TRUE(rt().run_until([&] { return hud->QueuedGains() == 0u; }, 180));
    EXPECT_EQ(hud->SettledValue(), 5'000'000'025LL);
    longMoney.Set(-1);
    EXPECT_EQ(hud->_valueTMP->text(), "0");
}

struct BigIconCase {
    int gain;
    int icons;
};

class CurrencyHUDBigIntTest : public CurrencyHUDBaseTest, public ::testing::WithParamInterface<BigIconCase> {};

// Truncation would give 0 icons for a gain of 1, so the lower limit of one matters here; in the
// int variant 0.8 already rounds up to 1.
TEST_P(CurrencyHUDBigIntTest, TheBigIntVariantCountsExactlyAndTruncatesItsIconCount)
{
    using BigCoins = Counter<CurrencyHUDBase_BigInt>;
    // Thirty digits are far beyond 64 bits and beyond the roughly 16 digits a double keeps, so a
    // count-up done in doubles could not resolve a gain of 25 at this size.
    const BigInt base = *BigInt::parse("123456789012345678901234567890");
    bigMoney.value = base;
    auto hud = MakeCounter<BigCoins>();
    EXPECT_EQ(hud->_valueTMP->text(), "123456789012345678901234567890");
    bigMoney.Set(base + BigInt(GetParam().gain));
    EXPECT_EQ(currencytest::IconsInUse(*hud->_fx), GetParam().icons);
    ASSERT_TRUE(rt().run_until([&] { return hud->QueuedGains() == 0u; }, 180));
    EXPECT_EQ(hud->SettledValue(), base + BigInt(GetParam().gain));
    for (const BigInt& shown : hud->applied) {
        EXPECT_GE(shown, base) << "counted in exactly, never below where it started";
        EXPECT_LE(shown, base + BigInt(GetParam().gain));
    }
}

// gain x 8000 / 10000, truncated: 25 -> 20, 3 -> 2, 1 -> 0 raised to 1, 50 -> 40 lowered to 30.
INSTANTIATE_TEST_SUITE_P(Gains, CurrencyHUDBigIntTest,
                         ::testing::Values(BigIconCase{25, 20}, BigIconCase{3, 2}, BigIconCase{1, 1},
                                           BigIconCase{50, 30}),
                         [](const ::testing::TestParamInfo<BigIconCase>& info) {
                             return "Gain" + std::to_string(info.param.gain);
                         });

}  // namespace

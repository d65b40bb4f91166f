// The HUD's boost list in the shipped game, on the simulated clock: items
// take the slots in the order their boosts became active and close up half
// a second after one ends; the guard item counts charges; the vehicle item
// pictures the stored vehicle; hide and show act on the listed items only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "game/boosts/BuffInst.h"
#include "game/boosts/BuffItemView.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/BuffView.h"
#include "game/world/util/CoroutineUtil.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::Buff::BuffItemView;
using Zuzeze::Buff::BuffItemView_Guard;
using Zuzeze::Buff::BuffItemView_Vehicle;
using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::BuffView;
using Zuzeze::Buff::EBuffType;

// The tests grant or end boosts through BuffManager, move the simulated clock on, then read the
// item's text, gauge, animator and place in the list. Except for the guard, items follow their
// timers about once a second, so a wait of 1.05 to 1.1 s takes in one update, and the expected
// text is the time left at that update, not at the moment of the check.
class BuffViewTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }

    static BuffView& View()
    {
        // Looked up again on each call, so no helper keeps a pointer into the scene between steps.
        auto* view = engine::find_first_of_type<BuffView>();
        EXPECT_NE(view, nullptr) << "the HUD's boost list is made at the start";
        return *view;
    }
    static BuffItemView& Item(EBuffType type)
    {
        BuffItemView* item = View().Item(type);
        EXPECT_NE(item, nullptr) << static_cast<int>(type);
        return *item;
    }
    static std::string Text(EBuffType type) { return Item(type).TMP_Duration->text(); }
    static float Fill(EBuffType type) { return Item(type).IMG_Progress->fill_amount(); }
    static int AnimatorState(EBuffType type)
    {
        // The integer handed to the animator is read apart from the item's own State(), so a test
        // can check that the two agree.
        return Item(type)._animator->get_int(BuffItemView::HASH_STATE);
    }

    /// The item's place in the list, -1 when not listed; a listed item must
    /// stand on the slot of its place.
    static int SlotOf(EBuffType type)
    {
        const auto& listed = View().ListedItems();
        const auto rect = Item(type).Rect();
        // The list and the base positions share an index: the item at place i has to stand on
        // position i. An item off its slot fails the test, but its place is still returned.
        for (std::size_t i = 0; i < listed.size(); ++i) {
            if (listed[i] != rect) continue;
            const engine::Vector3 at = rect->position();
            const engine::Vector3 slot = View()._viewBasePositions[i]->position();
            EXPECT_NEAR(at.x, slot.x, 0.01f) << "item " << static_cast<int>(type) << " off its slot " << i;
            EXPECT_NEAR(at.y, slot.y, 0.01f) << "item " << static_cast<int>(type) << " off its slot " << i;
            return static_cast<int>(i);
        }
        return -1;
    }

    /// Steps until the item's state is `state`, for at most `limit` seconds.
    bool run_until_state(EBuffType type, int state, double limit)
    {
        // The limit counts simulated seconds, which pass only through step(). A state that already
        // holds returns at once, without a step.
        const double end = engine::time::time_as_double() + limit;
        while (Item(type).State() != state && engine::time::time_as_double() < end) step();
        // Read once more after the loop, so a state reached on the very last step still counts.
        return Item(type).State() == state;
    }
};

TEST_F(BuffViewTest, ItemsOfBoostsThatNeverRanShowAnEmptyGaugeAndStayOutOfTheSlots)
{
    // Long enough for a one-second update to run, so the values below also hold after an update
    // and not just at the start.
    run_for(1.1);
    for (const EBuffType type : {EBuffType::Vehicle, EBuffType::PlayerCapacityUp, EBuffType::WorkerSpeedUp,
                                 EBuffType::PrisonCleaner}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(Item(type).State(), BuffItemView::STATE_INACTIVE);
        EXPECT_EQ(AnimatorState(type), BuffItemView::STATE_INACTIVE);
        EXPECT_FLOAT_EQ(Fill(type), 0.0f) << "no time and no full length fill nothing";
        EXPECT_EQ(Text(type), "0m 00s");
    }
    EXPECT_TRUE(View().ListedItems().empty());
    EXPECT_EQ(log().count(engine::LogType::Error), 0u);
}

TEST_F(BuffViewTest, ItemsTakeSlotsInActivationOrderAndCloseUpHalfASecondAfterOneEnds)
{
    // The update at about 1 s finds 2.5 of the 3.5 s left. The text drops the fraction and shows
    // 02, while the gauge keeps it and shows 2.5 / 3.5, about 0.71.
    BuffManager::ActiveBuff(EBuffType::Vehicle, 3.5f, 2.0f);
    ASSERT_TRUE(run_until_state(EBuffType::Vehicle, BuffItemView::STATE_ACTIVE, 1.1));
    EXPECT_EQ(AnimatorState(EBuffType::Vehicle), BuffItemView::STATE_ACTIVE);
    EXPECT_EQ(SlotOf(EBuffType::Vehicle), -1) << "an arriving item takes its slot a frame later";
    step();
    EXPECT_EQ(SlotOf(EBuffType::Vehicle), 0);
    EXPECT_EQ(Text(EBuffType::Vehicle), "0m 02s");
    EXPECT_NEAR(Fill(EBuffType::Vehicle), 2.5f / 3.5f, 0.02f);

    BuffManager::ActiveBuff(EBuffType::PlayerCapacityUp, 30.0f, 2.0f);
    run_for(1.1);
    EXPECT_EQ(SlotOf(EBuffType::Vehicle), 0);
    EXPECT_EQ(SlotOf(EBuffType::PlayerCapacityUp), 1);

    // The time runs out between two updates, so the state turns inactive only at the next one.
    // Gauge and text are cleared at that moment, while the slot is still held.
    ASSERT_TRUE(run_until_state(EBuffType::Vehicle, BuffItemView::STATE_INACTIVE, 2.0));
    EXPECT_FLOAT_EQ(Fill(EBuffType::Vehicle), 0.0f);
    EXPECT_EQ(Text(EBuffType::Vehicle), "0m 00s");
    // The two waits stand on either side of the half second: at 0.45 s the ended item still holds
    // slot 0, at 0.55 s it is gone and the capacity item has moved up from 1 to 0.
    run_for(0.45);
    EXPECT_EQ(SlotOf(EBuffType::Vehicle), 0) << "the end plays in its slot first";
    EXPECT_EQ(SlotOf(EBuffType::PlayerCapacityUp), 1);
    run_for(0.1);
    EXPECT_EQ(SlotOf(EBuffType::Vehicle), -1);
    EXPECT_EQ(SlotOf(EBuffType::PlayerCapacityUp), 0);
}

TEST_F(BuffViewTest, MoreTimeForARunningBoostKeepsItsSlotAndTheGaugeFollowsTheGrownLength)
{
    BuffManager::ActiveBuff(EBuffType::WorkerSpeedUp, 100.0f, 1.0f);
    BuffManager::ActiveBuff(EBuffType::PrisonCleaner, 100.0f, 1.0f);
    run_for(1.1);
    // Both boosts are granted in the same frame, so the test takes whichever slot this item got
    // and only asks that it stays the same.
    const int slot = SlotOf(EBuffType::WorkerSpeedUp);
    ASSERT_GE(slot, 0);
    run_for(49.0);
    // About 50.1 s have run, so 49.9 s are left and the grant makes 79.9, still below 100. The
    // full length stays, and the next update shows 78 s as 1m 18s.
    BuffManager::ActiveBuff(EBuffType::WorkerSpeedUp, 30.0f, 1.0f);
    run_for(1.05);
    EXPECT_EQ(SlotOf(EBuffType::WorkerSpeedUp), slot);
    // The same pointer is read again after the second grant, so the test relies on a grant
    // extending the running timer in place.
    const auto* timer = BuffManager::Timer(EBuffType::WorkerSpeedUp);
    EXPECT_FLOAT_EQ(timer->Duration(), 100.0f) << "49 s left plus 30 stay under the old full length";
    EXPECT_NEAR(Fill(EBuffType::WorkerSpeedUp), 78.0f / 100.0f, 0.02f);
    EXPECT_EQ(Text(EBuffType::WorkerSpeedUp), "1m 18s");

    // The 78.85 s left plus 120 make 198.85, above the old 100, so that sum becomes the new full
    // length. An update later about 197.85 s are left, shown as 3m 17s.
    BuffManager::ActiveBuff(EBuffType::WorkerSpeedUp, 120.0f, 1.0f);
    run_for(1.05);
    EXPECT_EQ(SlotOf(EBuffType::WorkerSpeedUp), slot);
    EXPECT_NEAR(timer->Duration(), 198.85f, 0.1f) << "past the old length the full length grows";
    EXPECT_NEAR(Fill(EBuffType::WorkerSpeedUp), 197.85f / 198.85f, 0.01f);
    EXPECT_EQ(Text(EBuffType::WorkerSpeedUp), "3m 17s");
}

TEST_F(BuffViewTest, TheGuardItemCountsChargesAgainstAGrowingTotalEveryFrame)
{
    const EBuffType guard = EBuffType::PrisonEventGuard;
    ASSERT_NE(dynamic_cast<BuffItemView_Guard*>(&Item(guard)), nullptr);
    // The last argument is the number of charges here. One step is enough for the text because
    // this item updates every frame; the slot still comes a frame later.
    BuffManager::ActiveBuff(guard, 9999.0f, 5.0f);
    step();
    EXPECT_EQ(Text(guard), "5/5");
    EXPECT_FLOAT_EQ(Fill(guard), 1.0f);
    step();
    EXPECT_EQ(SlotOf(guard), 0);

    BuffManager::UseGuardCount();
    BuffManager::UseGuardCount();
    step();
    EXPECT_EQ(Text(guard), "3/5");
    EXPECT_FLOAT_EQ(Fill(guard), 0.6f);
    // Three charges are left, so the new total is 3 + 5 = 8. The two already used are not counted,
    // otherwise the text would read 8/10.
    BuffManager::ActiveBuff(guard, 9999.0f, 5.0f);
    step();
    EXPECT_EQ(Text(guard), "8/8") << "a grant while charges remain grows the total";
    run_for(1.1);
    EXPECT_EQ(Text(guard), "8/8") << "the inherited one-second routine leaves the guard alone";

    // With the last charge gone the item turns inactive within 0.2 s, without waiting for a
    // one-second update, but it keeps its slot for the same half second as the timed items.
    for (int i = 0; i < 8; ++i) BuffManager::UseGuardCount();
    ASSERT_TRUE(run_until_state(guard, BuffItemView::STATE_INACTIVE, 0.2));
    EXPECT_FLOAT_EQ(Fill(guard), 0.0f);
    EXPECT_EQ(SlotOf(guard), 0);
    run_for(0.55);
    EXPECT_EQ(SlotOf(guard), -1);
    EXPECT_FLOAT_EQ(Fill(guard), 0.0f) << "no charges of no total fill nothing";

    BuffManager::ActiveBuff(guard, 9999.0f, 5.0f);
    step();
    EXPECT_EQ(Text(guard), "5/5") << "the next grant starts a new total";
}

TEST_F(BuffViewTest, TheVehicleItemPicturesTheStoredVehicle)
{
    // A cast to a reference throws when the item is of another type, so the test fails here
    // instead of going on with a wrong item.
    auto& vehicle = dynamic_cast<BuffItemView_Vehicle&>(Item(EBuffType::Vehicle));
    ASSERT_EQ(vehicle._sprites.size(), 3u);
    struct Case {
        int stored;
        int shown;
    };
    // Three pictures exist, so 7 and -1 lie outside them: both fall back to picture 0 and log one
    // warning, while 0, 1 and 2 log none.
    for (const Case c : {Case{2, 2}, Case{1, 1}, Case{0, 0}, Case{7, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.stored);
        // Cleared first, so a picture left by the previous case can't pass for the one the refresh
        // should set.
        vehicle._icon->sprite = nullptr;
        const std::size_t warnings = log().count(engine::LogType::Warning);
        Zuzeze::Data::UserData::Buff::BuffVehicleIdx(c.stored);
        BuffManager::RefreshView();
        EXPECT_EQ(vehicle._icon->sprite, vehicle._sprites[static_cast<std::size_t>(c.shown)]);
        const bool known = c.stored == c.shown;
        EXPECT_EQ(log().count(engine::LogType::Warning), warnings + (known ? 0u : 1u));
    }
}

TEST_F(BuffViewTest, HideAndShowActOnTheListedItemsOnly)
{
    BuffManager::ActiveBuff(EBuffType::Vehicle, 60.0f, 2.0f);
    run_for(1.1);
    ASSERT_EQ(SlotOf(EBuffType::Vehicle), 0);
    BuffManager::HideBuffView();
    EXPECT_FALSE(Item(EBuffType::Vehicle).game_object().active_self());
    EXPECT_TRUE(Item(EBuffType::PlayerCapacityUp).game_object().active_self()) << "not listed, not hidden";
    // Taken right after hiding; two seconds would otherwise change the text about twice.
    const std::string hidden = Text(EBuffType::Vehicle);
    run_for(2.0);
    EXPECT_EQ(Text(EBuffType::Vehicle), hidden) << "a hidden item skips its updates";

    // Granted while the others are hidden: listed, placed and seen.
    BuffManager::ActiveBuff(EBuffType::PlayerCapacityUp, 60.0f, 2.0f);
    run_for(1.1);
    // The hidden vehicle stays in the list and keeps slot 0, so the new item comes second.
    EXPECT_EQ(SlotOf(EBuffType::PlayerCapacityUp), 1);
    EXPECT_TRUE(Item(EBuffType::PlayerCapacityUp).game_object().active_self());

    BuffManager::ShowBuffView();
    EXPECT_TRUE(Item(EBuffType::Vehicle).game_object().active_self());
    run_for(1.05);
    EXPECT_NE(Text(EBuffType::Vehicle), hidden);
}

TEST_F(BuffViewTest, AStageReleaseStopsTheItemsUntilTheViewIsRefreshed)
{
    BuffManager::ActiveBuff(EBuffType::PrisonCleaner, 60.0f, 1.0f);
    run_for(1.1);
    const std::string before = Text(EBuffType::PrisonCleaner);
    // Only the items' updates stop; the boost's own timer runs on. After 1.1 + 2.0 + 1.05 s, 55.85
    // of the 60 s are left, which the refreshed item shows as 55.
    Zuzeze::Util::CoroutineUtil::StopAllCoroutine();
    run_for(2.0);
    EXPECT_EQ(Text(EBuffType::PrisonCleaner), before);
    BuffManager::RefreshView();
    run_for(1.05);
    EXPECT_EQ(Text(EBuffType::PrisonCleaner), "0m 55s");
    EXPECT_EQ(SlotOf(EBuffType::PrisonCleaner), 0);
}

}  // namespace

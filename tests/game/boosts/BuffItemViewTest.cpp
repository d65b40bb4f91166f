// The boost list's parts on a small UI tree: an item's text, gauge and
// animator state from a scripted timer, and the list's slot rules.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/world/Animator.h"
#include "game/boosts/BuffItemView.h"
#include "game/boosts/BuffView.h"
#include "game/boosts/IBuffInst.h"
#include "support/UiTest.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::UiRect;
using Zuzeze::Buff::BuffItemView;
using Zuzeze::Buff::BuffView;
using Zuzeze::Buff::EBuffType;

// Tests an item of the boost list and the list itself apart from the boost manager. ScriptedTimer
// exposes its answers as plain fields, so a case sets time left, length and activity directly, and
// the item redraws from them on its own one-second clock. The list tests pass bare rectangles to
// ViewPostionUpdata and compare ListedItems and positions with the slots. An item reads its timer
// through a pointer, so the timer must live until the item is given another or null.
class ScriptedTimer final : public Zuzeze::Buff::IBuffInst {
public:
    [[nodiscard]] EBuffType BuffType() const override { return EBuffType::PlayerCapacityUp; }
    [[nodiscard]] bool IsActive() const override { return active; }
    [[nodiscard]] float Duration() const override { return full; }
    [[nodiscard]] float CurDuration() const override { return left; }
    [[nodiscard]] float Amount() const override { return 1.0f; }
    bool active = false;
    float full = 0.0f;
    float left = 0.0f;
};

class BuffItemViewTest : public uitest::UiTest {
protected:
    // No template is loaded, so the parts the item draws with are made and assigned here; an item
    // needs them before its first update.
    Handle<BuffItemView> make_item(const Handle<GameObject>& parent, const std::string& name)
    {
        Handle<GameObject> obj = make_widget(parent, name);
        Handle<BuffItemView> item = obj->add<BuffItemView>();
        item->_animator = obj->add<engine::Animator>();
        item->IMG_Progress = make_widget(obj, "IMG_Progress")->add<engine::Image>();
        item->TMP_Duration = make_widget(obj, "TMP_Duration")->add<engine::RichLabel>();
        return item;
    }
};

TEST_F(BuffItemViewTest, TheTextIsWholeMinutesAndTwoDigitSecondsAndTheGaugeTheShareLeft)
{
    struct Case {
        float left;
        float full;
        bool active;
        const char* text;
        float fill;
    };
    // Seconds are cut, not rounded: 125.7 becomes 125, which is 2 minutes and 5 seconds, and 59.9
    // stays at 59 instead of turning into a minute. Minutes don't roll over into hours, so 3600
    // reads 60m. The gauge uses the uncut value, 125.7 / 200 = 0.6285.
    const Case cases[] = {
        {125.7f, 200.0f, true, "2m 05s", 125.7f / 200.0f},
        {9.0f, 10.0f, true, "0m 09s", 0.9f},
        {59.9f, 60.0f, true, "0m 59s", 59.9f / 60.0f},
        {60.0f, 60.0f, true, "1m 00s", 1.0f},
        {3600.0f, 3600.0f, true, "60m 00s", 1.0f},
        {0.0f, 30.0f, false, "0m 00s", 0.0f},
        // A timer that never ran has no full length: the gauge stays empty.
        {0.0f, 0.0f, false, "0m 00s", 0.0f},
    };
    rt();
    Handle<BuffItemView> item = make_item(make_canvas(), "Item");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedTimer timer;
        timer.left = c.left;
        timer.full = c.full;
        timer.active = c.active;
        item->Init(&timer);
        // One item serves every case, so this also proves that Init resets the state a previous
        // case left active or inactive.
        EXPECT_EQ(item->State(), BuffItemView::STATE_DEFAULT);
        EXPECT_EQ(item->_animator->get_int(BuffItemView::HASH_STATE), BuffItemView::STATE_DEFAULT);
        // Together with the 0.1 below this makes 1.05 seconds: one update falls in between and a
        // second one doesn't.
        run_for(0.95);
        EXPECT_EQ(item->State(), BuffItemView::STATE_DEFAULT) << "the first update comes a second after the start";
        run_for(0.1);
        EXPECT_EQ(item->TMP_Duration->text(), c.text);
        EXPECT_FLOAT_EQ(item->IMG_Progress->fill_amount(), c.fill);
        const int state = c.active ? BuffItemView::STATE_ACTIVE : BuffItemView::STATE_INACTIVE;
        EXPECT_EQ(item->State(), state);
        EXPECT_EQ(item->_animator->get_int(BuffItemView::HASH_STATE), state);
        // The item must not read the timer once it has gone out of scope.
        item->Init(nullptr);
    }
}

TEST_F(BuffItemViewTest, TheListFillsSlotsInOrderHoldsEachItemOnceAndClosesUp)
{
    rt();
    Handle<GameObject> canvas = make_canvas();
    Handle<BuffView> view = canvas->add<BuffView>();
    for (int i = 0; i < 3; ++i) {
        Handle<GameObject> slot = make_widget(canvas, "Slot_" + std::to_string(i));
        // Slots lie 150 apart, at 600, 450 and 300, so an item in the wrong slot misses the 0.01
        // tolerance by far.
        slot->get<UiRect>()->set_anchored_position({-300.0f, 600.0f - 150.0f * static_cast<float>(i)});
        view->_viewBasePositions.push_back(slot->get_handle<UiRect>());
    }
    std::vector<Handle<UiRect>> items;
    for (const char* name : {"A", "B", "C", "D"}) items.push_back(make_widget(canvas, name)->get_handle<UiRect>());
    const Handle<UiRect>& a = items[0];
    const Handle<UiRect>& b = items[1];
    const Handle<UiRect>& c = items[2];
    const Handle<UiRect>& d = items[3];
    // True when the item stands on the slot in x and y; depth is left out of the comparison.
    const auto at = [&view](const Handle<UiRect>& rect, int slot) {
        const engine::Vector3 p = rect->position();
        const engine::Vector3 s = view->_viewBasePositions[static_cast<std::size_t>(slot)]->position();
        return std::abs(p.x - s.x) < 0.01f && std::abs(p.y - s.y) < 0.01f;
    };
    using List = std::vector<Handle<UiRect>>;

    view->ViewPostionUpdata(a, true);
    view->ViewPostionUpdata(b, true);
    // A repeated activation must neither add `a` again nor move it behind `b`.
    view->ViewPostionUpdata(a, true);
    EXPECT_EQ(view->ListedItems(), (List{a, b})) << "listed once, in activation order";
    EXPECT_TRUE(at(a, 0));
    EXPECT_TRUE(at(b, 1));

    view->ViewPostionUpdata(c, false);
    EXPECT_EQ(view->ListedItems(), (List{a, b})) << "an item that was never listed changes nothing";

    view->ViewPostionUpdata(c, true);
    // Taken before the call, as a fourth item has no slot to be compared with.
    const engine::Vector3 dBefore = d->position();
    view->ViewPostionUpdata(d, true);
    EXPECT_EQ(view->ListedItems(), (List{a, b, c, d}));
    EXPECT_FLOAT_EQ(d->position().y, dBefore.y) << "past the last slot an item keeps its place";

    // Removing the first item moves the rest up by one: b from slot 1 to 0, c from 2 to 1, and d
    // from waiting place 3 to slot 2.
    view->ViewPostionUpdata(a, false);
    EXPECT_EQ(view->ListedItems(), (List{b, c, d}));
    EXPECT_TRUE(at(b, 0));
    EXPECT_TRUE(at(c, 1));
    EXPECT_TRUE(at(d, 2)) << "the freed slot takes the waiting item";

    view->Hide();
    for (const auto& rect : {b, c, d}) EXPECT_FALSE(rect->game_object().active_self());
    EXPECT_TRUE(a->game_object().active_self()) << "only listed items are hidden";
    // Hiding must leave the list intact, since Show brings back the same three items from it.
    view->Show();
    for (const auto& rect : {b, c, d}) EXPECT_TRUE(rect->game_object().active_self());
}

// With no slots an item isn't even listed, unlike the item past the last slot above, which is kept
// waiting.
TEST_F(BuffItemViewTest, AListWithoutSlotsIgnoresItems)
{
    rt();
    Handle<GameObject> canvas = make_canvas();
    Handle<BuffView> view = canvas->add<BuffView>();
    view->ViewPostionUpdata(make_widget(canvas, "A")->get_handle<UiRect>(), true);
    EXPECT_TRUE(view->ListedItems().empty());
}

}  // namespace

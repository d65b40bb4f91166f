// Developer builds: the cheat console's panel as a tester uses it, tapped
// through the shipped templates: the group list and a group's items, the
// item views of each kind with their stored values, the live texts and
// the transparency kept between openings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/devtools/dev/cheat/CheatGroupButton.h"
#include "game/devtools/dev/cheat/CheatItemButton.h"
#include "game/devtools/dev/cheat/CheatItemCheckBox.h"
#include "game/devtools/dev/cheat/CheatItemDropdown.h"
#include "game/devtools/dev/cheat/CheatItemInputField.h"
#include "game/devtools/dev/cheat/CheatItemLabel.h"
#include "game/devtools/dev/cheat/CheatItemSlider.h"
#include "game/devtools/dev/cheat/CheatView.h"
#include "game/devtools/dev/CheatTestSupport.h"

namespace {

using namespace cheattest;
using namespace Kavendro::Util::Cheat;
using Kavendro::Util::Cheat::MetaData::GroupCheatHash;

// Tests that need items register them on the console before the panel is opened, then read the
// views back through the helpers below. The fixture itself keeps no pointer into the panel.
class CheatViewTest : public CheatTest {
protected:
    // Asks the console anew on each call. The dereference needs an existing view, so tests come
    // here only after Show() or open_group().
    CheatView& view() { return *Console::Instance().View(); }

    /// Opens the panel and the group at `index` by finger.
    void open_group(int index)
    {
        // The list holds AppInfo at 0, then the enumeration's groups: Alpha 1, Beta 2, Gamma 3,
        // Negative 4. at() throws for an index beyond them. One step lets the panel come up before
        // the tap, the other lets the items be built before they are read.
        Console::Instance().Show();
        step();
        finger.tap(view().GroupButtons().at(static_cast<std::size_t>(index))->_groupBtn);
        step();
    }

    /// The item views of the open group, of kind T, in list order.
    template <class T>
    std::vector<T*> items()
    {
        // Looks at the direct children of the list only and skips those without a T, so kinds
        // registered side by side can be fetched separately. A missing parent gives an empty
        // vector. The pointers are raw and going back removes the views, so fetch them again after
        // moving between groups.
        std::vector<T*> found;
        engine::GameObject* list = view().CheatItemViewParent().get();
        for (int i = 0; list != nullptr && i < list->child_count(); ++i) {
            if (T* item = list->child(i).get<T>()) found.push_back(item);
        }
        return found;
    }

    // Takes the parents into account: a button whose own flag is on still counts as not shown when
    // something above it is switched off. The description checks use active_self() instead, which
    // is the object's own flag.
    [[nodiscard]] static bool shown(const engine::Handle<engine::Button>& button)
    {
        return button->game_object().active_in_hierarchy();
    }

    [[nodiscard]] std::string status(const std::string& key)
    {
        for (const auto& data : Console::Instance().MetaDataRecord().CheatStatusDatas()) {
            if (data.GroupCheatHash == GroupCheatHash(key)) return data.Status;
        }
        return "<none>";
    }
};

TEST_F(CheatViewTest, TheGroupListLeadsToAGroupsItemsAndBack)
{
    Console& console = Console::Instance();
    int presses = 0;
    console.RegisterButton(ETestGroup::Alpha, "Press", "누르면 셉니다", [&] { ++presses; });
    console.Show();
    step();
    EXPECT_TRUE(console.IsCheatViewVisible());
    EXPECT_EQ(view()._textHeader->text, "Cheat Groups");
    EXPECT_TRUE(shown(view()._btnClose));
    EXPECT_FALSE(shown(view()._btnBack));
    // Four members of ETestGroup and the AppInfo group make five. Alpha has the lowest value, 0,
    // so it comes directly after AppInfo.
    ASSERT_EQ(view().GroupButtons().size(), 5u);
    EXPECT_EQ(view().GroupButtons()[1]->_textName->text, "Alpha");

    finger.tap(view().GroupButtons()[1]->_groupBtn);
    step();
    EXPECT_EQ(view()._textHeader->text, "Alpha");
    EXPECT_FALSE(shown(view()._btnClose));
    EXPECT_TRUE(shown(view()._btnBack));
    ASSERT_EQ(items<CheatItemButton>().size(), 1u);
    CheatItemButton& item = *items<CheatItemButton>()[0];
    EXPECT_EQ(item._textName->text, "Press");
    EXPECT_FALSE(item._objDescription->active_self()) << "the description starts hidden";
    // Two different buttons work the description: the info button opens it, and a tap on the
    // description itself closes it again.
    finger.tap(item._buttonInfo);
    EXPECT_TRUE(item._objDescription->active_self());
    EXPECT_EQ(item._textDescription->text, "누르면 셉니다");
    finger.tap(item._btnDescription);
    EXPECT_FALSE(item._objDescription->active_self());
    finger.tap(item._buttonExecute);
    EXPECT_EQ(presses, 1);
    // The remembered number is the position in the button list, with AppInfo counted, and not the
    // member's value: Alpha is 0 in the enumeration but 1 here.
    EXPECT_EQ(console.MetaDataRecord().LastSelectGroupIndex(), 1) << "the opened group is remembered";

    finger.tap(view()._btnBack);
    step();
    EXPECT_TRUE(items<CheatItemBase>().empty()) << "going back removes the item views";
    EXPECT_EQ(view()._textHeader->text, "Cheat Groups");
    EXPECT_TRUE(shown(view()._btnClose));

    finger.tap(view()._btnClose);
    EXPECT_FALSE(console.IsCheatViewVisible());
}

TEST_F(CheatViewTest, OnlyAGroupWithADescriptionHasAnInfoButton)
{
    // open_group() enters AppInfo, so the back button has to be tapped before the group buttons
    // can be used.
    open_group(0);
    finger.tap(view()._btnBack);
    step();
    CheatGroupButton& appInfo = *view().GroupButtons()[0];
    CheatGroupButton& alpha = *view().GroupButtons()[1];
    EXPECT_FALSE(alpha._btnInfo->game_object().active_self());
    ASSERT_TRUE(appInfo._btnInfo->game_object().active_self());
    EXPECT_FALSE(appInfo._objDescription->active_self());
    finger.tap(appInfo._btnInfo);
    EXPECT_TRUE(appInfo._objDescription->active_self());
    EXPECT_EQ(appInfo._textDescription->text, "애플리케이션 기본 정보를 표시합니다.");
    finger.tap(appInfo._btnDescription);
    EXPECT_FALSE(appInfo._objDescription->active_self());
}

TEST_F(CheatViewTest, ACheckBoxStoredInLowerCaseStartsCheckedAndAPressFlipsIt)
{
    // The status is planted before the console is first used, so that it is already there when the
    // item looks for it. Reading must ignore case: "true" is accepted here, while the console
    // itself writes "False" below.
    plant_status("Alpha", "Box", "true");
    std::vector<bool> calls;
    Console::Instance().RegisterCheckBox(ETestGroup::Alpha, "Box", "", [&](bool v) { calls.push_back(v); });
    open_group(1);
    ASSERT_EQ(items<CheatItemCheckBox>().size(), 1u);
    CheatItemCheckBox& box = *items<CheatItemCheckBox>()[0];
    EXPECT_TRUE(box.IsChecked());
    finger.tap(box._buttonExecute);
    EXPECT_FALSE(box.IsChecked());
    // Exactly one call, carrying the new state: the box started checked, the tap unchecked it, and
    // the callback got false.
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_EQ(status("Alpha_Box"), "False");
}

TEST_F(CheatViewTest, ADropdownOpensOnItsStoredOptionOrItsDefaultAndRunsTheChosenOne)
{
    // `stored` is the planted status, with an empty string meaning that none is planted.
    // `defaultIndex` goes into the registration, while `shownIndex` and `run` are what the view
    // must then select and execute.
    struct Case {
        const char* name;
        std::vector<std::string> options;
        const char* stored;
        int defaultIndex;
        int shownIndex;
        const char* run;
    };
    // "7" lies past the last index 2, so the default 1 shows "B". "2" is in range and beats the
    // default 0, giving "C". "x" is no number and falls back to 1. With nothing planted the
    // default 0 gives "A".
    const Case cases[] = {
        {"Beyond", {"A", "B", "C"}, "7", 1, 1, "B"},
        {"Empty", {"A", "B"}, "", 0, 0, "A"},
        {"Stored", {"A", "B", "C"}, "2", 0, 2, "C"},
        {"NotANumber", {"A", "B", "C"}, "x", 1, 1, "B"},
    };
    std::vector<std::string> calls;
    // A loop of its own, so that all statuses are in place before the first registration touches
    // the console.
    for (const Case& c : cases) {
        if (*c.stored != '\0') plant_status("Alpha", c.name, c.stored);
    }
    for (const Case& c : cases) {
        Console::Instance().RegisterDropdown(ETestGroup::Alpha, c.name, "", c.options,
                                             [&](const std::string& o) { calls.push_back(o); }, c.defaultIndex);
    }
    open_group(1);
    const std::vector<CheatItemDropdown*> dropdowns = items<CheatItemDropdown>();
    ASSERT_EQ(dropdowns.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(dropdowns[i]->_dropdown->value(), cases[i].shownIndex);
        EXPECT_EQ(dropdowns[i]->_dropdown->option_count(), static_cast<int>(cases[i].options.size()));
        // The four callbacks share one vector, so it is emptied before each tap to show only that
        // dropdown's call.
        calls.clear();
        finger.tap(dropdowns[i]->_buttonExecute);
        EXPECT_EQ(calls, std::vector<std::string>{cases[i].run});
        // Executing stores the index in use even when the selection was not changed, so the
        // unusable "7" is replaced by "1" and "x" by "1" as well.
        EXPECT_EQ(status(std::string("Alpha_") + cases[i].name), std::to_string(cases[i].shownIndex));
    }

    calls.clear();
    // Setting the value must not run anything by itself: the vector was cleared just before, and
    // after the tap it holds a single "C".
    dropdowns[0]->_dropdown->set_value(2);
    finger.tap(dropdowns[0]->_buttonExecute);
    EXPECT_EQ(calls, std::vector<std::string>{"C"}) << "a changed selection runs its option";
    EXPECT_EQ(status("Alpha_Beyond"), "2");
}

TEST_F(CheatViewTest, ADropdownViewGivenAnotherKindOfItemStaysEmpty)
{
    Console& console = Console::Instance();
    const std::int32_t id = console.RegisterButton(ETestGroup::Alpha, "Plain", "", [] {});
    console.Show();
    // Requests the view directly with a kind that does not match the registered button, which the
    // panel's own list would not do. The view is still created, but it logs the mismatch and gets
    // no options.
    view().CreateCheatItemView(*console.FindItem(id), "", E_CheatType::Dropdown);
    EXPECT_TRUE(logged("CheatItemDropdown: Invalid context type"));
    ASSERT_FALSE(items<CheatItemDropdown>().empty());
    EXPECT_EQ(items<CheatItemDropdown>().back()->_dropdown->option_count(), 0);
}

TEST_F(CheatViewTest, LabelsAndPlaceholdersRefreshEveryFifthOfASecondOfGameTime)
{
    Console& console = Console::Instance();
    std::vector<float> reads;
    int count = 0;
    // A label function may return no value; the view then shows "None" instead of an empty text.
    console.RegisterLabel(ETestGroup::Alpha, "Nothing", "", [] { return std::optional<std::string>(); });
    console.RegisterLabel(ETestGroup::Alpha, "Count", "", [&] {
        return std::optional<std::string>("count " + std::to_string(++count));
    });
    std::vector<std::string> typed;
    console.RegisterInputField(
        ETestGroup::Alpha, "Field", "", [&](const std::string& t) { typed.push_back(t); },
        [&] {
            // Notes the game time of each refresh, from which the gaps are measured further down.
            reads.push_back(engine::time::time());
            return std::string("live");
        });
    // Game time runs at half speed: the refresh follows it.
    engine::clock().time_scale = 0.5;
    open_group(1);
    const std::vector<CheatItemLabel*> labels = items<CheatItemLabel>();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->_label->text, "None");
    CheatItemInputField& field = *items<CheatItemInputField>().at(0);
    EXPECT_EQ(field._placeholder->text, "live") << "the first refresh comes in the first frame";

    // Executing passes the text to the callback, moves it into the placeholder and clears the
    // input.
    field._inputField->enter_text("typed");
    finger.tap(field._buttonExecute);
    EXPECT_EQ(typed, std::vector<std::string>{"typed"});
    EXPECT_EQ(field._placeholder->text, "typed") << "the typed text shows until the next refresh";
    EXPECT_EQ(field._inputField->text(), "");
    EXPECT_EQ(status("Alpha_Field"), "") << "a field with a placeholder function stores nothing";

    const int countBefore = count;
    // In 0.5 s with a refresh every 0.2 s, two or three fit, depending on how long before the run
    // the last one came. Hence the range for the count below.
    run_for(1.0);  // 0.5 s of game time
    EXPECT_EQ(field._placeholder->text, "live");
    // One read on opening and at least two during the run, so the loop has two or more gaps to
    // compare.
    ASSERT_GE(reads.size(), 3u);
    for (std::size_t i = 1; i < reads.size(); ++i) {
        const float gap = reads[i] - reads[i - 1];
        // The lower bound leaves room for float rounding. The upper one adds 0.5/30, about 0.017 s
        // of game time, because a refresh can only happen on a frame and so comes slightly late.
        EXPECT_GE(gap, 0.2f - 1e-4f);
        EXPECT_LT(gap, 0.2f + 0.5f / 30.0f);
    }
    EXPECT_GE(count - countBefore, 2);
    EXPECT_LE(count - countBefore, 3);

    finger.tap(view()._btnBack);
    const std::size_t readsWhenClosed = reads.size();
    run_for(1.0);
    EXPECT_EQ(reads.size(), readsWhenClosed) << "nothing refreshes while the group is closed";
}

TEST_F(CheatViewTest, ThePanelOpensAgainAsTransparentAsItWasLeft)
{
    open_group(0);
    EXPECT_FLOAT_EQ(view().GetCanvasAlpha(), 1.0f);
    ASSERT_EQ(items<CheatItemSlider>().size(), 1u);
    CheatItemSlider& alpha = *items<CheatItemSlider>()[0];
    EXPECT_EQ(alpha._textName->text, "Canvas Alpha");
    EXPECT_FLOAT_EQ(alpha._slider->value(), 1.0f) << "the first opening stored 1";
    // At slider value 0 the canvas still gets 0.3, so the panel stays visible. The status keeps
    // the slider's own 0, not the resulting alpha.
    alpha._slider->set_value(0.0f);
    finger.tap(alpha._buttonExecute);
    EXPECT_FLOAT_EQ(view().GetCanvasAlpha(), 0.3f);
    EXPECT_EQ(status("AppInfo_Canvas Alpha"), "0");

    finger.tap(view()._btnBack);
    finger.tap(view()._btnClose);
    // Hiding sets the canvas alpha itself to 0, so the 0.3 after the next Show() cannot come from
    // the canvas and has to be worked out again from what was kept.
    EXPECT_FLOAT_EQ(view().GetCanvasAlpha(), 0.0f) << "hidden";
    Console::Instance().Show();
    EXPECT_FLOAT_EQ(view().GetCanvasAlpha(), 0.3f);
}

}  // namespace

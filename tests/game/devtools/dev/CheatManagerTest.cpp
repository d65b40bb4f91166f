// Developer builds: the cheat console's registry (ids, groups, refusals),
// the wrappers that remember each item's value, the replay of a remembered
// value at registration, and the metadata file that carries them across
// restarts.

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/compat/Format.h"
#include "engine/compat/Record.h"
#include "game/devtools/dev/cheat/CheatView.h"
#include "game/devtools/dev/CheatTestSupport.h"

namespace {

using namespace cheattest;
using Kavendro::Util::Cheat::CheatManager;
using Kavendro::Util::Cheat::E_CheatType;
using Kavendro::Util::Cheat::MetaData::GroupCheatHash;
namespace ctx = Kavendro::Util::Cheat::Context;

// Finds the item by id and narrows its context to the kind C, which lets a test fire the same
// callbacks a widget would, without building the view. The result is null for an unknown id as
// well as for an item of another kind. Most callers dereference it at once, so the id and C must
// match the registration.
template <class C>
std::shared_ptr<C> ContextOf(const Console& console, std::int32_t id)
{
    const Kavendro::Util::Cheat::CheatItem* item = console.FindItem(id);
    return item != nullptr ? std::dynamic_pointer_cast<C>(item->CheatContext()) : nullptr;
}

std::string StatusOf(const Console& console, std::int32_t hash)
{
    for (const auto& data : console.MetaDataRecord().CheatStatusDatas()) {
        if (data.GroupCheatHash == hash) return data.Status;
    }
    return "<none>";
}

// Adds nothing to CheatTest, but gives these tests a suite name of their own and CheckBoxReplay a
// base to derive from.
class CheatManagerTest : public CheatTest {};

// The exact numbers matter because the metadata file identifies an entry by this hash and not by
// its name. A changed algorithm would leave every status already saved under a key that no lookup
// produces. No console is involved, hence plain TEST without the fixture.
TEST(CheatStatusHash, IsTakenOverUtf16CodeUnitsTwoAccumulatorsAtATime)
{
    struct Case {
        std::string text;
        std::int32_t hash;
    };
    // The inputs cover signed results, text outside ASCII and a character that needs a surrogate
    // pair. The last one passes its length of 5 explicitly, since building the string from the
    // bare literal would stop at the zero and drop "cd" before the hash sees it.
    const Case cases[] = {
        {"abc", 1099313834},
        {"", 371857150},
        {"a", 372029373},
        {"가", 371989406},          // one UTF-16 unit, three UTF-8 bytes
        {"\xF0\x9F\x98\x80", 1126268081},  // one character, two UTF-16 units
        {"돈_초기화", -480786205},
        {std::string("ab\0cd", 5), 1093630535},  // a zero unit ends the text: as "ab"
    };
    for (const Case& c : cases) EXPECT_EQ(GroupCheatHash(c.text), c.hash) << c.text;
}

// A negative enumerator read as unsigned becomes a very large number, so its group sorts behind
// the positive ones. AppInfo stands ahead of them all, and its four items use up ids 1 to 4, which
// is why the other tests see their first registration return 5.
TEST_F(CheatManagerTest, AppInfoTakesTheFirstFourIdsAndGroupsFollowTheUnsignedValueOrder)
{
    Console& console = Console::Instance();
    EXPECT_EQ(console.GroupNames(), (std::vector<std::string>{"AppInfo", "Alpha", "Beta", "Gamma", "Negative"}));
    EXPECT_EQ(console.GroupItemIds("AppInfo"), (std::vector<std::int32_t>{1, 2, 3, 4}));
    const char* names[] = {"Product Id", "BuildVersion", "Canvas Alpha", "Current Alpha"};
    const E_CheatType kinds[] = {E_CheatType::Label, E_CheatType::Label, E_CheatType::Slider, E_CheatType::Label};
    // Ids start at 1 and the arrays at 0, hence the id - 1 below.
    for (int id = 1; id <= 4; ++id) {
        const auto& context = console.FindItem(id)->CheatContext();
        EXPECT_EQ(context->Name(), names[id - 1]);
        EXPECT_EQ(context->CheatType(), kinds[id - 1]);
    }
    EXPECT_EQ(console.FindItem(3)->CheatContext()->Description(),
              "치트 창의 투명도를 조절합니다.\n왼쪽=투명(0.3), 오른쪽=불투명(1)");
    EXPECT_EQ(ContextOf<ctx::CheatLabelContext>(console, 1)->OnUpdate(), engine::platform().app().product_name);
    EXPECT_EQ(ContextOf<ctx::CheatLabelContext>(console, 2)->OnUpdate(), engine::platform().app().version);
    EXPECT_EQ(&Console::Instance(), &console) << "one console per enumeration";
    EXPECT_TRUE(rt().find_root("[CheatManager]") != nullptr);
    EXPECT_FALSE(console.IsCheatViewVisible()) << "hidden until shown";
}

// The ids themselves prove the rule: 5 and 6 are given out, three refusals return -1, and the next
// success is 7. Had a refusal used up an id, that number would be higher.
TEST_F(CheatManagerTest, RegistrationsTakeTheNextIdAndRefusalsTakeNone)
{
    Console& console = Console::Instance();
    EXPECT_EQ(console.RegisterButton(ETestGroup::Alpha, "Same", "", [] {}), 5);
    EXPECT_EQ(console.RegisterButton(ETestGroup::Beta, "Same", "", [] {}), 6) << "one name in two groups";

    // Uniqueness is judged by group and name together: "Same" is now taken in Alpha, while the one
    // in Beta was accepted.
    EXPECT_EQ(console.RegisterButton(ETestGroup::Alpha, "Same", "", [] {}), -1);
    EXPECT_TRUE(logged("해당 그룹에 동일한 이름의 치트가 존재합니다.groupType(Alpha)Name(Same)"));
    // 99 matches no enumerator, so there is no group to join, and the log shows the bare number in
    // place of a name.
    EXPECT_EQ(console.RegisterButton(static_cast<ETestGroup>(99), "Lost", "", [] {}), -1);
    EXPECT_TRUE(logged("해당 그룹이 초기화되지 않았습니다.groupType(99)Name(Lost)"));
    EXPECT_EQ(console.RegisterDropdown(ETestGroup::Alpha, "Empty", "", {}, [](const std::string&) {}), -1);
    EXPECT_TRUE(logged("RegisterDropdown: options list cannot be null or empty"));

    EXPECT_EQ(console.RegisterButton(ETestGroup::Alpha, "same", "", [] {}), 7) << "names compare case-sensitively";
    EXPECT_EQ(console.GroupItemIds("Alpha"), (std::vector<std::int32_t>{5, 7}));

    console.UnRegister(5);
    EXPECT_EQ(console.FindItem(5), nullptr);
    EXPECT_EQ(console.GroupItemIds("Alpha"), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(console.RegisterButton(ETestGroup::Alpha, "Same", "", [] {}), 8) << "ids are never reused";
    console.UnRegisterAll();
    EXPECT_TRUE(console.GroupItemIds("Alpha").empty());
    EXPECT_TRUE(console.GroupItemIds("Beta").empty());
    EXPECT_EQ(console.GroupItemIds("AppInfo"), (std::vector<std::int32_t>{1, 2, 3, 4})) << "app info stays";

    // Instance() has already initialised the console, so this explicit call is the second one. It
    // must log and leave the five groups as they are.
    console.Init();
    EXPECT_TRUE(logged("CheatManager 싱글턴은 이미 Initialize 되었습니다."));
    EXPECT_EQ(console.GroupNames().size(), 5u) << "a second initialisation changes nothing";
}

// Each context callback is called directly, as a widget would do it. Two results are then
// compared: what reached the caller's own callback, in order, and what text the record keeps for
// the item.
TEST_F(CheatManagerTest, TheWrappersRememberEachKindsValueAndTheLabelSaysNoneForNoText)
{
    Console& console = Console::Instance();
    std::vector<std::string> calls;
    // The registered callbacks capture this helper and the list by reference, so they may run only
    // while this test body is active.
    const auto record = [&calls](std::string what) { calls.push_back(std::move(what)); };

    const std::int32_t box = console.RegisterCheckBox(ETestGroup::Alpha, "Box", "", [&](bool v) {
        record(v ? "box on" : "box off");
    });
    const std::int32_t slider = console.RegisterSlider(ETestGroup::Alpha, "Slide", "", [&](float v) {
        record("slide " + engine::compat::to_text(v));
    });
    const std::int32_t typed = console.RegisterInputField(ETestGroup::Alpha, "Typed", "", [&](const std::string& t) {
        record("typed " + t);
    });
    // The extra function supplies the text to show. With it the caller's callback still runs, but
    // the typed text is not remembered, unlike "Typed" above.
    const std::int32_t shown = console.RegisterInputField(
        ETestGroup::Alpha, "Shown", "", [&](const std::string& t) { record("shown " + t); },
        [] { return std::string("placeholder"); });
    const std::int32_t pick = console.RegisterDropdown(ETestGroup::Alpha, "Pick", "", {"A", "B", "C"},
                                                      [&](const std::string& option) {
                                                          // Thrown before the option is recorded, so "pick C"
                                                          // must be absent from the calls.
                                                          if (option == "C") throw std::runtime_error("boom");
                                                          record("pick " + option);
                                                      });
    // Two ways for a label to have no text: a function that returns an empty optional here, and no
    // function at all for "Absent". Both must read "None".
    const std::int32_t none = console.RegisterLabel(ETestGroup::Alpha, "None", "", [] {
        return std::optional<std::string>();
    });
    const std::int32_t absent = console.RegisterLabel(ETestGroup::Alpha, "Absent", "", {});

    ContextOf<ctx::CheatCheckboxContext>(console, box)->OnToggle(false);
    ContextOf<ctx::CheatSliderContext>(console, slider)->OnClick(0.5f);
    ContextOf<ctx::CheatInputFieldContext>(console, typed)->OnClick("hello");
    ContextOf<ctx::CheatInputFieldContext>(console, shown)->OnClick("world");
    const auto dropdown = ContextOf<ctx::CheatDropdownContext>(console, pick);
    const std::any execute = dropdown->OnCheatExecute();
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
    // assertion can report it. The pointer refers to the callable inside execute, which therefore
    // has to stay alive during the calls.
    const auto* byIndex = std::any_cast<ctx::CheatDropdownContext::IndexCallback>(&execute);
    ASSERT_NE(byIndex, nullptr) << "a dropdown's callable takes the option's index";
    (*byIndex)(1);
    (*byIndex)(3);   // outside the options: nothing
    (*byIndex)(-1);  // likewise
    (*byIndex)(2);   // its callback throws: logged, nothing stored

    // The dropdown adds a single entry although it is called four times: index 1 gives "B", 3 and
    // -1 lie outside 0 to 2, and 2 throws.
    EXPECT_EQ(calls, (std::vector<std::string>{"box off", "slide 0.5", "typed hello", "shown world", "pick B"}));
    EXPECT_EQ(StatusOf(console, GroupCheatHash("Alpha_Box")), "False");
    EXPECT_EQ(StatusOf(console, GroupCheatHash("Alpha_Slide")), "0.5");
    EXPECT_EQ(StatusOf(console, GroupCheatHash("Alpha_Typed")), "hello");
    EXPECT_EQ(StatusOf(console, GroupCheatHash("Alpha_Shown")), "<none>") << "a placeholder function stores nothing";
    // A dropdown remembers the position as text, not the option: picking "B" stores "1". The
    // failed call with index 2 came later and must not have replaced it.
    EXPECT_EQ(StatusOf(console, GroupCheatHash("Alpha_Pick")), "1");
    EXPECT_TRUE(logged_fragment("Failed to execute dropdown callback for index 2: boom\n"));
    EXPECT_EQ(ContextOf<ctx::CheatLabelContext>(console, none)->OnUpdate(), "None");
    EXPECT_EQ(ContextOf<ctx::CheatLabelContext>(console, absent)->OnUpdate(), "None");
    EXPECT_EQ(Console::TryParseStatus<float>(StatusOf(console, GroupCheatHash("Alpha_Slide"))), 0.5f)
        << "a slider's text reads back as the same number";
}

// One row of the replay table. The name becomes part of the generated test's name, so it must be
// unique and hold only letters, digits and underscores.
struct ReplayCase {
    const char* name;
    const char* stored;  ///< nullptr: no status
    bool isFirstCall;
    const char* expectedCall;  ///< nullptr: not called
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class CheckBoxReplay : public CheatManagerTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(CheckBoxReplay, RunsTheCallersOwnCallbackOnlyWithTheFirstCallFlag)
{
    const ReplayCase& c = GetParam();
    // The status must be in place before the registration, because the replay happens inside
    // RegisterCheckBox itself.
    if (c.stored != nullptr) plant_status("Alpha", "Flag", c.stored);
    // An absent file is a valid snapshot too: with no status planted, the comparison at the end
    // can match empty against empty.
    const std::optional<std::string> before = metafile();
    std::vector<std::string> calls;
    Console::Instance().RegisterCheckBox(ETestGroup::Alpha, "Flag", "", [&](bool v) { calls.push_back(v ? "true" : "false"); },
                                         c.isFirstCall);
    if (c.expectedCall != nullptr) {
        EXPECT_EQ(calls, std::vector<std::string>{c.expectedCall});
    } else {
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_EQ(metafile(), before) << "a replay writes nothing";
}

// The rows show how a status is read as a bool: letter case and surrounding spaces do not matter,
// but "1" is not accepted, and an unreadable text leads to no call, just like a missing one.
INSTANTIATE_TEST_SUITE_P(Statuses, CheckBoxReplay,
                         ::testing::Values(ReplayCase{"TrueWithFlag", "True", true, "true"},
                                           ReplayCase{"LowerCaseFalseWithFlag", " false ", true, "false"},
                                           ReplayCase{"TrueWithoutFlag", "True", false, nullptr},
                                           ReplayCase{"NoStatus", nullptr, true, nullptr},
                                           ReplayCase{"Unreadable", "1", true, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stored values and defaults are treated differently when they do not fit. A default index is
// clamped, run and saved, while a stored index out of range is neither run nor corrected.
TEST_F(CheatManagerTest, ASliderAndADropdownReplayTheirStoredValues)
{
    plant_status("Alpha", "Slide", "0.5");
    plant_status("Alpha", "Short", "5");
    Console& console = Console::Instance();
    std::vector<std::string> calls;

    console.RegisterSlider(ETestGroup::Alpha, "Slide", "", [&](float v) { calls.push_back(engine::compat::to_text(v)); },
                           true);
    EXPECT_EQ(calls, std::vector<std::string>{"0.5"});

    calls.clear();
    // Nothing is stored for "Clamped", so the default applies: 7 with three options becomes index
    // 2, which runs "C" and is remembered as "2".
    console.RegisterDropdown(ETestGroup::Alpha, "Clamped", "", {"A", "B", "C"},
                             [&](const std::string& o) { calls.push_back(o); }, 7, true);
    EXPECT_EQ(calls, std::vector<std::string>{"C"}) << "the default 7 is clamped to the last option";
    EXPECT_EQ(StatusOf(console, GroupCheatHash("Alpha_Clamped")), "2");
    ASSERT_TRUE(metafile().has_value());
    EXPECT_NE(metafile()->find(std::to_string(GroupCheatHash("Alpha_Clamped"))), std::string::npos)
        << "the default's index is written";

    calls.clear();
    // The stored "5" exceeds the last index, 1. The valid default 0 does not step in for it, so
    // neither "A" nor "B" is reported.
    console.RegisterDropdown(ETestGroup::Alpha, "Short", "", {"A", "B"}, [&](const std::string& o) { calls.push_back(o); },
                             0, true);
    EXPECT_TRUE(calls.empty()) << "a stored index beyond the options runs nothing";
    EXPECT_EQ(StatusOf(console, GroupCheatHash("Alpha_Short")), "5") << "and stays as stored";
}

// The return value and the callback are independent: a caller that gets -1 may already have had
// its callback run. The status is planted under "99" because a value without an enumerator is
// keyed by its number.
TEST_F(CheatManagerTest, AReplayRunsEvenWhenTheRegistrationIsRefused)
{
    plant_status("99", "Flag", "True");
    std::vector<bool> calls;
    EXPECT_EQ(Console::Instance().RegisterCheckBox(static_cast<ETestGroup>(99), "Flag", "",
                                                   [&](bool v) { calls.push_back(v); }, true),
              -1);
    EXPECT_EQ(calls, std::vector<bool>{true});
}

TEST_F(CheatManagerTest, TheMetadataFileIsPrettyJsonInFieldOrderAndSurvivesARestart)
{
    Console& console = Console::Instance();
    EXPECT_FALSE(metafile().has_value()) << "nothing is written before the first change";
    const std::int32_t box = console.RegisterCheckBox(ETestGroup::Beta, "Box", "", {});
    const std::int32_t button = console.RegisterButton(ETestGroup::Beta, "Press", "", [] {});
    console.Show();  // reads the button's status among the group's items: an empty entry
    // Toggled after Show on purpose: Show stores the alpha first, and the order check below relies
    // on that entry coming before the box's.
    ContextOf<ctx::CheatCheckboxContext>(console, box)->OnToggle(true);
    static_cast<void>(button);

    const std::optional<std::string> text = metafile();
    ASSERT_TRUE(text.has_value());
    // The checks search the raw text instead of parsing it, since the spacing, the field order and
    // the indentation are what is being tested, and a parser would hide them.
    const std::size_t index = text->find("\"_lastSelectGroupIndex\": 0");
    const std::size_t list = text->find("\"_cheatStatusDatas\": [");
    const std::size_t boxHash = text->find("\"GroupCheatHash\": " + std::to_string(GroupCheatHash("Beta_Box")));
    const std::size_t boxStatus = text->find("\"Status\": \"True\"");
    const std::size_t alpha = text->find("\"Status\": \"1\"");
    const std::size_t emptyStatus = text->find("\"Status\": \"\"");
    ASSERT_NE(index, std::string::npos) << *text;
    ASSERT_NE(list, std::string::npos) << *text;
    ASSERT_NE(boxHash, std::string::npos) << *text;
    ASSERT_NE(boxStatus, std::string::npos) << *text;
    ASSERT_NE(alpha, std::string::npos) << "the first Show stores the alpha\n" << *text;
    EXPECT_NE(emptyStatus, std::string::npos) << "a read status reaches the file with the next write\n" << *text;
    EXPECT_LT(index, list);
    EXPECT_LT(alpha, boxHash) << "entries keep the order they were made in";
    EXPECT_LT(boxHash, boxStatus);
    EXPECT_NE(text->find("\n    "), std::string::npos) << "one member a line, indented";
    // A UTF-8 byte-order mark begins with the byte EF, so looking at the first character is
    // enough.
    EXPECT_NE(text->front(), '\xEF') << "no byte-order mark";

    // The restart before planting makes the second writer start from the file, and the one after
    // it makes the console do the same. The box's "True" therefore has to pass through both
    // writes.
    restart();
    plant_status("Beta", "Other", "x");  // a second writer must not lose the first one's statuses
    restart();
    std::vector<bool> calls;
    Console::Instance().RegisterCheckBox(ETestGroup::Beta, "Box", "", [&](bool v) { calls.push_back(v); }, true);
    EXPECT_EQ(calls, std::vector<bool>{true}) << "the status came back from the file";
}

TEST_F(CheatManagerTest, AnUnreadableFileGivesAFreshRecordAndIsReplacedAtTheFirstChange)
{
    struct Case {
        const char* name;
        std::string text;
        bool logs;
    };
    // The first text holds a complete index and entry before the syntax error, so a half-read
    // record would betray itself as index 2 or as status "old" under hash 5. Broken or too deeply
    // nested text is logged, whereas empty text and valid JSON of the wrong shape are passed over
    // silently.
    const Case cases[] = {
        {"not JSON", "{\"_lastSelectGroupIndex\": 2, \"_cheatStatusDatas\": [{\"GroupCheatHash\": 5, \"Status\": \"old\"}], oops",
         true},
        {"nested past the cap", std::string(5000, '[') + std::string(5000, ']'), true},
        {"empty", "", false},
        {"not an object", "[1, 2]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        ASSERT_TRUE(engine::files().write_all_text(MetaData::FILE_PATH(), c.text));
        Console& console = Console::Instance();
        EXPECT_EQ(console.MetaDataRecord().LastSelectGroupIndex(), 0);
        EXPECT_EQ(StatusOf(console, 5), "<none>");
        // Compared with the flag in both directions. The two silent cases follow the two logged
        // ones, so this relies on messages from earlier cases no longer being found.
        EXPECT_EQ(logged_fragment("[Kavendro.CheatMetaData.CreateMetaData] Failed to load CheatMetaData: "), c.logs);
        EXPECT_EQ(metafile(), c.text) << "left alone until a change";
        const std::int32_t box = console.RegisterCheckBox(ETestGroup::Alpha, "Box", "", {});
        // The box has no callback of its own, yet the toggle still stores its value, and that is
        // the change which replaces the file.
        ContextOf<ctx::CheatCheckboxContext>(console, box)->OnToggle(true);
        const std::optional<std::string> now = metafile();
        ASSERT_TRUE(now.has_value());
        Kavendro::Util::Cheat::MetaData::CheatMetaDataFields fields;
        EXPECT_TRUE(engine::compat::from_text(*now, fields).parsed) << *now;
        EXPECT_EQ(fields._lastSelectGroupIndex, 0) << *now;
        ASSERT_FALSE(fields._cheatStatusDatas.empty()) << *now;
        EXPECT_EQ(fields._cheatStatusDatas.back().GroupCheatHash, GroupCheatHash("Alpha_Box")) << *now;
        EXPECT_EQ(now->find("old"), std::string::npos) << "the earlier statuses are lost\n" << *now;
    }
}

// Each write carries the whole record and not just the latest change, so a later success makes up
// for an earlier failure.
TEST_F(CheatManagerTest, AFailedWriteIsLoggedAndTheNextOneCarriesWhatItMissed)
{
    Console& console = Console::Instance();
    const std::int32_t box = console.RegisterCheckBox(ETestGroup::Alpha, "Box", "", {});
    // Armed after the registration and right before the toggle, so the write that fails is the one
    // that saves the box.
    engine::files().fail_next_write();
    ContextOf<ctx::CheatCheckboxContext>(console, box)->OnToggle(true);
    EXPECT_TRUE(logged_fragment("[Kavendro.CheatMetaData.SaveMetaData] Failed to save CheatMetaData: "));
    EXPECT_FALSE(metafile().has_value());
    EXPECT_EQ(StatusOf(console, GroupCheatHash("Alpha_Box")), "True") << "the record in memory goes on";

    const std::int32_t other = console.RegisterCheckBox(ETestGroup::Alpha, "Other", "", {});
    ContextOf<ctx::CheatCheckboxContext>(console, other)->OnToggle(false);
    restart();
    std::vector<bool> calls;
    // The box's own write failed, so a "True" read back here can have reached the file only
    // through the write for "Other".
    Console::Instance().RegisterCheckBox(ETestGroup::Alpha, "Box", "", [&](bool v) { calls.push_back(v); }, true);
    EXPECT_EQ(calls, std::vector<bool>{true});
}

TEST_F(CheatManagerTest, TheStoredGroupPositionIsClampedToTheGroups)
{
    using Three = CheatManager<ETwoGroups>;
    struct Case {
        std::int32_t stored;
        const char* group;
    };
    // The positions are 0 for AppInfo, 1 for First and 2 for Second. So 9 comes down to 2, -2 goes
    // up to 0, and 1 is kept.
    for (const Case c : {Case{9, "Second"}, Case{-2, "AppInfo"}, Case{1, "First"}}) {
        restart();
        {
            // Saves the position through a separate record, whose scope ends before the console is
            // created and reads the file.
            MetaData stored = MetaData::CreateMetaData();
            stored.LastSelectGroupIndex(c.stored);
        }
        Three& console = Three::Instance();
        console.RegisterButton(ETwoGroups::Second, "Only", "", [] {});
        EXPECT_EQ(console.GetSelectGroupName(), c.group) << c.stored;
        console.Show();
        const engine::GameObject* list = console.View()->CheatItemViewParent().get();
        ASSERT_NE(list, nullptr);
        // The one button in Second gives each group a different number of rows, 4, 0 and 1, so the
        // count alone tells which group was built.
        const int expected = std::string(c.group) == "AppInfo" ? 4 : (std::string(c.group) == "Second" ? 1 : 0);
        EXPECT_EQ(list->child_count(), expected) << "the last group's items are built behind the group list";
    }
}

TEST_F(CheatManagerTest, TheFirstShowIsOpaqueAndASliderAtZeroKeepsThePanelAtItsLeastAlphaAfterARestart)
{
    {
        Console& console = Console::Instance();
        console.Show();
        EXPECT_TRUE(console.IsCheatViewVisible());
        EXPECT_FLOAT_EQ(console.View()->GetCanvasAlpha(), 1.0f);
        EXPECT_EQ(StatusOf(console, GroupCheatHash("AppInfo_Canvas Alpha")), "1");
        // Id 3 is the alpha slider and id 4 the label that reports the resulting alpha. The
        // slider's 0 maps to 0.3, so the panel cannot be made invisible with it.
        ContextOf<ctx::CheatSliderContext>(console, 3)->OnClick(0.0f);
        EXPECT_FLOAT_EQ(console.View()->GetCanvasAlpha(), 0.3f);
        EXPECT_EQ(ContextOf<ctx::CheatLabelContext>(console, 4)->OnUpdate(), "Alpha: 0.30 (범위: 0.3~1)");
        console.Hide();
        EXPECT_FALSE(console.IsCheatViewVisible());
    }
    restart();
    Console& console = Console::Instance();
    console.Show();
    // Shows that the slider's position is remembered, not the alpha: a stored 0.3 converted once
    // more would give 0.3 + 0.7 * 0.3 = 0.51.
    EXPECT_FLOAT_EQ(console.View()->GetCanvasAlpha(), 0.3f);

    struct Case {
        float slider;
        float alpha;
    };
    // The slider is limited to 0 to 1 and then spread over 0.3 to 1: 0.5 gives 0.3 + 0.7 * 0.5 =
    // 0.65, while -1 and 3 end at the two limits.
    for (const Case c : {Case{-1.0f, 0.3f}, Case{0.5f, 0.65f}, Case{1.0f, 1.0f}, Case{3.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(Console::ConvertSliderValueToAlpha(c.slider), c.alpha) << c.slider;
    }
}

TEST_F(CheatManagerTest, TitlesAndDescriptionsRefuseWhatTheyCannotHold)
{
    Console& console = Console::Instance();
    // No other title has been set at this point, so after the refusal the header reads the
    // default.
    console.SetHeaderTitle("");
    EXPECT_TRUE(logged("SetHeaderTitle: 빈 문자열은 설정할 수 없습니다. 기본값을 사용합니다."));
    EXPECT_EQ(console.HeaderTitle(), "Cheat Groups");
    console.SetHeaderTitle("Prison Cheats");
    EXPECT_EQ(console.HeaderTitle(), "Prison Cheats");
    // 42 is no enumerator, so there is no group to hold the text. The call reports this through
    // the log, again with the bare number.
    console.RegisterGroupDescription(static_cast<ETestGroup>(42), "lost");
    EXPECT_TRUE(logged("그룹 '42'이 존재하지 않습니다. 그룹을 먼저 초기화해주세요."));
}

}  // namespace

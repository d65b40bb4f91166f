/*
 * Exercises the local override store for remote-config rows, from the preference text through Init
 * to the config table. The fixture fills the table with two usable rows; a test then writes a
 * preference text and calls Init, which copies the stored values into rows that exist. Later edits
 * go to the store and its preference at once, and reach the table at the next Init. Results are
 * read in three places: the table through the typed readers, the preference text, and the captured
 * log. Each test opens with a macro naming the build flavour whose answer it expects.
 */
#include "data/RemoteConfigOverrideManager.h"

#include <gtest/gtest.h>

#include <string>

#include "data/DataBase.h"
#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Statics::DataBase;
using Kavendro::Statics::RemoteConfig;
using Kavendro::Statics::RemoteConfigOverrideManager;
namespace Rc = Kavendro::Statics::ExtensionMethod;

class RemoteConfigOverrideManagerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        DataBase::Parse<RemoteConfig>(R"([{"key":""},{"key":"IS_INTERVAL","value":"60"},{"key":"S1_COLOR","value":"false"}])");
        // Init asks for this mark: after a restart without the parse and this call it logs a
        // refusal and creates no manager. Tests that restart and still want a manager have to
        // repeat both steps.
        DataBase::SetInitialized();
    }

    static void Store(const std::string& text)
    {
        engine::prefs().set_string(RemoteConfigOverrideManager::KEY_LOCAL_STORAGE, text);
    }

    // Counts lines that match in both type and full text. Comparing the count with 1 therefore
    // also fails when a message is logged twice, which a plain "was it logged" check would let
    // through.
    [[nodiscard]] int Lines(engine::LogType type, const std::string& text)
    {
        int n = 0;
        for (const engine::LogLine& l : log().lines()) {
            n += l.type == type && l.text == text ? 1 : 0;
        }
        return n;
    }
};

TEST_F(RemoteConfigOverrideManagerTest, StoredOverridesReplaceKnownRowsAndUnknownKeysAreReported)
{
    ASSERTS_DEVELOPER_ANSWER();
    // The two lists pair up by index: IS_INTERVAL takes 30 and NO_SUCH_KEY takes 7. The second key
    // has no row in the table, so it produces a warning instead of a new row.
    Store(R"({"keys":["IS_INTERVAL","NO_SUCH_KEY"],"values":["30","7"]})");
    RemoteConfigOverrideManager::Init();
    EXPECT_EQ(Rc::RemoteConfigAsString("IS_INTERVAL"), "30");
    EXPECT_EQ(Rc::RemoteConfigAsString("S1_COLOR"), "false");
    EXPECT_EQ(Lines(engine::LogType::Log, "Update Remote IS_INTERVAL : 30"), 1);
    EXPECT_EQ(Lines(engine::LogType::Warning, "Not Found RemoteConfig : NO_SUCH_KEY"), 1);
    EXPECT_EQ(RemoteConfigOverrideManager::GetOverride("NO_SUCH_KEY"), "7") << "kept in the store";
}

TEST_F(RemoteConfigOverrideManagerTest, ANullValueKeepsItsRowAndAnyKeyTypedInIsStoredAsValidJson)
{
    ASSERTS_DEVELOPER_ANSWER();
    Store(R"({"keys":["IS_INTERVAL","S1_COLOR"],"values":[null,"true"]})");
    RemoteConfigOverrideManager::Init();
    EXPECT_EQ(Rc::RemoteConfigAsString("IS_INTERVAL"), "60") << "null is no value, not an empty one";
    EXPECT_EQ(Rc::RemoteConfigAsString("S1_COLOR"), "true");
    // The update line is still logged for a null, with nothing after the colon, although the row
    // keeps 60. The log line alone does not prove that a row changed.
    EXPECT_EQ(Lines(engine::LogType::Log, "Update Remote IS_INTERVAL : "), 1);
    EXPECT_EQ(RemoteConfigOverrideManager::GetOverride("IS_INTERVAL"), std::nullopt);

    // A tester's key with a stray byte that is not UTF-8.
    EXPECT_TRUE(RemoteConfigOverrideManager::ApplyOverride("BAD\xff", "1"));
    // The byte 0xFF comes back as U+FFFD, which is EF BF BD in UTF-8, so the saved text remains
    // valid JSON. The new key is appended to both lists, and the earlier null is written back as
    // null, not as an empty string.
    EXPECT_EQ(engine::prefs().get_string(RemoteConfigOverrideManager::KEY_LOCAL_STORAGE, ""),
              "{\"keys\":[\"IS_INTERVAL\",\"S1_COLOR\",\"BAD\xef\xbf\xbd\"],\"values\":[null,\"true\",\"1\"]}");
}

// Holds raw pointers, so the text must outlive the test run: the cases use string literals or the
// static string in DeepText. PrintTo makes a failure show the short case name instead of the bytes
// of the struct.
struct DamagedCase {
    const char* name;
    const char* text;
    friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
};

/// A store nested past what the save-text reader allows.
const char* DeepText()
{
    // Static, because the returned pointer has to stay valid after the call. The brackets balance:
    // 300 nested lists inside the keys list and the outer object make 302 levels.
    static const std::string text = R"({"keys":[)" + std::string(300, '[') + std::string(300, ']') + R"(],"values":[]})";
    return text.c_str();
}

// Adds a parameter to the fixture above, so each damaged text meets the same two table rows.
class DamagedStoreTest : public RemoteConfigOverrideManagerTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStoreTest, ADamagedStoreAppliesNothingAndTheStartGoesOn)
{
    ASSERTS_DEVELOPER_ANSWER();
    Store(GetParam().text);
    EXPECT_NO_THROW(RemoteConfigOverrideManager::Init());
    EXPECT_EQ(Rc::RemoteConfigAsString("IS_INTERVAL"), "60");
    EXPECT_EQ(log().count(engine::LogType::Error), 1u);
    EXPECT_TRUE(logged_fragment("Failed to load localStorage from file: "));
    EXPECT_TRUE(RemoteConfigOverrideManager::HasInstance()) << "the manager runs on an empty store";
    EXPECT_EQ(engine::prefs().get_string(RemoteConfigOverrideManager::KEY_LOCAL_STORAGE, ""), GetParam().text)
        << "the damaged text stays until the next save";
    // Nothing of the damaged text is kept in memory, not even entries that could be read on their
    // own, such as the first IS_INTERVAL of the RepeatedKey case.
    EXPECT_EQ(RemoteConfigOverrideManager::GetOverride("IS_INTERVAL"), std::nullopt);
    EXPECT_TRUE(RemoteConfigOverrideManager::ApplyOverride("S1_COLOR", "true"));
    // The first save replaces the damaged text as a whole. Since the manager started empty, the
    // new text holds just the override applied a line earlier.
    EXPECT_EQ(engine::prefs().get_string(RemoteConfigOverrideManager::KEY_LOCAL_STORAGE, ""),
              R"({"keys":["S1_COLOR"],"values":["true"]})");
}

// The cases cover different stages of reading: broken syntax, one key with no value, one key given
// twice, a number where a key text belongs, and excessive depth. A repeated key rejects the whole
// store; neither 1 nor 2 wins. The case name becomes part of the test name, so it must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Stores, DamagedStoreTest,
                         ::testing::Values(DamagedCase{"NotJson", "{keys"},
                                           DamagedCase{"UnequalLists", R"({"keys":["IS_INTERVAL"],"values":[]})"},
                                           DamagedCase{"RepeatedKey",
                                                       R"({"keys":["IS_INTERVAL","IS_INTERVAL"],"values":["1","2"]})"},
                                           DamagedCase{"KeysNotTexts", R"({"keys":[1],"values":["1"]})"},
                                           DamagedCase{"NestedTooDeep", DeepText()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigOverrideManagerTest, WithoutTheSheetDatabaseNothingIsCreated)
{
    ASSERTS_DEVELOPER_ANSWER();
    // The restart drops the rows and the initialised mark from SetUp, so Init finds a valid
    // override in the preference but no table to apply it to.
    restart();
    Store(R"({"keys":["IS_INTERVAL"],"values":["30"]})");
    RemoteConfigOverrideManager::Init();
    EXPECT_TRUE(logged("Database initialization is required before using this feature."));
    EXPECT_FALSE(RemoteConfigOverrideManager::HasInstance());
}

TEST_F(RemoteConfigOverrideManagerTest, WithNoPreferenceNothingIsAppliedOrWritten)
{
    ASSERTS_DEVELOPER_ANSWER();
    RemoteConfigOverrideManager::Init();
    EXPECT_TRUE(RemoteConfigOverrideManager::HasInstance());
    EXPECT_EQ(Rc::RemoteConfigAsString("IS_INTERVAL"), "60");
    // Init on its own does not create the preference; the key appears with the first saved edit.
    EXPECT_FALSE(engine::prefs().has_key(RemoteConfigOverrideManager::KEY_LOCAL_STORAGE));
    EXPECT_EQ(log().count(engine::LogType::Warning) + log().count(engine::LogType::Error), 0u);
}

TEST_F(RemoteConfigOverrideManagerTest, AnAppliedOverrideIsSavedAtOnceAndReachesTheTableAtTheNextStart)
{
    ASSERTS_DEVELOPER_ANSWER();
    RemoteConfigOverrideManager::Init();
    EXPECT_TRUE(RemoteConfigOverrideManager::ApplyOverride("IS_INTERVAL", "15"));
    EXPECT_TRUE(RemoteConfigOverrideManager::ApplyOverride("S1_COLOR", "true"));
    EXPECT_TRUE(RemoteConfigOverrideManager::ApplyOverride("IS_INTERVAL", "20")) << "replaces in place";
    EXPECT_EQ(RemoteConfigOverrideManager::GetValue("IS_INTERVAL"), "60") << "this run keeps the old value";
    EXPECT_EQ(RemoteConfigOverrideManager::GetOverride("IS_INTERVAL"), "20");

    restart();  // a kill: only what was saved at once survives
    // The table is built again with the sheet's value 60, so the 20 read below can come from
    // nowhere but the saved preference.
    DataBase::Parse<RemoteConfig>(R"([{"key":""},{"key":"IS_INTERVAL","value":"60"},{"key":"S1_COLOR","value":"false"}])");
    DataBase::SetInitialized();
    RemoteConfigOverrideManager::Init();
    EXPECT_EQ(RemoteConfigOverrideManager::GetValue("IS_INTERVAL"), "20");
    EXPECT_EQ(RemoteConfigOverrideManager::GetValue("S1_COLOR"), "true");
    EXPECT_EQ(RemoteConfigOverrideManager::GetValue("NO_SUCH_KEY"), std::nullopt);
    EXPECT_TRUE(logged("Not Found RemoteConfig : NO_SUCH_KEY"));

    EXPECT_TRUE(RemoteConfigOverrideManager::RevertOverride("IS_INTERVAL"));
    // Reverting a key that has no override still answers true and leaves the other entries alone.
    EXPECT_TRUE(RemoteConfigOverrideManager::RevertOverride("NEVER_SET"));
    EXPECT_EQ(engine::prefs().get_string(RemoteConfigOverrideManager::KEY_LOCAL_STORAGE, ""),
              R"({"keys":["S1_COLOR"],"values":["true"]})");
    EXPECT_TRUE(RemoteConfigOverrideManager::ClearAll());
    // Clearing stores two empty lists; the preference key itself remains.
    EXPECT_EQ(engine::prefs().get_string(RemoteConfigOverrideManager::KEY_LOCAL_STORAGE, ""),
              R"({"keys":[],"values":[]})");
    EXPECT_FALSE(engine::prefs().has_unsaved_changes());
}

TEST_F(RemoteConfigOverrideManagerTest, ReleaseBuildsAnswerEveryOperationWithTheWarning)
{
    ASSERTS_RELEASE_ANSWER();
    RemoteConfigOverrideManager::Init();
    EXPECT_FALSE(RemoteConfigOverrideManager::ApplyOverride("IS_INTERVAL", "15"));
    EXPECT_FALSE(RemoteConfigOverrideManager::RevertOverride("IS_INTERVAL"));
    EXPECT_FALSE(RemoteConfigOverrideManager::ClearAll());
    EXPECT_EQ(RemoteConfigOverrideManager::GetOverride("IS_INTERVAL"), std::nullopt);
    EXPECT_EQ(RemoteConfigOverrideManager::GetValue("IS_INTERVAL"), std::nullopt);
    EXPECT_FALSE(engine::prefs().has_key(RemoteConfigOverrideManager::KEY_LOCAL_STORAGE));
    // One warning for each of the six calls above: Init, ApplyOverride, RevertOverride, ClearAll,
    // GetOverride and GetValue. Adding a call to this test changes the number.
    EXPECT_EQ(Lines(engine::LogType::Warning, "This feature is only available in dev environment."), 6);
}

TEST_F(RemoteConfigOverrideManagerTest, ReleaseBuildsApplyNoOverrideAndSaySo)
{
    ASSERTS_RELEASE_ANSWER();
    Store(R"({"keys":["IS_INTERVAL"],"values":["30"]})");
    RemoteConfigOverrideManager::Init();
    EXPECT_EQ(Rc::RemoteConfigAsString("IS_INTERVAL"), "60");
    EXPECT_FALSE(RemoteConfigOverrideManager::HasInstance());
    // The single warning belongs to Init; HasInstance answers without logging.
    EXPECT_EQ(Lines(engine::LogType::Warning, "This feature is only available in dev environment."), 1);
}

}  // namespace

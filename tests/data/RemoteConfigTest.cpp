/*
 * Covers the way from a config row to a typed value, and the code that depends on it. The first
 * fixture parses a small table in which rows stand for conversion cases; tests read it through the
 * typed accessors, change it through Merge, and build ActiveTimer windows from it with a clock
 * they control. The second fixture loads the shipped sheets through the real loader and compares
 * them with the key constants and with the key names found by scanning the source tree. A key
 * added to the code therefore needs a row in the sheet, and a new row needs a constant.
 */
#include "data/RemoteConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "data/ActiveTimer.h"
#include "data/DataBase.h"
#include "data/ExtensionMethod.h"
#include "data/Helper.h"
#include "data/Parser.h"
#include "data/StringExtension.h"
#include "engine/Engine.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::LaunchOps::Util::StringExtension;
using Kavendro::Statics::ActiveTimer;
using Kavendro::Statics::DataBase;
using Kavendro::Statics::RemoteConfig;
namespace Rc = Kavendro::Statics::ExtensionMethod;
using engine::compat::DateTime;

class RemoteConfigTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        // BIG exceeds the signed 32-bit maximum of 2147483647, ODD mixes digits with letters, and
        // DASHED is a date in a form the parser refuses. START, END and EXTRA describe a window
        // from 10:00 to 12:00 with 30 more minutes, and the three ON rows differ in the enable
        // value alone.
        DataBase::Parse<RemoteConfig>(R"([{"key":""},
            {"key":"IS_INTERVAL","value":"60"},
            {"key":"RV_V_SPD_F","value":"1.5"},
            {"key":"BIG","value":"5000000000"},
            {"key":"ODD","value":"12ab"},
            {"key":"EMPTY","value":""},
            {"key":"START","value":"2024/03/05/10/00"},
            {"key":"END","value":"2024/03/05/12/00"},
            {"key":"DASHED","value":"2024-03-05 10:00"},
            {"key":"EXTRA","value":"30"},
            {"key":"ON","value":"1"},
            {"key":"ON_TRUE","value":"true"},
            {"key":"ON_TWO","value":"2"}])");
    }

    static DateTime At(int hour, int minute)
    {
        // The result is dereferenced directly, so hour and minute must form a real time of day.
        return *DateTime::from_ymdhms(2024, 3, 5, hour, minute);
    }
};

TEST_F(RemoteConfigTest, TypedAccessorsConvertTheRowValue)
{
    EXPECT_EQ(Rc::RemoteConfigAsString("IS_INTERVAL"), "60");
    // A key without a row reads as an empty text, the same answer as a row whose value is empty.
    // Code that must tell the two apart has to ask the table itself.
    EXPECT_EQ(Rc::RemoteConfigAsString("NO_SUCH_KEY"), "");
    EXPECT_EQ(Rc::RemoteConfigAsInt("IS_INTERVAL"), 60);
    EXPECT_EQ(Rc::RemoteConfigAsInt("ODD"), 0) << "letters after the digits do not convert";
    EXPECT_EQ(Rc::RemoteConfigAsInt("EMPTY"), 0);
    EXPECT_EQ(Rc::RemoteConfigAsInt("BIG"), 0) << "out of the 32-bit range";
    EXPECT_EQ(Rc::RemoteConfigAsLong("BIG"), 5000000000LL);
    EXPECT_FLOAT_EQ(Rc::RemoteConfigAsFloat("RV_V_SPD_F"), 1.5f);
    EXPECT_DOUBLE_EQ(Rc::RemoteConfigAsDouble("RV_V_SPD_F"), 1.5);
    EXPECT_EQ(Rc::RemoteConfigAsDateTime("START"), At(10, 0));
    // The StringExtension readers must give the same answers as the accessors above for the same
    // keys.
    EXPECT_EQ(StringExtension::RemoteConfigToString("IS_INTERVAL"), "60");
    EXPECT_EQ(StringExtension::RemoteConfigToInt("IS_INTERVAL"), 60);
    EXPECT_EQ(StringExtension::RemoteConfigToLong("BIG"), 5000000000LL);
    EXPECT_FLOAT_EQ(StringExtension::RemoteConfigToFloat("RV_V_SPD_F"), 1.5f);
    EXPECT_DOUBLE_EQ(StringExtension::RemoteConfigToDouble("RV_V_SPD_F"), 1.5);
}

TEST_F(RemoteConfigTest, ADashedDateGivesTheEarliestDateAndAnErrorLine)
{
    // Dates in this table are written as five parts split by slashes, as in START. The dashed form
    // does not throw: the caller gets the minimum date, and the log line quotes the raw value.
    EXPECT_EQ(Rc::RemoteConfigAsDateTime("DASHED"), DateTime::min_value());
    EXPECT_TRUE(logged("[Kavendro.TimeUtil.ParseDateTime] 2024-03-05 10:00를 파싱할 수 없습니다."));
}

TEST_F(RemoteConfigTest, MergeWritesRowsOrTheSideTable)
{
    RemoteConfig::Merge("IS_INTERVAL", "90");
    EXPECT_EQ(Rc::RemoteConfigAsInt("IS_INTERVAL"), 90);
    RemoteConfig::Merge("IS_INTERVAL", "120");
    EXPECT_EQ(Rc::RemoteConfigAsInt("IS_INTERVAL"), 120) << "a second fetch replaces the first";
    RemoteConfig::Merge("IS_INTERVAL", std::nullopt);
    EXPECT_EQ(Rc::RemoteConfigAsInt("IS_INTERVAL"), 120) << "an absent fetched value keeps the old one";

    // This key has no row, so Merge puts the value in a side table and creates no row for it. It
    // can be read back through GetRemoteConfigValue, while the typed readers go on answering as
    // for an unknown key.
    RemoteConfig::Merge("TESTLAB_ENABLED", "1");
    EXPECT_EQ(DataBase::Get<RemoteConfig>("TESTLAB_ENABLED"), nullptr);
    EXPECT_EQ(Rc::RemoteConfigAsString("TESTLAB_ENABLED"), "") << "the readers never see the side table";
    EXPECT_EQ(DataBase::GetRemoteConfigValue("TESTLAB_ENABLED"), std::optional<std::string>("1"));
    RemoteConfig::Merge("TESTLAB_CHECK_URL", std::nullopt);
    // An absent value is treated differently here: with no row to preserve, it is stored as an
    // empty text, whereas the existing row above kept its 120.
    EXPECT_EQ(DataBase::GetRemoteConfigValue("TESTLAB_CHECK_URL"), std::optional<std::string>(""));
}

TEST_F(RemoteConfigTest, ValueOrWarnsAndGivesTheCallersDefaultForAMissingRow)
{
    EXPECT_EQ(RemoteConfig::ValueOr("IS_INTERVAL", "7"), "60");
    // Checked between the two lookups, so the one warning counted afterwards must come from the
    // key without a row.
    EXPECT_EQ(rt().log().count(engine::LogType::Warning), 0u);
    EXPECT_EQ(RemoteConfig::ValueOr("NO_SUCH_KEY", "7"), "7");
    EXPECT_EQ(rt().log().count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(logged_fragment("NO_SUCH_KEY"));
}

TEST_F(RemoteConfigTest, ActiveTimerWindowWithGrace)
{
    // The timer's clock captures this variable by reference; assigning to it moves the time the
    // timer sees without building a new timer.
    DateTime now = At(9, 59);
    auto timer = ActiveTimer::CreateFromRemoteConfig("ON", "START", "END", "EXTRA", [&] { return now; });
    ASSERT_NE(timer, ActiveTimer::MIN_TIMER());
    struct Case {
        int hour, minute;
        bool live, grace;
    };
    // Both ends are inclusive. At 12:00 the window is still live; EXTRA moves the grace end to
    // 12:30, so 12:20 and 12:30 are grace alone and 12:31 is neither. The grace period also
    // includes the live period, which is why 10:00 is true for both.
    const Case cases[] = {{9, 59, false, false}, {10, 0, true, true},  {12, 0, true, true},
                          {12, 20, false, true}, {12, 30, false, true}, {12, 31, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        now = At(c.hour, c.minute);
        EXPECT_EQ(timer->IsLivePeriod(), c.live);
        EXPECT_EQ(timer->IsGracePeriod(), c.grace);
    }
    now = At(11, 0);
    EXPECT_EQ(timer->RemainTime().ticks(), engine::compat::TimeSpan::ticks_per_hour);
    now = At(13, 0);
    // One hour past the end the remaining time is negative; it is not clamped to zero.
    EXPECT_LT(timer->RemainTime().ticks(), 0);
    timer->SetEnd();
    now = DateTime::min_value();
    EXPECT_TRUE(timer->IsLivePeriod()) << "an ended window lies at the earliest date";
}

TEST_F(RemoteConfigTest, ActiveTimerNeedsTheEnableValueOne)
{
    // The enable value must be exactly the text 1. The text true, the number 2 and a key without a
    // row all give the same shared disabled timer, even though 11:00 lies inside the window.
    const char* keys[] = {"ON_TRUE", "ON_TWO", "NO_SUCH_KEY"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        auto timer = ActiveTimer::CreateFromRemoteConfig(key, "START", "END", [] { return At(11, 0); });
        EXPECT_EQ(timer, ActiveTimer::MIN_TIMER());
        EXPECT_FALSE(timer->IsLivePeriod());
        EXPECT_FALSE(timer->IsGracePeriod());
    }
    auto on = ActiveTimer::CreateFromRemoteConfig("ON", "START", "END", [] { return At(11, 0); });
    EXPECT_TRUE(on->IsLivePeriod());
    // Without a key for the extra minutes, the grace period ends together with the live period.
    EXPECT_EQ(on->ExtraEnd(), on->End());
}

TEST_F(RemoteConfigTest, ForceActiveOpensAWindowAroundNow)
{
    // Starts as a closed window at the minimum date, far from the clock's 11:00, so being live
    // afterwards is the effect of the call.
    auto timer = std::make_shared<ActiveTimer>(DateTime::min_value(), DateTime::min_value(), [] { return At(11, 0); });
    timer->ForceActive_ForCheat();
    EXPECT_TRUE(timer->IsLivePeriod());
    EXPECT_EQ((timer->End() - timer->Start()).ticks(), 6 * engine::compat::TimeSpan::ticks_per_day);
    EXPECT_EQ((timer->ExtraEnd() - timer->End()).ticks(), engine::compat::TimeSpan::ticks_per_day);
    EXPECT_TRUE(logged_fragment("ActiveTimer - _start : "));
    // Disabled timers share this one instance, so opening it would switch on each feature whose
    // enable value is not 1.
    ActiveTimer::MIN_TIMER()->ForceActive_ForCheat();
    EXPECT_FALSE(ActiveTimer::MIN_TIMER()->IsLivePeriod()) << "the shared disabled window stays disabled";
}

// The shipped sheets, through the loader the game uses.
class ShippedSheetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saves go to a temporary directory while the content comes from the source tree. The
        // runtime has to be booted before the loader is set up, and the callback stores the
        // outcome in the fixture, which the tests assert before reading any row.
        engine::Config config;
        config.persistent_dir = data.path();
        config.content_root = std::string(PRISON_SOURCE_DIR) + "/content/resources";
        runtime = std::make_unique<engine::Runtime>(config);
        runtime->boot();
        Kavendro::Statics::Helper::Init(std::make_shared<Kavendro::Statics::Parser>());
        Kavendro::Statics::Helper::singleton()->Load([this](bool ok) { loaded = ok; });
    }
    void TearDown() override { runtime.reset(); }

    engine::Runtime& rt() { return *runtime; }

    // Declared before the runtime, so it is destroyed after it: the directory outlives the runtime
    // that uses it.
    testsupport::TempDir data;
    std::unique_ptr<engine::Runtime> runtime;
    bool loaded = false;
};

// Every key name the game's code names: through the key constants, and as
// literal keys of the lookups layers below data reach the table with.
std::set<std::string> KeysNamedInSources()
{
    // Names that can follow the class name without being config keys. If sources start using
    // another member of that kind, it has to be added here, or the sheet test will demand a row
    // for it.
    const std::set<std::string> members = {"KEYS", "ValueOr", "Merge", "value"};
    // Group 1 catches a name such as TP_ST_AM after the class qualifier; group 2 catches a quoted
    // key passed to one of the lookup functions. The raw string needs its own delimiter because
    // the pattern itself contains a closing parenthesis followed by a quote. The scan works on
    // plain text, so names inside source comments count too.
    const std::regex use(
        R"re(RemoteConfig::([A-Za-z_][A-Za-z0-9_]*)|(?:RemoteConfigValue|ServiceValue|ValueOr)\(\s*"([A-Za-z_][A-Za-z0-9_]*)")re");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(PRISON_SOURCE_DIR) + "/src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // Kept in a named variable because the regex iterator and its matches point into this
        // string.
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), use), end; it != end; ++it) {
            // A constant's name is taken as the key text itself, so a constant must be spelled
            // exactly like its key in the sheet.
            const std::string name = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
            if (members.count(name) == 0) {
                keys.insert(name);
            }
        }
    }
    return keys;
}

TEST_F(ShippedSheetsTest, HoldEveryKeyTheCodeReads)
{
    ASSERT_TRUE(loaded);
    ASSERT_EQ(rt().log().count(engine::LogType::Error), 0u);
    for (std::string_view key : RemoteConfig::KEYS()) {
        EXPECT_TRUE(DataBase::ContainsKey<RemoteConfig>(key)) << "the shipped sheet lacks " << key;
    }
    for (const std::string& key : KeysNamedInSources()) {
        EXPECT_TRUE(DataBase::ContainsKey<RemoteConfig>(key)) << "code reads " << key << ", the sheet lacks it";
    }
    // The first loop shows that each constant has a row; equal sizes then rule out additional
    // rows, provided the constants hold no repeats.
    EXPECT_EQ(DataBase::GetKeys<RemoteConfig>().size(), RemoteConfig::KEYS().size())
        << "a row without a key constant is a key no code can name";
}

TEST_F(ShippedSheetsTest, ValuesLaterSubsystemsRelyOn)
{
    ASSERT_TRUE(loaded);
    EXPECT_GT(Rc::RemoteConfigAsInt(RemoteConfig::TP_ST_AM), 0);
    EXPECT_EQ(Rc::RemoteConfigAsString(RemoteConfig::WM_ICON_ID), "-1");
    EXPECT_EQ(Rc::RemoteConfigAsString(RemoteConfig::RV_VIP_ID), "-1");
    EXPECT_EQ(Rc::RemoteConfigAsInt(RemoteConfig::S1_ROOM_UG_RES_GROUP), 1000);
    // The position of each name in the version text stands for its place in the order. The quotes
    // are part of the search, so a longer name that merely contains MapData does not match.
    const std::string versions = Kavendro::Statics::Helper::staticVersions();
    EXPECT_LT(versions.find("\"MapData\""), versions.find("\"ShopProductData\""))
        << "the shop's hook reads the stage groups that MapData indexes";
}

}  // namespace

/*
 * Drives Helper through both ways of loading the sheets: from the built-in text resources, and
 * from a server with the built-in sheets as a fallback. A test registers the texts, hands a
 * recording parser to Helper::Init and, for the server, a fake requester to SetRequester before
 * the load starts. The listener's results and the recorded sheets then tell what was loaded and in
 * which order. The server load is a routine, so waits and timeouts need the runtime's frames to
 * move on, while the built-in load is done when Load returns.
 */
#include "data/Helper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/BuildSetting.h"
#include "data/DataBase.h"
#include "data/Parser.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Statics {

// Runs the server variant against a given base, as if the build configuration
// held it: the build's own address is fixed when the app is built.
struct HelperTestAccess {
    // Takes the base by value and moves it on, so the routine does not depend on a string of the
    // caller that may be gone some frames later. It uses the singleton, and the parser given to
    // Helper::Init before is the one that receives the sheets.
    static engine::Routine Run(std::string base, Helper::LoadingListener done)
    {
        return Helper::Co_LoadFromServerOf(Helper::singleton(), std::move(base), std::move(done));
    }
};

}  // namespace Kavendro::Statics

namespace {

using Kavendro::Statics::DataBase;
using Kavendro::Statics::Helper;
using Kavendro::Statics::IParser;
using Kavendro::Statics::IStaticsRequester;
using Kavendro::Statics::Parser;
using Kavendro::Statics::RemoteConfig;

// Keeps each call in order and accepts any sheet name, unlike the real Parser. The views are
// copied into strings because the text behind them need not outlive the call.
struct RecordingParser : IParser {
    std::vector<std::pair<std::string, std::string>> parsed;
    void ParseStatic(std::string_view key, std::string_view jsonString) override
    {
        parsed.emplace_back(std::string(key), std::string(jsonString));
    }
};

class HelperTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    // The test shares ownership with Helper, so it can still read the record after the load.
    // GoogleTest builds a new fixture for each test, so the record starts empty.
    std::shared_ptr<RecordingParser> parser = std::make_shared<RecordingParser>();
};

TEST_F(HelperTest, LoadsIndexMembersInIndexOrderAndSkipsMissingSheets)
{
    auto& res = engine::resources();
    // Versions may be numbers or text: 2 leads to ShopProductData_2 and "3" to MapData_3. No text
    // is registered for Gone_4, so that sheet is passed over and the load still succeeds.
    res.register_text("text/statics/versions", R"({"ShopProductData":2,"MapData":"3","RoomData":1,"Gone":4})");
    res.register_text("text/statics/ShopProductData_2", "shop");
    res.register_text("text/statics/MapData_3", "map");
    res.register_text("text/statics/RoomData_1", "room");
    Helper::Init(parser);
    std::vector<bool> results;
    Helper::singleton()->Load([&](bool ok) { results.push_back(ok); });
    // Comparing the whole list checks two things at once: the value, and that the listener was
    // called exactly once.
    EXPECT_EQ(results, std::vector<bool>{true});
    // Sorted by name, MapData would come first; the expected order is that of the index text.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ShopProductData", "shop"}, {"MapData", "map"}, {"RoomData", "room"}};
    EXPECT_EQ(parser->parsed, expected);
    EXPECT_EQ(Helper::staticVersions(), R"({"ShopProductData":2,"MapData":"3","RoomData":1,"Gone":4})");
}

TEST_F(HelperTest, MissingOrBrokenIndexFailsAndParsesNothing)
{
    // The null entry stands for an index that is not registered at all, the second is valid JSON
    // but no object, the third does not parse.
    const char* texts[] = {nullptr, "[1,2]", "{broken"};
    for (const char* text : texts) {
        SCOPED_TRACE(text == nullptr ? "missing" : text);
        // Each round gets a new runtime and its own parser, so an index or a record from the round
        // before cannot reach it.
        restart();
        if (text != nullptr) {
            engine::resources().register_text("text/statics/versions", text);
        }
        auto p = std::make_shared<RecordingParser>();
        Helper::Init(p);
        std::vector<bool> results;
        Helper::singleton()->Load([&](bool ok) { results.push_back(ok); });
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_TRUE(p->parsed.empty());
        EXPECT_EQ(Helper::staticVersions(), "");
    }
}

TEST_F(HelperTest, LoadDataLeavesTheOutTextAloneWhenMissing)
{
    std::string text = "keep";
    // No sheet is registered, so the load fails and the caller's text must come back untouched; a
    // caller may rely on its earlier content after a false.
    EXPECT_FALSE(Helper::LoadData("MapData", 1, text));
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(Helper::SheetPath("MapData", 12), "text/statics/MapData_12");
}

TEST_F(HelperTest, ParserKnowsTheEighteenSheetsAndIgnoresOthers)
{
    EXPECT_EQ(Parser::SHEET_NAMES.size(), 18u);
    EXPECT_TRUE(Parser::IsSheetName("DISWPData"));
    // RoomData passes through the recording parser in other tests, but the real sheet table does
    // not list it. Names must match exactly, so one with a path in front is refused too.
    EXPECT_FALSE(Parser::IsSheetName("RoomData"));
    EXPECT_FALSE(Parser::IsSheetName("../RemoteConfig"));
    Parser p;
    p.ParseStatic("RemoteConfig", R"([{"key":""},{"key":"IS_ON","value":"1"}])");
    // A sheet the parser does not know is ignored quietly; the error count below stays at zero.
    p.ParseStatic("Locale", R"([{"key":""},{"key":"x","value":"1"}])");
    ASSERT_NE(DataBase::Get<RemoteConfig>("IS_ON"), nullptr);
    EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_ON")->value, "1");
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
}

// A transport that answers from a table after a set number of frames, and
// never for addresses it does not know.
struct FakeRequester : IStaticsRequester {
    std::map<std::string, std::string> answers;
    std::vector<std::string> asked;
    std::vector<double> timeouts;
    // Notes the address and the timeout first, so unanswered requests are on record too. A known
    // address is answered inside this call, before it returns. For an unknown one the answer is
    // not called, and the wait has to end through the caller's timeout.
    void Get(const std::string& url, double timeoutSeconds, Answer answer) override
    {
        asked.push_back(url);
        timeouts.push_back(timeoutSeconds);
        if (auto it = answers.find(url); it != answers.end()) {
            answer(it->second);
        }
    }
};

class HelperServerTest : public HelperTest {
protected:
    void SetUp() override
    {
        // The step must be set before the base SetUp, which creates the runtime. At 0.5 seconds a
        // frame, ten seconds of waiting take just twenty frames.
        config.frame_dt = 0.5;
        HelperTest::SetUp();
    }

    // Goes through the public entry, which uses the address of the build. The host carries the
    // routine and is kept in the fixture for the length of the test.
    engine::RoutineHandle Run(const Helper::LoadingListener& done)
    {
        host = engine::create_object("host")->add<engine::Behaviour>();
        return engine::start(*host, Helper::singleton()->Co_LoadFromServer(done));
    }

    // Does the same as Run but with a base given by the test, which is how the tests below reach
    // the server path whatever the build was configured with.
    engine::RoutineHandle RunAt(const std::string& base, const Helper::LoadingListener& done)
    {
        host = engine::create_object("host")->add<engine::Behaviour>();
        return engine::start(*host, Kavendro::Statics::HelperTestAccess::Run(base, done));
    }

    // The ending .test is reserved for testing, and the fake requester merely compares the text,
    // so no network is involved.
    static constexpr const char* kBase = "https://db.example.test/statics/prison";
    engine::Handle<engine::Behaviour> host;
};

TEST_F(HelperServerTest, WithoutAnHttpsAddressFallsBackToTheBuiltInSheets)
{
    engine::resources().register_text("text/statics/versions", R"({"RemoteConfig":1})");
    engine::resources().register_text("text/statics/RemoteConfig_1", "rows");
    Helper::Init(parser);
    auto requester = std::make_shared<FakeRequester>();
    Helper::singleton()->SetRequester(requester);
    std::vector<bool> results;
    // No frames are run after this line: with no usable address the routine falls back at once and
    // reports before start returns.
    Run([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(requester->asked.empty()) << "nothing is fetched from an address the build did not set";
    ASSERT_EQ(parser->parsed.size(), 1u);
}

TEST_F(HelperServerTest, OnlyHttpsAddressesAndPlainBuildCodesMakeABase)
{
    struct Case {
        const char* url;
        const char* code;
        const char* base;
    };
    // A null base marks a refused pair. The address needs the https scheme and a host, and may not
    // carry a user part before the host. The code must be a plain name: empty, two dots, or one
    // with a slash or a question mark is refused. The accepted pair is joined with a single slash.
    const Case cases[] = {
        {"https://db.example.test/statics", "prison", "https://db.example.test/statics/prison"},
        {"http://db.example.test/statics", "prison", nullptr},
        {"", "prison", nullptr},
        {"https://", "prison", nullptr},
        {"file:///etc/statics", "prison", nullptr},
        {"https://db.example.test/statics", "", nullptr},
        {"https://db.example.test/statics", "..", nullptr},
        {"https://db.example.test/statics", "a/b", nullptr},
        {"https://db.example.test/statics", "a?b", nullptr},
        {"https://user@evil.test/statics", "prison", nullptr},
        {"https:///statics", "prison", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.url) + " | " + c.code);
        const std::optional<std::string> base = Helper::ServerBaseAddressFrom(c.url, c.code);
        if (c.base == nullptr) {
            EXPECT_EQ(base, std::nullopt);
        } else {
            EXPECT_EQ(base, std::optional<std::string>(c.base));
        }
    }
}

TEST_F(HelperServerTest, FetchesOnlyKnownSheetsAndKeepsTheIndexInsideTheDataFolder)
{
    // RemoteConfig is built in at version 3, the version the server's index names, so it is taken
    // from the resources and not requested. MapData has no built-in text at version 2 and is
    // fetched.
    engine::resources().register_text("text/statics/RemoteConfig_3", "built-in rows");
    Helper::Init(parser);
    auto requester = std::make_shared<FakeRequester>();
    const std::string base = kBase;
    // The uneven spacing and the 4000 trailing blanks make the raw answer differ from its parsed
    // form, which the check of the written copy depends on.
    requester->answers[base + "/versions.json"] =
        "{ \"RemoteConfig\": 3,\n  \"MapData\": 2, \"../../../etc/passwd\": 1, \"RoomData\": 1 }\n" +
        std::string(4000, ' ');
    requester->answers[base + "/MapData/data.json"] = "map rows";
    Helper::singleton()->SetRequester(requester);
    std::vector<bool> results;
    RunAt(base, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{true});
    const std::vector<std::string> asked = {base + "/versions.json", base + "/MapData/data.json"};
    EXPECT_EQ(requester->asked, asked) << "names outside the sheet table are never requested";
    // The index and the sheet are asked for with the same time limit.
    for (double t : requester->timeouts) {
        EXPECT_EQ(t, Helper::SERVER_TIMEOUT_SECONDS);
    }
    const std::vector<std::pair<std::string, std::string>> parsed = {{"RemoteConfig", "built-in rows"},
                                                                     {"MapData", "map rows"}};
    EXPECT_EQ(parser->parsed, parsed);
    const std::string copy = engine::FileSystem::join(data_dir(), "versions.txt");
    // The copy is compact and keeps the order of the members. Names that are not fetched stay in
    // it, since the copy holds the whole index and not the list of loaded sheets.
    EXPECT_EQ(engine::files().read_all_text(copy),
              R"({"RemoteConfig":3,"MapData":2,"../../../etc/passwd":1,"RoomData":1})")
        << "the copy is the index as parsed, not the bytes that came";
    EXPECT_TRUE(logged("path " + copy));
}

TEST_F(HelperServerTest, ASheetThatNeverArrivesTimesOutAndTheLoadStillEnds)
{
    Helper::Init(parser);
    auto requester = std::make_shared<FakeRequester>();
    const std::string base = kBase;
    // The index and DISWPData have answers, MapData has none, so one open request holds up the end
    // of the load.
    requester->answers[base + "/versions.json"] = R"({"MapData":1,"DISWPData":1})";
    requester->answers[base + "/DISWPData/data.json"] = "dis rows";
    Helper::singleton()->SetRequester(requester);
    std::vector<bool> results;
    const engine::RoutineHandle h = RunAt(base, [&](bool ok) { results.push_back(ok); });
    // Stops a second short of the limit, and the next step goes a second beyond it. The listener
    // must stay silent until the open request has run out, even though the other sheet is there
    // already.
    run_for(Helper::SERVER_TIMEOUT_SECONDS - 1.0);
    EXPECT_TRUE(results.empty()) << "the budget has not run out yet";
    run_for(2.0);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(h.running());
    // The late sheet keeps its place at the front: the order is that of the index, not of arrival.
    const std::vector<std::pair<std::string, std::string>> parsed = {{"MapData", ""}, {"DISWPData", "dis rows"}};
    EXPECT_EQ(parser->parsed, parsed) << "a sheet that did not come parses as empty text";
}

TEST_F(HelperServerTest, AnIndexThatNeverArrivesFallsBackToTheBuiltInLoad)
{
    engine::resources().register_text("text/statics/versions", R"({"RemoteConfig":1})");
    engine::resources().register_text("text/statics/RemoteConfig_1", "rows");
    Helper::Init(parser);
    auto requester = std::make_shared<FakeRequester>();
    Helper::singleton()->SetRequester(requester);
    std::vector<bool> results;
    RunAt(kBase, [&](bool ok) { results.push_back(ok); });
    // The requester has no answers at all, so the wait for the index has to run its full time
    // before the built-in load begins.
    run_for(Helper::SERVER_TIMEOUT_SECONDS + 1.0);
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_EQ(parser->parsed.size(), 1u);
    EXPECT_EQ(parser->parsed[0].second, "rows");
    // A copy is written for an index that came from the server, not for the built-in one used in
    // its place.
    EXPECT_FALSE(engine::files().exists(engine::FileSystem::join(data_dir(), "versions.txt")));
}

TEST_F(HelperServerTest, AnIndexOverTheSizeCapIsRefused)
{
    engine::resources().register_text("text/statics/versions", R"({"RemoteConfig":1})");
    engine::resources().register_text("text/statics/RemoteConfig_1", "rows");
    Helper::Init(parser);
    auto requester = std::make_shared<FakeRequester>();
    const std::string base = kBase;
    // The padding alone is as long as the limit, so the members around it push the body over. The
    // text is valid JSON, which leaves its size as the one reason to refuse it.
    requester->answers[base + "/versions.json"] =
        R"({"MapData":1, "pad":")" + std::string(Helper::MAX_SERVER_INDEX_BYTES, 'x') + R"("})";
    Helper::singleton()->SetRequester(requester);
    std::vector<bool> results;
    RunAt(base, [&](bool ok) { results.push_back(ok); });
    // Two frames are one second here. The refusal must come with the answer and not wait for a
    // timeout.
    run_frames(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(requester->asked, std::vector<std::string>{base + "/versions.json"}) << "no sheet is asked for";
    ASSERT_EQ(parser->parsed.size(), 1u);
    EXPECT_EQ(parser->parsed[0].second, "rows") << "the built-in sheets load instead";
    EXPECT_TRUE(logged_fragment("over the limit of 65536; loading the built-in sheets"));
    EXPECT_FALSE(engine::files().exists(engine::FileSystem::join(data_dir(), "versions.txt")));
}

TEST_F(HelperServerTest, TheBudgetRunsOutWhileTheGameIsPaused)
{
    Helper::Init(parser);
    auto requester = std::make_shared<FakeRequester>();
    const std::string base = kBase;
    requester->answers[base + "/versions.json"] = R"({"MapData":1})";
    Helper::singleton()->SetRequester(requester);
    // Scaled time stops, while run_for still moves the frames on. The index is answered at once
    // but MapData is not, so a limit counted in scaled time would leave the list of results empty.
    engine::time::set_time_scale(0.0);
    std::vector<bool> results;
    RunAt(base, [&](bool ok) { results.push_back(ok); });
    run_for(Helper::SERVER_TIMEOUT_SECONDS + 1.0);
    EXPECT_EQ(results, std::vector<bool>{true}) << "scaled time stands still at time scale 0";
    const std::vector<std::pair<std::string, std::string>> parsed = {{"MapData", ""}};
    EXPECT_EQ(parser->parsed, parsed);
}

// An index nested this deep used to be copied and dumped recursively, which
// overflowed the stack.
std::string DeepIndex()
{
    // The 30000 opening and closing brackets balance, so the text is well formed and goes far past
    // the limit of 256. It serves as the server's index in one test and as the built-in one in
    // another.
    return R"({"RemoteConfig":)" + std::string(30000, '[') + std::string(30000, ']') + "}";
}

TEST_F(HelperServerTest, ADeeplyNestedServerIndexIsRefusedForTheBuiltInSheets)
{
    engine::resources().register_text("text/statics/versions", R"({"RemoteConfig":1})");
    engine::resources().register_text("text/statics/RemoteConfig_1", "rows");
    Helper::Init(parser);
    auto requester = std::make_shared<FakeRequester>();
    // The deep index comes from the server while a shallow one is built in, so the load can still
    // succeed through the fallback.
    requester->answers[std::string(kBase) + "/versions.json"] = DeepIndex();
    Helper::singleton()->SetRequester(requester);
    std::vector<bool> results;
    RunAt(kBase, [&](bool ok) { results.push_back(ok); });
    run_for(1.0);
    EXPECT_EQ(results, std::vector<bool>{true});
    const std::vector<std::pair<std::string, std::string>> parsed = {{"RemoteConfig", "rows"}};
    EXPECT_EQ(parser->parsed, parsed);
    // The stored version text is that of the built-in index; the refused one leaves no trace here
    // or in the data folder.
    EXPECT_EQ(Helper::staticVersions(), R"({"RemoteConfig":1})");
    EXPECT_TRUE(logged_fragment("[Kavendro.Statics.Helper.Co_LoadFromServer] the server index is refused: nesting "
                                "deeper than 256"));
    EXPECT_FALSE(engine::files().exists(engine::FileSystem::join(data_dir(), "versions.txt")));
}

TEST_F(HelperTest, ADeeplyNestedBuiltInIndexFailsWithAnError)
{
    // This time the built-in index itself is too deep. Load has nothing further to fall back on,
    // so it reports false and the version text stays empty.
    engine::resources().register_text("text/statics/versions", DeepIndex());
    Helper::Init(parser);
    std::vector<bool> results;
    Helper::singleton()->Load([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(parser->parsed.empty());
    EXPECT_EQ(Helper::staticVersions(), "");
    // The refusal is logged as an error, and just once, so the failure is not reported a second
    // time on the way out.
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 1u);
    EXPECT_TRUE(logged_fragment("the built-in index is refused: nesting deeper than 256"));
}

}  // namespace

#include "framework/util/country/CountryUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/web/FakeTransport.h"
#include "engine/web/WebTransport.h"
#include "framework/util/country/CountryUtilSettings.h"
#include "framework/util/country/RoutineHostHelper.h"
#include "services/EndpointIpInfo.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

using services::endpoints::IpInfo;

const std::string kHost = "http://127.0.0.1:8090";

class CountryUtilTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        config.scenes = {{"First", [] {}}, {"Second", [] {}}};
        rt();
        auto settings = std::make_shared<CountryUtilSettings>();
        settings->_host = kHost;
        engine::resources().override_asset(CountryUtilSettings::ResourcePath(), settings);
        fake = std::make_shared<engine::FakeTransport>();
        engine::WebTransport::install(fake);
        endpoint = std::make_unique<IpInfo>(fake, kHost);
    }

    /// Starts a lookup; the answers it got so far are in the returned list.
    std::shared_ptr<std::vector<ECountry>> Lookup()
    {
        auto answers = std::make_shared<std::vector<ECountry>>();
        CountryUtil::TryGetCurrentCountry([answers](ECountry c) { answers->push_back(c); });
        return answers;
    }

    std::shared_ptr<engine::FakeTransport> fake;
    std::unique_ptr<IpInfo> endpoint;
};

TEST_F(CountryUtilTest, RepliesAndTheirLines)
{
    struct Case {
        const char* what;
        std::function<void(IpInfo&)> script;
        ECountry answer;
        std::vector<std::string> lines;  ///< warnings and errors, in order
    };
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    const Case cases[] = {
        {"a known code", [](IpInfo& s) { s.answers_country("KR"); }, ECountry::Korea, {}},
        {"lower case is upper-cased first", [](IpInfo& s) { s.answers_country("kr"); }, ECountry::Korea, {}},
        {"a code outside the table, quietly", [](IpInfo& s) { s.answers_country("ZZ"); }, ECountry::Unknown, {}},
        {"an empty country", [](IpInfo& s) { s.answers_country(""); }, ECountry::Unknown,
         {"IP 정보에서 국가 코드를 찾을 수 없습니다."}},
        {"no country member", [](IpInfo& s) { s.answers_without_country(); }, ECountry::Unknown,
         {"IP 정보에서 국가 코드를 찾을 수 없습니다."}},
        {"a country that is not a text", [](IpInfo& s) { s.answers_text(R"({"country": 82})"); }, ECountry::Unknown,
         {"IP 정보에서 국가 코드를 찾을 수 없습니다."}},
        {"a server error", [](IpInfo& s) { s.protocol_error(500, "oops"); }, ECountry::Unknown,
         {"IP 정보 조회 실패: HTTP/1.1 500"}},
        {"no connection", [](IpInfo& s) { s.connection_error("Cannot connect to destination host"); },
         ECountry::Unknown, {"IP 정보 조회 실패: Cannot connect to destination host"}},
        {"a body that is not JSON", [](IpInfo& s) { s.answers_text("<html>busy</html>"); }, ECountry::Unknown,
         {"JSON 파싱 오류: "}},
        {"JSON that is not an object", [](IpInfo& s) { s.answers_text(R"(["KR"])"); }, ECountry::Unknown,
         {"JSON 파싱 오류: the reply is a JSON array, not an object"}},
        {"JSON nested past the limit", [&deep](IpInfo& s) { s.answers_text(deep); }, ECountry::Unknown,
         {"JSON 파싱 오류: "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake->clear_routes();
        fake->clear_requests();
        log().clear_capture();
        IpInfo script(fake, kHost);
        c.script(script);
        auto answers = Lookup();
        EXPECT_TRUE(answers->empty()) << "the answer never comes inside the call";
        run_frames(3);
        EXPECT_EQ(*answers, std::vector<ECountry>{c.answer});
        std::vector<std::string> lines;
        for (const engine::LogLine& line : log().lines()) {
            if (line.type != engine::LogType::Log) {
                lines.push_back(line.text);
            }
        }
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << lines[i];
        }
        ASSERT_EQ(script.request_count(), 1u);
        EXPECT_EQ(script.last_request().url, kHost + "/json");
        EXPECT_EQ(script.last_request().method, "GET");
        EXPECT_EQ(script.last_request().timeout_seconds, CountryUtil::REQUEST_TIMEOUT_SECONDS);
    }
}

TEST_F(CountryUtilTest, AReplyPastTheBodyCapIsUnreadable)
{
    fake->set_max_body_bytes(64);
    endpoint->answers_country("KR");  // about 190 bytes of JSON
    auto answers = Lookup();
    run_frames(3);
    EXPECT_EQ(*answers, std::vector<ECountry>{ECountry::Unknown});
    EXPECT_TRUE(logged("JSON 파싱 오류: the reply is longer than 64 bytes"));
}

TEST_F(CountryUtilTest, AServiceThatNeverAnswersEndsAtTheTimeOut)
{
    for (const bool stalls : {false, true}) {
        SCOPED_TRACE(stalls ? "the transport's own time-out" : "no answer at all");
        fake->clear_routes();
        log().clear_capture();
        IpInfo script(fake, kHost);
        if (stalls) {
            script.times_out();
        } else {
            script.never_answers();
        }
        auto answers = Lookup();
        run_for(9.9);
        EXPECT_TRUE(answers->empty());
        run_for(0.2);
        EXPECT_EQ(*answers, std::vector<ECountry>{ECountry::Unknown});
        EXPECT_TRUE(logged("IP 정보 조회 실패: Request timeout"));
        run_for(20.0);
        EXPECT_EQ(answers->size(), 1u) << "answered once";
    }
}

TEST_F(CountryUtilTest, ParseCountryCode)
{
    struct Case {
        const char* code;
        ECountry country;
    } cases[] = {
        {"", ECountry::UnitedStates}, {"KR", ECountry::Korea},   {"kr", ECountry::Korea}, {"Gr", ECountry::Greece},
        {"KOR", ECountry::Unknown},   {"K", ECountry::Unknown},  {" KR", ECountry::Unknown},
        {"tr", ECountry::Turkey},     {"ＫＲ", ECountry::Unknown}, {"ZZ", ECountry::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountryUtil::ParseCountryCode(c.code), c.country) << '"' << c.code << '"';
    }
    for (const auto& [country, code] : COUNTRY_CODES) {
        std::string lower(code);
        for (char& ch : lower) {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
        EXPECT_EQ(CountryUtil::ParseCountryCode(code), country) << code;
        EXPECT_EQ(CountryUtil::ParseCountryCode(lower), country) << lower;
    }
    EXPECT_EQ(CodeOf(ECountry::Unknown), std::nullopt);
    EXPECT_EQ(enum_names(ECountry::Korea).to_string(ECountry::SouthAfrica), "SouthAfrica");
}

TEST_F(CountryUtilTest, TwoLookupsSendTwoRequestsAndAnswerTheirOwnCallbacks)
{
    endpoint->after_frames(4).answers_country("JP");
    endpoint->answers_country("DE");
    auto first = Lookup();
    auto second = Lookup();
    run_frames(6);
    EXPECT_EQ(endpoint->request_count(), 2u);
    EXPECT_EQ(*first, std::vector<ECountry>{ECountry::Japan});
    EXPECT_EQ(*second, std::vector<ECountry>{ECountry::Germany});
}

TEST_F(CountryUtilTest, AThrowingCallbackIsCalledOnce)
{
    endpoint->answers_country("KR");
    int calls = 0;
    CountryUtil::TryGetCurrentCountry([&calls](ECountry) {
        ++calls;
        throw std::runtime_error("the caller broke");
    });
    run_frames(3);
    EXPECT_EQ(calls, 1) << "never called a second time with Unknown";
    EXPECT_FALSE(logged_fragment("JSON 파싱 오류"));
    EXPECT_TRUE(logged_fragment("the caller broke")) << "the engine reports the caller's exception";
}

TEST_F(CountryUtilTest, TheHostIsMadeOnceAndKeptAcrossLoads)
{
    RoutineHostHelper* host = RoutineHostHelper::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->name(), "RoutineHostHelper");
    EXPECT_EQ(RoutineHostHelper::Instance(), host);
    const engine::Handle<RoutineHostHelper> kept = host->self<RoutineHostHelper>();
    engine::load_scene(1);
    step();
    ASSERT_TRUE(kept);
    EXPECT_EQ(RoutineHostHelper::Instance(), kept.get());

    // A second host, as a second scene copy would bring, removes itself.
    engine::Handle<engine::GameObject> other = engine::create_object("Another");
    other->add<RoutineHostHelper>();
    step();
    EXPECT_FALSE(other);
    EXPECT_EQ(RoutineHostHelper::Instance(), kept.get());

    // Destroying the host mid-request stops the lookup silently; the next one makes a new host.
    endpoint->after_frames(5).answers_country("KR");
    endpoint->answers_country("KR");
    auto answers = Lookup();
    engine::destroy(kept->game_object_handle());
    run_frames(10);
    EXPECT_TRUE(answers->empty());
    auto again = Lookup();
    run_frames(3);
    EXPECT_EQ(*again, std::vector<ECountry>{ECountry::Korea});
    EXPECT_NE(RoutineHostHelper::Instance(), nullptr);
}

/// Asks for the country while the app quits, after the host heard of it.
class QuittingCaller : public engine::Behaviour {
public:
    std::shared_ptr<std::vector<ECountry>> answers = std::make_shared<std::vector<ECountry>>();
    void on_app_quit() override
    {
        CountryUtil::TryGetCurrentCountry([answers = answers](ECountry c) { answers->push_back(c); });
    }
};

TEST_F(CountryUtilTest, ALookupAfterQuittingBeganAnswersUnknownAtOnce)
{
    ASSERT_NE(RoutineHostHelper::Instance(), nullptr);
    engine::Handle<QuittingCaller> caller = engine::create_object("Caller")->add<QuittingCaller>();
    const auto answers = caller->answers;
    rt().quit();
    EXPECT_EQ(*answers, std::vector<ECountry>{ECountry::Unknown});
    EXPECT_TRUE(logged("애플리케이션이 종료 중입니다. RoutineHostHelper를 생성할 수 없습니다."));
    EXPECT_TRUE(logged("RoutineHostHelper를 초기화할 수 없습니다."));
    EXPECT_EQ(fake->request_count(), 0u) << "no request is sent";
}

TEST_F(CountryUtilTest, AMissingSettingsAssetMeansNoService)
{
    engine::resources().register_asset<CountryUtilSettings>(CountryUtilSettings::ResourcePath(),
                                                            [] { return nullptr; });
    engine::WebTransport::install(nullptr);
    restart();
    auto answers = Lookup();
    run_frames(3);
    EXPECT_EQ(*answers, std::vector<ECountry>{ECountry::Unknown});
    EXPECT_TRUE(logged("[Kavendro.CountryUtilSettings.Instance] Not found resource. Create new instance."));
    EXPECT_TRUE(logged("IP 정보 조회 실패: Cannot resolve destination host")) << "an empty host sends nothing";
}

}  // namespace
}  // namespace Kavendro::Util

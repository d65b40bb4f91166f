#include "app/CampaignName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/App.h"
#include "app/AppHooks.h"
#include "services/AnalyticsService.h"
#include "services/ServiceHub.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Core::App;
using Kavendro::Core::AppHooks;
using Kavendro::Core::SplitCampaignName;

std::string Repeat(const std::string& piece, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += piece;
    }
    return out;
}

const std::string kHangul = "캠";     // one UTF-16 unit, three UTF-8 bytes
const std::string kEmoji = "😀";      // outside the basic plane: two units, four bytes
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(CampaignNameTest, TheNameIsCutAfterThirtySixUtf16Units)
{
    struct Case {
        const char* what;
        std::string name;
        std::string first;
        std::string rest;
    };
    const Case cases[] = {
        {"empty", "", "", ""},
        {"short", "Summer (12)", "Summer (12)", ""},
        {"exactly 36", Repeat("a", 36), Repeat("a", 36), ""},
        {"Korean, 40 syllables", Repeat(kHangul, 40), Repeat(kHangul, 36), Repeat(kHangul, 4)},
        {"Korean with an id", Repeat(kHangul, 34) + "_(777)", Repeat(kHangul, 34) + "_(", "777)"},
        {"an emoji counts two", Repeat(kEmoji, 20), Repeat(kEmoji, 18), Repeat(kEmoji, 2)},
        {"an emoji ending the first part", Repeat(kHangul, 34) + kEmoji + "x", Repeat(kHangul, 34) + kEmoji, "x"},
        {"an emoji across the cut", Repeat(kHangul, 35) + kEmoji + "x", Repeat(kHangul, 35) + kReplacement,
         kReplacement + "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parts = SplitCampaignName(c.name);
        EXPECT_EQ(parts.first, c.first);
        EXPECT_EQ(parts.rest, c.rest);
    }
}

class CampaignStepTest : public testsupport::RuntimeTest {
protected:
    std::map<std::string, std::string> UserProperties()
    {
        std::map<std::string, std::string> out;
        for (const auto& call : services::ServiceHub::Current().analytics->call_log().calls("set_user_property")) {
            out[call.args["name"].get<std::string>()] = call.args["value"].get<std::string>();
        }
        return out;
    }
};

TEST_F(CampaignStepTest, TheUserPropertiesTakeTheSplitOfTheKeptCampaign)
{
    rt();
    const std::string name = Repeat(kHangul, 30) + Repeat(kEmoji, 4) + "(42)";
    AppHooks::Current().CampaignName = [name] { return name; };
    App::AppendCampaignInfoToFirebaseUserProperty();
    const auto properties = UserProperties();
    EXPECT_EQ(properties.at("campaign_name1"), Repeat(kHangul, 30) + Repeat(kEmoji, 3));
    EXPECT_EQ(properties.at("campaign_name2"), kEmoji + "(42)");
    EXPECT_EQ(properties.at("campaign_id"), "42");
}

}  // namespace

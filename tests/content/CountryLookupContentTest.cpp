// The shipped build names no geolocation service: a country lookup fails at
// once and answers Unknown, and nothing leaves the machine.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "framework/util/country/CountryUtil.h"
#include "framework/util/country/CountryUtilSettings.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Util::CountryUtil;
using Kavendro::Util::CountryUtilSettings;
using Kavendro::Util::ECountry;

class CountryLookupContentTest : public testsupport::GameTest {
protected:
    CountryLookupContentTest() { start_up = testsupport::StartUp::Booted; }
};

TEST_F(CountryLookupContentTest, TheShippedHostIsEmptySoALookupFailsAtOnce)
{
    rt();
    EXPECT_EQ(CountryUtilSettings::Instance()._host, "");
    EXPECT_FALSE(logged_fragment("CountryUtilSettings.Instance")) << "the settings asset is shipped";
    std::vector<ECountry> answers;
    CountryUtil::TryGetCurrentCountry([&answers](ECountry c) { answers.push_back(c); });
    run_frames(2);
    EXPECT_EQ(answers, std::vector<ECountry>{ECountry::Unknown});
    EXPECT_TRUE(logged("IP 정보 조회 실패: Cannot resolve destination host"));
}

}  // namespace

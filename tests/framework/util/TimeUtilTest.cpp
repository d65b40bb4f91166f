#include "framework/util/TimeUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::compat::DateTime;
using Kavendro::Util::TimeUtil;

class TimeUtilTest : public testsupport::RuntimeTest {};

TEST_F(TimeUtilTest, ParsesTheDefaultFormExactly)
{
    rt();
    const DateTime parsed = TimeUtil::ParseDateTime("2024/03/05/09/30");
    EXPECT_EQ(parsed, *DateTime::from_ymdhms(2024, 3, 5, 9, 30));
    EXPECT_EQ(parsed.second(), 0);
    EXPECT_EQ(rt().log().count(), 0u);
    EXPECT_EQ(TimeUtil::ParseDateTime("05.03.2024", "dd.MM.yyyy"), *DateTime::from_ymdhms(2024, 3, 5));
}

TEST_F(TimeUtilTest, AnythingElseGivesTheEarliestDateAndOneErrorLine)
{
    const char* texts[] = {
        "2024/3/5/9/30",     // fields too short
        "2024-03-05 09:30",  // other separators
        "2024/13/01/00/00",  // month 13
        "2024/02/30/00/00",  // a day February lacks
        "2024/03/05/24/00",  // hour 24
        " 2024/03/05/09/30", // white space
        "2024/03/05/09/30/00",
        "",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        rt().log().clear_capture();
        EXPECT_EQ(TimeUtil::ParseDateTime(text), DateTime::min_value());
        const auto errors = rt().log().lines_of(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "[Kavendro.TimeUtil.ParseDateTime] " + std::string(text) + "를 파싱할 수 없습니다.");
    }
}

}  // namespace

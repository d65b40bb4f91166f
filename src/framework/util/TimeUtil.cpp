/*
 * Parses a date-time text by a given format, and answers a mismatch with an error line and the
 * earliest date-time.
 */
#include "framework/util/TimeUtil.h"

#include <string>

#include "app/LogClassPrinter.h"

namespace Kavendro::Util {

namespace {

LogClassPrinter& printer()
{
    // Built on the first call, so it does not depend on the start-up order of other statics.
    static LogClassPrinter instance("TimeUtil", "#FF0000");
    return instance;
}

}  // namespace

engine::compat::DateTime TimeUtil::ParseDateTime(std::string_view dateTimeText, std::string_view dateFormat)
{
    if (const auto parsed = engine::compat::DateTime::parse_exact(dateTimeText, dateFormat)) {
        return *parsed;
    }
    printer().GetFuncPrinter("ParseDateTime").Error(std::string(dateTimeText) + "를 파싱할 수 없습니다.");
    return engine::compat::DateTime::min_value();
}

}  // namespace Kavendro::Util

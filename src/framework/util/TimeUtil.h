#pragma once
// Date-and-time texts of one fixed form turned into a date-time. Parsing never
// fails the caller: a text that does not match gives the earliest date-time
// and one error line.

#include <string_view>

#include "engine/compat/DateTime.h"

namespace Kavendro::Util {

class TimeUtil {
public:
    /// Four-digit year, then two digits each for month, day, hour (00-23) and minute.
    static constexpr std::string_view DEFAULT_DATE_FORMAT = "yyyy/MM/dd/HH/mm";

    /// The whole text must match `dateFormat` exactly, every field at its full
    /// width, no white space around it; the date must exist. Anything else
    /// gives DateTime::min_value() after an error line.
    [[nodiscard]] static engine::compat::DateTime ParseDateTime(std::string_view dateTimeText,
                                                                std::string_view dateFormat = DEFAULT_DATE_FORMAT);

    TimeUtil() = delete;
};

}  // namespace Kavendro::Util

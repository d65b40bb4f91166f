// Date texts: the exact parser on the game's patterns and on patterns the
// input brings, the round-trip form, and the framework's date readers. A
// date read with one of the game's patterns must write back to a text that
// reads to the same date; formatting any pattern must never crash.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/compat/DateTime.h"
#include "framework/StringExtensions.h"
#include "framework/util/TimeUtil.h"

namespace {

using engine::compat::DateTime;

// Patterns that hold every field down to the second, so a text they read
// writes back to a text that reads to the same date.
constexpr std::array<std::string_view, 4> kWholePatterns = {
    Kavendro::Util::StringExtensions::DefaultFormatForDateTime,
    DateTime::invariant_general,
    DateTime::en_us_general,
    "yyyy-MM-ddTHH:mm:ss.fffffff",
};

// Game patterns that drop fields (the seconds, the time of day).
constexpr std::array<std::string_view, 3> kPartPatterns = {
    Kavendro::Util::TimeUtil::DEFAULT_DATE_FORMAT,
    "yyyy-MM-dd",
    "yyyyMMdd",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::shared_runtime();
    const std::string_view input = fuzzsupport::text_of(data, size);

    for (const std::string_view pattern : kWholePatterns) {
        if (const auto date = DateTime::parse_exact(input, pattern)) {
            const std::string back = date->format(pattern);
            const auto again = DateTime::parse_exact(back, pattern);
            fuzzsupport::check(again.has_value() && *again == *date, "a date written back reads to the same date");
        }
    }
    for (const std::string_view pattern : kPartPatterns) {
        (void)DateTime::parse_exact(input, pattern);
    }
    if (const auto date = DateTime::parse_round_trip(input)) {
        const auto again = DateTime::parse_round_trip(date->format("o"));
        fuzzsupport::check(again.has_value() && *again == *date, "the round-trip form reads back");
    }
    (void)Kavendro::Util::TimeUtil::ParseDateTime(input);
    (void)Kavendro::Util::StringExtensions::ToDateTime(input);

    // "<pattern>\n<text>": a pattern of the input's own, parsed and formatted.
    if (const std::size_t cut = input.find('\n'); cut != input.npos && cut <= 64) {
        const std::string_view pattern = input.substr(0, cut);
        const std::string_view text = input.substr(cut + 1);
        (void)DateTime::parse_exact(text, pattern);
        (void)Kavendro::Util::TimeUtil::ParseDateTime(text, pattern);
        (void)DateTime(static_cast<std::int64_t>(size) * 86'400'000'000'007LL).format(pattern);
        (void)DateTime::max_value().format(pattern);
        (void)DateTime::min_value().format(pattern);
    }
    return 0;
}

// The value converters sheets, saves and remote settings go through: the
// collection-extension value readers and list splitters, the string
// extensions' integer decoders and the invariant number, vector and colour
// parsers. A reader given a range must answer within it.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/compat/Format.h"
#include "engine/compat/Text.h"
#include "framework/CollectionExtensions.h"
#include "framework/StringExtensions.h"

namespace {

using Kavendro::Util::CollectionExtensions;
using Kavendro::Util::StringExtensions;

// Most results are dropped, since for those readers the property is just that any text returns
// without a crash or a sanitizer report. The readers that take bounds are also checked against
// them, and a refusal is accepted.
void read_values(std::string_view text)
{
    (void)CollectionExtensions::IsNullOrEmpty(text);
    (void)CollectionExtensions::TryBool(text);
    (void)CollectionExtensions::TryFloat(text);
    (void)CollectionExtensions::TryDouble(text);
    // A text such as "1001" may be refused, but must not come back as a value outside -1000 to
    // 1000. The calls with the full 64-bit limits further down leave the range out of play and
    // exercise the digits near overflow.
    if (const auto v = CollectionExtensions::TryInteger(text, -1000, 1000)) {
        fuzzsupport::check(*v >= -1000 && *v <= 1000, "TryInteger stays within its range");
    }
    if (const auto v = CollectionExtensions::TryUnsigned(text, 255)) {
        fuzzsupport::check(*v <= 255, "TryUnsigned stays within its range");
    }
    (void)CollectionExtensions::TryInteger(text, std::numeric_limits<std::int64_t>::min(),
                                           std::numeric_limits<std::int64_t>::max());
    (void)CollectionExtensions::TryUnsigned(text, std::numeric_limits<std::uint64_t>::max());
    (void)CollectionExtensions::BoolValue(text);
    (void)CollectionExtensions::FloatValue(text);
    (void)CollectionExtensions::DoubleValue(text);
    (void)CollectionExtensions::SbyteValue(text);
    (void)CollectionExtensions::ShortValue(text);
    (void)CollectionExtensions::IntValue(text);
    (void)CollectionExtensions::LongValue(text);
    (void)CollectionExtensions::ByteValue(text);
    (void)CollectionExtensions::UshortValue(text);
    (void)CollectionExtensions::UintValue(text);
    (void)CollectionExtensions::UlongValue(text);
    (void)StringExtensions::DecodeInt32(text);
    (void)StringExtensions::DecodeInt64(text);
    (void)StringExtensions::DecodeFromBase64(text);
    (void)engine::compat::parse_double(text);
    (void)engine::compat::parse_float(text);
    (void)engine::compat::parse_vector3(text);
    (void)engine::compat::parse_html_colour(text);
}

// Runs each list reader on the same text and separator. The plain string split serves as the
// measure for the number of pieces.
void split_lists(std::string_view text, char separator)
{
    const auto pieces = CollectionExtensions::ToStringList(text, separator);
    (void)CollectionExtensions::ToBoolList(text, separator);
    (void)CollectionExtensions::ToFloatList(text, separator);
    (void)CollectionExtensions::ToDoubleList(text, separator);
    (void)CollectionExtensions::ToSbyteList(text, separator);
    (void)CollectionExtensions::ToShortList(text, separator);
    (void)CollectionExtensions::ToIntList(text, separator);
    (void)CollectionExtensions::ToLongList(text, separator);
    (void)CollectionExtensions::ToByteList(text, separator);
    (void)CollectionExtensions::ToUshortList(text, separator);
    const auto uints = CollectionExtensions::ToUintList(text, separator);
    (void)CollectionExtensions::ToUlongList(text, separator);
    // "1,x,3" splits into three pieces, so the list may hold three values or fewer. The bound
    // leaves open whether an unreadable piece is skipped or replaced, but a piece must not yield
    // two values.
    fuzzsupport::check(uints.size() <= pieces.size(), "a list has at most one value per piece");
}

}  // namespace

// The whole input goes through the single-value readers first, then through the list readers with
// a comma, and last with a separator taken from the input itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Set up before the first reader runs, and reused between inputs instead of being made anew,
    // which would empty the data folder each time.
    fuzzsupport::shared_runtime();
    const std::string_view input = fuzzsupport::text_of(data, size);
    read_values(input);
    // The first byte picks the separator of the lists; the default one too.
    split_lists(input, ',');
    // An empty input has no first byte: front() would be undefined and substr(1) would throw.
    if (!input.empty()) {
        // The separator byte is cut off the text, so ";1;2" is read as "1;2" split at the
        // semicolon. It can be any byte, including a digit, a minus sign or zero.
        split_lists(input.substr(1), input.front());
    }
    return 0;
}

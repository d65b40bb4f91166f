#pragma once
// The text form of every save file the game writes from a JSON tree. Existing
// installations hold files in exactly this form, so it is byte-exact:
//   - members in the order first added, "key":value, separated by ", ";
//   - arrays "[ a, b ]", an empty one "[  ]"; an empty object "{}";
//   - every scalar quoted: "5", "-7", "true", "0.5", "1.234568E+07";
//   - only \" \\ \b \t \n \f \r are escaped; every other byte (other control
//     characters, "/", non-ASCII text) is written as it is;
//   - no line breaks, no indentation, no byte-order mark.
// The dialect has one kind of decimal number: single precision, written with
// at most 7 significant digits.

#include "engine/compat/Record.h"

#include <string>
#include <string_view>

namespace Zuzeze::Data {

class SaveTextWriter {
public:
    using Json = engine::compat::Json;

    [[nodiscard]] static std::string Write(const Json& tree);

    /// The text a single-precision member is stored as ("3600.25", "1.234568E+07").
    [[nodiscard]] static std::string FloatText(float value);

    SaveTextWriter() = delete;

private:
    static void WriteValue(const Json& value, std::string& out);
    static void WriteQuoted(std::string_view text, std::string& out);
};

}  // namespace Zuzeze::Data

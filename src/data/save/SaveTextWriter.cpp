/*
 * Writes a JSON tree as save text in one recursive pass that appends to a single string.
 * WriteValue calls itself for the contents of objects and arrays, and names and strings go through
 * WriteQuoted. Scalars lose their JSON type on the way: 5 becomes "5" and comes back from
 * SaveTextReader as a string, to be converted by SaveNode.
 */
#include "data/save/SaveTextWriter.h"

#include "engine/compat/Format.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace Zuzeze::Data {

std::string SaveTextWriter::Write(const Json& tree)
{
    std::string out;
    WriteValue(tree, out);
    return out;
}

std::string SaveTextWriter::FloatText(float value)
{
    return engine::compat::to_text(engine::compat::Arg(value), "G7");
}

// Appends to out and never clears it, since nested calls add to the same string.
void SaveTextWriter::WriteValue(const Json& value, std::string& out)
{
    switch (value.type()) {
    case Json::value_t::object: {
        if (value.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) {
                out += ", ";
            }
            first = false;
            WriteQuoted(key, out);
            out += ':';
            WriteValue(member, out);
        }
        out += '}';
        return;
    }
    case Json::value_t::array: {
        if (value.empty()) {
            out += "[  ]";
            return;
        }
        out += "[ ";
        bool first = true;
        for (const Json& element : value) {
            if (!first) {
                out += ", ";
            }
            first = false;
            WriteValue(element, out);
        }
        out += " ]";
        return;
    }
    case Json::value_t::string:
        WriteQuoted(value.get_ref<const std::string&>(), out);
        return;
    case Json::value_t::boolean:
        out += value.get<bool>() ? "\"true\"" : "\"false\"";
        return;
    case Json::value_t::number_integer:
        out += '"';
        out += engine::compat::to_text(engine::compat::Arg(value.get<std::int64_t>()));
        out += '"';
        return;
    // Kept apart from the signed case: read as a signed 64-bit number, 18446744073709551615 would
    // be written as -1.
    case Json::value_t::number_unsigned:
        out += '"';
        out += engine::compat::to_text(engine::compat::Arg(value.get<std::uint64_t>()));
        out += '"';
        return;
    case Json::value_t::number_float: {
        // Narrowing a double beyond the float range is undefined; such a value
        // is stored as the infinity it would read back as.
        const double d = value.get<double>();
        // Digits beyond single precision are lost here by design of the format: 1234567.89 is
        // stored as "1234568", and 1e39 takes the infinity branch. NaN is tested first because it
        // compares false with everything and would fall through to the cast.
        float f = 0.0f;
        if (std::isnan(d)) {
            f = NAN;
        } else if (std::fabs(d) > static_cast<double>(FLT_MAX)) {
            f = d < 0 ? -INFINITY : INFINITY;
        } else {
            f = static_cast<float>(d);
        }
        out += '"';
        out += FloatText(f);
        out += '"';
        return;
    }
    case Json::value_t::null:
    case Json::value_t::binary:
    case Json::value_t::discarded:
        // The one value written without quotes; in quotes it would read back as the text null.
        out += "null";
        return;
    }
}

// The quote and the backslash must be escaped, or the reader would end the string early or swallow
// the next character: a"b is written as "a\"b". Each escape here has its counterpart in the
// reader's String.
void SaveTextWriter::WriteQuoted(std::string_view text, std::string& out)
{
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        default: out += c; break;
        }
    }
    out += '"';
}

}  // namespace Zuzeze::Data

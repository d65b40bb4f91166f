/*
 * Turns save text into a JSON tree by recursive descent over a single position, pos_. Value looks
 * at the next character and hands over to Object, Array, String or Bare, and the first two call
 * Value again for their contents. A step that fails records a message through Fail and returns
 * false, and every caller passes that false straight up to Run. Run gives out a tree only when the
 * whole text was consumed.
 */
#include "data/save/SaveTextReader.h"

#include "engine/compat/Text.h"


#include <charconv>
#include <cstdint>

namespace Zuzeze::Data {

namespace {

using Json = SaveTextReader::Json;

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The ending character is left unread for the caller. Since a quote ends a token too, 12"a" stops
// after 12 and the enclosing object or array then misses its separator.
bool ends_token(char c)
{
    return is_blank(c) || c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '"';
}


// JSON's number grammar only: "Infinity", "NaN", "+1" or "1." stay words.
bool is_json_number(std::string_view t)
{
    std::size_t i = 0;
    // Consumes a run of digits and tells whether there was at least one. That is why "1." and "1e"
    // fail: the part after the mark must not be empty.
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
        }
        return i > start;
    };
    if (i < t.size() && t[i] == '-') {
        ++i;
    }
    if (!digits()) {
        return false;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    // Leftover characters spoil the match: "12px" stops at 2 of 4 and is no number.
    return i == t.size();
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Meant for one call per parser, as pos_ and error_ are not reset. Blank text returns with
    // neither tree nor error, which keeps "no file" apart from "rejected".
    SaveTextReader::Result Run()
    {
        SaveTextReader::Result result;
        SkipBlanks();
        if (pos_ == text_.size()) {
            return result;
        }
        Json root;
        // On failure root may be half filled, so it is left behind and only the error is returned.
        if (!Value(root, 0)) {
            result.error = error_;
            return result;
        }
        SkipBlanks();
        // A second value or stray word is refused: "{} x" fails at 3, the offset of the x.
        if (pos_ != text_.size()) {
            result.error = At("text after the end of the document");
            return result;
        }
        result.tree = std::move(root);
        return result;
    }

private:
    // Reads one value at pos_ and leaves pos_ just behind it. A false return means error_ is set
    // and out must not be used.
    bool Value(Json& out, int depth)
    {
        // Bounds the recursion, so deeply nested text cannot exhaust the stack. The root has depth
        // 0 and scalars count as well: with a limit of 3, [[1]] would pass and [[[1]]] would fail.
        if (depth >= SaveTextReader::kMaxDepth) {
            return Fail("nesting deeper than " + std::to_string(SaveTextReader::kMaxDepth));
        }
        SkipBlanks();
        if (pos_ == text_.size()) {
            return Fail("unexpected end of text");
        }
        switch (text_[pos_]) {
        case '{': return Object(out, depth);
        case '[': return Array(out, depth);
        case '"': {
            std::string s;
            if (!String(s)) {
                return false;
            }
            out = std::move(s);
            return true;
        }
        default: return Bare(out);
        }
    }

    bool Object(Json& out, int depth)
    {
        ++pos_;
        out = Json::object();
        SkipBlanks();
        if (Peek('}')) {
            ++pos_;
            return true;
        }
        while (true) {
            SkipBlanks();
            // This also refuses a comma before the closing brace, because after a comma another
            // name must follow.
            if (!Peek('"')) {
                return Fail("a member name in quotes expected");
            }
            std::string key;
            if (!String(key)) {
                return false;
            }
            SkipBlanks();
            if (!Peek(':')) {
                return Fail("':' expected after a member name");
            }
            ++pos_;
            Json value;
            if (!Value(value, depth + 1)) {
                return false;
            }
            // A repeated name keeps its first place and takes the later value.
            out[key] = std::move(value);
            SkipBlanks();
            if (Peek(',')) {
                ++pos_;
                continue;
            }
            if (Peek('}')) {
                ++pos_;
                return true;
            }
            return Fail(pos_ == text_.size() ? "unclosed object" : "',' or '}' expected");
        }
    }

    bool Array(Json& out, int depth)
    {
        ++pos_;
        out = Json::array();
        SkipBlanks();
        if (Peek(']')) {
            ++pos_;
            return true;
        }
        while (true) {
            Json value;
            // Value skips the blanks before the element. A comma before the closing bracket ends
            // up in Bare with an empty token, so [1,] fails at 3.
            if (!Value(value, depth + 1)) {
                return false;
            }
            out.push_back(std::move(value));
            SkipBlanks();
            if (Peek(',')) {
                ++pos_;
                continue;
            }
            if (Peek(']')) {
                ++pos_;
                return true;
            }
            return Fail(pos_ == text_.size() ? "unclosed array" : "',' or ']' expected");
        }
    }

    // Every byte but the quote and the backslash is content, raw line breaks
    // and other control characters included.
    bool String(std::string& out)
    {
        // pos_ must be on the opening quote, and it is kept for the error message. The text is
        // appended to out, so callers pass an empty string.
        const std::size_t start = pos_;
        ++pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') {
                return true;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last byte has nothing to escape; the text is unclosed, and
            // reading on would run past its end.
            if (pos_ == text_.size()) {
                break;
            }
            const char e = text_[pos_++];
            switch (e) {
            case 'b': out += '\b'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'f': out += '\f'; break;
            case 'r': out += '\r'; break;
            case 'u': Unicode(out); break;
            default: out += e; break;   // \" \\ \/ and unknown escapes keep the character
            }
        }
        // Going back makes the error name the opening quote; otherwise it would name the end of
        // the text.
        pos_ = start;
        return Fail("unclosed quote");
    }

    // \uXXXX, a surrogate pair joined; a broken one becomes U+FFFD.
    void Unicode(std::string& out)
    {
        std::uint32_t unit = 0;
        if (!Hex4(unit)) {
            engine::compat::append_utf8(out, 0xFFFD);
            return;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF && pos_ + 1 < text_.size() && text_[pos_] == '\\' &&
            text_[pos_ + 1] == 'u') {
            const std::size_t save = pos_;
            pos_ += 2;
            std::uint32_t low = 0;
            if (Hex4(low) && low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries 10 bits above 0x10000: D83D and DE00 give 0x10000 + 0xF400 +
                // 0x200 = 0x1F600.
                engine::compat::append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                return;
            }
            // The second escape is no low half, so it is given back and the string loop reads it
            // as a character of its own. The lone high half becomes U+FFFD below.
            pos_ = save;
        }
        engine::compat::append_utf8(out, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
    }

    bool Hex4(std::uint32_t& unit)
    {
        // Checked before from_chars, which gets a fixed range of four bytes and would otherwise
        // read beyond the text.
        if (pos_ + 4 > text_.size()) {
            return false;
        }
        const char* first = text_.data() + pos_;
        const auto [end, ec] = std::from_chars(first, first + 4, unit, 16);
        // from_chars is content with fewer digits, so the end is compared too. After a failure
        // unit may hold a partial value, and callers ignore it.
        if (ec != std::errc{} || end != first + 4) {
            return false;
        }
        pos_ += 4;
        return true;
    }

    // Reads an unquoted token. Words are matched in lower case only, so True is refused here,
    // although the same text in quotes is a string and passes.
    bool Bare(Json& out)
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !ends_token(text_[pos_])) {
            ++pos_;
        }
        const std::string_view token = text_.substr(start, pos_ - start);
        if (token == "true" || token == "false") {
            out = token == "true";
            return true;
        }
        if (token == "null") {
            out = nullptr;
            return true;
        }
        if (!token.empty() && is_json_number(token)) {
            std::int64_t integer = 0;
            const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), integer);
            // Both checks are needed: 9223372036854775808 is out of range, while 1.5 and 1e3 parse
            // without error but stop after the 1.
            if (ec == std::errc{} && end == token.data() + token.size()) {
                out = integer;
                return true;
            }
            // Too long for an integer, or a fraction: kept as its text, which
            // the record's reading converts with its own rules.
            out = std::string(token);
            return true;
        }
        pos_ = start;
        // The token is empty when a separator or closing bracket stands where a value should, as
        // in [,1].
        return Fail(token.empty() ? "unexpected character" : "unexpected text");
    }

    void SkipBlanks()
    {
        while (pos_ < text_.size() && is_blank(text_[pos_])) {
            ++pos_;
        }
    }

    [[nodiscard]] bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    [[nodiscard]] std::string At(std::string_view what) const
    {
        return std::string(what) + " at " + std::to_string(pos_);
    }

    bool Fail(std::string_view what)
    {
        // The first message wins, as it is the one closest to the damage.
        if (error_.empty()) {
            error_ = At(what);
        }
        return false;
    }

    // A view, so the caller's text must outlive the parser.
    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

SaveTextReader::Result SaveTextReader::Parse(std::string_view text)
{
    return Parser(text).Run();
}

}  // namespace Zuzeze::Data

#pragma once
// Reads save-file text back into a JSON tree. It takes everything
// SaveTextWriter writes, raw control characters inside quotes included, so
// no stored value can make a file unreadable. Quoted scalars stay strings
// (records convert them with SaveNode); bare numbers, true, false and null
// written by hand or by older builds are taken too.
//
// It never throws. A damaged text (unclosed quote or bracket, stray text,
// nesting deeper than kMaxDepth) gives no tree and an error that says where.

#include "engine/compat/JsonRead.h"
#include "engine/compat/Record.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Zuzeze::Data {

class SaveTextReader {
public:
    using Json = engine::compat::Json;

    static constexpr int kMaxDepth = engine::compat::kMaxJsonDepth;

    struct Result {
        /// Absent for an empty text (no file) and for a rejected one.
        std::optional<Json> tree;
        /// Empty unless the text was rejected.
        std::string error;

        [[nodiscard]] bool Rejected() const { return !error.empty(); }
    };

    [[nodiscard]] static Result Parse(std::string_view text);
    /// The tree alone: nothing for an empty or a rejected text.
    [[nodiscard]] static std::optional<Json> Tree(std::string_view text) { return Parse(text).tree; }

    SaveTextReader() = delete;
};

}  // namespace Zuzeze::Data

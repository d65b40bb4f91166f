#pragma once
// The values records take from a save tree. Every scalar of a save file is a
// quoted text, so each reading converts text:
//   integer - decimal integer (optional sign, blanks around); else a decimal
//             number truncated toward zero ("12.7" gives 12); else 0;
//   float   - a decimal number with "." (optional sign and exponent); else 0;
//   bool    - "true"/"false" in any letter case; any other non-empty text is
//             true, the empty text false.
// A member missing from an object reads as the neutral value (0, false, "",
// no elements), so a record's own default never applies to it. Only a node
// that is not an object at all has no members, and Find tells that apart.

#include "engine/compat/Record.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Zuzeze::Data {

class SaveNode {
public:
    using Json = engine::compat::Json;

    /// The member, or null when `node` is absent, not an object, or lacks it.
    /// For presence tests.
    [[nodiscard]] static const Json* Find(const Json* node, std::string_view key);
    /// The member as a record reads it: null (absent) when `node` is not an
    /// object; an empty object, which reads as every neutral value, when the
    /// member is missing.
    [[nodiscard]] static const Json* Member(const Json* node, std::string_view key);
    [[nodiscard]] static bool IsObject(const Json* node) { return node != nullptr && node->is_object(); }

    /// The text a scalar reads as; "" for null, objects and arrays.
    [[nodiscard]] static std::string Text(const Json* value);
    [[nodiscard]] static std::int32_t Int(const Json* value);
    [[nodiscard]] static float Float(const Json* value);
    [[nodiscard]] static bool Bool(const Json* value);

    [[nodiscard]] static std::int32_t Int(const Json* node, std::string_view key) { return Int(Find(node, key)); }
    [[nodiscard]] static float Float(const Json* node, std::string_view key) { return Float(Find(node, key)); }
    [[nodiscard]] static bool Bool(const Json* node, std::string_view key) { return Bool(Find(node, key)); }
    [[nodiscard]] static std::string Text(const Json* node, std::string_view key) { return Text(Find(node, key)); }

    SaveNode() = delete;
};

}  // namespace Zuzeze::Data

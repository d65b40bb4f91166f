#pragma once

#include <string>

namespace engine {

/// A `<link="id">…</link>` span of a rich-text label.
struct LinkSpan {
    std::string id;
    std::string text;      ///< the visible text inside the span, tags removed
    int first_char = 0;    ///< index in the visible text, in code points
    int length = 0;        ///< code points
};

}  // namespace engine

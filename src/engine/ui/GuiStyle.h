#pragma once
// Look of an immediate-mode GUI element. Copyable; no metrics beyond the
// deterministic height rule below.

#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct GuiStyle {
    static constexpr int kDefaultFontSize = 13;

    int font_size = 0;  ///< 0: kDefaultFontSize
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool word_wrap = false;
    Color text_colour = Color::white();

    [[nodiscard]] int effective_font_size() const { return font_size > 0 ? font_size : kDefaultFontSize; }
    /// lines x font size x 1.2, lines counted at '\n' (an empty text is one
    /// line). The width does not wrap: headless text has no glyph metrics.
    [[nodiscard]] float calc_height(std::string_view text, float width) const;
};

}  // namespace engine

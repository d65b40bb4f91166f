/*
 * Derives a text's height from its line breaks and font size alone: two lines at size 10 give 2 x
 * 10 x 1.2 = 24.
 */
#include "engine/ui/GuiStyle.h"

#include <algorithm>

namespace engine {

float GuiStyle::calc_height(std::string_view text, float) const {
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    return static_cast<float>(lines) * static_cast<float>(effective_font_size()) * 1.2f;
}

}  // namespace engine

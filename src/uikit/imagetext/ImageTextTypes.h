#pragma once
// The characters and themes of the sprite-number text. A character's image
// index in a theme is its CharacterType value; None never has an image.

#include <string>

namespace Kavendro::UI::ImageText {

enum class CharacterType : int {
    _0 = 0, _1, _2, _3, _4, _5, _6, _7, _8, _9,
    Comma = 10, Period = 11, Plus = 12, Minus = 13,
    None = 1000,
};

enum class ImageTextTheme : int { None = 0, Theme01 = 1, Theme02 = 2, Theme03 = 3 };

/// Declared for the templates; the printer does not use it.
enum class PunctuationMark : int { None = 0, Comma = 1, Period = 2 };

/// The enumeration name ("Theme01"); unknown values read as their number.
[[nodiscard]] inline std::string ThemeName(ImageTextTheme theme)
{
    switch (theme) {
    case ImageTextTheme::None: return "None";
    case ImageTextTheme::Theme01: return "Theme01";
    case ImageTextTheme::Theme02: return "Theme02";
    case ImageTextTheme::Theme03: return "Theme03";
    }
    return std::to_string(static_cast<int>(theme));
}

}  // namespace Kavendro::UI::ImageText

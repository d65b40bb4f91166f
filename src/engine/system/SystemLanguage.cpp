/*
 * Turns a language value into its English name and checks integers before they become a
 * SystemLanguage, with both functions using kSystemLanguageCount as the bound.
 */
#include "engine/system/SystemLanguage.h"

#include <array>

namespace engine {

namespace {

// Indexed by the numeric value of the enum, so the order must match it, and the last entry must
// stay Unknown because out-of-range values fall back to it.
constexpr std::array<std::string_view, kSystemLanguageCount> kNames{
    "Afrikaans",  "Arabic",     "Basque",   "Belarusian",    "Bulgarian",  "Catalan",   "Chinese",
    "Czech",      "Danish",     "Dutch",    "English",       "Estonian",   "Faroese",   "Finnish",
    "French",     "German",     "Greek",    "Hebrew",        "Hungarian",  "Icelandic", "Indonesian",
    "Italian",    "Japanese",   "Korean",   "Latvian",       "Lithuanian", "Norwegian", "Polish",
    "Portuguese", "Romanian",   "Russian",  "SerboCroatian", "Slovak",     "Slovenian", "Spanish",
    "Swedish",    "Thai",       "Turkish",  "Ukrainian",     "Vietnamese", "ChineseSimplified",
    "ChineseTraditional",       "Hindi",    "Unknown",
};

}  // namespace

std::string_view system_language_name(SystemLanguage language) {
    const int i = static_cast<int>(language);
    return i >= 0 && i < kSystemLanguageCount ? kNames[static_cast<std::size_t>(i)] : kNames.back();
}

std::optional<SystemLanguage> system_language_from_int(int value) {
    // The accepted range is 0 to kSystemLanguageCount - 1; -1 gives nullopt.
    if (value < 0 || value >= kSystemLanguageCount) {
        return std::nullopt;
    }
    return static_cast<SystemLanguage>(value);
}

}  // namespace engine

/*
 * Turns a text key into the text shown to the player: it finds the key's row, picks the column of
 * the app's language and converts written line breaks.
 */
#include "data/sheets/LocaleText.h"

#include "app/App.h"
#include "data/DataBase.h"
#include "data/sheets/Locale.h"

namespace Kavendro::Statics::ExtensionMethod {

namespace {

// Points into the row, so nothing is copied until the caller builds its text. A null result means
// the language has no column; an empty cell is still a column and shows as empty text, not as the
// key.
const std::string* ColumnOf(const Statics::Locale& row, engine::SystemLanguage language)
{
    using L = engine::SystemLanguage;
    switch (language) {
    case L::Arabic: return &row.ar;
    case L::English: return &row.en;
    case L::French: return &row.fr;
    case L::German: return &row.de;
    case L::Indonesian: return &row.id_;
    case L::Italian: return &row.it;
    case L::Japanese: return &row.ja;
    case L::Korean: return &row.ko;
    case L::Portuguese: return &row.po;
    case L::Russian: return &row.ru;
    case L::Spanish: return &row.es;
    case L::Thai: return &row.th;
    case L::Turkish: return &row.tu;
    case L::ChineseSimplified: return &row.zh_simp;
    case L::ChineseTraditional: return &row.zh_trad;
    default: return nullptr;
    }
}

}  // namespace

std::string Locale(std::string_view key)
{
    if (key.empty()) {
        return "";
    }
    const Statics::Locale* row = DataBase::Get<Statics::Locale>(key);
    if (row == nullptr) {
        engine::log(engine::LogType::Log, "<color=#FF0000>Not Found : " + std::string(key) + "</color>");
        return std::string(key);
    }
    const std::string* column = ColumnOf(*row, Core::App::Language());
    std::string text = column == nullptr ? std::string(key) : *column;
    // The two written characters shrink to one, so the search resumes just after the new break: in
    // A\nB the break lands at index 1 and the search goes on at 2.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

}  // namespace Kavendro::Statics::ExtensionMethod

#include "data/Parser.h"

#include <algorithm>

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "data/sheets/SheetParses.h"

namespace Kavendro::Statics {

namespace {

struct SheetParse {
    std::string_view name;
    void (*parse)(std::string_view jsonString);
};

// One entry per sheet whose row type exists; each sheet's own code adds its line.
constexpr std::array<SheetParse, 1> kParses = {{
    {"RemoteConfig", &DataBase::Parse<RemoteConfig>},
}};

}  // namespace

bool Parser::IsSheetName(std::string_view name)
{
    return std::find(SHEET_NAMES.begin(), SHEET_NAMES.end(), name) != SHEET_NAMES.end();
}

void Parser::ParseStatic(std::string_view key, std::string_view jsonString)
{
    if (SheetParses::ParseStatic(key, jsonString)) {
        return;
    }
    for (const SheetParse& entry : kParses) {
        if (entry.name == key) {
            entry.parse(jsonString);
            return;
        }
    }
}

}  // namespace Kavendro::Statics

#pragma once
// The typed parse of every balance sheet by its name (all the loaded sheets
// but the remote configuration, whose row lives with the database). The
// loader's parser hands each sheet here.

#include <string_view>

namespace Kavendro::Statics {

class SheetParses {
public:
    /// Parses the sheet into its row type's tables; false for a name that is
    /// not a balance sheet (nothing is parsed then).
    static bool ParseStatic(std::string_view key, std::string_view jsonString);

    SheetParses() = delete;
};

}  // namespace Kavendro::Statics

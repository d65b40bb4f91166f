#pragma once
// The sheets the game loads, by name; each name is also its row type's name.
// Names outside the table are ignored without a message, and the server
// loader fetches nothing else.

#include <array>
#include <string_view>

#include "data/IParser.h"

namespace Kavendro::Statics {

class Parser final : public IParser {
public:
    static constexpr std::array<std::string_view, 18> SHEET_NAMES = {
        "RemoteConfig",    "MapData",         "UnlockSeqData",          "ObjectData",      "ObjectGuideData",
        "StageCompleteRewardData", "UpgradeData", "BuildingData",       "ShopProductData", "FacilityData",
        "CharUpgradeData", "ActionCountData", "PrisonEventData",        "VipRewardData",   "VipSpawnData",
        "UserLevelData",   "UserLevelUnlockData", "DISWPData",
    };

    [[nodiscard]] static bool IsSheetName(std::string_view name);

    /// Parses one sheet of the index into its rows; a name outside the table parses nothing.
    void ParseStatic(std::string_view key, std::string_view jsonString) override;
};

}  // namespace Kavendro::Statics

/*
 * Maps a sheet's name to the database parse for its row type and runs it on the sheet's text. The
 * caller sets the order in which sheets are parsed, and that order matters because some hooks read
 * rows of other sheets: the shop offers look up stage groups while they are parsed.
 */
#include "data/sheets/SheetParses.h"

#include <array>

#include "data/DataBase.h"
#include "data/sheets/ActionCountData.h"
#include "data/sheets/BuildingData.h"
#include "data/sheets/CharUpgradeData.h"
#include "data/sheets/DISWPData.h"
#include "data/sheets/FacilityData.h"
#include "data/sheets/MapData.h"
#include "data/sheets/ObjectData.h"
#include "data/sheets/ObjectGuideData.h"
#include "data/sheets/PrisonEventData.h"
#include "data/sheets/ShopProductData.h"
#include "data/sheets/StageCompleteRewardData.h"
#include "data/sheets/UnlockSeqData.h"
#include "data/sheets/UpgradeData.h"
#include "data/sheets/UserLevelData.h"
#include "data/sheets/UserLevelUnlockData.h"
#include "data/sheets/VipRewardData.h"
#include "data/sheets/VipSpawnData.h"

namespace Kavendro::Statics {

namespace {

// Pairs a sheet name with a plain function pointer, so differently typed parses fit in one table.
struct SheetParse {
    std::string_view name;
    void (*parse)(std::string_view jsonString);
};

// Keep the size equal to the number of entries. Too many entries fail to compile, while too few
// leave a slot with an empty name and a null function, which an empty key would match and call. A
// new sheet needs its header, a line here and a larger size.
constexpr std::array<SheetParse, 17> kParses = {{
    {"MapData", &DataBase::Parse<MapData>},
    {"UnlockSeqData", &DataBase::Parse<UnlockSeqData>},
    {"ObjectData", &DataBase::Parse<ObjectData>},
    {"ObjectGuideData", &DataBase::Parse<ObjectGuideData>},
    {"StageCompleteRewardData", &DataBase::Parse<StageCompleteRewardData>},
    {"UpgradeData", &DataBase::Parse<UpgradeData>},
    {"BuildingData", &DataBase::Parse<BuildingData>},
    {"ShopProductData", &DataBase::Parse<ShopProductData>},
    {"FacilityData", &DataBase::Parse<FacilityData>},
    {"CharUpgradeData", &DataBase::Parse<CharUpgradeData>},
    {"ActionCountData", &DataBase::Parse<ActionCountData>},
    {"PrisonEventData", &DataBase::Parse<PrisonEventData>},
    {"VipRewardData", &DataBase::Parse<VipRewardData>},
    {"VipSpawnData", &DataBase::Parse<VipSpawnData>},
    {"UserLevelData", &DataBase::Parse<UserLevelData>},
    {"UserLevelUnlockData", &DataBase::Parse<UserLevelUnlockData>},
    {"DISWPData", &DataBase::Parse<DISWPData>},
}};

}  // namespace

bool SheetParses::ParseStatic(std::string_view key, std::string_view jsonString)
{
    // Names must match exactly, including case; the position in the table affects only the search.
    for (const SheetParse& entry : kParses) {
        if (entry.name == key) {
            entry.parse(jsonString);
            return true;
        }
    }
    return false;
}

}  // namespace Kavendro::Statics

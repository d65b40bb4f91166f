/*
 * Loads one character kind's speed and capacity tables for the current stage and answers price,
 * unlock and value lookups from them. The constructor filters the sheet rows once into four
 * parallel lists per upgrade type; after that the tables are only read. Single lookups go through
 * At, which keeps the position inside the list, while Cost and CostType first turn a level at or
 * past the top into MAX_VALUE. The list getters return the remaining levels instead of one.
 */
#include "game/progression/CharacterSheetData.h"

#include <algorithm>

#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/sheets/CharUpgradeData.h"
#include "data/sheets/MapData.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"

namespace Zuzeze::UI::Upgrade {

namespace {

using Kavendro::Statics::CharUpgradeData;
using Kavendro::Statics::DataBase;
using Kavendro::Statics::ECharacterType;
using Kavendro::Statics::MapData;

const char* TypeName(EUpgradeType type) { return type == EUpgradeType::Speed ? "Speed" : "Capacity"; }

// Callers pass text that starts with the function name and its closing bracket, so "Cost] ..." is
// logged as "[CharacterSheetData.Cost] ...".
void LogError(const std::string& text) { engine::log(engine::LogType::Error, "[CharacterSheetData." + text); }

}  // namespace

CharacterSheetData::CharacterSheetData(ECharacterType type) : _type(type)
{
    _upgrades[0].UpgradeType = EUpgradeType::Speed;
    _upgrades[1].UpgradeType = EUpgradeType::Capacity;
    const int stage = Zuzeze::Data::UserData::Stage();
    const MapData* map = DataBase::Get<MapData>(stage);
    if (map == nullptr) {
        LogError(engine::compat::format("CharacterSheetData] no map row for stage {0}; {1} has no upgrades", stage,
                                        UpgradeCharacter()));
        return;
    }
    for (const CharUpgradeData* row : DataBase::GetValues<CharUpgradeData>(DataBase::TYPE_BY::ID)) {
        if (row->map_id != map->character_upgrade_data_group || row->CharacterType() != type) {
            continue;
        }
        // The type becomes the array index below, so a value other than 0 or 1 has to be dropped
        // before that cast.
        if (row->upgrade_type != 0 && row->upgrade_type != 1) {
            LogError(engine::compat::format("CharacterSheetData] row {0} has the unknown upgrade type {1}; left out",
                                            row->id, row->upgrade_type));
            continue;
        }
        // The four lists grow together, one entry each per row. This keeps position k on the same
        // level in all of them and lets MaxLevel count Ability alone.
        Upgrade& upgrade = _upgrades[static_cast<std::size_t>(row->upgrade_type)];
        upgrade.Cost.push_back(row->upgrade_cost);
        upgrade.Ability.push_back(row->upgrade_ability);
        upgrade.UnlockLevel.push_back(row->upgrade_unlock_level);
        upgrade.CostType.push_back(row->upgrade_cost_type);
    }
}

const CharacterSheetData::Upgrade& CharacterSheetData::UpgradeOf(EUpgradeType type) const
{
    return _upgrades[type == EUpgradeType::Speed ? 0 : 1];
}

int CharacterSheetData::MaxLevel(EUpgradeType type) const { return static_cast<int>(UpgradeOf(type).Ability.size()); }

// Clamps the position at both ends: with 5 rows, 9 reads position 4 silently, while -1 logs an
// error and reads position 0.
template <class V>
V CharacterSheetData::At(EUpgradeType type, const std::vector<V>& list, int index, V fallback, const char* what) const
{
    if (list.empty()) {
        LogError(engine::compat::format("{0}] {1} has no {2} rows; the first level answers {3}", what,
                                        UpgradeCharacter(), TypeName(type), fallback));
        return fallback;
    }
    if (index < 0) {
        LogError(engine::compat::format("{0}] {1} {2}: position {3} is below the first level; the first level answers",
                                        what, UpgradeCharacter(), TypeName(type), index));
        return list.front();
    }
    return list[static_cast<std::size_t>(std::min(index, static_cast<int>(list.size()) - 1))];
}

// With 3 rows, levels 1 and 2 read Cost[1] and Cost[2], and level 3 answers MAX_VALUE, as an empty
// table does at level 0.
std::int32_t CharacterSheetData::Cost(EUpgradeType type, int level) const
{
    const int m = MaxLevel(type);
    return level < m ? At(type, UpgradeOf(type).Cost, level, DEFAULT_COST, "Cost") : MAX_VALUE;
}

std::int32_t CharacterSheetData::CostType(EUpgradeType type, int level) const
{
    const int m = MaxLevel(type);
    return level < m ? At(type, UpgradeOf(type).CostType, level, DEFAULT_COST_TYPE, "CostType") : MAX_VALUE;
}

// The highest level itself still goes to At: with 3 rows, level 3 reads the last row and level 4
// answers 3.
std::int32_t CharacterSheetData::UnlockLevel(EUpgradeType type, int level) const
{
    const int m = MaxLevel(type);
    return level > m ? m : At(type, UpgradeOf(type).UnlockLevel, level, DEFAULT_UNLOCK_LEVEL, "UnlockLevel");
}

float CharacterSheetData::Ability(EUpgradeType type, int index) const
{
    return At(type, UpgradeOf(type).Ability, index, DEFAULT_ABILITY, "Ability");
}

std::vector<std::int32_t> CharacterSheetData::Costs(EUpgradeType type, int level) const
{
    const std::vector<std::int32_t>& costs = UpgradeOf(type).Cost;
    const int m = MaxLevel(type);
    if (level >= m) {
        return {MAX_VALUE};
    }
    // Level 1 of 3 rows gives positions 1 and 2, the prices still ahead. A negative level starts
    // at 0, since an iterator before begin() would be invalid.
    return {costs.begin() + std::max(level, 0), costs.end()};
}

std::vector<std::int32_t> CharacterSheetData::UnLockLevels(EUpgradeType type, int level) const
{
    const std::vector<std::int32_t>& levels = UpgradeOf(type).UnlockLevel;
    const int m = MaxLevel(type);
    if (level >= m) {
        return {MAX_VALUE};
    }
    return {levels.begin() + std::max(level, 0), levels.end()};
}

std::string CharacterSheetData::UpgradeCharacter() const
{
    static constexpr const char* kNames[] = {"Player", "Jailer", "Miner", "Chef", "Trainer", "Doctor", "Visit"};
    const int value = static_cast<int>(_type);
    if (value >= 0 && value < static_cast<int>(std::size(kNames))) {
        return kNames[value];
    }
    return engine::compat::format("{0}", value);
}

}  // namespace Zuzeze::UI::Upgrade

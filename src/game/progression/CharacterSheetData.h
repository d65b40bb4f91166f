#pragma once
// One character kind's upgrade tables for the current stage, built from the
// character-upgrade sheet: per upgrade type, one row per level, so position
// k of each list describes level k + 1. Level 1 is owned from the start;
// at level L the next purchase costs Cost[L] and the character's value is
// Ability[L - 1].
//
// A lookup never reads outside a list: a position below the first level
// answers the first level's value, and a table without rows logs an error
// and answers the plain first-level value (DEFAULT_ABILITY and friends).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/sheets/ECharacterType.h"

namespace Zuzeze::UI::Upgrade {

enum class EUpgradeType : int { Speed = 0, Capacity = 1 };

class CharacterSheetData {
public:
    /// The kinds by the names their save files use; the numbers are those
    /// of the character types.
    enum class EUpgradeCharacter : int { Player = 0, Jailer = 1, Miner = 2, Chef = 3, Trainer = 4, Doctor = 5, Visit = 6 };

    struct Upgrade {
        EUpgradeType UpgradeType = EUpgradeType::Speed;
        std::vector<std::int32_t> Cost;
        std::vector<float> Ability;
        std::vector<std::int32_t> UnlockLevel;
        std::vector<std::int32_t> CostType;
    };

    static constexpr std::int32_t MAX_VALUE = 2147483647;
    /// What a table without rows answers for the first level: a speed factor
    /// of one and one of capacity, free, open from the first user level.
    static constexpr float DEFAULT_ABILITY = 1.0f;
    static constexpr std::int32_t DEFAULT_COST = 0;
    static constexpr std::int32_t DEFAULT_UNLOCK_LEVEL = 1;
    static constexpr std::int32_t DEFAULT_COST_TYPE = 0;

    /// Reads the rows of the current stage's character-upgrade group
    /// (`character_upgrade_data_group` of its map row) whose kind is `type`,
    /// in sheet order. A stage without a map row gives empty tables and an error line.
    explicit CharacterSheetData(Kavendro::Statics::ECharacterType type);

    [[nodiscard]] Kavendro::Statics::ECharacterType Type() const { return _type; }
    [[nodiscard]] const Upgrade& UpgradeOf(EUpgradeType type) const;

    /// The number of rows of the type: the highest level.
    [[nodiscard]] int MaxLevel(EUpgradeType type) const;
    [[nodiscard]] int GetAbilityMaxLevel(EUpgradeType type) const { return MaxLevel(type); }

    /// The price of buying level `level` + 1; MAX_VALUE at the highest level.
    [[nodiscard]] std::int32_t Cost(EUpgradeType type, int level) const;
    [[nodiscard]] std::int32_t CostType(EUpgradeType type, int level) const;
    /// The user level needed to buy level `level` + 1; the row count past the highest level.
    [[nodiscard]] std::int32_t UnlockLevel(EUpgradeType type, int level) const;
    /// The value at position `index` (level index + 1), held at the highest level.
    [[nodiscard]] float Ability(EUpgradeType type, int index) const;
    /// The prices of levels `level` to the highest; a single MAX_VALUE at the highest.
    [[nodiscard]] std::vector<std::int32_t> Costs(EUpgradeType type, int level) const;
    [[nodiscard]] std::vector<std::int32_t> UnLockLevels(EUpgradeType type, int level) const;
    /// The EUpgradeCharacter name of the kind (the number for a kind without one).
    [[nodiscard]] std::string UpgradeCharacter() const;

private:
    template <class V>
    V At(EUpgradeType type, const std::vector<V>& list, int index, V fallback, const char* what) const;

    Kavendro::Statics::ECharacterType _type;
    std::array<Upgrade, 2> _upgrades;
};

}  // namespace Zuzeze::UI::Upgrade

#pragma once
// Staff and warden upgrades per stage, level by level, and the order in
// which a stage lists its staff kinds.

#include <cstdint>
#include <optional>
#include <vector>

#include "data/Data.h"
#include "data/sheets/ECharacterType.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class CharUpgradeData : public Data {
public:
    std::int32_t character_type = 0;
    std::int32_t map_id = 0;
    std::int32_t upgrade_type = 0;
    std::int32_t upgrade_cost = 0;
    std::int32_t upgrade_cost_type = 0;
    float upgrade_ability = 0.0f;
    std::int32_t upgrade_unlock_level = 0;

    class OrderData {
    public:
        int Order = 0;
        Kavendro::Statics::ECharacterType ECharacterType = Kavendro::Statics::ECharacterType::Player;
    };

    /// Sets the kind (an undefined number counts as `Player`) and, for the
    /// staff kinds that are listed, files it once in its group's order.
    void ParseJson() override;

    [[nodiscard]] ECharacterType CharacterType() const { return _characterType; }
    /// 0 for the kinds that are not listed.
    [[nodiscard]] int Order() const { return _order; }

    /// The kinds of the current stage's theme in order; nothing when the theme has none.
    [[nodiscard]] static std::optional<std::vector<ECharacterType>> GetOrder();

private:
    int _order = 0;
    ECharacterType _characterType = ECharacterType::Player;
};

PRISON_RECORD(CharUpgradeData, id, key, character_type, map_id, upgrade_type, upgrade_cost, upgrade_cost_type,
              upgrade_ability, upgrade_unlock_level)

}  // namespace Kavendro::Statics

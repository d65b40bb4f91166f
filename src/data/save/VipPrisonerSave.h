#pragma once
// The VIP file: every living VIP with its purse and its uncollected coin
// piles, one file for all stages, stored with both encoding flags. Decoded:
//   {"0":{"Condition":"3", "Id":"12", "Money":"80", "money":{"0":"(1.00, 0.05, 2.00)"}, "Stage":"1"}, ...}
// members keyed by list position, scalars quoted, points "(x.xx, y.yy, z.zz)",
// "{}" for no VIP. "Stage" tells whose VIP it is; an entry without it (files
// from before) belongs to the stage being built.
//
// Reading never throws: a missing, empty or damaged file gives no entries
// after one log line; a bad point reads as (1, 1, 1) with a warning.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace Zuzeze::Data {

class VipPrisonerSave {
public:
    static constexpr const char* FILE_NAME = "Vip_Prisoner_Data";
    static constexpr bool UseEncode = true;
    /// The platform id of a VIP that follows the warden.
    static constexpr int FOLLOW_ID = 999999;
    /// Height every restored pile is laid at, whatever was saved.
    static constexpr float PILE_HEIGHT = 0.05f;

    struct Pile {
        int index = 0;
        engine::Vector3 pos{};
    };
    struct Entry {
        int Condition = 0;
        int Id = 0;
        int Money = 0;
        std::vector<Pile> piles;
        /// 0 when the file did not say (an older file).
        int Stage = 0;
    };

    /// The decoded text of `entries`, in order.
    [[nodiscard]] static std::string Text(const std::vector<Entry>& entries);
    /// The entries of a decoded text; nothing (logged) when it is empty or damaged.
    [[nodiscard]] static std::optional<std::vector<Entry>> Parse(std::string_view text);

    /// Rewrites the whole file; false when the store could not write.
    static bool Save(const std::vector<Entry>& entries);
    /// The file's entries; none (logged) when it is missing or damaged.
    [[nodiscard]] static std::vector<Entry> Load();

    VipPrisonerSave() = delete;
};

}  // namespace Zuzeze::Data

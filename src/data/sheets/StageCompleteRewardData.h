#pragma once
// Rewards granted at shares of a stage's progress, three per stage.

#include <cstdint>
#include <string>
#include <vector>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class StageCompleteRewardData : public Data {
public:
    std::int32_t map_id = 0;
    std::int32_t reward_type = 0;
    std::int32_t reward_amount = 0;
    float reward_cost_per = 0.0f;
    std::string icon_path;

    class CompleteData {
    public:
        std::int32_t reward_id = 0;
        std::int32_t reward_amount = 0;
        float reward_cost_per = 0.0f;
        std::int32_t reward_type = 0;

        /// Money types in thousands ("1.5K"), boosts in minutes, the event
        /// guard in times, anything else as the plain number.
        [[nodiscard]] std::string RewardAmountToString() const;
    };

    /// Inserts the row's entry before the first one with a strictly greater
    /// percentage, so equal percentages keep their sheet order.
    void ParseJson() override;

    /// The stage's entries sorted by percentage; nothing for a group without
    /// rows, and nothing with a warning when the stage has no `MapData` row.
    [[nodiscard]] static const std::vector<CompleteData>* GetCompleteData(std::int32_t stage);
    /// The amount of the current stage's entry with that reward id; 0 with a
    /// warning when the stage's list lacks it.
    [[nodiscard]] static float GetRewardAmount(std::int32_t rewardId);
};

PRISON_RECORD(StageCompleteRewardData, id, key, map_id, reward_type, reward_amount, reward_cost_per, icon_path)

}  // namespace Kavendro::Statics

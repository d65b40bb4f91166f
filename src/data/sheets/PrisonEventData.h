#pragma once
// Riot, break-out and brawl settings per stage theme. Each row also carries
// its own running timer toward the next event, which the prison events
// advance, test and reset while a stage runs.

#include <cstdint>
#include <vector>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class PrisonEventData : public Data {
public:
    enum class ERewardType : int { None = 0, Exp = 1, Money = 2, Max = 3 };

    std::int32_t map_id = 0;
    std::int32_t event_type = 0;
    std::int32_t user_level = 0;
    std::int32_t interval = 0;
    std::int32_t probability = 0;
    std::int32_t duration = 0;
    std::int32_t duplicatable_event = 0;
    std::int32_t duplicatable_type = 0;
    std::int32_t reward_type = 0;
    std::int32_t reward_amount = 0;

    /// Files every row of the id table under its `map_id`, each row once, in
    /// the order the rows arrived; rows sharing an id are all listed.
    void ParseJson() override;

    void ResetCreateInterval() { _interval = 0.0f; }
    /// Strictly past the interval.
    [[nodiscard]] bool IsIntervalDone() const { return _interval > static_cast<float>(interval); }
    /// Time counts only while the current stage's level has reached `user_level`.
    void IntervalUpdate(float elapsed);
    /// Adds the amount; on reaching a tenth of the interval, resets and gives true.
    bool IntervalUpdate(float amount, bool flag);
    [[nodiscard]] float CurrentInterval() const { return _interval; }

    /// The theme's rows in sheet order; empty with a warning when it has none.
    [[nodiscard]] static std::vector<PrisonEventData*> GetPrisonEventData(std::int32_t mapId);

private:
    float _interval = 0.0f;
};

PRISON_RECORD(PrisonEventData, id, key, map_id, event_type, user_level, interval, probability, duration,
              duplicatable_event, duplicatable_type, reward_type, reward_amount)

}  // namespace Kavendro::Statics

#pragma once
// The steps of the dynamic-interval interstitial schedule, read as a whole.

#include <cstdint>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class DISWPData : public Data {
public:
    std::int32_t group = 0;
    std::int32_t day = 0;
    std::int32_t order = 0;
    std::int32_t count = 0;
    std::int32_t interval = 0;
    std::int32_t number_of_popup_shown = 0;
    std::int32_t reward_amount = 0;
};

PRISON_RECORD(DISWPData, id, key, group, day, order, count, interval, number_of_popup_shown, reward_amount)

}  // namespace Kavendro::Statics

#pragma once
// The attribution service's event tokens, one per event, as a settings asset
// of the app's content. Analytics maps its events to these fields.

#include <memory>
#include <string>

namespace Kavendro::Core {

class AdjustEvents {
public:
    static constexpr const char* RESOURCE_PATH = "Kavendro/AdjustEvents";

    std::string first_open;
    std::string level_1_start;
    std::string level_1_end;
    std::string level_2_start;
    std::string level_2_end;
    std::string level_3_start;
    std::string level_3_end;
    std::string level_4_end;
    std::string level_5_end;
    std::string level_6_end;
    std::string level_7_end;
    std::string level_8_end;
    std::string level_9_end;
    std::string level_10_end;
    std::string level_20_end;
    std::string level_30_end;
    std::string level_40_end;
    std::string level_50_end;
    std::string level_60_end;
    std::string level_70_end;
    std::string level_80_end;
    std::string level_90_end;
    std::string level_100_end;
    std::string level_110_end;
    std::string level_120_end;
    std::string level_130_end;
    std::string level_140_end;
    std::string level_150_end;
    std::string ad_impression_1;
    std::string ad_impression_3;
    std::string ad_impression_5;
    std::string ad_impression_10;
    std::string ad_impression_20;
    std::string ad_impression_30;
    std::string ad_impression_40;
    std::string ad_impression_50;
    std::string ad_impression_60;
    std::string ad_impression_70;
    std::string ad_impression_80;
    std::string ad_impression_90;
    std::string ad_impression_100;
    std::string first_visit_shop;
    std::string first_shop_ad_reward;

    /// The asset of the current runtime, loaded on first use and kept; an
    /// empty one (every token "") when the content lacks it.
    [[nodiscard]] static const AdjustEvents& singleton();
};

}  // namespace Kavendro::Core

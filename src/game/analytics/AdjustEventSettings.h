#pragma once
// The attribution token settings ("Kavendro/AdjustEventSettings"): which
// event token the attribution service gets for a milestone (the first open,
// a level, a stage start or end, the n-th ad impression). The tokens are
// content; code only looks them up. Without the asset every lookup answers
// "no token".

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Kavendro::Analytics::Common {

enum class EFirstOpenStyle : int { Unknown = 0, App = 1, Shop = 2, Shop_RewardedVideo = 3 };

enum class ESpecificValueStyle : int {
    Unknown = 0,
    Level = 10,
    User_Level = 11,
    AdImpression_All = 20,
    AdImpression_Interstitial = 21,
    AdImpression_RewardedVideo = 22,
    AdImpression_Banner = 23,
};

enum class ESpecificActionStyle : int { Unknown = 0, Start = 1, End = 2, Allways = 3 };

struct FirstOpenEventInfo {
    EFirstOpenStyle FirstOpenStyleEnum = EFirstOpenStyle::Unknown;
    std::string EventToken;
};

struct SpecificValueEventInfo {
    ESpecificValueStyle ValueStyleEnum = ESpecificValueStyle::Unknown;
    ESpecificActionStyle ActionStyleEnum = ESpecificActionStyle::Unknown;
    int Value = 0;
    std::string EventToken;
};

class AdjustEventSettings {
public:
    static constexpr const char* RESOURCE_PATH = "Kavendro/AdjustEventSettings";

    /// Editor data, in the asset's order.
    std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
    std::vector<SpecificValueEventInfo> _specificValueEventInfos;

    /// The asset of the current runtime, loaded and looked up at the first
    /// call; an empty one when the content has none.
    [[nodiscard]] static AdjustEventSettings& Instance();

    /// Builds each lookup once; a later entry of the same key replaces an
    /// earlier one, entries with an Unknown style are left out.
    void Init();
    /// `token` becomes empty, then the entry's token; whether there was an entry.
    bool TryGetFirstOpenEventToken(EFirstOpenStyle style, std::string& token) const;
    bool TryGetSpecificEventToken(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value,
                                  std::string& token) const;

private:
    using Key = std::tuple<ESpecificValueStyle, ESpecificActionStyle, int>;
    std::optional<std::map<EFirstOpenStyle, FirstOpenEventInfo>> _firstOpenEventInfoSet;
    std::optional<std::map<Key, SpecificValueEventInfo>> _specificValueEventInfoSet;
};

}  // namespace Kavendro::Analytics::Common

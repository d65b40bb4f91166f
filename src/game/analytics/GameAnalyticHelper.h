#pragma once
// The game-analytics service's ad error reasons, and the mapping of an ad
// failure onto them.

#include "game/analytics/AnalyticsRecords.h"

namespace Kavendro::Analytics {

enum class EGAAdError : int {
    Undefined = 0,
    Unknown = 1,
    Offline = 2,
    NoFill = 3,
    InternalError = 4,
    InvalidRequest = 5,
    UnableToPrecache = 6,
};

class GameAnalyticHelper {
public:
    /// Unknown unless the failure comes from the mediation service, whose
    /// codes are mapped by _GetAdError_FromMax.
    [[nodiscard]] static EGAAdError GetAdError(const ErrorInfo& info);
    [[nodiscard]] static EGAAdError _GetAdError_FromMax(int errorCode);
    GameAnalyticHelper() = delete;
};

}  // namespace Kavendro::Analytics

#pragma once

namespace Kavendro::Util {

/// The clock a tween runs on.
enum class TimeType : int {
    Scale = 0,         ///< scaled game time of the current frame
    Unscale = 1,       ///< unscaled game time of the current frame
    FixedScale = 2,    ///< scaled time of the latest fixed step
    FixedUnscale = 3,  ///< unscaled time of the latest fixed step
    Real = 4,          ///< real time, read live (it moves within a frame)
};

}  // namespace Kavendro::Util

#pragma once

#include <cstdint>

namespace engine {

/// One recorded layout rebuild request.
struct LayoutRebuild {
    std::int32_t rect_id = 0;  ///< instance id of the UI rect
    bool immediate = false;    ///< forced now rather than marked for later
    int frame = 0;
};

}  // namespace engine

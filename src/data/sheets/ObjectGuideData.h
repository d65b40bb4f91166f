#pragma once
// The onboarding guide shown for a purchase place.

#include <cstdint>
#include <string>

#include "data/Data.h"
#include "data/sheets/GuideDataInfo.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class ObjectGuideData : public Data {
public:
    std::int32_t open_object = 0;
    std::int32_t next_object_camera = 0;
    bool enabled_arrow_onboard = false;
    std::string text_with_arrow;
    bool unlcok_tracking = false;

    /// Rebuilds the guide index from every row so far; a repeated
    /// `open_object` logs an error and the first row keeps it.
    void ParseJson() override;

    /// Nothing when no guide row opens that place.
    [[nodiscard]] static const GuideDataInfo* GetData(std::int32_t openObject);
};

PRISON_RECORD(ObjectGuideData, id, key, open_object, next_object_camera, enabled_arrow_onboard, text_with_arrow,
              unlcok_tracking)

}  // namespace Kavendro::Statics

/*
 * Cuts a campaign name in UTF-16 units and converts both parts back to UTF-8.
 */
#include "app/CampaignName.h"

#include <algorithm>

#include "engine/compat/Text.h"

namespace Kavendro::Core {

CampaignNameParts SplitCampaignName(std::string_view name)
{
    const std::u16string units = engine::compat::utf8_to_utf16(name);
    // The minimum keeps substr(cut) in range: 40 units split 36 and 4, 10 units split 10 and 0.
    const std::size_t cut = std::min(units.size(), CAMPAIGN_NAME_PART_LENGTH);
    const std::u16string_view view(units);
    return {engine::compat::utf16_to_utf8(view.substr(0, cut)), engine::compat::utf16_to_utf8(view.substr(cut))};
}

}  // namespace Kavendro::Core

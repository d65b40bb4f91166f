#pragma once
// The acquisition campaign name as the analytics service takes it: two user
// properties, "campaign_name1" with the first 36 characters and
// "campaign_name2" with the rest. Characters are counted as the platform's
// strings count them, in UTF-16 code units, so a character outside the basic
// multilingual plane (an emoji) counts two. Everything that cuts the name
// goes through SplitCampaignName, so the two parts always agree.

#include <cstddef>
#include <string>
#include <string_view>

namespace Kavendro::Core {

inline constexpr std::size_t CAMPAIGN_NAME_PART_LENGTH = 36;

struct CampaignNameParts {
    std::string first;
    std::string rest;
};

/// The first CAMPAIGN_NAME_PART_LENGTH UTF-16 units of `name` and the rest
/// (empty when the name is no longer). A cut through a surrogate pair leaves
/// U+FFFD at the end of the first part and at the start of the rest, as the
/// platform's encoders write a lone half; ill-formed UTF-8 reads as U+FFFD.
[[nodiscard]] CampaignNameParts SplitCampaignName(std::string_view name);

}  // namespace Kavendro::Core

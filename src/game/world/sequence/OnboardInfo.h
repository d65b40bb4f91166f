#pragma once
// The guide of one unlock group: whether its purchase is tracked by the
// camera, whether an arrow points at its place, the group the guide goes on
// to and the guide text. Without a guide row: (-1, false, false, -1, "").

#include <cstdint>
#include <string>

namespace Kavendro::Statics {
class GuideDataInfo;
}

namespace Zuzeze {

struct OnboardInfo {
    std::int32_t Group_ID = -1;
    bool IsUnlockTracking = false;
    bool IsPlaceArrowOnboard = false;
    std::int32_t NextTargetID = -1;
    std::string OnboardingText;

    OnboardInfo() = default;
    OnboardInfo(std::int32_t groupId, bool isUnlockTracking, bool isPlaceArrowOnboard, std::int32_t nextTargetId,
                std::string onboardingText)
        : Group_ID(groupId),
          IsUnlockTracking(isUnlockTracking),
          IsPlaceArrowOnboard(isPlaceArrowOnboard),
          NextTargetID(nextTargetId),
          OnboardingText(std::move(onboardingText))
    {
    }
    /// From a guide row; none gives the default.
    [[nodiscard]] static OnboardInfo From(const Kavendro::Statics::GuideDataInfo* guide);

    friend bool operator==(const OnboardInfo&, const OnboardInfo&) = default;
};

}  // namespace Zuzeze

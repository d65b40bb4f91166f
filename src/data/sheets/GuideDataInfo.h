#pragma once

#include <string>

namespace Kavendro::Statics {

class ObjectGuideData;

/// The onboarding guide of one purchase place, as the stage world reads it.
class GuideDataInfo {
public:
    explicit GuideDataInfo(const ObjectGuideData& row);

    [[nodiscard]] int Open_Object() const { return _openObject; }
    [[nodiscard]] bool IsUnlockTracking() const { return _isUnlockTracking; }
    [[nodiscard]] bool IsArrowOnboard() const { return _isArrowOnboard; }
    [[nodiscard]] int NextTargetID() const { return _nextTargetId; }
    [[nodiscard]] const std::string& OnboardingText() const { return _onboardingText; }

private:
    int _openObject;
    bool _isUnlockTracking;
    bool _isArrowOnboard;
    int _nextTargetId;
    std::string _onboardingText;
};

}  // namespace Kavendro::Statics

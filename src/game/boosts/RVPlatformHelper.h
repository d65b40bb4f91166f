#pragma once
// The rewarded-video entry and the boost amounts, as far as the placements
// use them: the level every placement waits for. The ad call and the amounts
// come with the rewarded-ad Part.

namespace Zuzeze::RVPlatform {

class Helper {
public:
    /// The current stage's user level; 0 before the records are loaded.
    [[nodiscard]] static int GetStageLevel();

    Helper() = delete;
};

}  // namespace Zuzeze::RVPlatform

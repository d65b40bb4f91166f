#pragma once
// The data-sharing consent state, as far as the boost spots use it: whether
// the consent reward has been granted. The offer and its save come with the
// consent Part; until then the reward is never granted but by a test.
// State belongs to the current runtime.

namespace Zuzeze::RV {

class BrightManager {
public:
    [[nodiscard]] static bool IsRewarded();
    static void SetRewardedForTests(bool rewarded);

    BrightManager() = delete;
};

}  // namespace Zuzeze::RV

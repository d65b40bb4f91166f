#pragma once
// The facilities of the stage, as far as the game scene uses them: the
// per-stage start and the refresh of the facility view. The facilities and
// the need draw come with the prisoner flow.

namespace Zuzeze::Common::ForFacility {

class FacilityManager {
public:
    static void Initialize();
    static void RefreshFacilityView();

    FacilityManager() = delete;
};

}  // namespace Zuzeze::Common::ForFacility

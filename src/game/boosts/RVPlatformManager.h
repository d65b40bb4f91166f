#pragma once
// The rewarded-video boost spots, as far as the game scene, the stage root and
// the purchase loop use them: start, the candidate points of the stage, the
// withdrawal of the forced placements, the detection position of a kind's
// spot, whether a kind's spot shows and its reward popup. The spots come with
// their subsystem; until then a test scripts the positions and the spots
// that show, and the popups are recorded.
// State belongs to the current runtime.

#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "game/boosts/EPlatformType.h"
#include "game/ui/RVPlatformPopupView.h"

namespace Zuzeze::RV {

class RVPlatformManager {
public:
    static void Init(const engine::Handle<Zuzeze::UI::RVPlatformPopupView>& view);
    static void Start();
    static void ResetPoints();
    static void CollectPoints();
    static void InactiveForcePlacement();
    [[nodiscard]] static bool IsStarted();

    /// The zero vector while the manager is not started or the kind has no spot.
    [[nodiscard]] static engine::Vector3 GetDetctAreaPos(EPlatformType type);
    /// Whether the spot of that kind is available; false, with an error
    /// line, before the manager has started.
    [[nodiscard]] static bool IsShowingPlatfrom(EPlatformType type);
    /// Opens that kind's reward popup; an error line before the start.
    static void ShowPopup(EPlatformType type);
    /// What IsShowingPlatfrom answers for the kind once started (false otherwise).
    static void ScriptShowingPlatform(EPlatformType type, bool showing);
    /// What GetDetctAreaPos answers for the kind once started.
    static void ScriptDetctAreaPos(EPlatformType type, engine::Vector3 position);

    RVPlatformManager() = delete;
};

}  // namespace Zuzeze::RV

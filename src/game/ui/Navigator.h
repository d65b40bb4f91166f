#pragma once
// The compass behind the HUD's compass button: registries of navigation
// targets by kind, and a press that picks the most useful target and flies
// the camera there and back to the warden. While the tutorial points
// somewhere, that place wins. Presses during a fly-to are ignored.
//
// The compass holds its targets by pointer: a target unregisters before it
// dies. State belongs to the current runtime.

#include <vector>

#include "game/ui/INavigatable.h"

namespace Zuzeze::UI::Navigation {

class Navigator {
public:
    /// The start delay of the fly-to.
    static constexpr float CAMERA_DEFAULT_WAIT_TIME = 0.0f;
    /// The start delay asked of the way back (the camera ignores it).
    static constexpr float RETURN_START_DELAY = 0.25f;

    /// Empties every kind's list and makes the compass ready (stage switch).
    static void Reset();
    /// Adds the target to its kind's list unless it is there.
    static void RegistNavigator(ENaviType type, INavigatable* target);
    static void UnregistNavigator(ENaviType type, INavigatable* target);
    [[nodiscard]] static std::vector<INavigatable*> Targets(ENaviType type);
    /// The compass button: a camera fly-to of the most useful target and
    /// back to the warden; nothing while a fly-to runs or without a target.
    static void OnPlayNavigate();
    /// The way back is over: the compass is ready again.
    static void IsCameraDone();
    /// No fly-to runs.
    [[nodiscard]] static bool IsPlayDone();
    /// Where a press would fly: the tutorial's location while its arrow
    /// shows, else the first kind (in order) that yields a target.
    [[nodiscard]] static engine::Handle<engine::GameObject> SearchNavigateTarget();
    /// The chosen target of one kind, or none.
    [[nodiscard]] static INavigatable* SearchTargetByNaviType(ENaviType type);
    /// The targets with the smallest weight of that kind, in list order.
    [[nodiscard]] static std::vector<INavigatable*> GetTargetsByWeightType(const std::vector<INavigatable*>& targets,
                                                                           EWeightType weightType);
    Navigator() = delete;
};

}  // namespace Zuzeze::UI::Navigation

#pragma once
// The gate to the next prison as a building. Built or restored, it opens
// its stage for good (the highest unlocked stage never falls) and refreshes
// the stage-select popup. Standing in it fills its floor gauge in 0.5 s and
// then opens the world map, once per visit: the map opens again only after
// the warden has left and come back.

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "game/world/building/BuildingBase.h"

namespace engine {
class Image;
}

namespace Zuzeze::Common {

/// The gate's floor gauge; both images are set in the template.
struct NextStageUIInfo {
    engine::Handle<engine::Image> IMG_Background;
    engine::Handle<engine::Image> IMG_Fill;
};

class NextStage : public Zuzeze::Building::BuildingBase {
public:
    static constexpr float KEY_FILL_DURATION = 0.5f;

    [[nodiscard]] int NextStageLevel() const { return _nextStageLevel; }

    /// Raises the highest unlocked stage to this gate's (saved either way)
    /// and refreshes the stage-select popup with the current and the
    /// highest unlocked stage.
    void OnInit() override;
    /// Starts the gauge once per visit; full, it opens the world map.
    void EnterEvent() override;
    /// Stops the gauge, empties it and ends the visit.
    void ExitEvent() override;
    /// Releases the world towards this gate's stage and hides the
    /// transition screen; for a scene control, nothing of the game calls it.
    void MoveNextStage();

    /// Whether the gauge of this visit has been started.
    [[nodiscard]] bool IsFillStarted() const { return !_coFillAmount.empty(); }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    int _nextStageLevel = 0;
    NextStageUIInfo _uiInfo;

private:
    engine::RoutineHandle _coFillAmount;
};

}  // namespace Zuzeze::Common

#pragma once
// The content of the stage switch and the first prison's opening: the
// transition canvas with its two clips, the story dialog, the floor-list
// stage-select popup with its five floors and state sprites, the gate's
// floor gauge and warden zone, the opening's saluting guards and the
// opening director's length.

#include "engine/Runtime.h"

namespace engine {
class GameObject;
}

namespace Zuzeze::Common {
class NextStage;
struct OpeningFlowHelper;
}  // namespace Zuzeze::Common

namespace Zuzeze::Opening {
class OpeningFlowController;
}

namespace content {

/// Seconds of the transition canvas's show and hide clips.
inline constexpr float kTransitionClipLength = 0.5f;
/// Seconds of the dialog's open animation.
inline constexpr float kDialogOpenLength = 0.5f;
/// Seconds of the narrated opening timeline (played only when "OP_NT_AB" is on).
inline constexpr double kOpeningTimelineLength = 20.0;

/// The transition canvas, the dialog view and the popup's sprites.
void register_stage_switch_content(engine::Resources& resources);
/// The root of the template "Popup/WorldMap".
void BuildWorldMapPopup(engine::GameObject& root);
/// The gate's warden zone and floor gauge.
void DressGate(engine::GameObject& building, Zuzeze::Common::NextStage& gate);
/// The decorative guards' salute animators.
void DressOpening(Zuzeze::Opening::OpeningFlowController& controller);
/// The game scene's opening director.
void DressOpeningHelper(Zuzeze::Common::OpeningFlowHelper& helper);

}  // namespace content

#pragma once
// The opening cinematic of stage 1, played while the counter has not been
// bought on it: an optional narrated timeline ("OP_NT_AB"), then the pieces
// of the prison shown one by one, the two decorative guards saluting after
// the fifth, and the welcome dialog; the HUD comes back once the player has
// closed it. Init runs at every world build of stage 1; the opening routine
// runs on the stage-wide host, so a stage switch stops it. Once the counter
// is bought the prison starts with its normal background and a free warden.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/Animator.h"
#include "framework/util/BehaviourBase.h"
#include "game/world/opening/OpeningFlowHelper.h"

namespace Zuzeze::Opening {

class OpeningFlowController : public Kavendro::Util::BehaviourBase {
public:
    static constexpr const char* LEFT_START = "IsLeftStart";
    static constexpr const char* RIGHT_START = "IsRightStart";
    static constexpr float WaitOpenObject = 0.1f;
    static constexpr float WaitSalute = 0.5f;
    static constexpr double TimelineSkipPercent = 0.95;
    static constexpr int DecoGuardStartObjectIndex = 5;

    void Init(const Zuzeze::Common::OpeningFlowHelper& helper);
    /// Starts the opening routine on the stage-wide host; for a scene
    /// control, nothing of the game calls it.
    void OpenStage();
    /// Both guards on, each its salute trigger, local scale 0.
    void PlayDecoGuard();

    [[nodiscard]] bool IsInited() const { return _isInited; }
    [[nodiscard]] bool OpenNarrative() const { return _openNarrative; }
    [[nodiscard]] bool IsPlaying() const { return _coOpening.running(); }

    /// The game scene's director outlives the stage: its stop handler goes.
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // Set in the stage template.
    std::vector<engine::Handle<engine::Animator>> _decoGuards;
    std::vector<engine::Handle<engine::GameObject>> _openingObject;
    engine::Handle<engine::GameObject> _backgroundOrigin;

private:
    engine::Routine AnimationStart();
    void FreeWarden() const;

    engine::Handle<engine::TimelineDirector> _playableDirector;
    engine::Handle<engine::GameObject> _directorCamera;
    engine::Handle<engine::GameObject> _backgroundDirector;
    engine::Handle<engine::GameObject> _actors;
    bool _openNarrative = true;
    bool isDone = false;
    bool _isInited = false;
    engine::compat::EventToken _stoppedToken;
    engine::RoutineHandle _coOpening;
};

}  // namespace Zuzeze::Opening

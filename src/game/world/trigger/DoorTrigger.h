#pragma once
// A door that opens while anybody counted is inside and closes 1 s after the
// last one has left; an entry during that second keeps it open. The count
// never goes below 0: the engine forgets a pair without an exit when either
// collider is switched off and gives a fresh enter when it comes back, so
// exits and enters need not pair up.

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/Animator.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Trigger {

class DoorTrigger final : public TriggerBase {
public:
    static constexpr const char* IS_OPEN_NAME = "IsOpen";
    static constexpr double CLOSE_DELAY_SECONDS = 1.0;
    /// The animator parameter id of "IsOpen".
    [[nodiscard]] static int IS_OPEN();

    /// Set in the editor.
    engine::Handle<engine::Animator> _doorAnimator;

    /// A door without its animator is reported; it counts on, unseen.
    void OnStart() override;
    void EnterEvent() override;
    void ExitEvent() override;

    [[nodiscard]] int CurrentCount() const { return _currentCount; }
    [[nodiscard]] bool IsClosing() const { return _coTrigger.running(); }

    void visit_refs(engine::RefVisitor& v) override;

private:
    engine::Routine Co_Close();
    void SetOpen(bool open);

    int _currentCount = 0;
    engine::RoutineHandle _coTrigger;
};

}  // namespace Zuzeze::Trigger

#pragma once
// The mess a prisoner leaves at a cell toilet (pooled). Whoever stands on it
// cleans it in Fill_DURATION seconds, the gauge showing the progress; a
// cleaned mess hands its spot back to its toilet through the done action and
// goes back to its pool. Leaving stops the cleaning.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "framework/pool/IPool.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Toilet {

class PoopItem : public Zuzeze::Trigger::TriggerBase, public Zuzeze::Pool::IPool {
public:
    using DoneAction = std::function<void(const engine::Handle<engine::GameObject>&)>;

    static constexpr float Fill_DURATION = 2.0f;

    /// The cleaning gauge: its x scale shows the progress (0 to 1).
    engine::Handle<engine::GameObject> _imgFill;

    /// The action run with this mess once it is cleaned or handed back.
    void Init(DoneAction done);

    void EnterEvent() override;
    void ExitEvent() override;
    void OnStart() override;

    engine::Handle<engine::GameObject> PoolObject() override { return game_object_handle(); }
    /// The done action runs (the toilet frees the spot); scale 1, no
    /// rotation, hidden.
    void ReturnPool() override;

    [[nodiscard]] float Progress() const { return _curTime; }
    [[nodiscard]] bool IsCleaning() const { return _coFill.running(); }

    void visit_refs(engine::RefVisitor& v) override;

private:
    engine::Routine Co_Fill();
    void ShowGauge() const;
    void StopCleaningAnimation() const;

    float _curTime = 0.0f;
    DoneAction _doneCallback;
    engine::RoutineHandle _coFill;
};

}  // namespace Zuzeze::Toilet

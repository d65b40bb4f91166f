#pragma once
// One item of the HUD's boost list: a gauge of the time left and the time as
// minutes and seconds, refreshed once a second on the stage-wide host (a
// stage release stops it; the buff manager restarts it after every grant and
// every stage switch). The animator's int "iState" tells the item's state:
// 0 before its first update, 1 while the boost runs, 2 once it ended. A state
// change reports the item to the list (slot callback) after the item's
// animation had its time: at once when it became active, 0.5 s later when it
// ended. The vehicle item pictures the warden's vehicle; the guard item
// counts charges against the charges granted and refreshes every frame.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "uikit/UIBase.h"

namespace Zuzeze::Buff {

class IBuffInst;

class BuffItemView_Base : public Kavendro::UIv2::UIBase {
public:
    void visit_refs(engine::RefVisitor& v) override
    {
        v(IMG_Progress);
        v(TMP_Duration);
    }

    // --- set in the template ---------------------------------------------------
    /// A filled image: the gauge.
    engine::Handle<engine::Image> IMG_Progress;
    engine::Handle<engine::RichLabel> TMP_Duration;
};

class BuffItemView : public BuffItemView_Base {
public:
    /// The item's transform and whether it became active.
    using OnActive = std::function<void(engine::Handle<engine::UiRect>, bool)>;

    /// The animator's int parameter of the item's state.
    static constexpr const char* HASH_STATE = "iState";
    static constexpr float ANIM_WAIT_S = 0.0f;
    static constexpr float ANIM_WAIT_L = 0.5f;
    static constexpr int STATE_DEFAULT = 0;
    static constexpr int STATE_ACTIVE = 1;
    static constexpr int STATE_INACTIVE = 2;
    static constexpr double UPDATE_PERIOD = 1.0;

    /// The first action given stays; then Init with the timer.
    virtual void Init(const IBuffInst* inst, OnActive onActive);
    /// Back to state 0, then the update routine restarted.
    virtual void Init(const IBuffInst* inst);
    /// Restarts the one-second update routine on the stage-wide host.
    void InitUpdater();

    [[nodiscard]] virtual int State() const { return _state; }
    [[nodiscard]] virtual const IBuffInst* Inst() const { return _inst; }
    /// The transform the list places in its slots.
    [[nodiscard]] engine::Handle<engine::UiRect> Rect() const;

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::Animator> _animator;

protected:
    virtual void _InitUpdater() {}
    virtual void _LateUpdate() {}
    void _Update();
    /// The animator's state, and on a change the slot report after the wait.
    /// The guard passes its own state and routine slot.
    void ApplyState(int state, int& current, engine::RoutineHandle& slot);
    void SetAnimatorState(int state);

    /// The slot report outlives a hidden item and a stage release: it runs
    /// on App, holding the item by handle.
    static engine::Routine Co_InvokeAfterAnimation(engine::Handle<BuffItemView> self, bool isActive);
    virtual void OnAfterAnimation(bool isActive);
    /// Runs first when an item ends (the guard starts a new total).
    virtual void ResetGuardTotal() {}

    const IBuffInst* _inst = nullptr;
    OnActive _onActive;
    int _state = STATE_DEFAULT;
    engine::RoutineHandle _coInvokeAfterAnimation;
    engine::RoutineHandle _coUpdate;

private:
    static engine::Routine Co_Update(engine::Handle<BuffItemView> self);
};

class BuffItemView_Vehicle : public BuffItemView {
public:
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    /// One picture per vehicle variant.
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;
    engine::Handle<engine::Image> _icon;

protected:
    /// The picture of the stored vehicle variant; a variant without a
    /// picture shows the first one, with a warning.
    void _InitUpdater() override;
    void _LateUpdate() override {}
};

/// The guard item keeps its own timer, state and action: the one-second
/// routine it inherits finds the base's timer unset and stays idle, and the
/// item refreshes itself every frame instead.
class BuffItemView_Guard : public BuffItemView {
public:
    void Init(const IBuffInst* inst, OnActive onActive) override;
    void Init(const IBuffInst* inst) override;
    void update() override;
    void on_destroy() override;

    [[nodiscard]] int State() const override { return _state; }
    [[nodiscard]] const IBuffInst* Inst() const override { return _inst; }
    [[nodiscard]] float StartAmount() const { return startAmount; }
    [[nodiscard]] int BaseAmount() const { return _baseAmount; }

    /// The charges that fill the gauge; it grows with a grant and starts
    /// anew after the boost ended.
    float startAmount = 0.0f;

protected:
    void OnAfterAnimation(bool isActive) override;
    void ResetGuardTotal() override { startAmount = 0.0f; }

private:
    const IBuffInst* _inst = nullptr;
    OnActive _onActive;
    int _state = STATE_DEFAULT;
    engine::RoutineHandle _coInvokeAfterAnimation;
    int _baseAmount = 0;
};

}  // namespace Zuzeze::Buff

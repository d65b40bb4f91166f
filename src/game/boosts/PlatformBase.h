#pragma once
// A boost pad: animates in and out, fills its gauge while the warden stands
// on it with the screen released, and reports an interaction once he has
// stood there for its interaction time; once per visit. Pads live in their
// controller's pool; every kind of pad supplies Refresh.
//
// A pad taken from the pool or shown starts clean (gauge empty, not ready,
// not interacted): a pad hidden while the warden stood ready on it never
// comes back ready. Only a collider on a layer of the target mask counts as
// the warden, for entering and staying as for leaving: someone else walking
// out of the pad leaves the warden's gauge running. A pad playing its hide
// clip no longer counts the warden standing on it.

#include <functional>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/world/ClipPlayer.h"
#include "engine/world/LayerMask.h"
#include "engine/world/TriggerListener.h"
#include "framework/pool/IPoolObject.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::RV {

class PlatformBase : public Kavendro::Util::BehaviourBase,
                     public engine::TriggerListener,
                     public Kavendro::Util::IPoolObject {
public:
    static constexpr std::string_view ANI_SHOW = "Platform_Show";
    static constexpr std::string_view ANI_HIDE = "Platform_Hide";

    // --- set in the template ---------------------------------------------
    engine::Handle<engine::ClipPlayer> _animation;
    engine::Handle<engine::Image> _imgProgress;
    engine::LayerMask _targetMask;
    float _interactDuration = 0.5f;

    // --- set by the handler's generator -------------------------------------
    std::function<void()> _onHide;
    std::function<void()> _onInteract;

    void Init(std::function<void()> onInteract, std::function<void()> onHide);

    [[nodiscard]] const std::function<void()>& ReadyPlatform() const { return _readyPlatform; }
    void ReadyPlatform(std::function<void()> action) { _readyPlatform = std::move(action); }
    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] bool IsReadyInteract() const { return _isReadyInteract; }
    [[nodiscard]] bool IsInteracted() const { return _isInteracted; }

    // --- pooled object --------------------------------------------------------
    void SetOwnPool(Kavendro::Util::IPoolBase* pool) override { _ownPool = pool; }
    [[nodiscard]] Kavendro::Util::IPoolBase* OwnPool() const override { return _ownPool; }
    void OnGenerate() override {}
    void OnGet() override;
    void OnReturn() override;
    void OnTerminate() override {}

    void Show(engine::Vector3 position);
    /// Plays the hide clip; once it has finished, the hide callback and back
    /// to the pool.
    virtual void Hide();
    /// As Hide; kinds with a reward exit override it.
    virtual void Hide(bool isRewarded);
    /// Updates what the pad displays.
    virtual void Refresh() = 0;

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
    void visit_refs(engine::RefVisitor& v) override;

protected:
    PlatformBase() = default;
    PlatformBase(const PlatformBase&) = default;
    /// For pads with their own exit: no longer shown, nothing to interact with.
    void MarkHidden()
    {
        _isVisible = false;
        _isReadyInteract = false;
    }

private:
    [[nodiscard]] bool IsTarget(const engine::Collider& other) const;
    void ResetInteraction();
    void SetGauge(float value);

    std::function<void()> _readyPlatform;
    bool _isVisible = false;
    float _enterTime = 0.0f;
    bool _isReadyInteract = false;
    bool _isInteracted = false;
    engine::RoutineHandle _coAnimate;
    Kavendro::Util::IPoolBase* _ownPool = nullptr;
};

}  // namespace Zuzeze::RV

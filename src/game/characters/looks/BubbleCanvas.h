#pragma once
// The head bubble of a prisoner: a need icon and a fill gauge over the head,
// turned to the camera. A fill runs on the stage host, so a stage release
// ends it; when full the bubble shrinks to its follow size and the callback
// runs. Show activates _objCanvas and Hide deactivates the bubble's own
// object: the template makes them the same object.

#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/world/camera/LookAtCanvas.h"

namespace Zuzeze::Prisoner {

class BubbleCanvas : public Zuzeze::Common::LookAtCanvas {
public:
    using Action = std::function<void()>;

    static constexpr engine::Vector3 ORIGIN_SIZE{1.0f, 1.0f, 1.0f};
    static constexpr engine::Vector3 FOLLOW_SIZE{0.7f, 0.7f, 0.7f};
    static constexpr float GAUGE_FILL_TIME = 0.3f;
    static constexpr float SHRINK_TIME = 0.15f;

    void Show(const std::shared_ptr<engine::Sprite>& sprite);
    /// Show, then a fill of no duration and the shrink.
    void ShowWithFullGauge(const std::shared_ptr<engine::Sprite>& sprite);
    /// Stops the gauge without its callback and hides the bubble.
    void Hide();
    /// From 0 over `time` seconds (0: GAUGE_FILL_TIME).
    void StartFillGague(float time, Action callback);
    /// Stops the gauge and scales the bubble back; the fill goes to 0.
    void StopFillGauge();
    /// Stops the gauge; the image keeps its fill.
    void PauseFillGauge();
    /// A new fill from 0, without showing the gauge again.
    void ResumeFillGauge(float time, Action donecallback);
    void IsActivityExpIcon(bool isActive);

    [[nodiscard]] bool IsFilling() const { return _coFill.running(); }

    void on_disable() override;
    void visit_refs(engine::RefVisitor& v) override;

    /// Set on the template.
    engine::Handle<engine::GameObject> _objCanvas;
    engine::Handle<engine::Image> _imgSprite;
    engine::Handle<engine::Image> _imgFill;
    engine::Handle<engine::GameObject> _exitExpIcon;

private:
    void StartFill(float time, Action callback);
    void StopFill();
    static engine::Routine Co_Fill(engine::Handle<BubbleCanvas> self, float time, Action callback);

    engine::RoutineHandle _coFill;
};

}  // namespace Zuzeze::Prisoner

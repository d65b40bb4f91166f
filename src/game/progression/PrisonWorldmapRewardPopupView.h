#pragma once
// The small gift that shows over the HUD when a stage-progress reward has
// become claimable and then flies into the world-map button's red dot. It
// shows only once the player has opened a stage's info panel.

#include <functional>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Vector2.h"
#include "game/world/util/Tween.h"
#include "uikit/UIBase.h"

namespace engine {
class Animator;
class GameObject;
class UiRect;
}  // namespace engine

namespace Zuzeze::WorldMap {

class PrisonWorldmapRewardPopupView : public Kavendro::UIv2::UIBase {
public:
    using Action = std::function<void()>;

    static constexpr float JUMP_DISTANCE = 10.0f;
    static constexpr float JUMP_HEIGHT = 20.0f;
    static constexpr const char* ANIM_RESET_TRIGGER = "Show";
    static constexpr float ANIM_DONE = 0.95f;
    static constexpr float WAIT_AFTER_ANIM = 0.2f;
    static constexpr float FLY_TIME = 0.4f;
    static constexpr float END_SCALE = 0.35f;

    /// Shows the gift and lets it fly; `onHide` runs when it has arrived.
    void Show(Action onHide);
    void Hide();
    void Init() { Hide(); }

    [[nodiscard]] bool IsFlying() const { return !_coUpdateIcon.empty(); }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::Animator> _popupAnimator;
    engine::Handle<engine::GameObject> _gbGiftBox;
    engine::Handle<engine::GameObject> _gbContents;
    engine::Handle<engine::UiRect> _rtContents;
    engine::Vector2 _originAnchorPos{};
    Zuzeze::Util::Tween::ECurveType eCurveType = Zuzeze::Util::Tween::ECurveType::Linear;

private:
    engine::Routine Co_UpdateIcon(Action onHide);

    engine::Handle<engine::UiRect> _targetPos;
    Action _onHideCallback;
    engine::RoutineHandle _coUpdateIcon;
};

}  // namespace Zuzeze::WorldMap

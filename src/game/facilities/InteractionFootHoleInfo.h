#pragma once
// The coloured foot circle under an interactive spot: while someone stands
// in it the circle and the hole grow a little (0.1 s, linear), the hole
// takes the enter colour while the spot works, and both shrink back and the
// hole takes the exit colour when they leave. A circle without its sprite or
// transform skips that part. Each call is also recorded.

#include "engine/Handle.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Common {

class InteractionFootHoleInfo : public Kavendro::Util::BehaviourBase {
public:
    static constexpr engine::Vector3 ENTER_CIRCLE_SIZE{1.25f, 1.25f, 1.25f};
    static constexpr engine::Vector3 ENTER_HOLE_SIZE{1.05f, 1.05f, 1.05f};
    static constexpr engine::Color32 ENTER_COLOR{92, 255, 0, 255};
    static constexpr engine::Color32 EXIT_COLOR{204, 188, 191, 255};
    static constexpr float SCALE_TIME = 0.1f;

    void EnterFootHole();
    void Interaction();
    void ExitFootHole();
    void SetFootHole(const engine::Handle<engine::SpriteRenderer>& footHole,
                     const engine::Handle<engine::GameObject>& circle);

    [[nodiscard]] bool IsEntered() const { return _isEntered; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the scene ---------------------------------------------------------------
    engine::Handle<engine::SpriteRenderer> _footHole;
    engine::Handle<engine::GameObject> _circle;
    engine::Color32 _enterColor = ENTER_COLOR;
    engine::Color32 _exitColor = EXIT_COLOR;

private:
    bool _isEntered = false;
};

}  // namespace Zuzeze::Common

#pragma once
// One roll of toilet paper, made by the stage's toilet-paper maker and
// carried by the warden to an empty toilet. It grows in over 0.1 s when put
// out and goes back to the maker through its return event.

#include "game/world/stack/StackableBase.h"

namespace Zuzeze::Toilet {

class ToiletPaper final : public Zuzeze::Common::StackableBase {
public:
    static constexpr float SPAWN_DURATION = 0.1f;

    ToiletPaper() { _type = Zuzeze::Common::EType::ToiletPaper; }

    /// Raises the return event with the roll, then scale 1 and hidden.
    void Return() override;
    /// Placed at the pose, scale 0 growing to 1, shown.
    void Spawn(engine::Vector3 position, engine::Quaternion rotation) override;
};

}  // namespace Zuzeze::Toilet

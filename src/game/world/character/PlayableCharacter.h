#pragma once
// The warden, as far as the game scene and the stage root use it yet: where
// it stands (placed at the stage's start), its release at a stage switch and
// its train of prisoners for the save (empty until the train exists). The
// warden's object, movement and carrying come with the warden.
// State belongs to the current runtime.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"

namespace Zuzeze::Playable {

class PlayableCharacter {
public:
    /// Places the warden at the transform's position; an absent transform is
    /// logged and leaves the warden where it is.
    static void SetPosition(const engine::Handle<engine::GameObject>& spawn);
    [[nodiscard]] static engine::Vector3 Position();
    /// The warden's object; none until the warden exists.
    [[nodiscard]] static engine::Handle<engine::GameObject> GetTransform();
    static void Release();

    PlayableCharacter() = delete;
};

}  // namespace Zuzeze::Playable

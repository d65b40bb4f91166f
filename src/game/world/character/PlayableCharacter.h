#pragma once
// The warden, as far as the game scene, the stage root and the purchase loop
// use it yet: where it stands (placed at the stage's start), whether it
// walks, the anchor its money flies from and to, its release at a stage
// switch and its train of prisoners for the save (empty until the train
// exists). The warden's object, movement and carrying come with the warden;
// until then a test scripts the walking and the anchor.
// State belongs to the current runtime.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "data/save/SaveData_WorldInners.h"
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
    /// Walking, as the joystick holds it; payments wait while it walks.
    [[nodiscard]] static bool IsMoving();
    /// The anchor money flies from and to; none until the warden exists.
    [[nodiscard]] static engine::Handle<engine::GameObject> GetResourceTransform();
    /// Restores the saved train from the warden's inner record (recorded).
    static void LoadPrisoner(const Zuzeze::Data::SaveData_WorldInners::WorldInnerData* inner);

    static void SetMovingForTests(bool moving);
    static void SetResourceTransformForTests(const engine::Handle<engine::GameObject>& anchor);

    PlayableCharacter() = delete;
};

}  // namespace Zuzeze::Playable

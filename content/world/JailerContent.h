#pragma once
// The working jailers of a stage's posts: the intake jailer ("Inout") on the
// intake posts, who takes checked-in prisoners to beds and releasing ones to
// the release desk, and the mine jailer ("Mine") on the mine's post, who
// takes miners to the mine and back to their cells. Each stands at its post
// with its navigation agent, body collider, animator, train anchors and the
// far end of its patrol. The desk posts' jailers only man their desks and
// stay figures without an agent.

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/world/AnimatorController.h"

namespace Zuzeze::Jailer {
class JailerBase;
}

namespace content {

/// The jailer kind a post of `staff` carries: the mine's staff serve the
/// mine, every other post's jailer takes prisoners in and out.
engine::Handle<Zuzeze::Jailer::JailerBase> AddPostJailer(engine::GameObject& person, const std::string& staff);

/// The jailers' animator: the spawn clip, then idle and walk on "is_move"
/// (gait "move_value"), the afraid pose on "is_afraid", the attack on
/// "Attack" and the guard's entrance clip on "IsInit".
std::shared_ptr<const engine::AnimatorController> JailerController();

/// Makes the jailer of the post building `building` (layout object `name`)
/// a working one when the layout names a working post; other posts are
/// left as they are.
void EquipPostJailer(const std::string& name, engine::GameObject& building);

}  // namespace content

#pragma once
// The rewarded guard's body: its navigation agent, body collider, the
// jailers' animator (with the guard's entrance on "IsInit"), its weapon and
// the anchors its states use, the head among them.

#include "engine/GameObject.h"

namespace Zuzeze::Jailer {
class GuardJailer;
}

namespace content {

void BuildGuardBody(engine::GameObject& person, Zuzeze::Jailer::GuardJailer& guard);

}  // namespace content

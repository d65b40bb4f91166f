#pragma once
// A figure shown at a spawn point, facing its way.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Character {

class Supervisor final : public Kavendro::Util::BehaviourBase {
public:
    void Spawn(const engine::Handle<engine::GameObject>& spawnTR);
    void Hide() {}
};

}  // namespace Zuzeze::Character

#pragma once
// The prisoner's hat. It is handed out and taken back with its prisoner:
// taken back, it is its own size again, whatever grew or shrank it.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/pool/IPool.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Prisoner {

class PrisonerHat : public Kavendro::Util::BehaviourBase, public Zuzeze::Pool::IPool {
public:
    [[nodiscard]] engine::Handle<engine::GameObject> PoolObject() override { return game_object_handle(); }
    void ReturnPool() override { transform().set_local_scale(engine::Vector3::one()); }
};

}  // namespace Zuzeze::Prisoner

#pragma once
// The pooled effect shown while a character's skin changes.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/pool/IPool.h"

namespace Zuzeze::Character::Skin {

class SkinChangeEffect final : public engine::Behaviour, public Zuzeze::Pool::IPool {
public:
    engine::Handle<engine::GameObject> PoolObject() override { return game_object_handle(); }
    /// Back at unit scale, whatever the character it played on was scaled to.
    void ReturnPool() override;
    /// Each spawn plays the object's particles from the start.
    void on_enable() override;
};

}  // namespace Zuzeze::Character::Skin

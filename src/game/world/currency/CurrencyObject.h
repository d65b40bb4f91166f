#pragma once
// The pooled object of a money or experience pile. It carries one look per
// stage and shows, whenever it is enabled, only the look of the current
// stage (the first look is stage 1's).

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/pool/IPool.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Currency {

class CurrencyObject : public Kavendro::Util::BehaviourBase, public Zuzeze::Pool::IPool {
public:
    void on_enable() override;

    [[nodiscard]] engine::Handle<engine::GameObject> PoolObject() override { return game_object_handle(); }
    /// Unit scale, no rotation.
    void ReturnPool() override;

    void visit_refs(engine::RefVisitor& v) override;

    /// Set in the template: the looks of stages 1, 2, ...
    std::vector<engine::Handle<engine::GameObject>> _gbMoney;
};

}  // namespace Zuzeze::Currency

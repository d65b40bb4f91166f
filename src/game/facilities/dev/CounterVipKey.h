#pragma once
// Developer aid on the check-in desk: each release of the Space key of a
// connected keyboard brings a VIP to the head of the line, taken from the
// pool beside the desk (1, 0, 2 in world axes). Developer builds only.

#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Common {

class Counter;

class CounterVipKey : public Kavendro::Util::BehaviourBase {
public:
    static constexpr engine::Vector3 SPAWN_OFFSET{1.0f, 0.0f, 2.0f};

    void update() override;
    void visit_refs(engine::RefVisitor& v) override { v(_counter); }

    engine::Handle<Counter> _counter;
};

}  // namespace Zuzeze::Common

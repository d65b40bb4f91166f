#pragma once
// For character models whose animation raises the hit event without a
// handler of its own: takes the event and does nothing.

#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Character {

class DummyEventReciver final : public Kavendro::Util::BehaviourBase {
public:
    void OnHitParticle() {}
    void on_create() override { register_call("OnHitParticle", &DummyEventReciver::OnHitParticle); }
};

}  // namespace Zuzeze::Character

#pragma once
// The component the in-game advertising template carries: when its object
// comes to life it reports to the current runtime's in-game advertising
// stand-in, as the real service's object starts the service.

#include "engine/Component.h"

namespace services {

class InGameAdsSdk final : public engine::Behaviour {
public:
    void on_create() override;
};

}  // namespace services

#pragma once
// The component the A/B configuration template carries: when its object
// comes to life it reports to the current runtime's A/B configuration
// stand-in, as the real service's object carries the service's settings.

#include "engine/Component.h"

namespace services {

class AbConfigSdk final : public engine::Behaviour {
public:
    void on_create() override;
};

}  // namespace services

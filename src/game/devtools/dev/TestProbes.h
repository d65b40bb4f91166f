#pragma once
// Manual probes for test scenes (developer builds only): nothing in the game
// makes them; a scene that holds them runs them.
//
//  - TEST: Q shows the transition screen, W hides it, each logging when done.
//  - Zuzeze::RVPlatform::Test::Update::TEST: sets up the boost-spot manager
//    when its scene begins.
//  - TEST_RVPlatformPoint: sets it up once the loading screen is done.

#include "app/LogClassPrinter.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "framework/util/BehaviourBase.h"

/// Keyboard probe of the transition screen.
class TEST : public engine::Behaviour {
public:
    void update() override;
};

/// The probes' printer, named "TEST".
class TEST_Base : public Kavendro::Util::BehaviourBase {
public:
    [[nodiscard]] static Kavendro::Util::LogClassPrinter& Printer();
};

/// Sets up the boost-spot manager once the loading screen is done; waits for
/// ever in a scene without one.
class TEST_RVPlatformPoint : public engine::Behaviour {
public:
    void on_start() override;
    void update() override {}
    void on_destroy() override {}

private:
    static engine::Routine Co_WaitForLoader();
};

namespace Zuzeze::RVPlatform {

/// A marker with no code.
class TEST : public engine::Behaviour {};

namespace Test::Update {

class TEST : public TEST_Base {
public:
    void on_start() override;
};

}  // namespace Test::Update

}  // namespace Zuzeze::RVPlatform

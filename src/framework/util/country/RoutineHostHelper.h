#pragma once
// A component with no behaviour of its own that hosts timed routines for code
// that has no engine object: one per runtime, found or made on first use and
// kept across scene loads. A second one destroys its own object when it is
// created. Once the app quits none is made any more.

#include "engine/Component.h"

namespace Kavendro::Util {

class RoutineHostHelper : public engine::Behaviour {
public:
    static constexpr const char* NAME = "RoutineHostHelper";

    /// The host, found or made under a lock; null (after a warning) once the app quits.
    [[nodiscard]] static RoutineHostHelper* Instance();

    void on_create() override;
    void on_destroy() override;
    void on_app_quit() override;
};

}  // namespace Kavendro::Util

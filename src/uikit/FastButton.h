#pragma once
// A button that fires on the press rather than on the release, and swallows
// presses that come within 0.5 s of real time after its last fire (so also
// within the first 0.5 s after start-up). The release's click does nothing.

#include "engine/ui/Button.h"

namespace Kavendro::UI {

class FastButton : public engine::Button {
public:
    static constexpr double FIRE_INTERVAL = 0.5;

    [[nodiscard]] double LastFireTime() const { return _lastFireTime; }

protected:
    void press(engine::PointerEventData& e) override;
    void click(engine::PointerEventData& /*e*/) override {}

private:
    double _lastFireTime = 0.0;
};

}  // namespace Kavendro::UI

#pragma once
// The kinds of building platform, as far as the stage root uses them yet:
// the check-in desk's platform, a cell's platform, a jailer post and the
// gate to the next prison. Their purchase handlers and saved values come
// with the purchase loop and the prisoner flow.

#include <functional>

#include "game/world/platform/BuildingPlatform.h"

namespace Zuzeze::Building {

class CounterPlatform : public BuildingPlatform {
public:
    /// A VIP prisoner to the counter's line.
    void SpawnVip();
    /// Prisoners waiting in the counter's line.
    [[nodiscard]] int WatingPrisonerCount() const { return _watingPrisonerCount; }

    /// Set when the desk is built.
    bool IsCreateCounter = false;
    /// The line's length, kept by the counter once it exists.
    int _watingPrisonerCount = 0;
};

class RoomPlatform : public BuildingPlatform {
public:
    void SetEventRoom(bool isEventRoom);
    void SetHoleUpdate(int holeIndex);
    void SetBubbleCanvas(const std::function<void()>& callback);

    [[nodiscard]] bool IsEventRoom() const { return _isEventRoom; }
    [[nodiscard]] int LastHoleIndex() const { return _lastHoleIndex; }

    /// Set in the template: the most prisoners the cell holds.
    int _expandPrisonerMaximum = 3;

private:
    bool _isEventRoom = false;
    int _lastHoleIndex = -1;
};

class JailerPlatform : public BuildingPlatform {};

class NextWorldPlatform : public BuildingPlatform {};

}  // namespace Zuzeze::Building

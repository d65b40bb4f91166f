#pragma once
// The cool-down and the placement loop of one boost placement. The
// cool-down counts up in game time to the configured seconds, after waiting
// for the stage level to reach the minimum; then the placement is ready
// until its pad hides. The loop, every 0.25 s while ready, asks for a
// qualifying spot and lets the owner place or re-place its pad. Both
// routines are hosted by App, so they run on across a stage switch; the
// destructor cancels them.

#include <cstdint>
#include <functional>

#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "game/boosts/EPlatformType.h"

namespace Zuzeze::RV {

class PlacementInst {
public:
    /// The only stage on which the minimum level gates the placement loop.
    static constexpr int MINLEVEL_APPLY_STAGE = 1;
    static constexpr float UPDATE_SEC = 0.25f;

    /// The counter starts at the stagger bag's next fraction of `cooltime`.
    PlacementInst(EPlatformType platformType, int minLevel, float cooltime, std::function<int()> onGetStageLevel,
                  std::function<bool()> onDetectPoints, std::function<void()> onActive);
    PlacementInst(const PlacementInst&) = delete;
    PlacementInst& operator=(const PlacementInst&) = delete;
    ~PlacementInst();

    [[nodiscard]] bool IsCool() const { return _isCool; }
    /// The current counter, not the configured cool-down.
    [[nodiscard]] float Cooltime() const { return _curCooltime; }
    [[nodiscard]] float ConfiguredCooltime() const { return _cooltime; }
    [[nodiscard]] int MinLevel() const { return _minLevel; }
    [[nodiscard]] bool IsForced() const { return _isForced; }
    [[nodiscard]] EPlatformType PlatformType() const { return _platformType; }
    [[nodiscard]] bool IsUpdating() const { return _coUpdate.running(); }
    [[nodiscard]] bool IsCooling() const { return _coCool.running(); }

    void StartUpdate();
    /// Restarts the cool-down routine; the counter keeps its value.
    void StartCool();
    /// As StartCool, with the cool-down already elapsed; the argument is not used.
    void StartCool(float cooltime);
    /// Counter 0 and both routines cancelled; the ready flag stays.
    void StopCool();
    void SetRvActiveForce() { _isForced = true; }
    void SetRvInactiveForce() { _isForced = false; }

private:
    engine::Routine Co_Cool();
    engine::Routine Co_Update();

    EPlatformType _platformType = EPlatformType::Unknown;
    int _minLevel = 0;
    float _cooltime = 0.0f;
    float _curCooltime = 0.0f;
    bool _isCool = false;
    bool _isForced = false;
    engine::RoutineHandle _coCool;
    engine::RoutineHandle _coUpdate;
    std::uint32_t _runtimeSerial = engine::runtime().serial();
    std::function<int()> _onGetStageLevel;
    std::function<bool()> _onDetectPoints;
    std::function<void()> _onActive;
};

}  // namespace Zuzeze::RV

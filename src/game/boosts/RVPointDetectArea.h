#pragma once
// The scene object that gives one boost kind its detection area: once the
// boost manager is initialised it registers itself under its kind; when
// destroyed it withdraws itself, but only while it is still the kind's
// area (a later area of the kind stays). Position, forward and rotation are
// its transform's, read at each call, so an area that moves detects around
// where it is now.

#include "engine/Routine.h"
#include "framework/util/BehaviourBase.h"
#include "game/boosts/EPlatformType.h"
#include "game/boosts/IDetectArea.h"

namespace Zuzeze::RV {

class RVPointDetectArea : public Kavendro::Util::BehaviourBase, public IDetectArea {
public:
    // --- set in the scene ------------------------------------------------------
    EPlatformType _platformType = EPlatformType::Unknown;
    float _radius = 0.0f;
    float _halfAngle = 110.0f;

    [[nodiscard]] EPlatformType PlatformType() const { return _platformType; }
    [[nodiscard]] engine::Vector3 Forward() const override;
    [[nodiscard]] engine::Vector3 Position() const override;
    [[nodiscard]] engine::Quaternion Rotation() const override;
    [[nodiscard]] float Radius() const override { return _radius; }
    [[nodiscard]] float HalfAngle() const override { return _halfAngle; }
    [[nodiscard]] bool IsRegisted() const { return _isRegisted; }

    void Regist();

    void on_start() override;
    void on_destroy() override;

private:
    engine::Routine Co_WaitManager();

    bool _isRegisted = false;
};

}  // namespace Zuzeze::RV

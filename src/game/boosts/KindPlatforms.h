#pragma once
// The pads of the boost kinds that show little or nothing of their own:
// the capacity pad writes the capacity it adds; the others display only
// what every pad does (gauge and clips). Nothing makes the worker capacity
// pad: that kind has no handler.

#include "engine/ui/RichLabel.h"
#include "game/boosts/PlatformBase.h"

namespace Zuzeze::RV {

class PlayerCapacityPlatform : public PlatformBase {
public:
    engine::Handle<engine::RichLabel> _tmpAmount;
    /// "+ {0}" with the capacity the boost adds.
    void Refresh() override;
    void visit_refs(engine::RefVisitor& v) override;
};

class PrisonEventGuardPlatform : public PlatformBase {
public:
    /// Kept by the template; never written.
    engine::Handle<engine::RichLabel> _tmpAmount;
    void Refresh() override {}
    void visit_refs(engine::RefVisitor& v) override;
};

class VehiclePlatform : public PlatformBase {
public:
    void Refresh() override {}
};

class WorkerSpeedPlatform : public PlatformBase {
public:
    void Refresh() override {}
};

class PrisonCleanerPlatform : public PlatformBase {
public:
    void Refresh() override {}
};

class WorkerCapacityPlatform : public PlatformBase {
public:
    void Refresh() override {}
};

}  // namespace Zuzeze::RV

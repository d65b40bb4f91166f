#pragma once
// A building platform as the world unlock data sees it. The unlock data
// keeps its platforms as shared objects while the engine owns the platform
// component, so the adapter holds the platform's handle and answers as a
// platform that is not there (no objects, not bought, status None) once the
// platform is gone.

#include "data/sheets/IWorldPlatform.h"
#include "engine/Handle.h"
#include "game/world/platform/BuildingPlatform.h"

namespace Zuzeze::Building {

class WorldPlatformAdapter final : public Zuzeze::StaticData::IWorldPlatform {
public:
    explicit WorldPlatformAdapter(engine::Handle<BuildingPlatform> platform) : _platform(platform) {}

    [[nodiscard]] engine::Handle<engine::GameObject> PlatformObject() const override
    {
        return _platform ? _platform->game_object_handle() : engine::Handle<engine::GameObject>{};
    }
    [[nodiscard]] engine::Handle<engine::GameObject> PurchasePlace() const override
    {
        return _platform ? _platform->TR_PurchasePlace() : engine::Handle<engine::GameObject>{};
    }
    [[nodiscard]] bool IsPurchase() const override { return _platform && _platform->IsPurchase(); }
    [[nodiscard]] Zuzeze::Data::PurchaseStatus::STATUS GetPlatformStatus() const override
    {
        return _platform ? _platform->GetPlatformStatus() : Zuzeze::Data::PurchaseStatus::STATUS::None;
    }
    void SetNewPurchaseStatus(Zuzeze::Data::PurchaseStatus::STATUS status) override
    {
        if (_platform) {
            _platform->SetNewPurchaseStatus(status);
        }
    }

    [[nodiscard]] const engine::Handle<BuildingPlatform>& Platform() const { return _platform; }

private:
    engine::Handle<BuildingPlatform> _platform;
};

}  // namespace Zuzeze::Building

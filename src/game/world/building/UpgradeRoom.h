#pragma once
// The building where the warden opens the character-upgrade panel: the
// camera zooms in while the warden is inside. It shows the red-dot arrow
// while an upgrade is affordable and the warden is not inside, is a compass
// target meanwhile, and is a guide step until the first character upgrade of
// the stage is done.
//
// UpgradeZoneTrigger opens the same panel from a plain zone, without the
// camera; CharacterUpgradeStat is a building that does nothing itself.

#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/progression/IOnboard.h"
#include "game/progression/ITargetRoomRedDot.h"
#include "game/ui/INavigatable.h"
#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Building {

class UpgradeRoom : public BuildingBase,
                    public Zuzeze::UI::Upgrade::ITargetRoomRedDot,
                    public Zuzeze::Onboard::IOnboard,
                    public Zuzeze::UI::Navigation::INavigatable {
public:
    static constexpr const char* ONBOARDING_TEXT = "Upgrade your abilities";

    void OnInit() override;
    void EnterEvent() override;
    void ExitEvent() override;
    void on_disable() override;
    void on_destroy() override;

    // --- red dot -----------------------------------------------------------------------
    void ON() override;
    void OFF() override;
    void RegistOnboard(int cost) override;
    void UnRegist() override;

    // --- guide ------------------------------------------------------------------------------
    [[nodiscard]] Zuzeze::Onboard::EOnboardType OnboardType() const override
    {
        return Zuzeze::Onboard::EOnboardType::Tracking;
    }
    [[nodiscard]] std::string Name() const override { return "UpgradeRoom"; }
    [[nodiscard]] int PurchaseCost() const override { return 0; }
    [[nodiscard]] bool IsPriority() const override { return true; }
    [[nodiscard]] bool IsMostPriority() const override { return false; }
    void Show() override;
    void Release() override;
    [[nodiscard]] engine::compat::Event<>& TryShowEvent() override { return _tryShowEvent; }

    // --- compass -----------------------------------------------------------------------------------
    void RegistNavigator() override;
    void UnregistNavigator() override;
    [[nodiscard]] float GetNaviWeight(Zuzeze::UI::Navigation::EWeightType /*weightType*/) const override { return 0.0f; }
    [[nodiscard]] Transform GetWorldPosition() const override { return game_object_handle(); }

    [[nodiscard]] bool IsEnter() const { return _isEnter; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ------------------------------------------------------------------------
    Transform _redDot_Arrow;
    engine::Handle<Zuzeze::Common::InteractionFootHoleInfo> _foothole;
    Transform _onboard_TR;

private:
    void Register();

    engine::compat::Event<> _tryShowEvent;
    engine::compat::EventToken _registerToken;
    bool _isEnter = false;
};

class UpgradeZoneTrigger : public Zuzeze::Trigger::TriggerBase {
public:
    void EnterEvent() override;
    void ExitEvent() override;

    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<Zuzeze::Common::InteractionFootHoleInfo> _foothole;
};

class CharacterUpgradeStat : public BuildingBase {};

}  // namespace Zuzeze::Building

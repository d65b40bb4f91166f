#pragma once
// The first capacity or speed upgrade in the character-upgrade popup: a
// most-priority step that puts the canvas arrow on the popup's control. The
// popup registers it when it opens for an upgrade the warden can afford,
// completes it when that upgrade is bought and unregisters it when it closes
// before. A type already done closes the step at once, with force.

#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"
#include "game/progression/IOnboard.h"

namespace Zuzeze::Onboard {

enum class EUpgradeType : int { None = 0, Cap = 1, Speed = 2, MAX = 3 };

class UpgradePopupOnboard : public Kavendro::Util::BehaviourBase, public IOnboard {
public:
    static constexpr const char* TEMPLATE_PATH = "Onboard/Onboard_CharacterUpgrade";
    static constexpr const char* OBJECT_NAME = "onboard_CharacterUpgrade";

    void Regist();
    void Complete();
    void UnRegist();

    [[nodiscard]] EOnboardType OnboardType() const override { return EOnboardType::CanvasOnboard; }
    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] int PurchaseCost() const override { return 0; }
    [[nodiscard]] bool IsPriority() const override { return true; }
    [[nodiscard]] bool IsMostPriority() const override { return true; }
    void Show() override;
    void Release() override;
    [[nodiscard]] engine::compat::Event<>& TryShowEvent() override { return _tryShowEvent; }

    [[nodiscard]] const engine::Handle<engine::GameObject>& OnboardTR() const { return _onboardTR; }
    void OnboardTR(const engine::Handle<engine::GameObject>& control) { _onboardTR = control; }

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override { v(_onboardTR); }

    EUpgradeType eUpgradeType = EUpgradeType::None;
    // Set by the popup: the control the canvas arrow points at.
    engine::Handle<engine::GameObject> _onboardTR;

private:
    [[nodiscard]] bool IsTypeDone() const;

    engine::compat::Event<> _tryShowEvent;
    engine::compat::EventToken _registToken{};
    bool _hasRegistToken = false;
};

}  // namespace Zuzeze::Onboard

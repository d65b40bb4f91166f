#pragma once
// The floor zone in front of a locked or upgradable building where the
// warden pays the price in. It shows what is left to pay and a fill gauge,
// takes part in the onboarding guide and the compass, and at the price
// raises its Purchase action, to which the building platform and the
// platform kinds attach their handlers (run in the order they were added).
// Every change of the amount paid is told to the payment action, which the
// platform mirrors into its saved purchase status.
//
// The guide's close handler is added to Purchase once, however often the
// guide shows the place.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/IOnboard.h"
#include "game/ui/INavigatable.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Purchase {

class PurchasePlaceBase : public Zuzeze::Trigger::TriggerBase,
                          public Zuzeze::Onboard::IOnboard,
                          public Zuzeze::UI::Navigation::INavigatable {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using PaymentEvent = std::function<void(int paid)>;

    static constexpr const char* ONBOARD_SUFFIX = " : PurchaseOnboard";
    static constexpr const char* COUNT_FORMAT = "{0}";
    static constexpr const char* LEVEL_FORMAT = "Lv {0}";

    // --- the guide (IOnboard) --------------------------------------------------------------
    [[nodiscard]] Zuzeze::Onboard::EOnboardType OnboardType() const override
    {
        return Zuzeze::Onboard::EOnboardType::Comparer;
    }
    [[nodiscard]] std::string Name() const override;
    /// Price minus paid, not clamped.
    [[nodiscard]] int PurchaseCost() const override { return _totalResource - _currentResource; }
    [[nodiscard]] bool IsPriority() const override { return false; }
    [[nodiscard]] bool IsMostPriority() const override { return false; }
    void Show() override;
    /// Leaves the guide and the compass.
    void Release() override;
    [[nodiscard]] engine::compat::Event<>& TryShowEvent() override { return _tryShowEvent; }

    // --- the compass (INavigatable) ------------------------------------------------------------
    /// Only a place with a price is a target.
    void RegistNavigator() override;
    void UnregistNavigator() override;
    [[nodiscard]] float GetNaviWeight(Zuzeze::UI::Navigation::EWeightType weightType) const override;
    [[nodiscard]] Transform GetWorldPosition() const override { return game_object_handle(); }

    // --- payment --------------------------------------------------------------------------------
    /// Starts the payment.
    virtual void MaxGaugeCallback() = 0;

    // --- what the platforms call -------------------------------------------------------------------
    /// Applies the upgrade look, then sets level, price and amount paid; a
    /// price of 0 or less makes the place free.
    void BuildingCost(int totalCost, int payCost, int level);
    void BuildingCost(int totalCost, int payCost);
    /// Keeps the first payment action it is given.
    void Initialize(PaymentEvent paymentEvent);
    void SetActivePurchase(bool active);
    void RegistOnboard(bool onboardCam);
    [[nodiscard]] engine::compat::Event<>& PurchaseEvent() { return _purchase; }
    void SetUnlockLevel(int level) { _unlockLevel = level; }
    void SetIsEnableOnboard(bool isOnboard) { _isOnboard = isOnboard; }
    void SetOnboardingText(std::string text) { _onboardText = std::move(text); }
    void LoadPurchase() { _isFree = true; }
    void UpdateLevelText();
    /// Texts, gauge, the guide's cost and the payment action, after every change.
    void UpdateCounteText();

    // --- state ------------------------------------------------------------------------------------------
    [[nodiscard]] int CurrentResource() const { return _currentResource; }
    void CurrentResource(int value) { _currentResource = value; }
    [[nodiscard]] int Cost() const { return _cost; }
    void Cost(int value) { _cost = value; }
    [[nodiscard]] int Level() const { return _level; }
    void Level(int value) { _level = value; }
    [[nodiscard]] int TotalResource() const { return _totalResource; }
    [[nodiscard]] bool IsFree() const { return _isFree; }
    [[nodiscard]] bool IsStart() const { return _isStart; }
    [[nodiscard]] bool HasNewStatus() const { return _hasNewStatus; }
    [[nodiscard]] bool IsOnboard() const { return _isOnboard; }
    [[nodiscard]] const std::string& OnboardText() const { return _onboardText; }
    [[nodiscard]] int UnlockLevel() const { return _unlockLevel; }
    [[nodiscard]] engine::Handle<engine::Image> Gauge() const { return _fillImg; }
    [[nodiscard]] engine::Handle<engine::Text> CountText() const { return _countText; }

    void OnStart() override;
    void on_enable() override;
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template -------------------------------------------------------------------------------
    /// The guide shows no remaining cost for this place.
    bool _isAlltimeOnboard = false;
    engine::Handle<engine::Image> _fillImg;
    engine::Handle<engine::Text> _countText;
    Transform _onboardTF;
    engine::Handle<engine::Image> _fillImgSub;
    engine::Handle<engine::Text> _unlockCountText;
    engine::Handle<engine::Text> _levelText;
    Transform _upgreadPos;

protected:
    PurchasePlaceBase() = default;
    PurchasePlaceBase(const PurchasePlaceBase&) = default;
    virtual void _Initialize() {}
    /// Runs Purchase's handlers.
    void InvokePurchase() { _purchase.invoke(); }

    int _currentResource = 0;
    int _cost = 1;
    int _level = 1;
    bool _isFree = false;
    int _unlockLevel = 0;
    int _totalResource = 0;

private:
    /// Once per place: the upgrade gauge and text, at the upgrade position.
    void SetUnlockUpgradeStatus();
    void RegisterOnboard();
    void CloseGuide();

    bool _isOnboard = false;
    std::string _onboardText;
    bool _hasNewStatus = false;
    PaymentEvent _paymentEvent;
    engine::compat::Event<> _tryShowEvent;
    engine::compat::Event<> _purchase;
    engine::compat::EventToken _registerOnboardToken;
    engine::compat::EventToken _closeGuideToken;
    bool _isStart = false;
};

}  // namespace Zuzeze::Purchase

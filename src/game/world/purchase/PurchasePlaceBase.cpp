/*
 * Keeps the price and the amount paid of a purchase zone and passes them on to the texts, the
 * gauge, the guide and the payment action through UpdateCounteText. The price, the free flag and
 * the guide option have to be set before OnStart, which reads them to choose between registering
 * with the guide and compass and treating the place as free. Filling the gauge closes the guide,
 * while Purchase is raised separately, by the derived class or by OnStart for a price of 0.
 */
#include "game/world/purchase/PurchasePlaceBase.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "game/progression/OnBoardManager.h"
#include "game/ui/Navigator.h"

namespace Zuzeze::Purchase {

namespace {

using Zuzeze::Onboard::OnBoardManager;
using Zuzeze::UI::Navigation::ENaviType;
using Zuzeze::UI::Navigation::EWeightType;
using Zuzeze::UI::Navigation::Navigator;

// Switches the image's parent object, so everything under that parent goes along; an unset image
// or one without a parent is skipped.
void SetParentActive(const engine::Handle<engine::Image>& image, bool active)
{
    if (image && image->game_object().parent() != nullptr) {
        image->game_object().parent()->set_active(active);
    }
}

}  // namespace

// --- the guide ------------------------------------------------------------------------------

std::string PurchasePlaceBase::Name() const
{
    const engine::GameObject* parent = game_object().parent();
    return (parent != nullptr ? parent->name() : std::string()) + ONBOARD_SUFFIX;
}

void PurchasePlaceBase::Show()
{
    OnBoardManager::OnboardTarget(game_object_handle());
    OnBoardManager::Location(_onboardTF, true);
    OnBoardManager::ShowText(_onboardText);
    // Release clears the token, so the next Show adds the handler again. The handler holds a
    // handle instead of this and does nothing once the place is gone.
    if (!_registerOnboardToken) {
        const engine::Handle<PurchasePlaceBase> me = self<PurchasePlaceBase>();
        _registerOnboardToken = _tryShowEvent.add([me] {
            if (me) {
                me->RegisterOnboard();
            }
        });
    }
    _tryShowEvent.invoke();
}

void PurchasePlaceBase::RegisterOnboard()
{
    // An overpaid place reports 0, which keeps -1 apart for places that show no cost.
    OnBoardManager::UpdateComparerCost(game_object_handle(), _isAlltimeOnboard ? -1 : std::max(0, PurchaseCost()));
    if (!_closeGuideToken) {
        const engine::Handle<PurchasePlaceBase> me = self<PurchasePlaceBase>();
        _closeGuideToken = _purchase.add([me] {
            if (me) {
                me->CloseGuide();
            }
        });
    }
}

void PurchasePlaceBase::CloseGuide()
{
    OnBoardManager::Close(game_object_handle(), this, false);
    Release();
}

void PurchasePlaceBase::Release()
{
    // Release can run twice in one purchase, from the full gauge and then from CloseGuide; the
    // token check makes the second removal a no-op.
    if (_registerOnboardToken) {
        _tryShowEvent.remove(_registerOnboardToken);
        _registerOnboardToken = {};
    }
    _onboardText.clear();
    OnBoardManager::RemoveOnboard(this);
    UnregistNavigator();
}

void PurchasePlaceBase::RegistOnboard(bool onboardCam)
{
    if (_isOnboard) {
        OnBoardManager::RegistOnboard(this, onboardCam);
    }
}

// --- the compass --------------------------------------------------------------------------------

void PurchasePlaceBase::RegistNavigator()
{
    if (_totalResource != 0) {
        Navigator::RegistNavigator(ENaviType::UnlockPurchasePlace, this);
    }
}

void PurchasePlaceBase::UnregistNavigator() { Navigator::UnregistNavigator(ENaviType::UnlockPurchasePlace, this); }

float PurchasePlaceBase::GetNaviWeight(EWeightType weightType) const
{
    switch (weightType) {
    case EWeightType::Cost:
        // The full price, not the rest: 100 with 60 paid still weighs 100.
        return static_cast<float>(_totalResource);
    case EWeightType::Level:
        return static_cast<float>(_unlockLevel);
    default:
        return 0.0f;
    }
}

// --- what the platforms call ------------------------------------------------------------------------

void PurchasePlaceBase::SetUnlockUpgradeStatus()
{
    if (_hasNewStatus) {
        return;
    }
    // The old gauge has to be hidden before _fillImg is pointed at the new one below.
    SetParentActive(_fillImg, false);
    SetParentActive(_fillImgSub, true);
    if (_fillImgSub) {
        _fillImg = _fillImgSub;
    }
    if (_unlockCountText) {
        _countText = _unlockCountText;
    }
    if (_upgreadPos) {
        transform().set_position(_upgreadPos->transform().position());
    }
    _hasNewStatus = true;
}

void PurchasePlaceBase::BuildingCost(int totalCost, int payCost, int level)
{
    // The look and the level come first, because the last call writes to the text and gauge chosen
    // here and shows the level.
    SetUnlockUpgradeStatus();
    _level = level;
    BuildingCost(totalCost, payCost);
}

void PurchasePlaceBase::BuildingCost(int totalCost, int payCost)
{
    _totalResource = totalCost;
    _currentResource = payCost;
    if (totalCost <= 0) {
        _isFree = true;
    }
    UpdateCounteText();
}

void PurchasePlaceBase::Initialize(PaymentEvent paymentEvent)
{
    if (!_paymentEvent) {
        _paymentEvent = std::move(paymentEvent);
    }
    _Initialize();
    // Tells the action at once what is already paid: after BuildingCost(100, 40) it receives 40.
    UpdateCounteText();
}

void PurchasePlaceBase::SetActivePurchase(bool active) { game_object().set_active(active); }

void PurchasePlaceBase::UpdateLevelText()
{
    if (_levelText) {
        _levelText->text = engine::compat::format(LEVEL_FORMAT, _level);
    }
}

void PurchasePlaceBase::UpdateCounteText()
{
    // With 40 of 100 paid the text shows 60 and the gauge 0.4; with 112 of 110 paid, 0 and
    // slightly over 1.
    const int remaining = std::max(0, _totalResource - _currentResource);
    if (_countText) {
        _countText->text = engine::compat::format(COUNT_FORMAT, remaining);
    }
    UpdateLevelText();
    // A place without a price is paid in full.
    const float fill = _totalResource > 0
                           ? static_cast<float>(_currentResource) / static_cast<float>(_totalResource)
                           : 1.0f;
    if (_fillImg) {
        _fillImg->set_fill_amount(fill);
    }
    OnBoardManager::UpdateComparerCost(game_object_handle(), remaining);
    if (_paymentEvent) {
        _paymentEvent(_currentResource);
    }
    // The price check leaves out a place without a price, whose fill is also 1.
    if (fill >= 1.0f && _totalResource > 0) {
        OnBoardManager::Close(game_object_handle(), this, false);
        Release();
    }
}

// --- lifecycle -----------------------------------------------------------------------------------------

void PurchasePlaceBase::OnStart()
{
    if (_isFree) {
        // LoadPurchase frees a place without touching its price, so with a price above 0 no
        // handler runs here. In both cases _isStart stays false and on_enable registers nothing.
        if (_totalResource == 0) {
            _purchase.invoke();
        }
        return;
    }
    RegistOnboard(false);
    RegistNavigator();
    _isStart = true;
}

void PurchasePlaceBase::on_enable()
{
    // Enabling before OnStart registers nothing; later enables put the place back on the compass.
    if (_isStart) {
        RegistNavigator();
    }
}

void PurchasePlaceBase::on_destroy()
{
    // The guide and the compass hold this place by pointer.
    OnBoardManager::RemoveOnboard(this);
    UnregistNavigator();
}

void PurchasePlaceBase::visit_refs(engine::RefVisitor& v)
{
    // The base's references go first, then each handle field of this class; a handle field added
    // later belongs here too.
    TriggerBase::visit_refs(v);
    v(_fillImg);
    v(_countText);
    v(_onboardTF);
    v(_fillImgSub);
    v(_unlockCountText);
    v(_levelText);
    v(_upgreadPos);
}

}  // namespace Zuzeze::Purchase

/*
 * Pays a price in coins as a routine: entering the place starts the loop, and each paying tick
 * moves one step from the stage money into the amount paid, launches a coin and refreshes the
 * display through the base class. Once the amount reaches the price, the loop ends, returns any
 * surplus and raises Purchase. A second routine runs apart from the payment and opens the money
 * boost popup after the warden walks off.
 */
#include "game/world/purchase/CoinPurchasePlace.h"

#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "framework/pool/PoolManager.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/Haptic.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Purchase {

namespace {

using Zuzeze::Data::UserStageData;
using Zuzeze::Playable::PlayableCharacter;
using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::RVPlatformManager;

// No current warden counts as standing still, so payment goes on and the popup keeps waiting.
bool WardenMoves()
{
    const auto warden = PlayableCharacter::Current();
    return warden && warden->IsMoving();
}

}  // namespace

void CoinPurchasePlace::EnterEvent() { MaxGaugeCallback(); }

void CoinPurchasePlace::ExitEvent()
{
    // Only the payment stops. A pending popup has to live on, since it waits for the warden to
    // walk, which is also how he leaves.
    stop_routine(_coGauge);
    _coGauge = {};
}

void CoinPurchasePlace::MaxGaugeCallback()
{
    // Stopped first so that two loops never pay into the place together.
    stop_routine(_coGauge);
    _coGauge = start_routine(Co_Gauge());
}

engine::Routine CoinPurchasePlace::Co_Gauge()
{
    // At a price of 110 the step is 4, so 28 full ticks pay 112 and the surplus of 2 goes back
    // below.
    const int step = _totalResource > TOTAL_DIVISION ? _totalResource / TOTAL_DIVISION : _cost;
    _cost = step;
    _coPopup = {};
    while (_currentResource < _totalResource) {
        // Set anew each tick because PurchaseCost drops it to 1 when money is short.
        _cost = step;
        PurchaseCost();
        co_await engine::wait_seconds(_resourceDelay);
    }
    const int overpaid = _currentResource - _totalResource;
    if (overpaid > 0) {
        UserStageData::ChangeMoney(overpaid);
    }
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Unlock_Place);
    // Cleared first: a handler may start the next level's payment on this place.
    _coGauge = {};
    InvokePurchase();
}

void CoinPurchasePlace::PurchaseCost()
{
    if (WardenMoves()) {
        return;
    }
    const int money = UserStageData::Money();
    if (money < _cost) {
        _cost = 1;
    }
    if (money <= 0) {
        return;
    }
    _currentResource += _cost;
    UserStageData::ChangeMoney(-_cost);
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::GetMoney);
    Zuzeze::Util::Haptic::Play(Zuzeze::Util::Haptic::EHapticType::Selection);
    CoinFlight();
    UpdateCounteText();
    if (UserStageData::Money() == 0 && _totalResource - _currentResource >= 0 &&
        RVPlatformManager::IsShowingPlatfrom(EPlatformType::Money)) {
        stop_routine(_coPopup);
        _coPopup = start_routine(Co_Popup());
    }
}

void CoinPurchasePlace::CoinFlight()
{
    const auto warden = PlayableCharacter::Current();
    const engine::Handle<engine::GameObject> from = warden ? warden->GetResourceTransform() : engine::Handle<engine::GameObject>{};
    const engine::Vector3 start = from ? from->transform().position() : transform().position();
    const engine::Handle<engine::GameObject> coin =
        Zuzeze::Pool::PoolManager::SpawnObject(Zuzeze::Pool::EPool::Money, start, engine::random().rotation());
    // The payment is already booked, so a missing coin costs only the effect.
    if (!coin) {
        return;
    }
    coin->transform().set_local_scale(engine::Vector3::zero());
    Zuzeze::Util::Tween::Scale(coin, engine::Vector3::one(), EFFECT_TIME, Zuzeze::Util::Tween::ECurveType::EaseOut);
    Zuzeze::Util::Tween::Jump(coin, game_object_handle(), JUMP_POWER, JUMP_HEIGHT, EFFECT_TIME,
                              Zuzeze::Util::Tween::ECurveType::Linear, [coin] {
                                  Zuzeze::Pool::PoolManager::ReturnObject(Zuzeze::Pool::EPool::Money, coin);
                              });
}

engine::Routine CoinPurchasePlace::Co_Popup()
{
    while (!WardenMoves()) {
        co_await engine::next_frame();
    }
    co_await engine::wait_seconds(_rewardPopupDealy);
    RVPlatformManager::ShowPopup(EPlatformType::Money);
    _coPopup = {};
}

}  // namespace Zuzeze::Purchase

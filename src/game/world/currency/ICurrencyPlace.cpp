/*
 * Carries out the currency-specific half of a collection: money is added to the stage data and its
 * objects fly to the target, while experience goes to the progress controller and its objects
 * return to the pool at once. Amount and objects are handled by separate calls, so nothing that
 * happens in flight changes what was credited. The money flight is a chain of tweens in which the
 * end of the first move starts the jump.
 */
#include "game/world/currency/ICurrencyPlace.h"

#include <algorithm>

#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "framework/pool/PoolManager.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Currency {

namespace {

using Zuzeze::Util::Tween;
using Curve = Zuzeze::Util::Tween::ECurveType;

}  // namespace

void CurrencyMoney::GetCurrencyEffect(const Transform& currentOBJ, const Transform& endTarget) const
{
    if (!currentOBJ) {
        return;
    }
    if (!endTarget) {
        // Nowhere to fly: the amount is credited already, the object only goes home.
        Zuzeze::Pool::PoolManager::ReturnObject(Zuzeze::Pool::EPool::Money, currentOBJ);
        return;
    }
    engine::Transform& tr = currentOBJ->transform();
    const engine::Vector3 p = tr.position();
    const engine::Vector3 r = engine::random().inside_unit_sphere();
    // Each axis shifts by at most 2, and the height is then clamped. From height 0.5 with r.y =
    // -0.5 the result is 1.5, which becomes 3.
    const engine::Vector3 spread{p.x - 2.0f * r.x, std::clamp(p.y - 2.0f * r.y, FLIGHT_MIN_Y, FLIGHT_MAX_Y),
                                 p.z - 2.0f * r.z};
    Tween::Scale(currentOBJ, tr.local_scale() * 0.7f, FLIGHT_TIME, Curve::Linear);
    Tween::Rotation(currentOBJ, engine::random().rotation(), FLIGHT_TIME);
    // The handles are captured by value because the parameters are references and this runs after
    // the call has returned. Both are tested again, since either object may be gone after
    // FLIGHT_TIME.
    Tween::LocalMove(currentOBJ, spread, FLIGHT_TIME, [currentOBJ, endTarget] {
        if (!currentOBJ) {
            return;
        }
        if (!endTarget) {
            Zuzeze::Pool::PoolManager::ReturnObject(Zuzeze::Pool::EPool::Money, currentOBJ);
            return;
        }
        // Shrinks from the scale reached by now, so the factors multiply: an object that began at
        // 1 ends near 0.7 * 0.75 = 0.525.
        Tween::Scale(currentOBJ, currentOBJ->transform().local_scale() * 0.75f, FLIGHT_TIME, Curve::EaseOut);
        Tween::Rotation(currentOBJ, engine::random().rotation(), FLIGHT_TIME);
        Tween::Jump(currentOBJ, endTarget, 3.0f, 1.0f, FLIGHT_TIME, Curve::EaseIn, [currentOBJ] {
            Zuzeze::Pool::PoolManager::ReturnObject(Zuzeze::Pool::EPool::Money, currentOBJ);
        });
    });
}

void CurrencyMoney::GetCurrencyData(int amount) const { Zuzeze::Data::UserStageData::ChangeMoney(amount); }

void CurrencyMoney::GetCurrencySFX() const { Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::GetMoney); }

void CurrencyEXP::GetCurrencyEffect(const Transform& currentOBJ, const Transform& /*endTarget*/) const
{
    Zuzeze::Pool::PoolManager::ReturnObject(Zuzeze::Pool::EPool::EXP, currentOBJ);
}

void CurrencyEXP::GetCurrencyData(int amount) const { Zuzeze::Progress::PlayablePrograssController::AddEXP(amount); }

void CurrencyEXP::GetCurrencySFX() const { Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::GetEXP); }

}  // namespace Zuzeze::Currency

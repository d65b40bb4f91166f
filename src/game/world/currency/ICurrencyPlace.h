#pragma once
// What a money or experience pile leaves to its currency: which pooled
// objects it shows, how fast they go, where they go, how the amount is
// credited and how it sounds. CurrencyMoney and CurrencyEXP hold no state.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/pool/EPool.h"

namespace Zuzeze::Currency {

class ICurrencyPlace {
public:
    using Transform = engine::Handle<engine::GameObject>;

    virtual ~ICurrencyPlace() = default;

    /// The pool kind of the pile's objects.
    [[nodiscard]] virtual Zuzeze::Pool::EPool CurrencyType() const = 0;
    /// Seconds between two objects while collecting.
    [[nodiscard]] virtual float GetDuration() const = 0;
    /// Sends one shown object on its way; it ends back in its pool.
    virtual void GetCurrencyEffect(const Transform& currentOBJ, const Transform& endTarget) const = 0;
    /// Credits the amount.
    virtual void GetCurrencyData(int amount) const = 0;
    virtual void GetCurrencySFX() const = 0;
};

class CurrencyMoney final : public ICurrencyPlace {
public:
    static constexpr float DURATION = 0.01f;
    static constexpr float FLIGHT_TIME = 0.35f;
    static constexpr float FLIGHT_MIN_Y = 3.0f;
    static constexpr float FLIGHT_MAX_Y = 4.5f;

    [[nodiscard]] Zuzeze::Pool::EPool CurrencyType() const override { return Zuzeze::Pool::EPool::Money; }
    [[nodiscard]] float GetDuration() const override { return DURATION; }
    /// Spreads out and up (height 3 to 4.5), then jumps to the target.
    void GetCurrencyEffect(const Transform& currentOBJ, const Transform& endTarget) const override;
    void GetCurrencyData(int amount) const override;
    void GetCurrencySFX() const override;
};

class CurrencyEXP final : public ICurrencyPlace {
public:
    static constexpr float DURATION = 0.01f;

    [[nodiscard]] Zuzeze::Pool::EPool CurrencyType() const override { return Zuzeze::Pool::EPool::EXP; }
    [[nodiscard]] float GetDuration() const override { return DURATION; }
    /// Straight back to the pool, without a flight.
    void GetCurrencyEffect(const Transform& currentOBJ, const Transform& endTarget) const override;
    void GetCurrencyData(int amount) const override;
    void GetCurrencySFX() const override;
};

}  // namespace Zuzeze::Currency

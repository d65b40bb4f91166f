#pragma once
// The stage-money counter. It follows the current stage's money (and the
// money of any stage paid into directly), counting gains up behind flying
// coins, and writes the number short: 1.13K, 25.0M. While its absorb effect
// is on its canvas sorts over the popups (400), otherwise at 1. The focused
// coin counter is the save records' coin display.
//
// The static operations act on the focused coin counter and do nothing when
// none is enabled.

#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "game/ui/CurrencyHUDBase.h"

namespace engine {
class Canvas;
class ClipPlayer;
struct Sprite;
}  // namespace engine

namespace Kavendro::UI {
class CurrencyParticle;
}

namespace Zuzeze::UI {

class CoinHUD : public Kavendro::UI::CurrencyHUDBase {
public:
    static constexpr int ACTIVE_SORT_ORDER = 400;
    static constexpr int INACTIVE_SORT_ORDER = 1;

    /// The absorb effect on or off, with the canvas order to match.
    static void SetUseAbsorbFX(bool use);
    /// The absorb effect on or off, spreading from a UI world position; the order stays.
    static void SetUseAbsorbFX(bool use, engine::Vector3 pos);
    /// Animated refresh to `value` (another stage's money, say).
    static void SetValueCoinHUD(int value);
    /// The coin icon of stage `idx` (1 to the number of icons) on the
    /// counter and its flying coins; any other index is ignored.
    static void SetIconCoinHUD(int idx);
    /// Animated refresh to the current stage's money, order 1 and the
    /// current stage's icon.
    static void RefreshCoinHUD();
    [[nodiscard]] static CoinHUD* Focused();

    /// The short number text.
    [[nodiscard]] static std::string Format(int value);

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::ClipPlayer> _money_Anim;
    /// Index stage - 1.
    std::vector<std::shared_ptr<engine::Sprite>> _iconSprites;
    engine::Handle<engine::Canvas> _canvas;

    [[nodiscard]] const std::vector<engine::Handle<Kavendro::UI::CurrencyParticle>>& ParticleList() const
    {
        return _particleList;
    }

protected:
    void _OnDestroy() override {}
    void _OnEnable() override;
    void _OnDisable() override;
    void _Start() override;
    void _OnAbsorbParticle() override {}
    void PlayHaptic() override;
    void RegistEvent(ValueCallback callback) override;
    void UnregistEvent(ValueCallback callback) override;
    void _ApplyValue_ForUI(int shown) override;
    [[nodiscard]] int GetCurrencyValue_FromUserData() override;
    [[nodiscard]] std::string ValueToString(int shown) override { return Format(shown); }

private:
    void SetSortingOrder(int order) const;
    void ApplyIcon(int idx) const;

    std::vector<engine::Handle<Kavendro::UI::CurrencyParticle>> _particleList;
};

}  // namespace Zuzeze::UI

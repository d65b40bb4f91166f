#pragma once
// The follower-capacity counter: "current / maximum" followers of the
// warden. It counts the maximum and prints both fields; the warden's train
// reports the two counts through the ability-count relay. A new maximum
// only moves the effect's spread point and is kept; the next current count
// or RefreshCapHUD shows it, a rise flying in from that point.
//
// The static operations act on the focused counter and do nothing when
// none is enabled; the two positions are shared by all.

#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "engine/math/Vector3.h"
#include "game/ui/CurrencyHUDBase.h"
#include "game/world/character/PlayerAbilityCountObserver.h"

namespace engine {
class ClipPlayer;
class UiRect;
}  // namespace engine

namespace Zuzeze::UI {

class CapHUD : public Kavendro::UI::CurrencyHUDBase {
public:
    using IEventInfo = Zuzeze::Character::PlayerAbilityCountObserver::IEventInfo;

    /// Where the next capacity gain's icons start: set by the upgrade.
    [[nodiscard]] static engine::Vector3 UPGRADE_CAP_POS();
    static void SetUpgradeCapPos(engine::Vector3 pos);
    /// The default start: the screen centre until a counter starts, then
    /// the counter's default rect.
    [[nodiscard]] static engine::Vector3 DEFAULT_CAP_POS();
    static void SetUseAbsorbFX(bool use);
    /// Animated refresh to the maximum (the label prints both counts).
    static void RefreshCapHUD();
    [[nodiscard]] static CapHUD* Focused();

    void SetCurCount(const IEventInfo& info);
    void SetMaxCount(const IEventInfo& info);
    [[nodiscard]] int CurCapCount() const { return _curCapCount; }
    [[nodiscard]] int MaxCapCount() const { return _maxCapCount; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::ClipPlayer> _cap_Anim;
    engine::Handle<engine::UiRect> _capUpgradeDefaultRect;

protected:
    void _OnDestroy() override {}
    void _Start() override;
    void _OnAbsorbParticle() override {}
    void PlayHaptic() override;
    void RegistEvent(ValueCallback callback) override;
    void UnregistEvent(ValueCallback callback) override;
    void _ApplyValue_ForUI(int shown) override;
    [[nodiscard]] int GetCurrencyValue_FromUserData() override { return _maxCapCount; }
    [[nodiscard]] std::string ValueToString(int shown) override;

private:
    int _curCapCount = 0;
    int _maxCapCount = 0;
    engine::compat::EventToken _curToken;
    engine::compat::EventToken _maxToken;
};

}  // namespace Zuzeze::UI

/*
 * Shows the follower count against its maximum and supplies the positions that capacity effects
 * start from. Observer events write the two counts into fields; a refresh hands the maximum to the
 * base counter, while the label text is built from the fields. The positions live in per-runtime
 * state outside the instances, so they can be read while no counter exists.
 */
#include "game/ui/CapHUD.h"

#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"
#include "engine/world/ClipPlayer.h"
#include "game/world/util/Haptic.h"

namespace Zuzeze::UI {

namespace {

using Observer = Zuzeze::Character::PlayerAbilityCountObserver;

// defaultRect gives the live position; defaultCapPos is the one saved at start, used when the rect
// is gone. Both belong to the last counter that started with a rect.
struct State {
    engine::Vector3 upgradeCapPos{};
    bool hasDefault = false;
    engine::Vector3 defaultCapPos{};
    engine::Handle<engine::UiRect> defaultRect;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

engine::Vector3 CapHUD::UPGRADE_CAP_POS() { return state().upgradeCapPos; }

void CapHUD::SetUpgradeCapPos(engine::Vector3 pos) { state().upgradeCapPos = pos; }

engine::Vector3 CapHUD::DEFAULT_CAP_POS()
{
    const State& s = state();
    if (!s.hasDefault) {
        // Integer division gives whole pixels: a width of 1081 puts the centre at 540.
        return {static_cast<float>(engine::Screen::width() / 2), static_cast<float>(engine::Screen::height() / 2), 0.0f};
    }
    // Read when asked: the first prison's opening keeps the HUD collapsed
    // while the counter starts, so the position at start is not where it shows.
    if (const engine::UiRect* rect = s.defaultRect.get()) {
        return rect->position();
    }
    return s.defaultCapPos;
}

CapHUD* CapHUD::Focused() { return GetFocusedHUD<CapHUD>(); }

void CapHUD::SetUseAbsorbFX(bool use)
{
    if (CapHUD* hud = Focused()) {
        hud->UseAbsorbFx(use);
    }
}

void CapHUD::RefreshCapHUD()
{
    if (CapHUD* hud = Focused()) {
        hud->Refresh(hud->_maxCapCount, false);
    }
}

void CapHUD::SetCurCount(const IEventInfo& info)
{
    // Must be stored before the refresh, because ValueToString reads the field.
    _curCapCount = info.Count();
    RefreshCapHUD();
}

void CapHUD::SetMaxCount(const IEventInfo& info)
{
    SetSpreadPoint_FromUI(info.Pos());
    _maxCapCount = info.Count();
}

void CapHUD::_Start()
{
    if (const engine::UiRect* rect = _capUpgradeDefaultRect.get()) {
        State& s = state();
        s.defaultCapPos = rect->position();
        s.defaultRect = _capUpgradeDefaultRect;
        s.hasDefault = true;
    }
}

void CapHUD::PlayHaptic() { Zuzeze::Util::Haptic::Play(Zuzeze::Util::Haptic::EHapticType::LightImpact); }

void CapHUD::RegistEvent(ValueCallback)
{
    // The counts drive this counter directly, not the base's broadcast.
    const engine::Handle<CapHUD> me = self<CapHUD>();
    // Both listeners hold a handle instead of this, so an event that arrives after the counter is
    // destroyed finds null and does nothing.
    _curToken = Observer::AddListener(Observer::EAbilityCountType::FollowCurCount, [me](const IEventInfo& info) {
        if (CapHUD* hud = me.get()) {
            hud->SetCurCount(info);
        }
    });
    _maxToken = Observer::AddListener(Observer::EAbilityCountType::FollowMaxCount, [me](const IEventInfo& info) {
        if (CapHUD* hud = me.get()) {
            hud->SetMaxCount(info);
        }
    });
}

void CapHUD::UnregistEvent(ValueCallback)
{
    Observer::RemoveListener(Observer::EAbilityCountType::FollowCurCount, _curToken);
    Observer::RemoveListener(Observer::EAbilityCountType::FollowMaxCount, _maxToken);
    // Cleared so that a second call does not use a token from an old registration.
    _curToken = {};
    _maxToken = {};
}

void CapHUD::_ApplyValue_ForUI(int shown)
{
    // With a maximum of 8, a shown 6 plays the clip and the final 8 does not.
    if (shown != _maxCapCount) {
        if (engine::ClipPlayer* anim = _cap_Anim.get()) {
            anim->play();
        }
    }
}

// The animated number is ignored: with 3 followers and a maximum of 8 the text is "3 / 8" at every
// step.
std::string CapHUD::ValueToString(int /*shown*/)
{
    return engine::compat::format("{0} / {1}", _curCapCount, _maxCapCount);
}

void CapHUD::visit_refs(engine::RefVisitor& v)
{
    CurrencyHUDBase::visit_refs(v);
    v(_cap_Anim);
    v(_capUpgradeDefaultRect);
}

}  // namespace Zuzeze::UI

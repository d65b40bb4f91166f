/*
 * Shows the player's money, animates its changes and lets the save records drive the display
 * through ICoinHUD. The static calls look up the focused counter each time and do nothing when
 * there is none. A counter listens to two money events: the general one through the base's
 * callback, and the per-stage one from _OnEnable, which refreshes the counters of this type. The
 * ICoinHUD display is registered on enable and withdrawn once an unregistering counter leaves no
 * other in focus.
 */
#include "game/ui/CoinHUD.h"

#include "data/save/ICoinHUD.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/compat/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/world/ClipPlayer.h"
#include "game/ui/CurrencyParticle.h"
#include "game/world/util/Haptic.h"

namespace Zuzeze::UI {

namespace {

using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;

/// The save records' coin display: the focused coin counter.
class CoinDisplay final : public Zuzeze::Data::ICoinHUD {
public:
    void SetUseAbsorbFX(bool on) override { CoinHUD::SetUseAbsorbFX(on); }
    void SetValueCoinHUD(int value) override { CoinHUD::SetValueCoinHUD(value); }
    void SetIconCoinHUD(int stage) override { CoinHUD::SetIconCoinHUD(stage); }
    void RefreshCoinHUD() override { CoinHUD::RefreshCoinHUD(); }
};

// Holds no counter of its own: its calls go to the focused one, so it keeps working when the focus
// moves to another counter.
CoinDisplay& Display()
{
    static engine::PerRuntime<CoinDisplay> current;
    return current.get();
}

}  // namespace

CoinHUD* CoinHUD::Focused() { return GetFocusedHUD<CoinHUD>(); }

void CoinHUD::SetUseAbsorbFX(bool use)
{
    if (CoinHUD* hud = Focused()) {
        hud->UseAbsorbFx(use);
        // The order is raised for the effect and lowered by a call with false or by
        // RefreshCoinHUD; the overload with a position leaves it alone.
        hud->SetSortingOrder(use ? ACTIVE_SORT_ORDER : INACTIVE_SORT_ORDER);
    }
}

void CoinHUD::SetUseAbsorbFX(bool use, engine::Vector3 pos)
{
    if (CoinHUD* hud = Focused()) {
        hud->UseAbsorbFx(use);
        hud->SetSpreadPoint_FromUI(pos);
    }
}

void CoinHUD::SetValueCoinHUD(int value)
{
    if (CoinHUD* hud = Focused()) {
        hud->Refresh(value, false);
    }
}

void CoinHUD::SetIconCoinHUD(int idx)
{
    if (CoinHUD* hud = Focused()) {
        hud->ApplyIcon(idx);
    }
}

void CoinHUD::RefreshCoinHUD()
{
    if (CoinHUD* hud = Focused()) {
        hud->Refresh(hud->GetCurrencyValue_FromUserData(), false);
        hud->SetSortingOrder(INACTIVE_SORT_ORDER);
        // Without loaded user data the counter shows 0 and keeps its icon, as there is no stage to
        // choose one by.
        if (UserData::IsLoaded()) {
            hud->ApplyIcon(UserData::Stage());
        }
    }
}

// Keeps three digits up to 999M: 1234 gives 1.23K, 12345 gives 12.3K and 1234567 gives 1.23M. The
// whole-number forms use integer division, which cuts, so 345678 gives 345K. A negative number
// falls into the first case and prints in full.
std::string CoinHUD::Format(int n)
{
    using engine::compat::format;
    if (n <= 999) {
        return format("{0:0}", n);
    }
    if (n <= 9999) {
        return format("{0:0.00}K", static_cast<float>(n) / 1000.0f);
    }
    if (n <= 99999) {
        return format("{0:0.0}K", static_cast<float>(n) / 1000.0f);
    }
    if (n <= 999999) {
        return format("{0:0}K", n / 1000);
    }
    if (n <= 9999999) {
        return format("{0:0.00}M", static_cast<float>(n) / 1000000.0f);
    }
    if (n <= 99999999) {
        return format("{0:0.0}M", static_cast<float>(n) / 1000000.0f);
    }
    return format("{0:0}M", n / 1000000);
}

void CoinHUD::SetSortingOrder(int order) const
{
    if (engine::Canvas* canvas = _canvas.get()) {
        canvas->sorting_order = order;
    }
}

void CoinHUD::ApplyIcon(int idx) const
{
    // Stages count from 1 and sprites from 0. Stage 0 or a stage without a sprite leaves the
    // present icon.
    if (idx < 1 || idx > static_cast<int>(_iconSprites.size())) {
        return;
    }
    const std::shared_ptr<engine::Sprite>& sprite = _iconSprites[static_cast<std::size_t>(idx - 1)];
    SetIcon(sprite);
    // The particles take the same sprite so that they match the counter's icon. The list is filled
    // in _Start; before that only the counter itself changes.
    for (const engine::Handle<Kavendro::UI::CurrencyParticle>& particle : _particleList) {
        if (Kavendro::UI::CurrencyParticle* p = particle.get()) {
            p->IconSprite(sprite);
        }
    }
}

void CoinHUD::_OnEnable()
{
    // Any stage's money paid in directly reaches the coin counters too; the
    // stage number does not matter to them.
    UserStageData::OnChangedStageCoinEvent().add(this, EventKey(),
                                                 [this](int money, int /*stage*/) { RefreshAll_CurrentType(money); });
    Zuzeze::Data::ICoinHUD::Register(&Display());
}

void CoinHUD::_OnDisable()
{
    // The listener captures this directly, so it must be gone before the counter is.
    UserStageData::OnChangedStageCoinEvent().remove(this, EventKey());
}

void CoinHUD::UnregistEvent(ValueCallback)
{
    UserStageData::OnChangedCoinEvent().remove(this, EventKey());
    // The base takes this counter off the registry before this call.
    if (Focused() == nullptr) {
        // Reached when no counter has the focus any more; otherwise the display stays registered
        // and serves the one that has it.
        Zuzeze::Data::ICoinHUD::Register(nullptr);
    }
}

void CoinHUD::RegistEvent(ValueCallback callback)
{
    UserStageData::OnChangedCoinEvent().add(this, EventKey(), [callback](int money) { callback(money); });
}

void CoinHUD::_Start()
{
    // Emptied first so that a repeated start does not list a particle twice.
    _particleList.clear();
    for (Kavendro::UI::CurrencyParticle* particle :
         game_object().get_all_in_children<Kavendro::UI::CurrencyParticle>(true)) {
        _particleList.push_back(particle->self<Kavendro::UI::CurrencyParticle>());
    }
}

void CoinHUD::PlayHaptic() { Zuzeze::Util::Haptic::Play(Zuzeze::Util::Haptic::EHapticType::LightImpact); }

void CoinHUD::_ApplyValue_ForUI(int shown)
{
    // The clip plays on a shown value that is not yet the real total: with 500 coins, 480 plays it
    // and 500 does not.
    if (shown != GetCurrencyValue_FromUserData()) {
        if (engine::ClipPlayer* anim = _money_Anim.get()) {
            anim->play();
        }
    }
}

int CoinHUD::GetCurrencyValue_FromUserData() { return UserData::IsLoaded() ? UserStageData::Money() : 0; }

void CoinHUD::visit_refs(engine::RefVisitor& v)
{
    CurrencyHUDBase::visit_refs(v);
    v(_money_Anim);
    v(_canvas);
    for (auto& particle : _particleList) {
        v(particle);
    }
}

}  // namespace Zuzeze::UI

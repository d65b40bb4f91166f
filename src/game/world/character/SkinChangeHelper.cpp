/*
 * Dresses the warden and the jailers according to the shop products owned for the current stage.
 * RefreshAllSkin first puts everyone back in default skins, then walks the products and applies
 * the owned packs without an effect. SetPlayerSkin and SetJailerSkin also serve single changes,
 * where the caller chooses whether the effect plays. The jailer side runs through the callback
 * stored by the last refresh, so before one SetJailerSkin does nothing.
 */
#include "game/world/character/SkinChangeHelper.h"

#include <string>
#include <utility>

#include "app/App.h"
#include "data/save/UserData.h"
#include "data/sheets/EProductName.h"
#include "data/sheets/ShopProductData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "framework/pool/EPool.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/CallJournal.h"
#include "game/ads/ShopManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::Character::Skin {

namespace {

using Kavendro::Statics::EProductName;

[[nodiscard]] bool IsPlayerSkinPack(EProductName p)
{
    // Relies on the four packs being consecutive in the enum; a product inserted between them
    // would count as a player skin.
    return p >= EProductName::playerskinpack1 && p <= EProductName::playerskinpack4;
}

[[nodiscard]] bool IsOfficerSkinPack(EProductName p)
{
    return p >= EProductName::officerskinpack1 && p <= EProductName::officerskinpack4;
}

}  // namespace

SkinChangeHelper& SkinChangeHelper::Instance()
{
    static engine::PerRuntime<SkinChangeHelper> current;
    return current.get();
}

void SkinChangeHelper::RefreshAllSkin(std::function<void(bool)> setSkinEvent, std::function<void()> setDefaultSkinEvent)
{
    Kavendro::Util::CallJournal::Record("SkinChangeHelper.RefreshAllSkin");
    _setJailerSkinAction = std::move(setSkinEvent);
    // The lambda holds its own copy, so this refresh keeps its callback even if another call
    // replaces the member before the lambda runs.
    const std::function<void(bool)> setSkin = _setJailerSkinAction;
    Zuzeze::Shop::ShopManager::RefreshOwnedProducts([this, setSkin, setDefaultSkinEvent] {
        // A warden made later (the first build comes before it) dresses
        // itself by the mark.
        _isPlayerSkinOn = false;
        if (const auto warden = Zuzeze::Playable::PlayableCharacter::Current()) warden->SetDefaultPlayerSkin();
        if (setDefaultSkinEvent) setDefaultSkinEvent();
        const int stage = Zuzeze::Data::UserData::Stage();
        // Walks the enum by number with both ends included; values without a product row are
        // skipped below.
        for (int p = static_cast<int>(EProductName::noads); p <= static_cast<int>(EProductName::officerskinpack4); ++p) {
            const auto product = static_cast<EProductName>(p);
            Kavendro::Statics::ShopProductData* row = nullptr;
            if (!Kavendro::Statics::ShopProductData::TryGetProductList(product, row) || row == nullptr) continue;
            for (const int enabled : row->EnableStageList) {
                // With stage 3 and an enable list of 2 and 3, the 2 is skipped and the 3 goes on
                // to the ownership check.
                if (enabled != stage || !Zuzeze::Shop::ShopManager::IsOwned(product)) continue;
                if (IsPlayerSkinPack(product)) {
                    SetPlayerSkin(false);
                } else if (IsOfficerSkinPack(product) && setSkin) {
                    setSkin(false);
                }
            }
        }
    });
}

void SkinChangeHelper::SetPlayerSkin(bool isEffectActive)
{
    // Set before the warden is looked up, so the mark stays on even when there is no warden to
    // dress yet.
    _isPlayerSkinOn = true;
    const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
    if (!warden) return;
    warden->SetPlayerSkin();
    if (isEffectActive) {
        Kavendro::Core::App::Coroutine(CallEffectPool(warden->game_object_handle()));
    }
}

void SkinChangeHelper::SetJailerSkin(bool isEffectActive)
{
    if (_setJailerSkinAction) _setJailerSkinAction(isEffectActive);
}

engine::Routine SkinChangeHelper::CallEffectPool(Transform transform)
{
    Kavendro::Util::CallJournal::Record("SkinChangeHelper.CallEffectPool", transform ? transform->name() : std::string());
    if (!transform) co_return;
    const engine::Handle<engine::GameObject> fx =
        Zuzeze::Pool::PoolManager::SpawnObject(Zuzeze::Pool::EPool::SkinChangeFx, transform->transform().position());
    if (!fx) co_return;
    fx->set_parent(transform, false);
    fx->transform().set_local_position({});
    co_await engine::wait_seconds(EFFECT_TIME);
    // Checked again because the effect object may have been destroyed during the wait, for
    // instance along with its parent.
    if (fx) Zuzeze::Pool::PoolManager::ReturnObject(Zuzeze::Pool::EPool::SkinChangeFx, fx);
}

void SkinChangeHelper::CallEffectPool(const engine::Handle<engine::SkinnedMeshRenderer>& renderer)
{
    if (!renderer) return;
    Zuzeze::Util::CoroutineUtil::CoroutineStart(CallEffectPool(renderer->game_object_handle()));
}

}  // namespace Zuzeze::Character::Skin

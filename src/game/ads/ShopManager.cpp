#include "game/ads/ShopManager.h"

#include <algorithm>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Shop {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    std::vector<Kavendro::Statics::EProductName> owned;
    std::vector<Kavendro::Statics::EProductName> ownedAtRefresh;
    engine::compat::Event<const PurchasedInfo&> restore;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void ShopManager::Init() { CallJournal::Record("ShopManager.Init"); }

void ShopManager::RefreshIsPurchaseProductReward() { CallJournal::Record("ShopManager.RefreshIsPurchaseProductReward"); }

void ShopManager::RefreshShopIcon() { CallJournal::Record("ShopManager.RefreshShopIcon"); }

void ShopManager::ShowView() { CallJournal::Record("ShopManager.ShowView"); }

void ShopManager::ShowViewWithScrolling() { CallJournal::Record("ShopManager.ShowViewWithScrolling"); }

bool ShopManager::HasPurchased() { return !state().owned.empty(); }

engine::compat::EventToken ShopManager::AddRestoreListener(RestoreListener listener)
{
    return state().restore.add(std::move(listener));
}

void ShopManager::RemoveRestoreListener(engine::compat::EventToken token) { state().restore.remove(token); }

std::size_t ShopManager::RestoreListenerCount() { return state().restore.size(); }

void ShopManager::RestorePurchase(const std::function<void()>& done)
{
    CallJournal::Record("ShopManager.RestorePurchase");
    const std::vector<Kavendro::Statics::EProductName> owned = state().owned;
    for (const Kavendro::Statics::EProductName name : owned) {
        state().restore.invoke(PurchasedInfo{name});
    }
    if (done) {
        done();
    }
}

void ShopManager::RefreshOwnedProducts(const std::function<void()>& done)
{
    CallJournal::Record("ShopManager.RefreshOwnedProducts");
    state().ownedAtRefresh = state().owned;
    if (done) done();
}

bool ShopManager::IsOwned(Kavendro::Statics::EProductName product)
{
    const auto& owned = state().ownedAtRefresh;
    return std::find(owned.begin(), owned.end(), product) != owned.end();
}

void ShopManager::ScriptOwned(std::vector<Kavendro::Statics::EProductName> owned) { state().owned = std::move(owned); }

}  // namespace Zuzeze::Shop

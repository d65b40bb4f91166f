#pragma once
// The game's shop, as far as the game scene uses it: its start, the refresh
// of the offer rewards and the shop icon, and the report of the owned
// offers: each owned offer goes to every registered listener as a
// PurchasedInfo, then the report's done callback runs. How the shop learns
// what is owned comes with ads and shop; until then a test scripts the
// owned offers. State belongs to the current runtime.

#include <functional>
#include <vector>

#include "data/sheets/EProductName.h"
#include "engine/compat/Event.h"

namespace Zuzeze::Shop {

/// One owned offer as the shop reports it.
struct PurchasedInfo {
    Kavendro::Statics::EProductName NameEnum = Kavendro::Statics::EProductName::Unknown;
};

class ShopManager {
public:
    using RestoreListener = std::function<void(const PurchasedInfo&)>;

    static void Init();
    static void RefreshIsPurchaseProductReward();
    /// Re-applies the HUD's shop gates once the shop view exists; there is
    /// no shop view yet, so only the call is recorded.
    static void RefreshShopIcon();
    /// Opens the shop view.
    static void ShowView();
    /// Opens the shop view scrolled to the skin offers.
    static void ShowViewWithScrolling();
    /// True when any offer is owned.
    [[nodiscard]] static bool HasPurchased();

    static engine::compat::EventToken AddRestoreListener(RestoreListener listener);
    static void RemoveRestoreListener(engine::compat::EventToken token);
    [[nodiscard]] static std::size_t RestoreListenerCount();
    /// Reports every owned offer to the listeners, then calls `done`.
    static void RestorePurchase(const std::function<void()>& done);

    /// Brings the list of owned offers up to date, then calls `done`. The
    /// owned list is the scripted one until the shop learns it; `done` then
    /// runs at once.
    static void RefreshOwnedProducts(const std::function<void()>& done);
    /// The offer is owned, as of the last refresh.
    [[nodiscard]] static bool IsOwned(Kavendro::Statics::EProductName product);

    /// The offers the report hands out.
    static void ScriptOwned(std::vector<Kavendro::Statics::EProductName> owned);

    ShopManager() = delete;
};

}  // namespace Zuzeze::Shop

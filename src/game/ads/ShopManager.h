#pragma once
// The game's shop: the products of the shop's sheet rows, how often each was
// taken and whether the shop was ever opened (kept in "shop data"), taking an
// offer (direct, after a rewarded video, or for currency), the grant with its
// effects, the re-grant of owned products at every stage load, the shop view
// and the HUD's shop and quick buttons.
//
// Owned: a product taken at least once as a direct offer, or by a rewarded
// video that rewarded. No-ads is owned only through a direct offer: a video
// never removes ads. Owned products are re-granted at each stage load without
// effects and without money, and nothing but taking an offer raises a count.
//
// Direct offers are granted as soon as they are taken: there is no store to
// take a payment. State belongs to the current runtime.

#include <functional>
#include <map>
#include <memory>

#include "data/sheets/EProductCategoryType.h"
#include "data/sheets/EProductName.h"
#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "game/ads/IShopProductData.h"
#include "game/ads/TempProductDatabase.h"

namespace Zuzeze::Shop {

namespace UI {
class ShopView;
}

/// One owned offer as the shop reports it.
struct PurchasedInfo {
    Kavendro::Statics::EProductName NameEnum = Kavendro::Statics::EProductName::Unknown;
};

class ShopManager {
public:
    using ProductPtr = std::shared_ptr<IShopProductData>;
    using ProductDict = std::map<Kavendro::Statics::EProductName, ProductPtr>;
    using BuyCompletion = std::function<void(bool, const ProductPtr&)>;
    using RestoreListener = std::function<void(const PurchasedInfo&)>;

    static constexpr const char* PRODUCT_DATA = "PRODUCT_DATA";
    static constexpr const char* FIRST_OPEN = "FIRST_OPEN";
    static constexpr const char* FILE_NAME = "shop data";
    static constexpr const char* SHOWVIEW_PATH = "Shop/ShopView";
    static constexpr float WAIT_EVENT_DELAY = 1.0f;
    static constexpr float WAIT_EFFECT_DELAY = 0.7f;
    static constexpr float SPEED_EFFECT_DELAY = 1.4f;
    static constexpr float CAPACITY_EFFECT_DELAY = 0.7f;

    /// Once per run, from the game scene's start.
    static void Init();
    /// Re-grants the owned products of the current stage (no effects, no money).
    static void RefreshIsPurchaseProductReward();
    static void RefreshShopIcon();
    /// The first owned product of the current stage with that reward: whether
    /// its stage list holds `stage`. False before the products are built.
    [[nodiscard]] static bool CheckPurchaseProduct(ERewardType type, int stage);
    [[nodiscard]] static bool HasPurchased();
    [[nodiscard]] static int GetTotalPurchaseCount(int start);
    static void ShowView();
    static void ShowViewWithScrolling();
    static void HidePopup();
    /// Takes the offer by its kind; `completion` gets the result of a direct
    /// or video offer. False when nothing was taken.
    static bool OnTryBuy(const ProductPtr& product, const BuyCompletion& completion);
    /// The buy sequence of a taken offer; nothing on failure.
    static void ShowBuyAction(bool success, const ProductPtr& product);
    static void EarnProductItems(const ProductPtr& product, bool isRestore, const std::function<void()>& completion);
    /// The current skin pack of the stage's prison type; none for other types.
    [[nodiscard]] static ProductPtr GetProductData(int stage);
    static void UpdatePurchaseCount(const ProductPtr& product);
    [[nodiscard]] static bool IsFirstOpen();

    // --- owned offers -----------------------------------------------------------
    static engine::compat::EventToken AddRestoreListener(RestoreListener listener);
    static void RemoveRestoreListener(engine::compat::EventToken token);
    [[nodiscard]] static std::size_t RestoreListenerCount();
    /// Hands every owned offer to the listeners, then calls `done`. No-ads
    /// products are reported only when owned as no-ads (taken directly).
    static void RestorePurchase(const std::function<void()>& done);
    /// Brings the list of owned offers up to date (the products and their
    /// save, once the sheets are loaded), then calls `done`.
    static void RefreshOwnedProducts(const std::function<void()>& done);
    /// Owned for its skins and boosts.
    [[nodiscard]] static bool IsOwned(Kavendro::Statics::EProductName product);

    // --- state --------------------------------------------------------------------
    [[nodiscard]] static const ProductDict& Products();
    [[nodiscard]] static ProductPtr GetProduct(Kavendro::Statics::EProductName product);
    [[nodiscard]] static engine::Handle<UI::ShopView> View();
    [[nodiscard]] static bool IsVisible();

    ShopManager() = delete;

private:
    /// Opens the shop once the products are built; the scrolling form ends on the last card.
    static void OpenView(const char* call, bool scrolling);
    static bool EnsureProducts();
    static void CreateProductInstance();
    static void LoadShopData();
    static void SaveShopData();
    static void CreateView();
};

}  // namespace Zuzeze::Shop

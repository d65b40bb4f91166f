/*
 * Runs the shop: builds the products from the sheet, keeps their purchase counts in a save file,
 * opens and closes the shop view, and turns a taken offer into rewards. A tap in the view goes to
 * OnTryBuy, whose completion is ShowBuyAction; that raises and saves the count, then starts
 * Co_Buy, which closes the view and grants through EarnProductItems. Init grants the owned offers
 * of the current stage again through the same method with isRestore set, which leaves out money
 * and effects. Products must be built before the view, since the view is handed them when it is
 * made.
 */
#include "game/ads/ShopManager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/FileSaveUtil.h"
#include "app/User.h"
#include "data/DataBase.h"
#include "data/save/SaveNode.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SaveTextWriter.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/EStageType.h"
#include "data/sheets/MapData.h"
#include "data/sheets/ShopProductData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/compat/Integers.h"
#include "engine/ui/UiRect.h"
#include "framework/CollectionExtensions.h"
#include "framework/util/CallJournal.h"
#include "framework/util/CoroutineWaiter.h"
#include "framework/util/ObjectUtil.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/NoAdsManager.h"
#include "game/ads/RewardViedoHelper.h"
#include "game/ads/ShopProductInstance.h"
#include "game/ads/ShopView.h"
#include "game/boosts/BuffManager.h"
#include "game/ui/CapHUD.h"
#include "game/ui/CoinHUD.h"
#include "game/ui/UIManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/character/SkinChangeHelper.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/sound/SoundManager.h"

namespace Zuzeze::Shop {

namespace {

using Kavendro::Statics::EProductCategoryType;
using Kavendro::Statics::EProductName;
using Kavendro::Statics::EPurchaseType;
using Kavendro::Util::CallJournal;
using Json = engine::compat::Json;

// The flags guard the steps that run once. products means something only once isProductBuilt is
// set; before that it is empty and most queries answer false or null.
struct State {
    ShopManager::ProductDict products;
    TempProductDatabase::ProductDict rewardMap;
    // A handle, not an owner: it is tested before use, and CreateView makes a new view when it is
    // empty.
    engine::Handle<UI::ShopView> view;
    bool hasRewardMap = false;
    bool isProductBuilt = false;
    bool isInit = false;
    bool isVisible = false;
    // Goes the other way from its name: false until the shop is first opened, true from then on,
    // and kept in the save.
    bool isFirstOpen = false;
    engine::compat::Event<const PurchasedInfo&> restore;
};

State& state()
{
    // Each runtime gets its own State, so a new one starts without products, view or listeners.
    static engine::PerRuntime<State> current;
    return current.get();
}

void Log(engine::LogType type, const std::string& text) { engine::log(type, text); }

int CurrentStage() { return Zuzeze::Data::UserData::Stage(); }

bool Holds(const std::vector<std::int32_t>& stages, int stage)
{
    return std::find(stages.begin(), stages.end(), stage) != stages.end();
}

/// Owned for skins and boosts: taken directly, or by a video that rewarded.
bool OwnsGrants(const IShopProductData& p)
{
    return p.CurPurchaseCount() > 0 &&
           (p.PurchaseType() == EPurchaseType::Direct || p.PurchaseType() == EPurchaseType::RV);
}

/// Owned as no-ads: only a direct offer removes ads.
bool OwnsNoAds(const IShopProductData& p)
{
    return p.CurPurchaseCount() > 0 && p.PurchaseType() == EPurchaseType::Direct;
}

bool RemovesAds(EProductName name) { return name == EProductName::noads || name == EProductName::noadspremium; }

bool OwnsNoAdsProduct()
{
    // Either product is enough. GetProduct gives null for both while the products are not built,
    // so the answer is then false.
    for (const EProductName name : {EProductName::noads, EProductName::noadspremium}) {
        const ShopManager::ProductPtr p = ShopManager::GetProduct(name);
        if (p && OwnsNoAds(*p)) return true;
    }
    return false;
}

// Null when there is no view. The coroutine below calls this again after each wait instead of
// holding the pointer, since the view may be gone by then.
UI::ShopView* View() { return state().view.get(); }

engine::Handle<engine::GameObject> HudRoot()
{
    // An empty handle comes back when the HUD or its rect is missing, and CreateView passes it on
    // as the parent as it is.
    Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance();
    engine::UiRect* root = hud != nullptr ? hud->Rect() : nullptr;
    return root != nullptr ? root->game_object_handle() : engine::Handle<engine::GameObject>{};
}

/// The upgrade effect on the warden after `delay`, with its sound.
engine::Routine Co_UpgradeEffect(Zuzeze::FX::EParticle particle, float delay)
{
    co_await engine::wait_seconds(delay);
    // Looked up after the wait, so the effect lands on the warden present at that moment, at its
    // position then; with none there is neither effect nor sound.
    const engine::Handle<Zuzeze::Playable::PlayableCharacter> warden = Zuzeze::Playable::PlayableCharacter::Current();
    if (!warden) co_return;
    Zuzeze::FX::VFXManager::Show(particle, warden->transform().position(), warden->game_object_handle());
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Character_Upgrade, 1.0f);
}

// Plays out a purchase whose count is already saved: card animation, a pause, the shop closing, a
// second pause, then the rewards. The product is taken by value so that the coroutine's own copy
// keeps it alive across the waits.
engine::Routine Co_Buy(ShopManager::ProductPtr product)
{
    if (UI::ShopView* view = View()) view->PlayBuyAnim(product->ProductName());
    co_await engine::wait_seconds(ShopManager::WAIT_EVENT_DELAY);
    ShopManager::HidePopup();
    ShopManager::RefreshShopIcon();
    // The absorb effect is on for both HUDs only around the grant; it is switched off again once
    // the waiter has been signalled, so an early exit added in between would leave it on.
    Zuzeze::UI::CoinHUD::SetUseAbsorbFX(true);
    Zuzeze::UI::CapHUD::SetUseAbsorbFX(true);
    // Lifts the tap block that OnTryBuy set. On a successful purchase this is the place that does
    // it, so the view would stay dead to taps without this line.
    if (UI::ShopView* view = View()) view->ActivationInteractable(true);
    co_await engine::wait_seconds(ShopManager::WAIT_EFFECT_DELAY);
    Kavendro::Util::CoroutineWaiter waiter;
    // The lambda signals a copy of the waiter, and does so before Wait is called, because
    // EarnProductItems runs its completion before returning. This relies on copies sharing one
    // signal that is remembered.
    ShopManager::EarnProductItems(product, false, [waiter]() mutable { waiter.Signal(); });
    Zuzeze::UI::CapHUD::RefreshCapHUD();
    engine::Routine granted = waiter.Wait();
    co_await granted;
    Zuzeze::UI::CoinHUD::SetUseAbsorbFX(false);
    Zuzeze::UI::CapHUD::SetUseAbsorbFX(false);
}

void Boost(Zuzeze::Buff::EBuffType type, float amount) { Zuzeze::Buff::BuffManager::ActiveBuff(type, 0.0f, amount, {}); }

void Effect(Zuzeze::FX::EParticle particle, float delay, bool isRestore)
{
    // Grants repeated on a restore are silent: the boost is applied, but no effect or sound is
    // started.
    if (!isRestore) Kavendro::Core::App::Coroutine(Co_UpgradeEffect(particle, delay));
}

}  // namespace

// --- start -------------------------------------------------------------------------------

void ShopManager::Init()
{
    CallJournal::Record("ShopManager.Init");
    State& s = state();
    if (s.isInit) return;
    s.isInit = true;
    // The order counts: the view takes the products, the re-grant needs their loaded counts, and
    // the icons ask both the view and the products.
    EnsureProducts();
    CreateView();
    RefreshIsPurchaseProductReward();
    RefreshShopIcon();
}

bool ShopManager::EnsureProducts()
{
    State& s = state();
    // Fetched before the check on the sheets, so the reward map is there even when this returns
    // false.
    if (!s.hasRewardMap) {
        s.rewardMap = TempProductDatabase::Instance().GetProductDataDict();
        s.hasRewardMap = true;
    }
    // Cheap to call again: once built, nothing is redone, and after a failure for lack of sheets
    // the next call simply tries once more.
    if (s.isProductBuilt) return true;
    if (!Kavendro::Statics::DataBase::Initialized()) {
        Log(engine::LogType::Warning, "[ShopManager.CreateProductInstance] the sheets are not loaded: no products yet");
        return false;
    }
    // Products first, then the save, because LoadShopData only fills counts into products that
    // already exist.
    CreateProductInstance();
    LoadShopData();
    return true;
}

void ShopManager::CreateProductInstance()
{
    State& s = state();
    if (s.isProductBuilt) {
        Log(engine::LogType::Error, "[ShopManager.CreateProductInstance] _productDict가 null이 아니라서 초기화가 불가능합니다.");
        return;
    }
    // Walks the enum values from noads to officerskinpack4, both included. A name without a sheet
    // row, or whose TryInit fails, gets no entry, so GetProduct gives null for it; a new name
    // outside these two ends would not be picked up.
    for (int p = static_cast<int>(EProductName::noads); p <= static_cast<int>(EProductName::officerskinpack4); ++p) {
        const auto name = static_cast<EProductName>(p);
        Kavendro::Statics::ShopProductData* row = nullptr;
        if (!Kavendro::Statics::ShopProductData::TryGetProductList(name, row) || row == nullptr) continue;
        auto product = std::make_shared<ShopProductInstance>();
        if (product->TryInit(name, row)) s.products.emplace(name, std::move(product));
    }
    s.isProductBuilt = true;
}

// --- the save ------------------------------------------------------------------------------

void ShopManager::LoadShopData()
{
    State& s = state();
    const std::string text = Kavendro::Core::FileSaveUtil::Load(FILE_NAME, true, true);
    const Zuzeze::Data::SaveTextReader::Result read = Zuzeze::Data::SaveTextReader::Parse(text);
    // Without a readable tree the products keep the counts they were built with and isFirstOpen
    // stays false. A rejected text differs from an absent save only by the extra warning.
    if (!read.tree) {
        if (read.Rejected()) {
            Log(engine::LogType::Warning, "[ShopManager.LoadShopData] the save cannot be read: " + read.error);
        }
        Log(engine::LogType::Log, "$[ShopManager.LoadShopData] 저장된 loadedNode이 없습니다.");
        return;
    }
    const Json* top = &*read.tree;
    const Json* counts = Zuzeze::Data::SaveNode::Find(top, PRODUCT_DATA);
    if (counts == nullptr) {
        Log(engine::LogType::Log, "$[ShopManager.LoadShopData] 저장된 countJson이 없습니다.");
        return;
    }
    s.isFirstOpen = Zuzeze::Data::SaveNode::Bool(top, FIRST_OPEN);
    // Each product finds its own element by name, so a product added to or
    // taken from the sheet between versions moves no count to another one.
    for (auto& [name, product] : s.products) {
        const std::string key(ProductNameText(name));
        if (!counts->is_array()) break;
        for (const Json& element : *counts) {
            // The first element holding the product's name wins and a later duplicate is ignored.
            // A product with no element keeps its count from building.
            if (Zuzeze::Data::SaveNode::Find(&element, key) != nullptr) {
                product->LoadLocalData(element);
                break;
            }
        }
    }
}

void ShopManager::SaveShopData()
{
    State& s = state();
    // Without this check, a save made before the products are built would write an empty list over
    // the stored counts.
    if (!s.isProductBuilt) return;
    Json top = Json::object();
    // Stored as the text "true" or "false"; LoadShopData reads it back through SaveNode::Bool.
    top[FIRST_OPEN] = s.isFirstOpen ? "true" : "false";
    Json counts = Json::array();
    for (const auto& [name, product] : s.products) counts.push_back(product->SaveLocalData());
    top[PRODUCT_DATA] = std::move(counts);
    Kavendro::Core::FileSaveUtil::Save(FILE_NAME, Zuzeze::Data::SaveTextWriter::Write(top), true, true);
}

// --- grants ----------------------------------------------------------------------------------

void ShopManager::RefreshIsPurchaseProductReward()
{
    CallJournal::Record("ShopManager.RefreshIsPurchaseProductReward");
    State& s = state();
    if (!s.isProductBuilt) return;
    const int stage = CurrentStage();
    // A copy of the map, so the loop stays valid if a grant changes the original. The products
    // themselves are shared, not copied.
    const ProductDict products = s.products;
    for (const auto& [name, product] : products) {
        // Two conditions: the product lists the current stage, and it was taken directly or by
        // video. An owned pack for other stages is passed over here.
        if (!Holds(product->StageIds(), stage) || !OwnsGrants(*product)) continue;
        // Grants once per listed stage id, not once per product: a product with three ids gets
        // three calls, each with isRestore set.
        for (std::size_t i = 0; i < product->StageIds().size(); ++i) EarnProductItems(product, true, {});
    }
}

void ShopManager::EarnProductItems(const ProductPtr& product, bool isRestore, const std::function<void()>& completion)
{
    using Zuzeze::Buff::EBuffType;
    using Zuzeze::FX::EParticle;
    // A null product returns without running the completion, so a caller waiting on it must check
    // first, as ShowBuyAction does before starting Co_Buy.
    if (!product) {
        Log(engine::LogType::Error, "[ShopManager.SpendProductItem] productData가 null입니다!");
        return;
    }
    EnsureProducts();
    const auto it = state().rewardMap.find(product->ProductName());
    // A product without an entry in the reward map gets an empty set: nothing is granted, yet the
    // completion still runs.
    const TempProductDatabase::RewardDict rewards =
        it == state().rewardMap.end() ? TempProductDatabase::RewardDict{} : it->second;
    std::vector<ERewardType> skins;
    for (const auto& [type, value] : rewards) {
        const bool isSkin = type == ERewardType::PlayerSkin || type == ERewardType::JailerSkin;
        // A skin reward is not read as a number; the other types are, with 0.0 handed in as the
        // default.
        const double amount = isSkin ? 0.0 : Kavendro::Util::CollectionExtensions::DoubleValue(value, 0.0);
        const auto f = static_cast<float>(amount);
        switch (type) {
        case ERewardType::Noads:
            // Ownership is read from the purchase count, so the count has to be raised before the
            // grant; ShowBuyAction does that before it starts Co_Buy. The first test keeps a
            // repeated grant from activating no-ads again.
            if (!Kavendro::Core::User::NoAds() && OwnsNoAdsProduct()) Zuzeze::NoAds::NoAdsManager::ActivationNoAds();
            break;
        case ERewardType::PlayerWolrdSpeed:
            Boost(EBuffType::PlayerWorldSpeedUp, f);
            Effect(EParticle::Upgrade_Speed, SPEED_EFFECT_DELAY, isRestore);
            break;
        case ERewardType::PlayerWolrdCapacity:
            Boost(EBuffType::PlayerWorldCapacityUp, f);
            Effect(EParticle::Upgrade_Capacity, CAPACITY_EFFECT_DELAY, isRestore);
            break;
        // The jailer boosts go to the worker buffs and play no effect, since the effect is tied to
        // the warden.
        case ERewardType::JailerWolrdSpeed: Boost(EBuffType::WorkerWorldSpeedUp, f); break;
        case ERewardType::JailerWolrdCapacity: Boost(EBuffType::WorkerWorldCapacityUp, f); break;
        case ERewardType::PlayerStageSpeed:
            Boost(EBuffType::PlayerStageSpeedUp, f);
            Effect(EParticle::Upgrade_Speed, SPEED_EFFECT_DELAY, isRestore);
            break;
        case ERewardType::PlayerStageCapacity:
            Boost(EBuffType::PlayerStageCapacityUp, f);
            Effect(EParticle::Upgrade_Capacity, CAPACITY_EFFECT_DELAY, isRestore);
            break;
        case ERewardType::JailerStageSpeed: Boost(EBuffType::WorkerStageSpeedUp, f); break;
        case ERewardType::JailerStageCapacity: Boost(EBuffType::WorkerStageCapacityUp, f); break;
        case ERewardType::PlayerSkin:
        case ERewardType::JailerSkin:
            // Skins are only gathered here, one entry per stage id, and applied after the loop.
            for (std::size_t i = 0; i < product->StageIds().size(); ++i) skins.push_back(type);
            break;
        case ERewardType::Money_1:
        case ERewardType::Money_2:
        case ERewardType::Money_3:
        case ERewardType::Money_4:
            // Money is paid once, when the offer is taken: a stage load's
            // re-grant never pays it again.
            if (!isRestore) Zuzeze::Data::UserStageData::ChangeMoney(engine::compat::trunc_to_i32(amount));
            break;
        default:
            Log(engine::LogType::Error,
                engine::compat::format("[ShopManager.EarnProductItems] 등록되지 않은 아이템 타입입니다. productType: {0}",
                                       RewardTypeName(type)));
            break;
        }
    }
    // Runs after boosts and money but before the skins change, so a completion must not count on
    // the new skin being worn.
    if (completion) completion();
    Zuzeze::Character::Skin::SkinChangeHelper& helper = Zuzeze::Character::Skin::SkinChangeHelper::Instance();
    for (const ERewardType skin : skins) {
        if (skin == ERewardType::PlayerSkin) {
            // The flag is true for a fresh purchase and false for a restore.
            helper.SetPlayerSkin(!isRestore);
        } else {
            helper.SetJailerSkin(!isRestore);
        }
    }
}

bool ShopManager::CheckPurchaseProduct(ERewardType type, int stage)
{
    State& s = state();
    if (!s.isProductBuilt) return false;
    const int current = CurrentStage();
    for (const auto& [name, product] : s.products) {
        // Looks for an owned product of the current stage first; the stage asked about comes in
        // only at the return below.
        if (!Holds(product->StageIds(), current) || !OwnsGrants(*product)) continue;
        const auto it = s.rewardMap.find(name);
        if (it == s.rewardMap.end()) continue;
        const bool hasReward = std::any_of(it->second.begin(), it->second.end(),
                                           [type](const auto& reward) { return reward.first == type; });
        // The first product that carries the reward decides, and later ones are not looked at.
        // With the current stage 5 and an owned pack for stages 5 and 6, asking about 6 gives true
        // and about 7 gives false.
        if (hasReward) return Holds(product->StageIds(), stage);
    }
    return false;
}

int ShopManager::GetTotalPurchaseCount(int start)
{
    const State& s = state();
    if (!s.isProductBuilt) return start;
    int total = start;
    for (const auto& [name, product] : s.products) {
        // Counts products, not purchases: with a start of 2 and purchase counts of 3, 0 and 1 the
        // result is 4.
        if (product->CurPurchaseCount() != 0) ++total;
    }
    return total;
}

bool ShopManager::HasPurchased() { return GetTotalPurchaseCount(0) > 0; }

void ShopManager::UpdatePurchaseCount(const ProductPtr& product)
{
    if (!product) return;
    // Saved straight after the change, so the purchase is on record before the animation and the
    // delayed grant begin.
    product->UpdatePurchaseCount();
    SaveShopData();
}

bool ShopManager::IsFirstOpen() { return state().isFirstOpen; }

// --- taking an offer ------------------------------------------------------------------------

bool ShopManager::OnTryBuy(const ProductPtr& product, const BuyCompletion& completion)
{
    if (!product) {
        Log(engine::LogType::Error, "[ShopManager.OnTryBuy] productData이 null입니다!");
        if (completion) completion(false, nullptr);
        return false;
    }
    // A product that cannot be taken on this stage is turned away before taps are blocked. The
    // completion is not called, so the caller learns of it only from the return value.
    if (!product->IsProductable(CurrentStage())) {
        Log(engine::LogType::Log,
            engine::compat::format(
                "[ShopManager.OnTryBuy] {0}의 최대 구매 수량을 초과했습니다! CurPurchaseCount = {1} | MaxPurchaseCount = {2}",
                ProductNameText(product->ProductName()), product->CurPurchaseCount(), product->MaxPurchaseCount()));
        return false;
    }
    // A handle is captured rather than a pointer, because the view may be gone when the video's
    // result arrives.
    const engine::Handle<UI::ShopView> view = state().view;
    // Blocks further taps while the offer is handled. A video without reward and the last two
    // cases lift the block here; after a success Co_Buy lifts it.
    if (UI::ShopView* v = view.get()) v->ActivationInteractable(false);
    switch (product->PurchaseType()) {
    case EPurchaseType::Direct:
        // The completion runs before OnTryBuy returns, so the count is already raised when the
        // caller sees true.
        if (completion) completion(true, product);
        return true;
    case EPurchaseType::RV:
        RewardViedoHelper::PlayAD(Kavendro::Ads::ERewardedPlacement::shop_purchase,
                                  [view, product, completion](bool rewarded) {
                                      if (!rewarded) {
                                          if (UI::ShopView* v = view.get()) v->ActivationInteractable(true);
                                      }
                                      if (completion) completion(rewarded, product);
                                  });
        // True means that the video was asked for, not that it rewarded; the outcome reaches the
        // completion alone.
        return true;
    case EPurchaseType::Currency:
        // Nothing sells for currency yet: the offer grants nothing and the
        // screen takes taps again at once.
        Log(engine::LogType::Warning,
            engine::compat::format("[ShopManager.OnTryBuy] {0} is a currency offer: nothing is granted",
                                   ProductNameText(product->ProductName())));
        if (UI::ShopView* v = view.get()) v->ActivationInteractable(true);
        return true;
    default:
        Log(engine::LogType::Error,
            engine::compat::format("[ShopManager.OnTryBuy] 등록되지않은 카테고리 타입 입니다. PurchaseType : {0}",
                                   static_cast<int>(product->PurchaseType())));
        if (UI::ShopView* v = view.get()) v->ActivationInteractable(true);
        return false;
    }
}

void ShopManager::ShowBuyAction(bool success, const ProductPtr& product)
{
    if (!success || !product) return;
    // Before the coroutine, because the no-ads grant tests the raised count.
    UpdatePurchaseCount(product);
    Kavendro::Core::App::Coroutine(Co_Buy(product));
}

// --- the view and the HUD buttons -------------------------------------------------------------

void ShopManager::CreateView()
{
    State& s = state();
    // An existing view is kept. OpenView calls this on each opening, which makes a view again if
    // the first attempt failed.
    if (s.view) return;
    s.view = Kavendro::Util::ObjectUtil::LoadAndInstantiate<UI::ShopView>(SHOWVIEW_PATH, HudRoot());
    if (!s.view) {
        Log(engine::LogType::Error, "[ShopManager.CreateView] 뷰 생성에 실패했습니다.");
        return;
    }
    s.view->ResetRTF();
    // Joins the view to the purchase path: its buy action becomes OnTryBuy with ShowBuyAction as
    // completion, and its second action closes the shop.
    s.view->Init(
        s.products, [](const ProductPtr& product) { OnTryBuy(product, ShowBuyAction); }, [] { HidePopup(); });
    s.view->game_object().set_active(false);
}

void ShopManager::ShowView() { OpenView("ShopManager.ShowView", false); }

void ShopManager::ShowViewWithScrolling() { OpenView("ShopManager.ShowViewWithScrolling", true); }

void ShopManager::OpenView(const char* call, bool scrolling)
{
    CallJournal::Record(call);
    State& s = state();
    if (!s.isProductBuilt) return;
    CreateView();
    // Opening an open shop changes nothing and saves nothing.
    if (!s.view || s.isVisible) return;
    s.isFirstOpen = true;
    s.isVisible = true;
    if (scrolling) {
        s.view->ShowViewWithScrolling();
    } else {
        s.view->ShowView();
    }
    // Stores the isFirstOpen flag set above, so the shop counts as opened in the next run too.
    SaveShopData();
}

void ShopManager::HidePopup()
{
    State& s = state();
    if (!s.isVisible) return;
    if (s.view) s.view->HideView();
    // Cleared even when the view is gone; otherwise OpenView would take the shop for open and
    // refuse to show it.
    s.isVisible = false;
}

void ShopManager::RefreshShopIcon()
{
    CallJournal::Record("ShopManager.RefreshShopIcon");
    State& s = state();
    if (!s.view) return;
    Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance();
    if (hud == nullptr) return;
    // The shop button gets true until the shop has been opened once.
    hud->RefreshShopButton(!s.isFirstOpen);
    const ProductPtr skin = GetProductData(CurrentStage());
    // Needs both a skin pack for this stage's type and the view's agreement that its skin category
    // is active; a null pack gives false without asking the view.
    hud->RefreshQuickButton(skin && s.view->IsActiveCategoryType(EProductCategoryType::CharacterSkin, skin));
}

ShopManager::ProductPtr ShopManager::GetProductData(int stage)
{
    using Kavendro::Statics::EStageType;
    EStageType type{};
    if (!Kavendro::Statics::MapData::TryGetStageType(stage, type)) return nullptr;
    EProductName name = EProductName::Unknown;
    switch (type) {
    case EStageType::Vezaraze: name = EProductName::playerskinpack1; break;
    case EStageType::Soviet: name = EProductName::playerskinpack2; break;
    case EStageType::Wasteland: name = EProductName::playerskinpack3; break;
    case EStageType::Quellor: name = EProductName::playerskinpack4; break;
    // JunkTown has no pack here, so it gives null, like a stage whose type is not found.
    default: return nullptr;
    }
    return GetProduct(name);
}

// --- owned offers ------------------------------------------------------------------------------

engine::compat::EventToken ShopManager::AddRestoreListener(RestoreListener listener)
{
    return state().restore.add(std::move(listener));
}

void ShopManager::RemoveRestoreListener(engine::compat::EventToken token) { state().restore.remove(token); }

std::size_t ShopManager::RestoreListenerCount() { return state().restore.size(); }

void ShopManager::RestorePurchase(const std::function<void()>& done)
{
    CallJournal::Record("ShopManager.RestorePurchase");
    EnsureProducts();
    // A copy, so a listener may cause changes to the product map without upsetting the loop.
    const ProductDict products = state().products;
    for (const auto& [name, product] : products) {
        // The no-ads products pass only when taken directly, the rest also by video: a noads
        // product of type RV with a count of 1 is not reported, while a skin pack of type RV with
        // the same count is.
        const bool owned = RemovesAds(name) ? OwnsNoAds(*product) : OwnsGrants(*product);
        if (owned) state().restore.invoke(PurchasedInfo{name});
    }
    // Runs after the last listener and before this method returns, even when nothing was owned.
    if (done) done();
}

void ShopManager::RefreshOwnedProducts(const std::function<void()>& done)
{
    CallJournal::Record("ShopManager.RefreshOwnedProducts");
    // Ownership comes from the local counts, so there is nothing to wait for and done runs before
    // the return.
    EnsureProducts();
    if (done) done();
}

bool ShopManager::IsOwned(EProductName product)
{
    const ProductPtr p = GetProduct(product);
    // False for a name without a product, and for a currency offer whatever its count.
    return p && OwnsGrants(*p);
}

// --- state -----------------------------------------------------------------------------------------

const ShopManager::ProductDict& ShopManager::Products() { return state().products; }

ShopManager::ProductPtr ShopManager::GetProduct(EProductName product)
{
    const auto& products = state().products;
    const auto it = products.find(product);
    // Null is an ordinary answer here, for a name missing from the sheet or before the products
    // are built, so callers have to test it.
    return it == products.end() ? nullptr : it->second;
}

engine::Handle<UI::ShopView> ShopManager::View() { return state().view; }

bool ShopManager::IsVisible() { return state().isVisible; }

}  // namespace Zuzeze::Shop

/*
 * Builds the product cards of one shop block and sums up what is needed to lay it out. Init loads
 * a card for each product of the block's category and hands it the buy and after actions; Refresh
 * then measures the cards and sets the skin text. Height and displayability are as old as the last
 * Refresh, so it has to run again when a card's state changes.
 */
#include "game/ads/ShopCategoryView.h"

#include <string>

#include "data/save/UserData.h"
#include "data/sheets/EStageType.h"
#include "data/sheets/MapData.h"
#include "engine/Engine.h"
#include "engine/ui/RichLabel.h"
#include "framework/util/ObjectUtil.h"
#include "game/ads/IShopProductData.h"
#include "game/ads/TempProductDatabase.h"

namespace Zuzeze::Shop::UI {

namespace {

using Kavendro::Statics::EProductCategoryType;
using Kavendro::Statics::EStageType;

const char* StageTypeName(EStageType type)
{
    switch (type) {
    case EStageType::Vezaraze: return "Vezaraze";
    case EStageType::Soviet: return "Soviet";
    case EStageType::Wasteland: return "Wasteland";
    case EStageType::Quellor: return "Quellor";
    case EStageType::JunkTown: return "JunkTown";
    }
    return "";
}

}  // namespace

void ShopCategoryView::visit_refs(engine::RefVisitor& v)
{
    v(_descText);
    for (auto& [name, card] : _productViews) v(card);
}

void ShopCategoryView::Init(const ProductDict& products, const BuyAction& buyAction,
                            const std::function<void()>& afterAction)
{
    if (products.empty()) {
        engine::log(engine::LogType::Warning, "[ShopView.Refresh] productDatas가 null입니다.");
        return;
    }
    for (const auto& [name, product] : products) {
        if (!product || product->ProductCategoryType() != _categoryType) continue;
        const std::string path = std::string(SHOP_PATH) + std::string(ProductNameText(name));
        const engine::Handle<ShopProductView> card =
            Kavendro::Util::ObjectUtil::LoadAndInstantiate<ShopProductView>(path, game_object_handle());
        // A card that fails to load is left out of the map, so GetProductView gives null for it
        // while the others still load.
        if (!card) {
            engine::log(engine::LogType::Error, "[ShopCategoryView.CreateContentViews] prefab을 로드하지 못했습니다.");
            continue;
        }
        _productViews[name] = card;
        card->Init(product, buyAction, afterAction);
    }
}

void ShopCategoryView::Refresh()
{
    int displayable = 0;
    float cards = 0.0f;
    for (auto& [name, card] : _productViews) {
        ShopProductView* view = card.get();
        if (view == nullptr || !view->IsDisplayable()) continue;
        ++displayable;
        cards += view->Height();
    }
    // Two displayable cards 300 high with a padding.y of 40 give 640; with none displayable the
    // height is still 40, so IsCategoryIsDisplayable has to be asked as well.
    _height = cards + _padding.y;
    _isDisplayable = displayable > 0;

    if (_categoryType == EProductCategoryType::CharacterSkin) {
        if (engine::RichLabel* desc = _descText.get()) {
            // Set first as the fallback; it stays when no stage type is found.
            desc->set_text(FORALLPRISON);
            EStageType type{};
            if (Kavendro::Statics::MapData::TryGetStageType(Zuzeze::Data::UserData::Stage(), type)) {
                // Soviet gives "For Soviet Zuzeze!", Quellor gives "For Quellor Island Zuzeze!".
                const char* island = type == EStageType::Quellor ? " Island " : " ";
                desc->set_text(std::string("For ") + StageTypeName(type) + island + "Zuzeze!");
            }
        }
    }
}

void ShopCategoryView::PlayBuyAnim(Kavendro::Statics::EProductName product)
{
    if (ShopProductView* card = GetProductView(product)) card->PlayBuyAnim();
}

ShopProductView* ShopCategoryView::GetProductView(Kavendro::Statics::EProductName product) const
{
    const auto it = _productViews.find(product);
    return it == _productViews.end() ? nullptr : it->second.get();
}

}  // namespace Zuzeze::Shop::UI

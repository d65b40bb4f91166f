/*
 * Derives what the shop needs from each offer row: product, category, description, way of purchase
 * and the stages that show it. The finished row is then copied into an index by product. Stage
 * groups are resolved through the map index during parsing, so map rows that arrive later are not
 * picked up.
 */
#include "data/sheets/ShopProductData.h"

#include "data/sheets/MapData.h"
#include "engine/PerRuntime.h"
#include "engine/compat/OrderedMap.h"
#include "framework/CollectionExtensions.h"

#include <memory>

namespace Kavendro::Statics {

namespace {

// Rows are reached only through this index, which keeps its own copies: the
// sheet need not have an id column.
struct State {
    engine::compat::OrderedMap<EProductName, std::shared_ptr<ShopProductData>> productDict;
};

engine::PerRuntime<State> g_state;

// Relies on the enum's order: every value declared between these two counts as a skin pack.
bool IsSkinPack(EProductName name)
{
    return name >= EProductName::playerskinpack1 && name <= EProductName::officerskinpack4;
}

}  // namespace

void ShopProductData::ParseJson()
{
    ProductName = ParseProductName(cost_value);
    const bool premium = ProductName == EProductName::noads || ProductName == EProductName::noadspremium;
    ProductCategory = ProductName == EProductName::Unknown ? EProductCategory::Unknown : EProductCategory::Owned;
    ProductCategoryType = premium                  ? EProductCategoryType::Premium
                          : IsSkinPack(ProductName) ? EProductCategoryType::CharacterSkin
                                                    : EProductCategoryType::UnKnown;
    if (premium) {
        ShopProductDesc = "Player Speed Up \n +5 Capactiy";
    } else if (IsSkinPack(ProductName)) {
        // The numbered placeholders stay in the stored text and are not filled here.
        ShopProductDesc = order == 1 ? "{0}Skin & Speed Up {1} \n {2} for Player{1}"
                                     : "{0}Skin & Speed Up {1} \n {2} for All Guards{1}";
    } else {
        ShopProductDesc.reset();
    }
    PurchaseType = IsDefinedPurchaseType(cost_type) ? static_cast<EPurchaseType>(cost_type) : EPurchaseType::UnKnown;

    EnableStageList.clear();
    for (const std::int32_t group : Util::CollectionExtensions::ToIntList(stage_groups)) {
        MapData* map = nullptr;
        if (MapData::TryGetMapData(group, map)) {
            // The list holds stage ids, not the group numbers written in the cell.
            EnableStageList.push_back(map->id);
        } else if (group == ALL_STAGE) {
            // Replaces whatever was gathered so far, so a cell with 1 and 99999 lists no stage
            // twice. The marker is tested only after the group lookup fails.
            EnableStageList = MapData::GetIdList();
            break;
        }
    }

    // The copy must come last, since it carries the fields derived above. Rows whose product is
    // Unknown share one key, so only the first of them is kept.
    State& s = g_state.get();
    if (!s.productDict.contains(ProductName)) {
        s.productDict.insert_or_assign(ProductName, std::make_shared<ShopProductData>(*this));
    }
}

bool ShopProductData::TryGetProductList(EProductName productName, ShopProductData*& row)
{
    const std::shared_ptr<ShopProductData>* found = g_state.get().productDict.get(productName);
    row = found == nullptr ? nullptr : found->get();
    return found != nullptr;
}

}  // namespace Kavendro::Statics

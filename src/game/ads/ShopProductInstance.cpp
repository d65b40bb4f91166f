/*
 * Copies one sheet row into a shop product and answers whether that product is on offer. TryInit
 * sets the count to 0 and stores the name that keys the save, so LoadLocalData has to come after
 * it. IsProductable then holds the count against the row's limit, and SaveLocalData writes the
 * count out under the same name.
 */
#include "game/ads/ShopProductInstance.h"

#include <algorithm>
#include <string>

#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "data/save/SaveNode.h"
#include "framework/CollectionExtensions.h"
#include "game/ads/TempProductDatabase.h"

namespace Zuzeze::Shop {

using Kavendro::Statics::EProductName;
using Kavendro::Statics::EPurchaseType;

bool ShopProductInstance::TryInit(EProductName name, const Kavendro::Statics::ShopProductData* row)
{
    if (_isInit || row == nullptr || row->ProductName != name) {
        return false;
    }
    _isInit = true;
    _name = name;
    _id = row->id;
    _title = row->product_title;
    _desc = row->ShopProductDesc.value_or(std::string{});
    _thumbnail = row->product_thumbnail_path;
    _stageIds = row->EnableStageList;
    _maxCount = row->max_purchase_count;
    _purchaseType = row->PurchaseType;
    _category = row->ProductCategoryType;
    // For these two kinds the cost text comes from the row; for other kinds CostValueStr stays
    // empty.
    if (_purchaseType == EPurchaseType::RV || _purchaseType == EPurchaseType::Currency) {
        _costValue = row->cost_value;
    }
    _curCount = 0;
    return true;
}

bool ShopProductInstance::IsProductable(int stage) const
{
    // The excluded ids are parsed anew at each call; an id listed there takes the product off
    // offer on all stages.
    const std::vector<std::int32_t> excluded = Kavendro::Util::CollectionExtensions::ToIntList(
        Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(Kavendro::Statics::RemoteConfig::EX_PROD_IDS));
    if (std::find(excluded.begin(), excluded.end(), _id) != excluded.end()) {
        return false;
    }
    if (std::find(_stageIds.begin(), _stageIds.end(), stage) == _stageIds.end()) {
        return false;
    }
    // With a limit of 1 the product is on offer at count 0 and gone at count 1; a limit of 0 or
    // less keeps it off offer.
    return _maxCount > 0 && _curCount < _maxCount;
}

IShopProductData::Json ShopProductInstance::SaveLocalData() const
{
    Json element = Json::object();
    element[std::string(ProductNameText(_name))] = std::to_string(_curCount);
    return element;
}

void ShopProductInstance::LoadLocalData(const Json& element)
{
    // Replaces the count rather than adding to it.
    _curCount = Zuzeze::Data::SaveNode::Int(&element, ProductNameText(_name));
}

}  // namespace Zuzeze::Shop

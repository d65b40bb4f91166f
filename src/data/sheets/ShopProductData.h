#pragma once
// The shop's offers. The hook names the product and lists the stages that
// show it, which needs the stage rows: "MapData" loads before this sheet.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/sheets/EProductCategory.h"
#include "data/sheets/EProductCategoryType.h"
#include "data/sheets/EProductName.h"
#include "data/sheets/EPurchaseType.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class ShopProductData : public Data {
public:
    static constexpr std::int32_t ALL_STAGE = 99999;

    std::string cost_value;
    std::int32_t cost_type = 0;
    std::int32_t order = 0;
    std::int32_t max_purchase_count = 0;
    std::string product_title;
    std::string product_desc;
    std::string product_thumbnail_path;
    std::string stage_groups;

    // Set by the hook, not read from cells.
    EProductName ProductName = EProductName::Unknown;
    EProductCategory ProductCategory = EProductCategory::Unknown;
    EProductCategoryType ProductCategoryType = EProductCategoryType::UnKnown;
    EPurchaseType PurchaseType = EPurchaseType::UnKnown;
    std::optional<std::string> ShopProductDesc;
    std::vector<std::int32_t> EnableStageList;

    void ParseJson() override;

    /// The first row of that product.
    static bool TryGetProductList(EProductName productName, ShopProductData*& row);
};

PRISON_RECORD(ShopProductData, id, key, cost_value, cost_type, order, max_purchase_count, product_title, product_desc,
              product_thumbnail_path, stage_groups)

}  // namespace Kavendro::Statics

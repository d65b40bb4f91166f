#pragma once
// A shop product as the shop and its views see it: the sheet row's texts,
// how often it was taken (saved) and may be taken, how it is taken, where
// it is shown and on which stages it is on offer.

#include <cstdint>
#include <string>
#include <vector>

#include "data/sheets/EProductCategoryType.h"
#include "data/sheets/EProductName.h"
#include "data/sheets/EPurchaseType.h"
#include "engine/compat/Record.h"

namespace Zuzeze::Shop {

class IShopProductData {
public:
    using Json = engine::compat::Json;

    virtual ~IShopProductData() = default;

    [[nodiscard]] virtual int Id() const = 0;
    [[nodiscard]] virtual const std::string& ProductTitle() const = 0;
    [[nodiscard]] virtual const std::string& ProductDesc() const = 0;
    [[nodiscard]] virtual const std::string& ProductThumbnail() const = 0;
    [[nodiscard]] virtual int CurPurchaseCount() const = 0;
    [[nodiscard]] virtual int MaxPurchaseCount() const = 0;
    [[nodiscard]] virtual Kavendro::Statics::EPurchaseType PurchaseType() const = 0;
    [[nodiscard]] virtual Kavendro::Statics::EProductName ProductName() const = 0;
    [[nodiscard]] virtual Kavendro::Statics::EProductCategoryType ProductCategoryType() const = 0;
    [[nodiscard]] virtual const std::vector<std::int32_t>& StageIds() const = 0;
    /// On offer on the stage: not excluded by "EX_PROD_IDS", the stage listed,
    /// and taken fewer times than the maximum (which is above 0).
    [[nodiscard]] virtual bool IsProductable(int stage) const = 0;
    /// The cost text of the card; empty for direct offers.
    [[nodiscard]] virtual const std::string& CostValueStr() const = 0;
    /// The count plus one.
    virtual void UpdatePurchaseCount() = 0;
    /// {"<product name>": "<count>"}.
    [[nodiscard]] virtual Json SaveLocalData() const = 0;
    /// Reads the count from the element's member named after the product;
    /// a missing member or a text that is no number gives 0.
    virtual void LoadLocalData(const Json& element) = 0;
};

}  // namespace Zuzeze::Shop

/*
 * Holds a product's sheet values together with the one value that changes during play, the
 * purchase count. TryInit has to succeed before the rest means anything. After that
 * UpdatePurchaseCount raises the count, IsProductable judges it, and the two local-data methods
 * carry it to and from the save.
 */
#pragma once
// The shop's product filled once from its sheet row. The count starts at 0
// and only grows.

#include "data/sheets/ShopProductData.h"
#include "game/ads/IShopProductData.h"

namespace Zuzeze::Shop {

// Until TryInit succeeds the stage list is empty and the limit is 0, so IsProductable answers
// false for any stage.
class ShopProductInstance final : public IShopProductData {
public:
    /// Fills the product from the row once; false (and nothing kept) for no
    /// row, a row of another product or a second call.
    bool TryInit(Kavendro::Statics::EProductName name, const Kavendro::Statics::ShopProductData* row);
    [[nodiscard]] bool IsInitialized() const { return _isInit; }

    [[nodiscard]] int Id() const override { return _id; }
    // The string and list getters return references into this object, so they are valid only as
    // long as the product lives.
    [[nodiscard]] const std::string& ProductTitle() const override { return _title; }
    [[nodiscard]] const std::string& ProductDesc() const override { return _desc; }
    [[nodiscard]] const std::string& ProductThumbnail() const override { return _thumbnail; }
    [[nodiscard]] int CurPurchaseCount() const override { return _curCount; }
    [[nodiscard]] int MaxPurchaseCount() const override { return _maxCount; }
    [[nodiscard]] Kavendro::Statics::EPurchaseType PurchaseType() const override { return _purchaseType; }
    [[nodiscard]] Kavendro::Statics::EProductName ProductName() const override { return _name; }
    [[nodiscard]] Kavendro::Statics::EProductCategoryType ProductCategoryType() const override { return _category; }
    [[nodiscard]] const std::vector<std::int32_t>& StageIds() const override { return _stageIds; }
    [[nodiscard]] bool IsProductable(int stage) const override;
    [[nodiscard]] const std::string& CostValueStr() const override { return _costValue; }
    // The limit is not checked here: IsProductable tests for a count below it, so a count past the
    // limit still means not on offer.
    void UpdatePurchaseCount() override { ++_curCount; }
    [[nodiscard]] Json SaveLocalData() const override;
    void LoadLocalData(const Json& element) override;

private:
    // Set by the first accepted row and never cleared, which is what makes TryInit refuse a second
    // one.
    bool _isInit = false;
    int _id = 0;
    std::string _title;
    std::string _desc;
    std::string _thumbnail;
    int _curCount = 0;
    int _maxCount = 0;
    Kavendro::Statics::EPurchaseType _purchaseType = Kavendro::Statics::EPurchaseType::UnKnown;
    Kavendro::Statics::EProductName _name = Kavendro::Statics::EProductName::Unknown;
    Kavendro::Statics::EProductCategoryType _category = Kavendro::Statics::EProductCategoryType::UnKnown;
    std::vector<std::int32_t> _stageIds;
    // Text as the sheet gives it; empty for purchase kinds other than RV and Currency.
    std::string _costValue;
};

}  // namespace Zuzeze::Shop

#pragma once
// One block of the shop screen: the cards of every product of its
// category, made from "Shop/Product/" + the product's name under the block.
// Its height is the displayable cards' heights plus the padding's vertical
// part; the skin block's text names the current stage's prison.

#include <functional>
#include <map>
#include <memory>

#include "data/sheets/EProductCategoryType.h"
#include "data/sheets/EProductName.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/math/Vector2.h"
#include "game/ads/ShopProductView.h"

namespace engine {
class RichLabel;
}

namespace Zuzeze::Shop::UI {

using ProductDict = std::map<Kavendro::Statics::EProductName, ProductPtr>;

class ShopCategoryView : public engine::Behaviour {
public:
    static constexpr const char* SHOP_PATH = "Shop/Product/";
    static constexpr const char* FORALLPRISON = "For All Prisons!";

    void Init(const ProductDict& products, const BuyAction& buyAction, const std::function<void()>& afterAction);
    void Refresh();
    void PlayBuyAnim(Kavendro::Statics::EProductName product);
    /// The product's card, or null.
    [[nodiscard]] ShopProductView* GetProductView(Kavendro::Statics::EProductName product) const;
    [[nodiscard]] float Height() const { return _height; }
    [[nodiscard]] bool IsCategoryIsDisplayable() const { return _isDisplayable; }
    [[nodiscard]] std::size_t CardCount() const { return _productViews.size(); }

    void visit_refs(engine::RefVisitor& v) override;

    // From the template.
    Kavendro::Statics::EProductCategoryType _categoryType = Kavendro::Statics::EProductCategoryType::UnKnown;
    engine::Vector2 _padding{};
    engine::Handle<engine::RichLabel> _descText;

private:
    std::map<Kavendro::Statics::EProductName, engine::Handle<ShopProductView>> _productViews;
    float _height = 0.0f;
    bool _isDisplayable = true;
};

}  // namespace Zuzeze::Shop::UI

#pragma once
// One product card of the shop screen: title, description, cost, picture,
// the reward icons in the reward table's order and the buy button, which
// hands the product to the buy action. The card shows itself exactly while
// its product is on offer on the current stage, every time it is asked.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class RichLabel;
class UiRect;
}  // namespace engine

namespace Zuzeze::Shop {
class IShopProductData;
}

namespace Zuzeze::Shop::UI {

using ProductPtr = std::shared_ptr<IShopProductData>;
using BuyAction = std::function<void(const ProductPtr&)>;

class IShopProductView {
public:
    virtual ~IShopProductView() = default;
    virtual void Init(ProductPtr product, BuyAction buyAction, std::function<void()> afterAction) = 0;
    [[nodiscard]] virtual bool IsDisplayable() = 0;
    [[nodiscard]] virtual float Height() const = 0;
    virtual void PlayBuyAnim() = 0;
};

class ShopProductView : public engine::Behaviour, public IShopProductView {
public:
    static constexpr const char* ANI_SHOW = "Popup_Show";
    static constexpr const char* ANI_RECEIVE = "Popup_Receive";
    static constexpr const char* YELLO_COLOR = "<color=#F8FF54>";
    static constexpr const char* WHITE_COLOR = "<color=#FFFFFF>";
    static constexpr const char* COLOR_END = "</color>";

    /// One reward icon of the card: its text and its picture.
    struct RewardIcon {
        engine::Handle<engine::RichLabel> TMP_Price;
        engine::Handle<engine::Image> IMG_Icon;
    };

    void Init(ProductPtr product, BuyAction buyAction, std::function<void()> afterAction) override;
    [[nodiscard]] bool IsDisplayable() override;
    [[nodiscard]] float Height() const override;
    void PlayBuyAnim() override;
    void on_enable() override;
    void visit_refs(engine::RefVisitor& v) override;

    [[nodiscard]] const ProductPtr& Product() const { return _product; }

    // From the card template.
    std::vector<RewardIcon> _rewardIcons;
    engine::Handle<engine::RichLabel> _descText;
    engine::Handle<engine::RichLabel> _titleText;
    engine::Handle<engine::RichLabel> _costText;
    engine::Handle<engine::UiRect> _rtf;
    engine::Handle<engine::Image> _thumbnail;
    engine::Handle<engine::Button> _buyButton;
    engine::Handle<engine::ClipPlayer> _animation;

private:
    ProductPtr _product;
};

}  // namespace Zuzeze::Shop::UI

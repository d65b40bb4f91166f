#pragma once
// The shop screen: one block per product category in the template's order,
// the sold-out sign while no block has anything on offer, and the scrolled
// content whose height is the blocks' heights added up. While it is shown
// prison events are blocked. The shop makes it once and then only shows and
// hides it.

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "data/sheets/EProductCategoryType.h"
#include "engine/Handle.h"
#include "game/ads/ShopCategoryView.h"
#include "uikit/UIBase.h"

namespace engine {
class Button;
class GameObject;
class UiGroup;
class UiRect;
class VerticalLayoutGroup;
}  // namespace engine

namespace Zuzeze::Shop::UI {

class ShopView_Base : public Kavendro::UIv2::UIBase {
public:
    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Button> BTN_Close;
    engine::Handle<engine::GameObject> GO_SoldOut;
    engine::Handle<engine::UiRect> RTF_Contents;
};

class ShopView : public ShopView_Base {
public:
    using CategoryPair = std::pair<Kavendro::Statics::EProductCategoryType, engine::Handle<ShopCategoryView>>;

    void Init(const ProductDict& products, BuyAction buyAction, std::function<void()> hideAction);
    void ShowView();
    void HideView();
    void ShowViewWithScrolling();
    void Refresh();
    void ScrollToBottom();
    void PlayBuyAnim(Kavendro::Statics::EProductName product);
    [[nodiscard]] bool IsActiveCategoryType(Kavendro::Statics::EProductCategoryType type, const ProductPtr& product);
    void ResetRTF();
    void ActivationInteractable(bool isOn);
    [[nodiscard]] bool IsInteractable() const;
    void OnButtonEvent(engine::Button& button) override;
    void visit_refs(engine::RefVisitor& v) override;

    // From the template.
    std::vector<CategoryPair> _categoryList;
    engine::Handle<engine::VerticalLayoutGroup> _layoutGroup;
    engine::Handle<engine::UiGroup> _canvasGroup;
    float _quickScrollingDuration = 0.3f;
    float Bottom_Panding = 0.0f;

private:
    void RelayoutAtEndOfFrame();

    std::map<Kavendro::Statics::EProductCategoryType, CategoryPair> _categoryDict;
    bool _isCategoryBuilt = false;
    float _scaleWeight = 1.0f;
    float _screenHeight = 0.0f;
    std::function<void()> _hideAction;
};

}  // namespace Zuzeze::Shop::UI

/*
 * Drives the shop screen over its category blocks: Init hands the products to them, and Refresh
 * asks each one what it can show and sizes the scrolled content to fit. Init has to run before the
 * screen is shown, because it fills the category map that the other methods walk and the scale and
 * screen height that scrolling uses. Showing blocks prison events and hiding releases them, so the
 * two belong together.
 */
#include "game/ads/ShopView.h"

#include <algorithm>
#include <utility>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ads/IShopProductData.h"
#include "game/characters/PrisonEventManager.h"
#include "game/ui/UIManager.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Shop::UI {

namespace {

using Kavendro::Statics::EProductCategoryType;

int TypeNumber(EProductCategoryType type) { return static_cast<int>(type); }

/// Re-lays the content's blocks and cards once the frame's changes are in.
engine::Routine Co_Relayout(engine::Handle<engine::UiRect> content)
{
    // The wait lets the frame's activations and size changes finish first. The content may be
    // destroyed meanwhile, so its handle is resolved only afterwards.
    co_await engine::end_of_frame();
    if (const engine::UiRect* rect = content.get()) engine::Layout::force_rebuild_immediate(*rect);
}

}  // namespace

void ShopView_Base::visit_refs(engine::RefVisitor& v)
{
    v(BTN_Close);
    v(GO_SoldOut);
    v(RTF_Contents);
}

void ShopView::visit_refs(engine::RefVisitor& v)
{
    ShopView_Base::visit_refs(v);
    for (CategoryPair& pair : _categoryList) v(pair.second);
    for (auto& [type, pair] : _categoryDict) v(pair.second);
    v(_layoutGroup);
    v(_canvasGroup);
}

void ShopView::Init(const ProductDict& products, BuyAction buyAction, std::function<void()> hideAction)
{
    // With no products Init changes nothing: the close button is not bound and an earlier hide
    // action stays.
    if (products.empty()) {
        engine::log(engine::LogType::Error, "[ShopView.Refresh] _productDict가 null입니다.");
        return;
    }
    if (!_isCategoryBuilt) {
        _isCategoryBuilt = true;
        // Done once, so later changes to _categoryList have no effect. If a type is listed twice,
        // the later entry wins; the map is walked by enum value, not by list order.
        for (const CategoryPair& pair : _categoryList) _categoryDict[pair.first] = pair;
    }
    BindButton(BTN_Close);
    // The blocks keep a callback that may run after this view is gone, so it holds a handle rather
    // than a raw pointer.
    const engine::Handle<ShopView> me = self<ShopView>();
    for (auto& [type, pair] : _categoryDict) {
        ShopCategoryView* block = pair.second.get();
        if (block == nullptr) {
            engine::log(engine::LogType::Warning,
                        engine::compat::format("[ShopView.Refresh]  {0}가 null입니다.", TypeNumber(type)));
            continue;
        }
        block->Init(products, buyAction, [me] {
            if (ShopView* view = me.get()) view->RelayoutAtEndOfFrame();
        });
    }
    float weight = 1.0f;
    if (const Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
        if (const engine::UiRect* root = hud->Rect()) weight = root->world_pose().scale.z;
    }
    // The scale is kept between 1 and 10, so a canvas scaled to 0.5 counts as 1. Without a HUD or
    // its rect the weight is 1.
    _scaleWeight = std::clamp(weight, 1.0f, 10.0f);
    _screenHeight = static_cast<float>(engine::Screen::height());
    _hideAction = std::move(hideAction);
}

void ShopView::ShowView()
{
    Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(true);
    game_object().set_active(true);
    Refresh();
}

void ShopView::HideView()
{
    game_object().set_active(false);
    Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(false);
}

void ShopView::ShowViewWithScrolling()
{
    engine::log(engine::LogType::Log, "begin ShowViewWithScrolling");
    // Has to come before the scroll, since Refresh puts the content back to the top and sets the
    // height from which the end position is worked out.
    ShowView();
    engine::log(engine::LogType::Log, "end ShowViewWithScrolling");
    ScrollToBottom();
}

void ShopView::Refresh()
{
    engine::UiRect* content = RTF_Contents.get();
    if (content != nullptr) {
        // Only the vertical position returns to the top; the horizontal one is kept.
        const engine::Vector2 at = content->anchored_position();
        content->set_anchored_position({at.x, 0.0f});
    }
    int displayable = 0;
    float height = 0.0f;
    for (auto& [type, pair] : _categoryDict) {
        ShopCategoryView* block = pair.second.get();
        if (block == nullptr) continue;
        // Each block is refreshed before it is asked whether it is displayable, so that its answer
        // and its height follow the current products.
        block->Refresh();
        block->game_object().set_active(block->IsCategoryIsDisplayable());
        if (block->IsCategoryIsDisplayable()) ++displayable;
        height += block->Height();
    }
    if (content != nullptr) {
        content->set_size_with_current_anchors(engine::UiRect::Axis::Vertical, height);
    }
    // With no displayable block the sold-out sign appears; a single one is enough to hide it.
    if (engine::GameObject* soldOut = GO_SoldOut.get()) soldOut->set_active(displayable == 0);
    RelayoutAtEndOfFrame();
}

void ShopView::RelayoutAtEndOfFrame() { Kavendro::Core::App::Coroutine(Co_Relayout(RTF_Contents)); }

void ShopView::ScrollToBottom()
{
    engine::UiRect* content = RTF_Contents.get();
    if (content == nullptr) return;
    // The content's height is brought to screen scale before the screen's height is taken off. For
    // example, a content of 2000 at weight 1.2 on a screen 1920 high with no padding gives an end
    // of 480. A result of 0 or less means everything fits, and nothing moves.
    const float end = content->size().y * _scaleWeight - _screenHeight + Bottom_Panding;
    if (end <= 0.0f) return;
    Zuzeze::Util::Tween::Move(RTF_Contents, {content->anchored_position().x, end}, _quickScrollingDuration);
}

void ShopView::PlayBuyAnim(Kavendro::Statics::EProductName product)
{
    for (auto& [type, pair] : _categoryDict) {
        ShopCategoryView* block = pair.second.get();
        if (block == nullptr) {
            engine::log(engine::LogType::Warning,
                        engine::compat::format("[ShopView.PlayBuyAnim]  {0}가 null입니다.", TypeNumber(type)));
            continue;
        }
        block->PlayBuyAnim(product);
    }
}

bool ShopView::IsActiveCategoryType(EProductCategoryType type, const ProductPtr& product)
{
    if (!product) return false;
    const auto it = _categoryDict.find(type);
    if (it == _categoryDict.end()) return false;
    ShopCategoryView* block = it->second.second.get();
    if (block == nullptr) return false;
    // Refreshes the block before reading its card, so this question also updates what is on
    // screen; the card's IsDisplayable switches its object as well.
    block->Refresh();
    ShopProductView* card = block->GetProductView(product->ProductName());
    return card != nullptr && card->IsDisplayable();
}

void ShopView::ResetRTF()
{
    engine::UiRect* rect = game_object().get<engine::UiRect>();
    if (rect == nullptr) return;
    // Zero offsets make the rect fill the area between its anchors, whatever size and position it
    // had before.
    rect->set_offset_min({});
    rect->set_offset_max({});
    rect->set_anchored_position_3d({});
    rect->set_local_scale(engine::Vector3::one());
}

void ShopView::ActivationInteractable(bool isOn)
{
    if (engine::UiGroup* group = _canvasGroup.get()) group->interactable = isOn;
}

bool ShopView::IsInteractable() const
{
    const engine::UiGroup* group = _canvasGroup.get();
    // A view without a group counts as interactable.
    return group == nullptr || group->interactable;
}

void ShopView::OnButtonEvent(engine::Button& button)
{
    // The click sound is played for whichever button arrives here; only the close button goes on
    // to the hide action.
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Click_Button, 1.0f);
    if (&button == BTN_Close.get() && _hideAction) _hideAction();
}

}  // namespace Zuzeze::Shop::UI

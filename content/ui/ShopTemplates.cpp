/*
 * Registers the shop's icon and thumbnail sprites, one card template per product, the shop screen
 * and the no-ads popup. Two constant tables drive the icons and cards, so a new product or icon is
 * a new table row. BuildShopView creates the category blocks but no cards; cards are separate
 * templates built by BuildCard. Every builder stores the handles it makes in the fields of its
 * view component, which then works on the tree through them.
 */
#include "ui/ShopTemplates.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiGroup.h"
#include "engine/world/ClipPlayer.h"
#include "engine/ui/LayoutElement.h"
#include "game/ads/NoAdsManager.h"
#include "game/ads/NoAdsPopup.h"
#include "game/ads/ShopManager.h"
#include "game/ads/ShopCategoryView.h"
#include "game/ads/ShopProductView.h"
#include "game/ads/ShopView.h"
#include "ui/UiParts.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using Kavendro::Statics::EProductCategoryType;
using Zuzeze::Shop::UI::ShopCategoryView;
using Zuzeze::Shop::UI::ShopProductView;
using Zuzeze::Shop::UI::ShopView;
namespace parts = content::ui_parts;

constexpr float kCardWidth = 640.0f;
constexpr float kPopupShowSeconds = 0.3f;
constexpr float kPopupReceiveSeconds = 0.6f;

struct Card {
    const char* name;
    bool premium;
};

// The name is the key for everything about a product: noads gives the template Shop/Product/noads,
// the thumbnail path Shop/Thumbnail/noads and the sprite thumbnail_noads. The flag only selects
// the card's height.
constexpr std::array<Card, 10> kCards = {{{"noads", true},
                                          {"noadspremium", true},
                                          {"playerskinpack1", false},
                                          {"playerskinpack2", false},
                                          {"playerskinpack3", false},
                                          {"playerskinpack4", false},
                                          {"officerskinpack1", false},
                                          {"officerskinpack2", false},
                                          {"officerskinpack3", false},
                                          {"officerskinpack4", false}}};

constexpr std::array<const char*, 8> kIcons = {"Icn_Noads",   "Icn_PlayerSpeed", "Icn_JailerSpeed", "Icn_Capacity",
                                               "Icn_Money_1", "Icn_Money_2",     "Icn_Money_3",     "Icn_Money_4"};

/// A rect at the top of its parent, stretched across it, `height` tall.
Handle<engine::UiRect> TopStretch(GameObject& obj, float height)
{
    // The anchors span the parent's top edge, so a width delta of 0 means the parent's full width.
    // The pivot at the top makes a growing height extend downwards.
    Handle<engine::UiRect> rect = obj.add<engine::UiRect>();
    rect->set_anchor_min({0.0f, 1.0f});
    rect->set_anchor_max({1.0f, 1.0f});
    rect->set_pivot({0.5f, 1.0f});
    rect->set_size_delta({0.0f, height});
    return rect;
}

Handle<engine::VerticalLayoutGroup> Column(GameObject& obj, int top, int bottom)
{
    Handle<engine::VerticalLayoutGroup> column = obj.add<engine::VerticalLayoutGroup>();
    column->padding.top = top;
    column->padding.bottom = bottom;
    // The column sets its children's widths but leaves their heights alone, so premium and skin
    // cards keep the different heights BuildCard gives them.
    column->child_control_width = true;
    column->child_control_height = false;
    column->child_force_expand_width = true;
    column->child_force_expand_height = false;
    column->child_alignment = engine::TextAnchor::UpperCenter;
    return column;
}

void BuildCard(GameObject& root, bool premium)
{
    const float height = premium ? kShopPremiumCardHeight : kShopSkinCardHeight;
    Handle<engine::UiRect> rect = parts::Rect(root, {kCardWidth, height});
    root.add<engine::Image>()->raycast_target = false;
    Handle<ShopProductView> card = root.add<ShopProductView>();
    card->_rtf = rect;
    Handle<engine::ClipPlayer> clips = root.add<engine::ClipPlayer>();
    clips->add_clip({ShopProductView::ANI_SHOW, kPopupShowSeconds, false});
    clips->add_clip({ShopProductView::ANI_RECEIVE, kPopupReceiveSeconds, false});
    card->_animation = clips;

    Handle<GameObject> thumb = parts::Panel(root, "IMG_Thumbnail", {180.0f, 180.0f}, {0.0f, 0.5f}, {110.0f, 0.0f});
    card->_thumbnail = parts::Picture(*thumb);
    card->_titleText = parts::Label(root, "TMP_Title", {400.0f, 50.0f});
    // Half the height minus 40 keeps the title's centre 40 below the top edge on both kinds of
    // card: y is 90 on a card 260 tall and 110 on one 300 tall.
    card->_titleText->game_object().get<engine::UiRect>()->set_anchored_position({90.0f, height / 2.0f - 40.0f});
    card->_descText = parts::Label(root, "TMP_Desc", {400.0f, 80.0f});
    card->_descText->game_object().get<engine::UiRect>()->set_anchored_position({90.0f, 10.0f});
    Handle<GameObject> icons = parts::Panel(root, "RewardIcons", {400.0f, 70.0f}, {0.5f, 0.0f}, {90.0f, 50.0f});
    for (int i = 0; i < 3; ++i) {
        // The cells sit at x = -130, 0 and 130. Each is 120 wide, which leaves gaps of 10 and a
        // row of 380 inside the 400 of the parent.
        Handle<GameObject> icon =
            parts::Panel(*icons, "RewardIcon_" + std::to_string(i), {120.0f, 70.0f}, {0.5f, 0.5f}, {-130.0f + 130.0f * i, 0.0f});
        ShopProductView::RewardIcon reward;
        // The icon and the price share the cell's 120 exactly. The icon, 56 wide and centred 28
        // from the left edge, ends 4 left of the middle; the price, 64 wide and centred 28 right
        // of the middle, begins there.
        reward.IMG_Icon = parts::Picture(*parts::Panel(*icon, "IMG_Icon", {56.0f, 56.0f}, {0.0f, 0.5f}, {28.0f, 0.0f}));
        reward.TMP_Price = parts::Label(*icon, "TMP_Price", {64.0f, 56.0f});
        reward.TMP_Price->game_object().get<engine::UiRect>()->set_anchored_position({28.0f, 0.0f});
        card->_rewardIcons.push_back(reward);
    }
    // Anchored to the card's bottom right corner, with a margin of 20 on both sides: 100 - 160 / 2
    // and 60 - 80 / 2.
    Handle<GameObject> buy = parts::Panel(root, "BTN_Buy", {160.0f, 80.0f}, {1.0f, 0.0f}, {-100.0f, 60.0f});
    card->_buyButton = parts::ButtonOn(*buy);
    card->_costText = parts::Label(*buy, "TMP_Cost", {150.0f, 70.0f});
}

Handle<ShopCategoryView> Block(GameObject& content, const char* name, EProductCategoryType type, float padding,
                               const char* title)
{
    Handle<GameObject> obj = content.create_child(name);
    TopStretch(*obj, padding);
    // Splits the padding into 20 below the cards and the rest above them for the header: 90 gives
    // 70 on top and 130 gives 110. The parts must add up to `padding`, because the block's height
    // is reckoned with that value.
    const int top = static_cast<int>(padding) - 20;
    Column(*obj, top, 20);
    Handle<ShopCategoryView> block = obj->add<ShopCategoryView>();
    block->_categoryType = type;
    block->_padding = {0.0f, padding};
    // The header is laid out by hand above the cards.
    Handle<GameObject> header = obj->create_child("Header");
    TopStretch(*header, static_cast<float>(top));
    // Without this the column would place the header as if it were the first card.
    header->add<engine::LayoutElement>()->ignore_layout = true;
    parts::Label(*header, "TMP_Title", {600.0f, 50.0f}, title);
    block->_descText = parts::Label(*header, "TMP_Desc", {600.0f, 40.0f});
    block->_descText->game_object().get<engine::UiRect>()->set_anchored_position({0.0f, -30.0f});
    return block;
}

void BuildShopView(GameObject& root)
{
    root.add<engine::UiRect>()->stretch_to_parent();
    Handle<engine::UiGroup> group = root.add<engine::UiGroup>();
    // The dim takes the taps behind the screen.
    root.add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.7f});
    Handle<ShopView> view = root.add<ShopView>();
    view->_canvasGroup = group;

    Handle<GameObject> scroll = root.create_child("Scroll");
    scroll->add<engine::UiRect>()->stretch_to_parent();
    Handle<GameObject> contents = scroll->create_child("RTF_Contents");
    view->RTF_Contents = TopStretch(*contents, 0.0f);
    Handle<engine::VerticalLayoutGroup> column = contents->add<engine::VerticalLayoutGroup>();
    column->child_control_width = true;
    // Unlike Column, this group also controls the heights of its children, the category blocks.
    column->child_control_height = true;
    column->child_force_expand_width = true;
    column->child_force_expand_height = false;
    view->_layoutGroup = column;
    // Braced initialisers run from left to right, so the premium block is created first and stands
    // above the skins. Swapping the entries would swap the blocks on screen.
    view->_categoryList = {
        {EProductCategoryType::Premium,
         Block(*contents, "Premium", EProductCategoryType::Premium, kShopPremiumPadding, "PREMIUM")},
        {EProductCategoryType::CharacterSkin,
         Block(*contents, "CharacterSkin", EProductCategoryType::CharacterSkin, kShopSkinPadding, "SKINS")},
    };

    Handle<GameObject> soldOut = parts::Panel(root, "GO_SoldOut", {500.0f, 120.0f});
    parts::Label(*soldOut, "TMP_SoldOut", {480.0f, 100.0f}, "SOLD OUT");
    // Hidden until the view switches it on through GO_SoldOut.
    soldOut->set_active(false);
    view->GO_SoldOut = soldOut;
    // A child of the root and not of the scrolled content, so it stays in the top right corner
    // while the list moves.
    Handle<GameObject> close = parts::Panel(root, "BTN_Close", {90.0f, 90.0f}, {1.0f, 1.0f}, {-60.0f, -60.0f});
    view->BTN_Close = parts::ButtonOn(*close);
}

void BuildNoAdsPopup(GameObject& root)
{
    root.add<engine::UiRect>()->stretch_to_parent();
    root.add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.6f});
    Handle<Zuzeze::NoAds::NoAdsPopup> popup = root.add<Zuzeze::NoAds::NoAdsPopup>();
    Handle<GameObject> panel = parts::Panel(root, "IMG_Panel", {600.0f, 700.0f});
    parts::Picture(*panel);
    // This is the panel and not the root, so moving or scaling it leaves the full-screen dim
    // behind it untouched.
    popup->_popTransform = panel;
    popup->TMP_TopText = parts::Label(*panel, "TMP_TopText", {560.0f, 80.0f}, "NO ADS");
    popup->TMP_TopText->game_object().get<engine::UiRect>()->set_anchored_position({0.0f, 280.0f});
    popup->TMP_MiddleText_White = parts::Label(*panel, "TMP_MiddleText_White", {560.0f, 80.0f}, "Remove all ads");
    popup->TMP_MiddleText_White->game_object().get<engine::UiRect>()->set_anchored_position({0.0f, 120.0f});
    popup->TMP_importantText = parts::Label(*panel, "TMP_importantText", {560.0f, 80.0f}, "FOREVER");
    popup->TMP_importantText->game_object().get<engine::UiRect>()->set_anchored_position({0.0f, 20.0f});
    popup->TMP_BattomText = parts::Label(*panel, "TMP_BattomText", {560.0f, 60.0f}, "Banners and breaks are gone");
    popup->TMP_BattomText->game_object().get<engine::UiRect>()->set_anchored_position({0.0f, -100.0f});
    Handle<GameObject> buy = parts::Panel(*panel, "BTN_TryBuy", {320.0f, 100.0f}, {0.5f, 0.5f}, {0.0f, -250.0f});
    popup->BTN_TryBuy = parts::ButtonOn(*buy);
    parts::Label(*buy, "TMP_Buy", {300.0f, 90.0f}, "GET");
    Handle<GameObject> close = parts::Panel(*panel, "BTN_Close", {80.0f, 80.0f}, {1.0f, 1.0f}, {-50.0f, -50.0f});
    popup->BTN_Close = parts::ButtonOn(*close);
    // The popup starts hidden, unlike the shop screen, whose root is left active. Whoever creates
    // it has to activate it.
    root.set_active(false);
}

}  // namespace

void register_shop_templates(engine::Resources& resources)
{
    for (const char* icon : kIcons) {
        // Made a std::string so that the lambda can own a copy; the factory may run after the loop
        // has moved on.
        const std::string name = icon;
        resources.register_asset<engine::Sprite>("Sprites/Shop/" + name,
                                                 [name] { return engine::Sprite::create(name, 56.0f, 56.0f); });
    }
    for (const Card& card : kCards) {
        const std::string name = card.name;
        const bool premium = card.premium;
        resources.register_asset<engine::Sprite>("Shop/Thumbnail/" + name, [name] {
            return engine::Sprite::create("thumbnail_" + name, 180.0f, 180.0f);
        });
        // BuildCard needs a second argument, but a template builder receives only the root. The
        // lambda carries the flag along, so each product's template remembers its own card height.
        resources.register_template("Shop/Product/" + name, [premium](GameObject& root) { BuildCard(root, premium); });
    }
    resources.register_template(Zuzeze::Shop::ShopManager::SHOWVIEW_PATH, BuildShopView);
    resources.register_template(Zuzeze::NoAds::NoAdsManager::POPUP_PATH, BuildNoAdsPopup);
}

}  // namespace content

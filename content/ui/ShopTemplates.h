#pragma once
// The shop screen "Shop/ShopView" (close button, sold-out sign, the scrolled
// content with the Premium and CharacterSkin blocks), one card
// "Shop/Product/" + name per product with three reward icons, the cards'
// thumbnails "Shop/Thumbnail/" + name, the reward icon sprites
// "Sprites/Shop/Icn_*" and the no-ads offer popup "Popup/NoAdsPopup".

#include "engine/Resources.h"

namespace content {

/// Card heights: a premium card and a skin card.
inline constexpr float kShopPremiumCardHeight = 260.0f;
inline constexpr float kShopSkinCardHeight = 300.0f;
/// The blocks' paddings (their vertical part is added to a block's height).
inline constexpr float kShopPremiumPadding = 90.0f;
inline constexpr float kShopSkinPadding = 130.0f;

void register_shop_templates(engine::Resources& resources);

}  // namespace content

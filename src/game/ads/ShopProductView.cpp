/*
 * Fills a product card from its product and the reward table, then passes a click on the buy
 * button to the action given at Init. The product is kept only once its rewards are found, and
 * IsDisplayable relies on that to hide a card that was never filled. Parts of the card are reached
 * through handles that are checked first, so a card without one of them still works with the rest.
 */
#include "game/ads/ShopProductView.h"

#include <utility>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/world/ClipPlayer.h"
#include "game/ads/IShopProductData.h"
#include "game/ads/TempProductDatabase.h"

namespace Zuzeze::Shop::UI {

namespace {

using Kavendro::Statics::EProductName;

void SetText(const engine::Handle<engine::RichLabel>& label, std::string text)
{
    if (engine::RichLabel* l = label.get()) l->set_text(std::move(text));
}

/// The icon text of a reward; none for the skins, which take no icon of their own.
bool IconText(ERewardType type, const std::string& value, std::string& text)
{
    // The false result tells the caller that this reward uses up no icon. Rewards without a fixed
    // text show their amount, so a value of 50 becomes "+50".
    switch (type) {
    case ERewardType::Noads: text = TempProductDatabase::FOREVER; return true;
    case ERewardType::PlayerWolrdSpeed:
    case ERewardType::JailerWolrdSpeed: text = TempProductDatabase::PRODUCT_SPEEDVALUE_TEXT_200; return true;
    case ERewardType::PlayerStageSpeed:
    case ERewardType::JailerStageSpeed: text = TempProductDatabase::PRODUCT_SPEEDVALUE_TEXT_300; return true;
    case ERewardType::PlayerSkin:
    case ERewardType::JailerSkin: return false;
    default: text = "+" + value; return true;
    }
}

}  // namespace

void ShopProductView::visit_refs(engine::RefVisitor& v)
{
    for (RewardIcon& icon : _rewardIcons) {
        v(icon.TMP_Price);
        v(icon.IMG_Icon);
    }
    v(_descText);
    v(_titleText);
    v(_costText);
    v(_rtf);
    v(_thumbnail);
    v(_buyButton);
    v(_animation);
}

void ShopProductView::Init(ProductPtr product, BuyAction buyAction, std::function<void()> afterAction)
{
    // Without a product the card stays as it was and afterAction is not called.
    if (!product) return;
    const EProductName name = product->ProductName();
    // Descriptions are format strings: {0} opens yellow, {1} closes a colour and {2} opens white.
    // The text of noadspremium is shown as it stands, without this step.
    const std::string desc = name == EProductName::noadspremium
                                 ? product->ProductDesc()
                                 : engine::compat::format(product->ProductDesc(), YELLO_COLOR, COLOR_END, WHITE_COLOR);
    SetText(_descText, desc);
    SetText(_titleText, product->ProductTitle());
    SetText(_costText, product->CostValueStr());
    if (engine::Image* thumbnail = _thumbnail.get()) {
        thumbnail->sprite = engine::resources().load<engine::Sprite>(product->ProductThumbnail());
    }

    const TempProductDatabase& table = TempProductDatabase::Instance();
    TempProductDatabase::RewardDict rewards;
    // A product without rewards ends Init here with its texts and picture already set, but with
    // _product untouched, the buy button unbound and afterAction not called.
    if (!table.TryGetRewardDataDict(name, rewards)) {
        engine::log(engine::LogType::Error, "[ShopProductView_NoAds.Init] rewardDict에 ProductName key가 없습니다.");
        return;
    }
    _product = std::move(product);

    std::size_t index = 0;
    for (const auto& [type, value] : rewards) {
        if (index >= _rewardIcons.size()) {
            engine::log(engine::LogType::Warning,
                        engine::compat::format("[ShopProductView.Init] the card of {0} has {1} reward icons; {2} is not shown",
                                               ProductNameText(name), _rewardIcons.size(), RewardTypeName(type)));
            break;
        }
        // This reference stays on the same icon after ++index below, so text and picture of a
        // reward land together. With a skin followed by a reward of 50, the skin clears the
        // picture of icon 0, then the reward writes "+50" and its own picture there, and index
        // ends at 1.
        RewardIcon& icon = _rewardIcons[index];
        std::string text;
        if (IconText(type, value, text)) {
            SetText(icon.TMP_Price, text);
            ++index;
        }
        // A skin's (empty) icon path lands on the icon the next reward fills.
        if (engine::Image* image = icon.IMG_Icon.get()) {
            const auto path = table.IconPathDict.find(type);
            const std::string iconPath = path == table.IconPathDict.end() ? std::string{} : path->second;
            image->sprite = iconPath.empty() ? nullptr : engine::resources().load<engine::Sprite>(iconPath);
        }
    }

    if (engine::Button* buy = _buyButton.get()) {
        // Clears earlier listeners, so a card filled twice does not call the buy action twice per
        // click.
        buy->on_click.remove_all();
        // The listener holds its own shared pointer, which keeps the product alive for as long as
        // the button can be clicked.
        const ProductPtr chosen = _product;
        buy->on_click.add([buyAction = std::move(buyAction), chosen] {
            if (buyAction) buyAction(chosen);
        });
    }
    if (afterAction) afterAction();
}

bool ShopProductView::IsDisplayable()
{
    // Not a plain query: asking also switches the card's object on or off to match the answer.
    const bool displayable = _product && _product->IsProductable(Zuzeze::Data::UserData::Stage());
    game_object().set_active(displayable);
    return displayable;
}

float ShopProductView::Height() const
{
    const engine::UiRect* rect = _rtf.get();
    return rect == nullptr ? 0.0f : rect->size().y;
}

void ShopProductView::PlayBuyAnim()
{
    if (engine::ClipPlayer* clips = _animation.get()) clips->play(ANI_RECEIVE);
}

void ShopProductView::on_enable()
{
    if (engine::ClipPlayer* clips = _animation.get()) clips->play(ANI_SHOW);
}

}  // namespace Zuzeze::Shop::UI

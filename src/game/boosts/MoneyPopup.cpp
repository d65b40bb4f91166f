/*
 * Fills the money popup with the amount and the current stage's pictures. Init stores the
 * callbacks, and each Refresh asks for the amount anew and picks the sprites by stage. Images,
 * labels or list entries that are absent are skipped one by one, so the rest still updates.
 */
#include "game/boosts/MoneyPopup.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "engine/compat/Format.h"

namespace Zuzeze::RV {

namespace {

/// The entry of the current stage; null when the list has none for it.
template <class T>
const T* OfStage(const std::vector<T>& list)
{
    // Stage 1 maps to entry 0. With three entries, stage 4 gives index 3 and so null, as does
    // stage 0 with index -1.
    const int index = Zuzeze::Data::UserData::Stage() - 1;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

Kavendro::Util::LogClassPrinter& MoneyPopup::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("MoneyPopup", "#123001");
    return printer;
}

void MoneyPopup::Init(std::function<int()> onGetMoneyAmount, PlayAdCall onPlayAd,
                      std::function<void()> onReceiveReward, std::function<void()> onHide)
{
    // The amount callback stays in this class; the other three go to the base through Store. Until
    // Init has run, Refresh shows an amount of 0.
    _onGetMoneyAmount = std::move(onGetMoneyAmount);
    Store(std::move(onPlayAd), std::move(onReceiveReward), std::move(onHide));
}

void MoneyPopup::Refresh()
{
    const int amount = _onGetMoneyAmount ? _onGetMoneyAmount() : 0;
    if (engine::RichLabel* effect = TMP_Effect.get()) {
        effect->set_text(engine::compat::format("+{0}", amount));
    }
    // With no entry for the stage, the image keeps the sprite it had.
    if (const auto* sprite = OfStage(_iconSprites)) {
        SetIcon(*sprite);
    }
    if (const auto* sprite = OfStage(_iconMoneyBoxSprites)) {
        SetIconMoneyBox(*sprite);
    }
    if (const MoneysGroup* group = OfStage(_iconMoneysSprites)) {
        SetMoneysSprite(*group);
    }
}

void MoneyPopup::SetIcon(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (engine::Image* image = _icon.get()) {
        image->sprite = sprite;
    }
}

void MoneyPopup::SetIconMoneyBox(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (engine::Image* image = _iconMoneyBox.get()) {
        image->sprite = sprite;
    }
}

void MoneyPopup::SetMoneysSprite(const MoneysGroup& group)
{
    const std::shared_ptr<engine::Sprite> pictures[] = {group.money_1, group.money_2, group.money_2};
    // Stops at the shorter of the two lists, so a template may hold fewer or more images than
    // there are pictures.
    for (std::size_t i = 0; i < _iconMoneys.size() && i < std::size(pictures); ++i) {
        if (engine::Image* image = _iconMoneys[i].get()) {
            image->sprite = pictures[i];
        }
    }
}

void MoneyPopup::visit_refs(engine::RefVisitor& v)
{
    OfferPopup::visit_refs(v);
    v(_icon);
    v(_iconMoneyBox);
    for (auto& image : _iconMoneys) {
        v(image);
    }
}

}  // namespace Zuzeze::RV

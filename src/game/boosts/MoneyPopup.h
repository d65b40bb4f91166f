#pragma once
// The money boost's offer: the amount the video pays and the money box,
// coin and icon pictures of the current stage (one of each per stage in
// the template; the ordinary box and the safe have a template each).

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/boosts/MoneyPopup_Base.h"
#include "game/boosts/OfferPopup.h"

namespace Zuzeze::RV {

class MoneyPopup : public OfferPopup<MoneyPopup_Base> {
public:
    /// The two pictures of a stage's coins.
    struct MoneysGroup {
        std::shared_ptr<engine::Sprite> money_1;
        std::shared_ptr<engine::Sprite> money_2;
    };

    void Init(std::function<int()> onGetMoneyAmount, PlayAdCall onPlayAd, std::function<void()> onReceiveReward,
              std::function<void()> onHide);
    /// The amount and the current stage's pictures, read again.
    void Refresh() override;
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite);
    void SetIconMoneyBox(const std::shared_ptr<engine::Sprite>& sprite);
    void SetMoneysSprite(const MoneysGroup& group);

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template, one entry per stage --------------------------
    engine::Handle<engine::Image> _icon;
    std::vector<std::shared_ptr<engine::Sprite>> _iconSprites;
    engine::Handle<engine::Image> _iconMoneyBox;
    std::vector<std::shared_ptr<engine::Sprite>> _iconMoneyBoxSprites;
    std::vector<engine::Handle<engine::Image>> _iconMoneys;
    std::vector<MoneysGroup> _iconMoneysSprites;

protected:
    void WriteTexts() override { Refresh(); }
    [[nodiscard]] EPlatformType AdType() const override { return EPlatformType::Money; }
    [[nodiscard]] std::string FunnelPlacement() const override { return "money_box"; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;

private:
    std::function<int()> _onGetMoneyAmount;
};

}  // namespace Zuzeze::RV

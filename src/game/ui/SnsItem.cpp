/*
 * Runs a social link button that pays a reward on its first click and opens its link on each
 * click. Links and amounts come from the remote config and are read once per runtime into shared
 * maps. Init decides whether a reward is on offer and sets the widgets to match; OnButtonEvent
 * relies on the two flags Init stored, so Init has to run first.
 */
#include "game/ui/SnsItem.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "framework/CollectionExtensions.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/ui/CoinHUD.h"
#include "game/ui/UrlOpener.h"

namespace {

using Kavendro::Statics::RemoteConfig;
using Kavendro::Util::CollectionExtensions;

struct Maps {
    bool filled = false;
    std::map<ESnsType, std::string> snsLink;
    std::map<ESnsType, int> snsReward;
};

Maps& maps()
{
    static engine::PerRuntime<Maps> current;
    Maps& m = current.get();
    // A flag rather than a test for empty values, since an empty link and a reward of 0 are valid
    // entries. A setting that changes after the first read is not seen again in the same runtime.
    if (!m.filled) {
        m.filled = true;
        m.snsLink[ESnsType::INSTAGRAM] = RemoteConfig::ValueOr(RemoteConfig::SNS_A_I, "");
        m.snsLink[ESnsType::TIKTOK] = RemoteConfig::ValueOr(RemoteConfig::SNS_A_T, "");
        m.snsLink[ESnsType::YOUTUBE] = RemoteConfig::ValueOr(RemoteConfig::SNS_A_Y, "");
        m.snsReward[ESnsType::INSTAGRAM] = CollectionExtensions::IntValue(RemoteConfig::ValueOr(RemoteConfig::SNS_A_I_RA, "0"), 0);
        m.snsReward[ESnsType::TIKTOK] = CollectionExtensions::IntValue(RemoteConfig::ValueOr(RemoteConfig::SNS_A_T_RA, "0"), 0);
        m.snsReward[ESnsType::YOUTUBE] = CollectionExtensions::IntValue(RemoteConfig::ValueOr(RemoteConfig::SNS_A_Y_RA, "0"), 0);
    }
    return m;
}

/// Only the integer 1 switches the rewards on: "true" or "2" do not.
bool RewardsOn()
{
    const std::string text = RemoteConfig::ValueOr(RemoteConfig::SNS_A_ON, "0");
    const std::optional<std::int64_t> value = CollectionExtensions::TryInteger(text, INT32_MIN, INT32_MAX);
    return value.has_value() && *value == 1;
}

template <class T>
void SetActive(const engine::Handle<T>& widget, bool active)
{
    if (T* w = widget.get()) {
        // A GameObject is switched directly, a widget through the object that carries it.
        if constexpr (std::is_same_v<T, engine::GameObject>) w->set_active(active);
        else w->game_object().set_active(active);
    }
}

}  // namespace

const char* ESnsTypeName(ESnsType type)
{
    switch (type) {
    case ESnsType::YOUTUBE: return "YOUTUBE";
    case ESnsType::INSTAGRAM: return "INSTAGRAM";
    case ESnsType::TIKTOK: return "TIKTOK";
    case ESnsType::MAX: return "MAX";
    }
    return "";
}

std::string SnsItem::Link(ESnsType type)
{
    const auto& links = maps().snsLink;
    const auto it = links.find(type);
    // An unlisted type such as MAX gives an empty link, and find adds no entry for it as
    // operator[] would.
    return it == links.end() ? std::string() : it->second;
}

int SnsItem::Reward(ESnsType type)
{
    const auto& rewards = maps().snsReward;
    const auto it = rewards.find(type);
    return it == rewards.end() ? 0 : it->second;
}

void SnsItem::Init()
{
    _useReward = RewardsOn();
    maps();
    // Init can run again to refresh the state, but the button must be bound only once.
    if (!_bound) {
        _bound = true;
        BindButton(BTN_Sns);
    }
    SetActive(_iconReddot, false);
    _hasReward = Zuzeze::Data::UserData::SNS::HasSnsReward(static_cast<int>(_snsType));
    // `_hasReward` is true once the reward has been taken. The red dot and the amount therefore
    // show only while it is false and rewards are on, with `_gbEnter` hidden until the payout.
    if (!_hasReward && _useReward) {
        SetActive(_iconReddot, true);
        SetActive(_gbEnter, false);
        if (engine::RichLabel* label = TMP_RewardMount.get()) label->set_text(std::to_string(Reward(_snsType)));
    }
}

void SnsItem::Show(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (!sprite) return;
    if (engine::Image* icon = _iconMoney.get()) icon->sprite = sprite;
}

void SnsItem::OnButtonEvent(engine::Button& button)
{
    if (&button != BTN_Sns.get()) return;
    const int index = static_cast<int>(_snsType);
    if (!_hasReward && _useReward) {
        using Zuzeze::Data::UserStageData;
        Zuzeze::UI::CoinHUD::SetUseAbsorbFX(true);
        UserStageData::ChangeStageMoney(Reward(_snsType), Zuzeze::Data::UserData::Stage());
        // The money is held in memory until the stage records are written,
        // and the taken mark is written at once: both go to disk together.
        UserStageData::SaveData();
        Zuzeze::Data::UserData::SNS::SetSnsReward(index);
        Zuzeze::Data::UserData::SaveData();
        // Read back so that a second click skips this block: with a reward of 100, the first click
        // pays 100 and opens the link, and later clicks only open it.
        _hasReward = Zuzeze::Data::UserData::SNS::HasSnsReward(index);
        SetActive(_gbEnter, true);
        SetActive(_iconReddot, false);
        Zuzeze::Analytics::AnalyticsHelper::SendRewardedSocialMediaOption(index);
    }
    // Sent for each click, paid or not. The link opens last, after the payout is saved, as it can
    // take the player out of the game.
    Zuzeze::Analytics::AnalyticsHelper::SendClickedSocialMediaOption(index);
    Zuzeze::UI::UrlOpener::Open(Link(_snsType));
}

void SnsItem::visit_refs(engine::RefVisitor& v)
{
    v(BTN_Sns);
    v(TMP_RewardMount);
    v(_gbEnter);
    v(_iconMoney);
    v(_iconReddot);
}

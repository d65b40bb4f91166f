// The consent manager's popup: made once by CreateView, shown and hidden
// through the manager.

#include "game/boosts/BrightManager.h"

#include <utility>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/boosts/BrightDataHelper.h"
#include "game/boosts/BrightPopup.h"
#include "game/world/GenerateManager.h"

namespace Zuzeze::Bright {

// Null before CreateView has stored a popup, so the methods here test the result before they use
// it.
UI::Popup::BrightPopup* BrightManager::Popup() const
{
    return _popup ? _popup->get<UI::Popup::BrightPopup>() : nullptr;
}

void BrightManager::CreateView(SelectCallback onSelectCallback, HideCallback onHideCallback, engine::GameObject* parents)
{
    // With a popup already there, the call ends here: its callbacks are dropped and the earlier
    // ones stay in force.
    if (Popup() != nullptr) return;
    engine::Handle<engine::GameObject> parent;
    // The popup becomes a sibling of `parents`. A null `parents`, or one without a parent, leaves
    // the handle empty.
    if (parents != nullptr && parents->parent() != nullptr) parent = parents->parent()->handle();
    const engine::Handle<UI::Popup::BrightPopup> popup =
        Zuzeze::GenerateManager::GenerateObject<UI::Popup::BrightPopup>("BrightSDKPopup", BRIGHT_POPUP_PATH, parent);
    if (!popup) {
        engine::log(engine::LogType::Error, CREATE_FAILED);
        return;
    }
    // Under a parent it lives as long as the parent; a root of its own is kept.
    if (popup->game_object().parent() == nullptr) engine::runtime().keep_across_loads(popup->game_object());
    _popup = popup->game_object_handle();
    _onSelectCallback = std::move(onSelectCallback);
    _onHideCallback.clear();
    if (onHideCallback) _onHideCallback.push_back(std::move(onHideCallback));
    // The lambdas look the manager up at each click instead of capturing this one, so after
    // Release a click reaches the manager then current.
    popup->Initializes([] { BrightManager::Instance().AgreeToPerMission(); },
                       [] { BrightManager::Instance().DisagreeToPerMission(); }, [] { BrightManager::Instance().Hide(); });
    // Goes through the manager's Hide, so the hide listener registered just above already runs
    // once during creation.
    Hide();
}

void BrightManager::ShowBrightPopup()
{
    UI::Popup::BrightPopup* popup = Popup();
    if (popup == nullptr) return;
    // The reward badge shows only while the one-time reward is unpaid. Without a popup neither the
    // helper nor the funnel hears of a showing.
    popup->ShowBrightPopup(!_isRewarded);
    Kavendro::BrightData::BrightDataHelper::NotifyConsentShown();
    SendFunnel(EBrightFunnelAction::OpenPopup);
}

void BrightManager::ShowWebDataPopup(engine::GameObject* inactiveTF)
{
    if (UI::Popup::BrightPopup* popup = Popup()) popup->ShowWebDataPopup(UI::Popup::EPopupType::WebData, inactiveTF);
}

void BrightManager::HidePopupView()
{
    if (UI::Popup::BrightPopup* popup = Popup()) popup->Hide();
}

}  // namespace Zuzeze::Bright

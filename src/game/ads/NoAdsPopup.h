#pragma once
// The no-ads offer popup: its take button grants no-ads through the take
// action, its close button runs the close action; both report the choice
// to analytics first.

#include <functional>

#include "engine/Handle.h"
#include "uikit/UIBase.h"

namespace engine {
class Button;
class GameObject;
class RichLabel;
}  // namespace engine

namespace Zuzeze::NoAds {

class NoAdsPopup_Base : public Kavendro::UIv2::UIBase {
public:
    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Button> BTN_Close;
    engine::Handle<engine::Button> BTN_TryBuy;
    engine::Handle<engine::RichLabel> TMP_TopText;
    engine::Handle<engine::RichLabel> TMP_MiddleText_White;
    engine::Handle<engine::RichLabel> TMP_importantText;
    engine::Handle<engine::RichLabel> TMP_BattomText;
};

class NoAdsPopup : public NoAdsPopup_Base {
public:
    static constexpr float POP_DURATION = 0.15f;

    /// Once; later calls keep the first actions.
    void Init(std::function<void()> tryBuyAction, std::function<void()> closeAction);
    /// On, popping in from scale 0 to 1 over POP_DURATION on the linear curve.
    void ShowPopup();
    void HidePopup();
    void ResetRTF();
    void OnButtonEvent(engine::Button& button) override;
    void visit_refs(engine::RefVisitor& v) override;

    /// The object that pops in (the popup's own object when none is set).
    engine::Handle<engine::GameObject> _popTransform;

private:
    std::function<void()> _tryBuyAction;
    std::function<void()> _closeAction;
    bool _isInit = false;
};

}  // namespace Zuzeze::NoAds

#pragma once
// The consent popup (template "Popup/BrightPopup"): the offer with its
// links, agree, disagree and close buttons and the reward badge
// (BrightContents), and the page that explains the public web data
// (PublicWebData), which scales in over the element it hides and gives it
// back when closed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/PointerHandler.h"
#include "game/ui/EPopupType.h"
#include "uikit/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RichLabel;
struct Sprite;
}  // namespace engine

namespace Zuzeze::UI::Popup {

class BrightContents : public Kavendro::UIv2::UIBase, public engine::PointerHandler {
public:
    using Action = std::function<void()>;
    using WebDataAction = std::function<void(EPopupType, engine::GameObject*)>;

    static constexpr const char* WEBDATA_ID = "WebData";
    static constexpr const char* WEBDATA_LINK =
        "<link=\"WebData\"><color=#007EEB><u>Public Web Data</u></color></link>";

    /// A link: the id is its target, the label coloured and underlined.
    [[nodiscard]] static std::string Link(const std::string& id, const std::string& label);
    [[nodiscard]] static std::string OfferText(const std::string& homePage);
    [[nodiscard]] static std::string LegalText(const std::string& privacyPolicy, const std::string& eula);

    void Initializes(Action agree, Action disagree, Action hide, WebDataAction clickWebDataBtn);
    void Show(bool isGetReward);
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite);
    void Hide();
    void OnButtonEvent(engine::Button& button) override;
    void on_pointer_click(engine::PointerEventData& data) override;

    [[nodiscard]] int RewardValue() const { return _rewardValue; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::Button> BTN_Agree;
    engine::Handle<engine::Button> BTN_Disagree;
    engine::Handle<engine::Button> BTN_Close;
    engine::Handle<engine::GameObject> GO_FreeReward;
    engine::Handle<engine::Image> IMG_Reward;
    engine::Handle<engine::RichLabel> TMP_Title;
    engine::Handle<engine::RichLabel> TMP_Desc;
    engine::Handle<engine::RichLabel> TMP_RewardValue;
    engine::Handle<engine::RichLabel> TMP_Agree;
    engine::Handle<engine::RichLabel> TMP_PrivacyPolicy;
    engine::Handle<engine::Image> _icon;
    std::vector<std::shared_ptr<engine::Sprite>> _iconSprites;

private:
    Action _onAgree;
    Action _onDisagree;
    Action _onHide;
    WebDataAction _onClickWebDataBtn;
    int _rewardValue = 300;
    bool _bound = false;
};

class PublicWebData : public Kavendro::UIv2::UIBase {
public:
    /// Hides the page.
    void Initialize();
    /// Shows the page; the callback gets false at once and true when the
    /// page is closed.
    void Show(std::function<void(bool)> doneCallback);
    void Hide();
    void Release() { _onActiveCallback = {}; }
    void OnButtonEvent(engine::Button& button) override;

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::Button> BTN_WebData_Close;
    engine::Handle<engine::RichLabel> TMP_WebData_Title;
    engine::Handle<engine::RichLabel> TMP_WebData_SubDesc;
    engine::Handle<engine::RichLabel> TMP_WebData_Desc;

private:
    std::function<void(bool)> _onActiveCallback;
    bool _bound = false;
};

class BrightPopup : public Kavendro::UIv2::UIBase {
public:
    static constexpr float POP_TIME = 0.15f;

    void Initializes(std::function<void()> agreeEvent, std::function<void()> disagreeEvent,
                     std::function<void()> hideEvent);
    void ShowBrightPopup(bool isGetReward);
    void ShowWebDataPopup(EPopupType popupType, engine::GameObject* inactiveTF);
    void Hide();
    void ResetRTF();

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<BrightContents> _brightPopup;
    engine::Handle<PublicWebData> _webDataPopup;
};

}  // namespace Zuzeze::UI::Popup

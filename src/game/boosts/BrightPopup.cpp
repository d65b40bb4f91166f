/*
 * Shows the consent offer and the page explaining public web data, and turns clicks into
 * callbacks. BrightPopup is the root: it hands the agree, disagree and hide actions to
 * BrightContents, along with a lambda that leads back to its own ShowWebDataPopup. Buttons are
 * told apart in OnButtonEvent, while text links are found by the position of the click and matched
 * against known ids. PublicWebData reports opening and closing through one callback, which the
 * popup uses to switch the covered element off and on. Initializes has to run before showing,
 * since it fills in the texts, the reward and the button bindings.
 */
#include "game/boosts/BrightPopup.h"

#include <utility>

#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "framework/CollectionExtensions.h"
#include "game/boosts/BrightSettings.h"
#include "game/ui/UrlOpener.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::UI::Popup {

namespace {

// Switches the object that carries the widget; a handle that yields nothing is skipped.
template <class T>
void SetActive(const engine::Handle<T>& widget, bool active)
{
    if (T* w = widget.get()) w->game_object().set_active(active);
}

/// Where the click happened: the first touch while the screen is touched,
/// else the mouse.
engine::Vector2 ClickPosition()
{
    if (engine::Input::touch_count() > 0) return engine::Input::get_touch(0).position;
    const engine::Vector3 mouse = engine::Input::mouse_position();
    return {mouse.x, mouse.y};
}

// Gives the id of the link under the point. A missing label gives an empty id, which the click
// handler takes as no link.
std::string LinkAt(const engine::Handle<engine::RichLabel>& label, engine::Vector2 at)
{
    const engine::RichLabel* l = label.get();
    return l == nullptr ? std::string() : l->link_id_at(at);
}

}  // namespace

// --- BrightContents -----------------------------------------------------------------------

std::string BrightContents::Link(const std::string& id, const std::string& label)
{
    // The id goes into the quoted attribute unescaped, so it must not contain a double quote. The
    // same id comes back from link_id_at on a click, which is why an address can serve as both id
    // and target.
    return "<link=\"" + id + "\"><color=#007EEB><u>" + label + "</u></color></link>";
}

std::string BrightContents::OfferText(const std::string& homePage)
{
    // Two links can be hit in this text: one whose id is the home page address and one whose id is
    // "WebData". The latter is spelled out inside WEBDATA_LINK and must stay equal to WEBDATA_ID,
    // or its click would match nothing.
    return "To Get A Free Ticket, Please Allow " + Link(homePage, "Bright Data") +
           " To Use Your Devices Free Resources And Ip Address To Download " + WEBDATA_LINK +
           " While Using The App.\n\n" + "No Personal Information, Except Your Ip Address, Will Be Collected.\n\n" +
           "You May Opt Out Anytime By Going To Settings And Switching Off 'Web Indexing'";
}

std::string BrightContents::LegalText(const std::string& privacyPolicy, const std::string& eula)
{
    return "Read " + Link(privacyPolicy, "Privacy Policy") + " And " + Link(eula, "Eula");
}

void BrightContents::Initializes(Action agree, Action disagree, Action hide, WebDataAction clickWebDataBtn)
{
    _onAgree = std::move(agree);
    _onDisagree = std::move(disagree);
    _onHide = std::move(hide);
    _onClickWebDataBtn = std::move(clickWebDataBtn);
    // Read once here and kept, so Show repeats this number until Initializes runs again. It also
    // replaces the member's starting value of 300.
    _rewardValue = Kavendro::Util::CollectionExtensions::IntValue(
        Kavendro::Statics::RemoteConfig::ValueOr(Kavendro::Statics::RemoteConfig::BRIGHT_RWD, "0"), 0);
    const Zuzeze::Bright::BrightSettings& vendor = Zuzeze::Bright::BrightSettings::Current();
    if (engine::RichLabel* desc = TMP_Desc.get()) desc->set_text(OfferText(vendor.HomePage));
    if (engine::RichLabel* legal = TMP_PrivacyPolicy.get()) legal->set_text(LegalText(vendor.PrivacyPolicy, vendor.Eula));
    // The callbacks above are replaced on each call, but the buttons are bound only on the first.
    // They reach the new callbacks anyway, because OnButtonEvent reads the members at click time.
    if (!_bound) {
        _bound = true;
        BindButton(BTN_Agree);
        BindButton(BTN_Disagree);
        BindButton(BTN_Close);
    }
}

void BrightContents::Show(bool isGetReward)
{
    game_object().set_active(true);
    if (GO_FreeReward) GO_FreeReward->set_active(isGetReward);
    if (engine::RichLabel* value = TMP_RewardValue.get()) value->set_text(std::to_string(_rewardValue));
    const int stage = Zuzeze::Data::UserData::Stage();
    // Stage 1 uses sprite 0, so stage 3 needs at least three sprites. Outside that range the icon
    // keeps the sprite it had.
    if (stage >= 1 && static_cast<std::size_t>(stage - 1) < _iconSprites.size()) SetIcon(_iconSprites[stage - 1]);
}

void BrightContents::SetIcon(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (engine::Image* icon = _icon.get()) icon->sprite = sprite;
}

void BrightContents::Hide() { game_object().set_active(false); }

// Buttons are compared by address. An unset handle gives null, which can't equal the address of a
// real button, so it matches nothing.
void BrightContents::OnButtonEvent(engine::Button& button)
{
    if (&button == BTN_Agree.get()) {
        if (_onAgree) _onAgree();
    } else if (&button == BTN_Disagree.get()) {
        if (_onDisagree) _onDisagree();
    } else if (&button == BTN_Close.get()) {
        if (_onHide) _onHide();
    }
}

void BrightContents::on_pointer_click(engine::PointerEventData&)
{
    const engine::Vector2 at = ClickPosition();
    const Zuzeze::Bright::BrightSettings& vendor = Zuzeze::Bright::BrightSettings::Current();
    const std::string offer = LinkAt(TMP_Desc, at);
    // A hit in the offer text ends the handling here, even when its id is neither of the two known
    // ones; the legal text is searched only after a miss.
    if (!offer.empty()) {
        if (offer == WEBDATA_ID) {
            if (_onClickWebDataBtn) _onClickWebDataBtn(EPopupType::Bright, &game_object());
        } else if (offer == vendor.HomePage) {
            UrlOpener::Open(offer);
        }
        return;
    }
    const std::string legal = LinkAt(TMP_PrivacyPolicy, at);
    // Only the configured addresses are opened. The empty test comes first because a click beside
    // a link gives an empty id, which would equal an address left empty by a missing settings
    // asset.
    if (!legal.empty() && (legal == vendor.PrivacyPolicy || legal == vendor.Eula)) UrlOpener::Open(legal);
}

void BrightContents::visit_refs(engine::RefVisitor& v)
{
    v(BTN_Agree);
    v(BTN_Disagree);
    v(BTN_Close);
    v(GO_FreeReward);
    v(IMG_Reward);
    v(TMP_Title);
    v(TMP_Desc);
    v(TMP_RewardValue);
    v(TMP_Agree);
    v(TMP_PrivacyPolicy);
    v(_icon);
}

// --- PublicWebData ------------------------------------------------------------------------

void PublicWebData::Initialize()
{
    if (!_bound) {
        _bound = true;
        BindButton(BTN_WebData_Close);
    }
    Hide();
}

void PublicWebData::Show(std::function<void(bool)> doneCallback)
{
    _onActiveCallback = std::move(doneCallback);
    game_object().set_active(true);
    // The call with false tells the owner that the page now covers its element; the matching true
    // comes from the close button.
    if (_onActiveCallback) _onActiveCallback(false);
}

// Doesn't run the stored callback. Only the close button's handler does, so hiding the page from
// code doesn't give the covered element back.
void PublicWebData::Hide() { game_object().set_active(false); }

void PublicWebData::OnButtonEvent(engine::Button& button)
{
    if (&button != BTN_WebData_Close.get()) return;
    Hide();
    // The callback is moved out and the member cleared before the call. It therefore runs once per
    // showing, and a callback that calls Show again keeps the new one it stores.
    std::function<void(bool)> callback = std::move(_onActiveCallback);
    _onActiveCallback = {};
    if (callback) callback(true);
}

void PublicWebData::visit_refs(engine::RefVisitor& v)
{
    v(BTN_WebData_Close);
    v(TMP_WebData_Title);
    v(TMP_WebData_SubDesc);
    v(TMP_WebData_Desc);
}

// --- BrightPopup --------------------------------------------------------------------------

void BrightPopup::Initializes(std::function<void()> agreeEvent, std::function<void()> disagreeEvent,
                              std::function<void()> hideEvent)
{
    // The lambda keeps a handle and checks it on each click, rather than holding a bare pointer to
    // this popup.
    const engine::Handle<BrightPopup> me = self<BrightPopup>();
    if (BrightContents* contents = _brightPopup.get()) {
        contents->Initializes(std::move(agreeEvent), std::move(disagreeEvent), std::move(hideEvent),
                              [me](EPopupType type, engine::GameObject* inactive) {
                                  if (BrightPopup* popup = me.get()) popup->ShowWebDataPopup(type, inactive);
                              });
    }
    if (PublicWebData* page = _webDataPopup.get()) page->Initialize();
}

void BrightPopup::ShowBrightPopup(bool isGetReward)
{
    game_object().set_active(true);
    if (BrightContents* contents = _brightPopup.get()) contents->Show(isGetReward);
}

void BrightPopup::ShowWebDataPopup(EPopupType, engine::GameObject* inactiveTF)
{
    game_object().set_active(true);
    // Kept as a handle because the page's callback uses it again much later, when the page closes;
    // a null argument means nothing is covered.
    engine::Handle<engine::GameObject> hidden = inactiveTF ? inactiveTF->handle() : engine::Handle<engine::GameObject>{};
    if (hidden) hidden->set_active(false);
    PublicWebData* page = _webDataPopup.get();
    if (page == nullptr) return;
    // Set to zero before the page is activated, so it isn't seen at full size before the tween
    // takes it from 0 to 1 in 0.15 seconds.
    page->transform().set_local_scale(engine::Vector3::zero());
    page->Show([hidden](bool active) {
        if (hidden) hidden->set_active(active);
    });
    Zuzeze::Util::Tween::Scale(page->game_object_handle(), engine::Vector3::one(), POP_TIME,
                               Zuzeze::Util::Tween::ECurveType::Linear);
}

void BrightPopup::Hide()
{
    // Both parts are switched off as well as the root. ShowBrightPopup activates only the root and
    // the offer, so a page left active would reappear with them.
    SetActive(_brightPopup, false);
    SetActive(_webDataPopup, false);
    game_object().set_active(false);
}

void BrightPopup::ResetRTF()
{
    if (auto* rect = game_object().get<engine::UiRect>()) rect->set_anchored_position({0.0f, 0.0f});
}

void BrightPopup::visit_refs(engine::RefVisitor& v)
{
    v(_brightPopup);
    v(_webDataPopup);
}

}  // namespace Zuzeze::UI::Popup

/*
 * Drives the settings popup. Initialize binds the listeners once and leaves the panel hidden; Pop
 * shows it with fresh values, and Push closes it and lifts the event block that Pop set. The
 * settings record and the switch sprites are kept per runtime, outside the panel, so the record
 * can be set or replaced without binding again: the switch listeners look it up at each click. The
 * web switch goes a separate way, through the consent manager, and is bound by
 * SetActvieWBrightPopup.
 */
#include "game/ui/SettingPanel.h"

#include <utility>

#include "app/BuildSetting.h"
#include "data/save/UserData.h"
#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/system/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/BrightManager.h"
#include "game/characters/PrisonEventManager.h"
#include "game/devtools/dev/CheatBinder.h"
#include "game/ui/SnsItem.h"
#include "game/ui/UIManager.h"
#include "game/ui/UrlOpener.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::UI::Setting {

namespace {

struct Sprites {
    bool loaded = false;
    std::shared_ptr<engine::Sprite> on;
    std::shared_ptr<engine::Sprite> off;
};

Sprites& sprites()
{
    static engine::PerRuntime<Sprites> current;
    Sprites& s = current.get();
    if (!s.loaded) {
        // Set before the loads, so a sprite that fails to load is not tried again at each change
        // of a switch.
        s.loaded = true;
        s.on = engine::resources().load<engine::Sprite>(SettingResources::ON_SPRITE);
        s.off = engine::resources().load<engine::Sprite>(SettingResources::OFF_SPRITE);
    }
    return s;
}

}  // namespace

std::shared_ptr<engine::Sprite> SettingResources::OnSprite() { return sprites().on; }
std::shared_ptr<engine::Sprite> SettingResources::OffSprite() { return sprites().off; }

}  // namespace Zuzeze::UI::Setting

namespace Zuzeze::UI {

namespace {

using Setting::SettingResources;
using Zuzeze::Data::Setting::ISetting;

struct State {
    std::shared_ptr<ISetting> setting;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

void SetX(const engine::Handle<engine::UiRect>& rect, float x)
{
    if (engine::UiRect* r = rect.get()) r->set_anchored_position({x, r->anchored_position().y});
}

/// The cheat console's button: bound in developer builds only, so other
/// builds hold nothing of the console.
template <bool IsDev>
void BindCheat(const engine::Handle<engine::Button>& cheatBtn, const engine::Handle<SettingPanel>& me)
{
    engine::Button* button = cheatBtn.get();
    // The untaken branch is dropped only because the condition depends on a template parameter. In
    // a plain function `if constexpr` would still compile both branches, and the console's code
    // would be referenced in other builds.
    if constexpr (IsDev) {
        Zuzeze::Cheat::CheatBinder::Init();
        if (button == nullptr) return;
        button->game_object().set_active(true);
        button->on_click.add([me] {
            Zuzeze::Cheat::CheatBinder::Show();
            if (SettingPanel* panel = me.get()) panel->Push();
        });
    } else {
        if (button == nullptr) return;
        button->game_object().set_active(false);
        button->on_click.remove_all();
    }
}

}  // namespace

void SettingPanel::Panel::SetLook(bool isOn) const
{
    if (engine::Button* button = BTN_ON_OFF.get()) {
        if (auto* image = button->game_object().get<engine::Image>()) {
            image->sprite = isOn ? SettingResources::OnSprite() : SettingResources::OffSprite();
        }
    }
    // The circle and the text swap sides: on puts the circle at x 162.1 and the text at 107.94,
    // off puts them at 89.5 and 152.4.
    SetX(RTF_Circle, isOn ? SettingResources::ON_CIRCLE_X : SettingResources::OFF_CIRCLE_X);
    SetX(RTF_Text, isOn ? SettingResources::ON_TEXT_X : SettingResources::OFF_TEXT_X);
    if (engine::RichLabel* label = TMP_Text.get()) label->set_text(isOn ? SettingResources::ON_TEXT : SettingResources::OFF_TEXT);
}

// Reads the state back from the text that SetLook wrote, so a switch without a label reports off.
bool SettingPanel::Panel::ShowsOn() const
{
    const engine::RichLabel* label = TMP_Text.get();
    return label != nullptr && label->text() == SettingResources::ON_TEXT;
}

void SettingPanel::Panel::ChangedOnOff(std::function<bool()> read, std::function<void(bool)> change) const
{
    engine::Button* button = BTN_ON_OFF.get();
    if (button == nullptr) return;
    // Binding again must replace the old listener: two of them would flip the value twice per
    // click and leave it unchanged.
    button->on_click.remove_all();
    // Handles only: the panel's switches are copied with the template.
    const Panel look = *this;
    button->on_click.add([look, read = std::move(read), change = std::move(change)] {
        const bool value = !read();
        change(value);
        look.SetLook(value);
    });
}

void SettingPanel::SetUserSetting(std::shared_ptr<ISetting> setting)
{
    Kavendro::Util::CallJournal::Record("SettingPanel.SetUserSetting");
    state().setting = std::move(setting);
}

std::shared_ptr<ISetting> SettingPanel::Setting() { return state().setting; }

void SettingPanel::BindCheatButton()
{
    BindCheat<Kavendro::BuildTools::BuildSetting::IS_DEV()>(_cheatBtn, self<SettingPanel>());
}

void SettingPanel::RefreshSwitches() const
{
    const std::shared_ptr<ISetting> setting = Setting();
    if (!setting) return;
    // `_panels` is matched by position: 0 is music, 1 sound effects, 2 vibration. The arrays in
    // Initialize use the same order and both loops stop at three, so a further switch needs an
    // entry in each array and a higher limit.
    const bool values[] = {setting->BGM(), setting->SFX(), setting->Haptic()};
    for (std::size_t i = 0; i < _panels.size() && i < 3; ++i) _panels[i].SetLook(values[i]);
}

void SettingPanel::Initialize()
{
    Kavendro::Util::CallJournal::Record("SettingPanel.Initialize");
    // A second call must stop here: the close buttons' listeners are added below without clearing
    // earlier ones, so each close click would run Push twice.
    if (_isInit) return;
    BindCheatButton();

    using Read = bool (ISetting::*)() const;
    using Change = void (ISetting::*)(bool);
    const Read reads[] = {&ISetting::BGM, &ISetting::SFX, &ISetting::Haptic};
    const Change changes[] = {&ISetting::ChangedBGM, &ISetting::ChangedSFX, &ISetting::ChangedHaptic};
    for (std::size_t i = 0; i < _panels.size() && i < 3; ++i) {
        const Read read = reads[i];
        const Change change = changes[i];
        _panels[i].ChangedOnOff(
            [read] {
                const std::shared_ptr<ISetting> setting = Setting();
                return setting ? (setting.get()->*read)() : false;
            },
            [change](bool value) {
                if (const std::shared_ptr<ISetting> setting = Setting()) (setting.get()->*change)(value);
            });
    }
    RefreshSwitches();

    for (const engine::Handle<SnsItem>& item : _snsItems) {
        if (SnsItem* sns = item.get()) sns->Init();
    }

    const engine::Handle<SettingPanel> me = self<SettingPanel>();
    for (const engine::Handle<engine::Button>& close : _close_BTNS) {
        if (engine::Button* button = close.get()) {
            button->on_click.add([me] {
                if (SettingPanel* panel = me.get()) panel->Push();
            });
        }
    }

    if (engine::RichLabel* version = _buildVersion_TMP.get()) version->set_text(engine::platform().app().version);

    if (_webObject) _webObject->set_active(false);
    if (engine::VerticalLayoutGroup* layout = _layOut.get()) {
        layout->padding = engine::RectOffset{0, 0, PADDING_TOP, PADDING_BOTTOM};
    }

    // The panel starts hidden whatever the template says, until Pop activates it.
    game_object().set_active(false);
    _isInit = true;
}

void SettingPanel::Pop()
{
    Kavendro::Util::CallJournal::Record("SettingPanel.Pop");
    ++_popCount;
    Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(true);
    // Scaled to zero before the object is activated, so the body is not drawn at full size before
    // it grows to 1 over 0.15 seconds.
    if (_parent) _parent->transform().set_local_scale(engine::Vector3::zero());
    game_object().set_active(true);
    RefreshSwitches();
    const int stage = Zuzeze::Data::UserData::Stage();
    for (std::size_t i = 0; i < _snsItems.size(); ++i) {
        SnsItem* item = _snsItems[i].get();
        if (item == nullptr || i >= _imgMoneys.size()) continue;
        // Stages count from 1 and icons from 0: stage 2 takes icon 1. A stage below 1 or past the
        // last icon leaves the item's icon as it is.
        if (stage >= 1 && static_cast<std::size_t>(stage - 1) < _imgMoneys.size()) item->Show(_imgMoneys[stage - 1]);
    }
    if (_parent) {
        Zuzeze::Util::Tween::Scale(_parent, engine::Vector3::one(), POP_TIME, Zuzeze::Util::Tween::ECurveType::Linear);
    }
}

// Shared by the close buttons, the cheat button and SetWebIndexingBtn(true). The HUD may be
// absent; the other steps run regardless.
void SettingPanel::Push()
{
    Kavendro::Util::CallJournal::Record("SettingPanel.Push");
    Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(false);
    Zuzeze::Bright::BrightManager::Instance().Hide();
    if (UIManager* hud = UIManager::Instance()) hud->RefreshSettingButton();
    game_object().set_active(false);
}

// Unlike the other switches, a click does not simply flip the look. With consent given, it is
// withdrawn and the look follows what IsAgree then returns. Without consent, the consent popup
// opens and the body is hidden, and the look waits for a later SetWebIndexingBtn. Old listeners
// are cleared, so this can be called again.
void SettingPanel::SetActvieWBrightPopup()
{
    _webPanel.SetLook(Zuzeze::Bright::BrightManager::Instance().IsAgree());
    engine::Button* button = _webPanel.BTN_ON_OFF.get();
    if (button == nullptr) return;
    button->on_click.remove_all();
    const engine::Handle<SettingPanel> me = self<SettingPanel>();
    button->on_click.add([me] {
        SettingPanel* panel = me.get();
        if (panel == nullptr) return;
        Zuzeze::Bright::BrightManager& bright = Zuzeze::Bright::BrightManager::Instance();
        if (bright.IsAgree()) {
            bright.DisagreeToPerMission();
            panel->_webPanel.SetLook(bright.IsAgree());
        } else {
            bright.ShowBrightPopup();
            if (panel->_parent) panel->_parent->set_active(false);
        }
    });
}

void SettingPanel::SetWebIndexingBtn(bool isActive)
{
    if (const std::shared_ptr<ISetting> setting = Setting()) setting->ChangeWebIndexing(isActive);
    _webPanel.SetLook(isActive);
    // Turning the switch on also closes the panel; turning it off leaves the panel as it is.
    if (isActive) Push();
}

// Undoes the hiding done by the web switch's click. Pop resets only the scale of `_parent`, not
// its active state, so without this call the panel would reopen with its body still hidden.
void SettingPanel::OnHide()
{
    if (_parent) _parent->set_active(true);
}

void SettingPanel::OnShowBrightLink() { UrlOpener::Open(Bright_SDK_LINK); }

void SettingPanel::PlayButtonSfx() { Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Click_Button); }

void SettingPanel::visit_refs(engine::RefVisitor& v)
{
    // Handles are listed by hand, including the four inside each Panel, so a new handle field
    // needs a line here. `_imgMoneys` holds shared pointers and is not visited.
    v(_parent);
    v(_webObject);
    v(_layOut);
    auto visitPanel = [&v](Panel& p) {
        v(p.BTN_ON_OFF);
        v(p.RTF_Circle);
        v(p.TMP_Text);
        v(p.RTF_Text);
    };
    for (Panel& p : _panels) visitPanel(p);
    visitPanel(_webPanel);
    for (auto& item : _snsItems) v(item);
    for (auto& close : _close_BTNS) v(close);
    v(_learnBtn);
    v(_cheatBtn);
    v(_buildVersion_TMP);
}

}  // namespace Zuzeze::UI

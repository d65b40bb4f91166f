#pragma once
// The settings panel (template "Popup/Setting"): the music, sound and
// vibration switches of the settings record, the social items with their
// one-time rewards, the version text, the close buttons and, in developer
// builds, the button that opens the cheat console. While it is open, new
// prison events are held back; closing it also hides the consent popup and
// refreshes the HUD's settings red dot. It also offers the web-indexing
// switch for the template to bind. The settings record belongs to the
// current runtime.
//
// A switch reads the record when clicked and when the panel opens, so a
// change of the record made elsewhere never leaves it showing the opposite.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/save/ISetting.h"
#include "engine/Handle.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class RichLabel;
class UiRect;
class VerticalLayoutGroup;
struct Sprite;
}  // namespace engine

class SnsItem;

namespace Zuzeze::UI::Setting {

/// The two looks of a switch; the sprites are loaded once per runtime.
class SettingResources {
public:
    static constexpr const char* ON_SPRITE = "Sprites/BTN_On";
    static constexpr const char* OFF_SPRITE = "Sprites/BTN_Off";
    static constexpr float ON_CIRCLE_X = 162.1f;
    static constexpr float OFF_CIRCLE_X = 89.5f;
    static constexpr float ON_TEXT_X = 107.94f;
    static constexpr float OFF_TEXT_X = 152.4f;
    static constexpr const char* ON_TEXT = "ON";
    static constexpr const char* OFF_TEXT = "OFF";

    [[nodiscard]] static std::shared_ptr<engine::Sprite> OnSprite();
    [[nodiscard]] static std::shared_ptr<engine::Sprite> OffSprite();

    SettingResources() = delete;
};

}  // namespace Zuzeze::UI::Setting

namespace Zuzeze::UI {

class SettingPanel : public Popup::PopupBase {
public:
    /// One switch of the panel.
    struct Panel {
        engine::Handle<engine::Button> BTN_ON_OFF;
        engine::Handle<engine::UiRect> RTF_Circle;
        engine::Handle<engine::RichLabel> TMP_Text;
        engine::Handle<engine::UiRect> RTF_Text;

        /// Shows the on or the off look.
        void SetLook(bool isOn) const;
        /// Replaces the click listeners: a click flips the value `read`
        /// gives, hands the new one to `change` and shows its look.
        void ChangedOnOff(std::function<bool()> read, std::function<void(bool)> change) const;
        [[nodiscard]] bool ShowsOn() const;
    };

    static constexpr float POP_TIME = 0.15f;
    static constexpr int PADDING_TOP = 30;
    static constexpr int PADDING_BOTTOM = 30;

    static void SetUserSetting(std::shared_ptr<Zuzeze::Data::Setting::ISetting> setting);
    [[nodiscard]] static std::shared_ptr<Zuzeze::Data::Setting::ISetting> Setting();

    void Initialize() override;
    void Pop() override;
    void Push() override;

    /// Binds the web-indexing switch to the consent state.
    void SetActvieWBrightPopup();
    void SetWebIndexingBtn(bool isActive);
    /// Shows the body again after a consent page.
    void OnHide();
    /// Opens the web-indexing vendor's users page.
    void OnShowBrightLink();
    void PlayButtonSfx();

    [[nodiscard]] int PopCount() const { return _popCount; }
    [[nodiscard]] bool IsInit() const { return _isInit; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    /// The web-indexing vendor's users page, from the consent settings asset.
    std::string Bright_SDK_LINK;
    engine::Handle<engine::GameObject> _parent;
    engine::Handle<engine::GameObject> _webObject;
    engine::Handle<engine::VerticalLayoutGroup> _layOut;
    /// Music, sound effects, vibration.
    std::vector<Panel> _panels;
    Panel _webPanel;
    std::vector<engine::Handle<SnsItem>> _snsItems;
    /// The money icon of each stage, index = stage - 1.
    std::vector<std::shared_ptr<engine::Sprite>> _imgMoneys;
    std::vector<engine::Handle<engine::Button>> _close_BTNS;
    engine::Handle<engine::Button> _learnBtn;
    engine::Handle<engine::Button> _cheatBtn;
    engine::Handle<engine::RichLabel> _buildVersion_TMP;

private:
    void BindCheatButton();
    void RefreshSwitches() const;

    bool _isInit = false;
    int _popCount = 0;
};

}  // namespace Zuzeze::UI

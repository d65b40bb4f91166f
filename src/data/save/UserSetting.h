#pragma once
// The player's switches in "User_Setting" (no version member). Each object
// reads the file when made and writes it at every change; two objects do not
// see each other's changes.

#include "data/save/ISetting.h"

#include <string_view>

namespace Zuzeze::Data::Setting {

class UserSetting : public ISetting {
public:
    static constexpr std::string_view KEY_PATH = "User_Setting";
    static constexpr const char* KEY_BGM = "bgm";
    /// Four characters, with the semicolon: existing files hold it so.
    static constexpr const char* KEY_SFX = "sfx;";
    static constexpr const char* KEY_HAPTIC = "haptic";
    static constexpr const char* KEY_INDEXING = "indexing";

    struct Data {
        bool _bgm = true;
        bool _sfx = true;
        bool _haptic = true;
        bool _indexing = true;
    };

    /// All switches on, then the file. The web-indexing consent is stored but
    /// never read back: it starts off whenever a file was read.
    UserSetting();

    [[nodiscard]] bool BGM() const override { return _data._bgm; }
    [[nodiscard]] bool SFX() const override { return _data._sfx; }
    [[nodiscard]] bool Haptic() const override { return _data._haptic; }
    [[nodiscard]] bool WebIndexing() const { return _data._indexing; }
    /// Raises ChangeActionEvent, then saves.
    void ChangedBGM(bool value) override;
    void ChangedSFX(bool value) override;
    void ChangedHaptic(bool value) override;
    void ChangeWebIndexing(bool value) override;
    [[nodiscard]] ChangeAction& ChangeActionEvent() override { return _changeActionEvent; }

    /// False when the file store could not write.
    bool Save() const;

private:
    Data _data;
    ChangeAction _changeActionEvent;
};

}  // namespace Zuzeze::Data::Setting

#pragma once
// The player's switches as the sound manager, the vibration presets and the
// settings panel see them.

#include "engine/compat/Event.h"

namespace Zuzeze::Data::Setting {

class ISetting {
public:
    using ChangeAction = engine::compat::Event<bool>;

    virtual ~ISetting() = default;

    [[nodiscard]] virtual bool BGM() const = 0;
    [[nodiscard]] virtual bool SFX() const = 0;
    [[nodiscard]] virtual bool Haptic() const = 0;
    virtual void ChangedBGM(bool value) = 0;
    virtual void ChangedSFX(bool value) = 0;
    virtual void ChangedHaptic(bool value) = 0;
    virtual void ChangeWebIndexing(bool value) = 0;
    /// Raised with the new music switch.
    [[nodiscard]] virtual ChangeAction& ChangeActionEvent() = 0;
};

}  // namespace Zuzeze::Data::Setting

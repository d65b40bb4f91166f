#pragma once
// Small helpers of the offer and reward popups' texts.

#include <string>

#include "engine/Handle.h"
#include "engine/ui/RichLabel.h"
#include "game/boosts/BuffManager.h"

namespace Zuzeze::RV {

/// The boost is running (charges left, for the guard).
[[nodiscard]] inline bool Running(Zuzeze::Buff::EBuffType type)
{
    return Zuzeze::Buff::BuffManager::GetBuffCurrentDuration(type) > 0.0f;
}

/// Writes the label when the template has it.
inline void SetLabel(const engine::Handle<engine::RichLabel>& label, const std::string& text)
{
    if (engine::RichLabel* l = label.get()) {
        l->set_text(text);
    }
}

}  // namespace Zuzeze::RV

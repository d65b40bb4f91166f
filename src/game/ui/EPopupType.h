#pragma once

namespace Zuzeze::UI {

/// The popups the popup manager creates from "Popup/" + the type's name.
enum class EPopupType : int {
    None = 0,
    WorldMap = 1,
};

[[nodiscard]] constexpr const char* EPopupTypeName(EPopupType type)
{
    switch (type) {
    case EPopupType::WorldMap:
        return "WorldMap";
    case EPopupType::None:
        break;
    }
    return "None";
}

}  // namespace Zuzeze::UI

#pragma once

namespace Zuzeze::UI::Popup {

/// The popup kinds; a kind's name is also its template's: "Popup/" + name.
enum class EPopupType : int {
    Setting = 0,
    WorldMap = 1,
    NoAds = 2,
    SelectPlarform = 3,
    Bright = 4,
    WebData = 5,
};

inline constexpr int EPopupTypeCount = 6;

[[nodiscard]] constexpr const char* EPopupTypeName(EPopupType type)
{
    switch (type) {
    case EPopupType::Setting: return "Setting";
    case EPopupType::WorldMap: return "WorldMap";
    case EPopupType::NoAds: return "NoAds";
    case EPopupType::SelectPlarform: return "SelectPlarform";
    case EPopupType::Bright: return "Bright";
    case EPopupType::WebData: return "WebData";
    }
    return "";
}

}  // namespace Zuzeze::UI::Popup

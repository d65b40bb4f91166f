#pragma once
// The main HUD elements that can be shown and hidden one by one.

namespace Zuzeze::UI {

enum class EMainUIType : int {
    None = 0,
    WorldMap = 1,
};

}  // namespace Zuzeze::UI

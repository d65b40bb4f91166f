#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/GuiStyle.h"
#include "engine/ui/Rect.h"

namespace engine {

class Texture;

enum class GuiCallKind { Label, Button, DrawTexture, BeginScrollView, EndScrollView };

/// One recorded immediate-mode GUI call.
struct GuiCall {
    GuiCallKind kind = GuiCallKind::Label;
    int frame = 0;
    Rect rect{};
    std::string text;
    GuiStyle style{};
    std::shared_ptr<Texture> texture;
    Vector2 scroll{};  ///< scroll views: the position passed in
    Rect content{};    ///< scroll views: the content rect
    bool clicked = false;  ///< buttons: the call returned true
};

}  // namespace engine

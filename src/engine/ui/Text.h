/*
 * A Graphic whose text settings are public fields without setters, so writing one triggers nothing
 * by itself.
 */
#pragma once
// A plain text label.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct Font;

class Text : public Graphic {
public:
    std::string text;
    std::shared_ptr<Font> font;
    int font_size = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool rich_text = true;
    float line_spacing = 1.0f;
};

}  // namespace engine

#pragma once
// A rich-text label. The raw text keeps its tags verbatim; link spans are
// parsed from it. Without glyph layout, a test places each link on screen
// with set_link_area, and link_at answers from those areas.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LinkSpan.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct Font;

class RichLabel : public Graphic {
public:
    std::shared_ptr<Font> font_asset;
    std::string shared_material;  ///< material name
    float font_size = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    /// Keeps the text as given and re-parses the links; areas set earlier are dropped.
    void set_text(std::string raw);
    /// The text with every tag removed.
    [[nodiscard]] std::string visible_text() const;
    [[nodiscard]] const std::vector<LinkSpan>& links() const noexcept { return links_; }

    /// Places link `index` on screen; an index without a link is logged and ignored.
    void set_link_area(int index, Rect screen_area);
    /// The link of the earliest-set area containing the point, or -1.
    [[nodiscard]] int link_at(Vector2 screen_pos) const;
    /// The id of that link, or empty.
    [[nodiscard]] std::string link_id_at(Vector2 screen_pos) const;

private:
    std::string text_;
    std::vector<LinkSpan> links_;
    std::vector<std::pair<int, Rect>> areas_;
};

}  // namespace engine

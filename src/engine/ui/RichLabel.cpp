/*
 * Scans raw label text for link spans, with positions counted in visible code points, and finds
 * the link under a screen point. set_text and visible_text skip tags by the same test, so the
 * spans match the visible string. Areas refer to links by index and must be set again after each
 * set_text.
 */
#include "engine/ui/RichLabel.h"

#include <string_view>

#include "engine/Runtime.h"

namespace engine {

namespace {
// The '>' must come before any further '<': "<b>" is a tag, while "a < b" and "<b <" stay visible
// text.
bool is_tag_start(std::string_view s, std::size_t i) {
    if (s[i] != '<' || i + 1 >= s.size()) return false;
    const char c = s[i + 1];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == '#';
    if (!ok) return false;
    const std::size_t close = s.find('>', i + 1);
    const std::size_t reopen = s.find('<', i + 1);
    return close != std::string_view::npos && (reopen == std::string_view::npos || close < reopen);
}

// UTF-8 bytes after the first of a character look like 10xxxxxx; skipping them counts a two-byte
// character once.
bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

/// The id of an opening link tag body ("link=\"id\"", "link='id'", "link=id"), or nothing.
bool link_id(std::string_view body, std::string& id) {
    constexpr std::string_view kPrefix = "link=";
    if (body.substr(0, kPrefix.size()) != kPrefix) return false;
    std::string_view v = body.substr(kPrefix.size());
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    id = std::string(v);
    return true;
}
}  // namespace

void RichLabel::set_text(std::string raw) {
    text_ = std::move(raw);
    links_.clear();
    areas_.clear();
    const std::string_view s = text_;
    int visible = 0;
    int open = -1;
    for (std::size_t i = 0; i < s.size();) {
        if (is_tag_start(s, i)) {
            const std::size_t close = s.find('>', i + 1);
            const std::string_view body = s.substr(i + 1, close - i - 1);
            std::string id;
            if (link_id(body, id)) {
                // A link opened inside another takes over from it, and one never closed runs to
                // the end of the text.
                links_.push_back({id, {}, visible, 0});
                open = static_cast<int>(links_.size()) - 1;
            } else if (body == "/link" && open >= 0) {
                open = -1;
            }
            i = close + 1;
            continue;
        }
        if (!is_continuation(s[i])) ++visible;
        if (open >= 0) {
            LinkSpan& l = links_[static_cast<std::size_t>(open)];
            if (!is_continuation(s[i])) ++l.length;
            // Every byte is copied, continuation bytes too, though only the first raises the
            // length.
            l.text.push_back(s[i]);
        }
        ++i;
    }
    set_vertices_dirty();
}

std::string RichLabel::visible_text() const {
    const std::string_view s = text_;
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (is_tag_start(s, i)) {
            i = s.find('>', i + 1) + 1;
            continue;
        }
        out.push_back(s[i++]);
    }
    return out;
}

void RichLabel::set_link_area(int index, Rect screen_area) {
    if (index < 0 || index >= static_cast<int>(links_.size())) {
        log(LogType::Error, "RichLabel.set_link_area: no link " + std::to_string(index));
        return;
    }
    areas_.emplace_back(index, screen_area);
}

int RichLabel::link_at(Vector2 screen_pos) const {
    for (const auto& [index, area] : areas_)
        if (area.contains(screen_pos)) return index;
    return -1;
}

std::string RichLabel::link_id_at(Vector2 screen_pos) const {
    const int i = link_at(screen_pos);
    // The index is in range: set_link_area checked it, and set_text clears areas and links
    // together.
    return i < 0 ? std::string{} : links_[static_cast<std::size_t>(i)].id;
}

}  // namespace engine

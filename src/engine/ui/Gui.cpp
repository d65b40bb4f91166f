/*
 * Records immediate-mode GUI calls and feeds queued input back to them, all through state in the
 * shared UiRegistry. Each drawing call adds an entry through record, and button first looks for a
 * queued click. Queued input is stamped with the next frame and matches only in that frame. The
 * call list and the event are renewed on their first use in a new frame.
 */
#include "engine/ui/Gui.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {
UiRegistry::GuiState& state() { return UiRegistry::get().gui; }

/// The call list of the current frame, starting a new one when the frame moved on.
std::vector<GuiCall>& frame_calls() {
    auto& g = state();
    const int f = UiRegistry::frame();
    if (g.calls_frame != f) {
        g.calls.clear();
        g.calls_frame = f;
    }
    return g.calls;
}

// The reference points into the frame's vector, so the next record may invalidate it; callers fill
// in their fields before recording again.
GuiCall& record(GuiCallKind kind, Rect rect) {
    auto& calls = frame_calls();
    GuiCall c;
    c.kind = kind;
    c.frame = UiRegistry::frame();
    c.rect = rect;
    calls.push_back(std::move(c));
    return calls.back();
}

/// Takes the first click of this frame that names the rect or the text;
/// clicks meant for earlier frames expire here.
bool take_click(Rect rect, const std::string& text) {
    auto& clicks = state().clicks;
    const int f = UiRegistry::frame();
    // Only past clicks are dropped. Those queued for a later frame stay, and the loop skips them.
    std::erase_if(clicks, [f](const UiRegistry::QueuedClick& c) { return c.frame < f; });
    for (auto it = clicks.begin(); it != clicks.end(); ++it) {
        if (it->frame != f) continue;
        // Either match is enough. The rect is compared for equality, not tested for containing a
        // point.
        const bool hit = (it->text && *it->text == text) || (it->rect && *it->rect == rect);
        if (hit) {
            // Used up here, so one queued click presses one button: of two buttons with the same
            // text, the first called gets it and the second needs a click of its own. Returning at
            // once also avoids the iterator that erase invalidates.
            clicks.erase(it);
            return true;
        }
    }
    return false;
}
}  // namespace

void Gui::label(Rect rect, const std::string& text, const GuiStyle& style) {
    GuiCall& c = record(GuiCallKind::Label, rect);
    c.text = text;
    c.style = style;
}

bool Gui::button(Rect rect, const std::string& text, const GuiStyle& style) {
    const bool clicked = take_click(rect, text);
    GuiCall& c = record(GuiCallKind::Button, rect);
    c.text = text;
    c.style = style;
    c.clicked = clicked;
    return clicked;
}

void Gui::draw_texture(Rect rect, std::shared_ptr<Texture> texture) {
    if (!texture) {
        log(LogType::Error, "Gui.draw_texture: no texture");
        return;
    }
    record(GuiCallKind::DrawTexture, rect).texture = std::move(texture);
}

Vector2 Gui::begin_scroll_view(Rect rect, Vector2 scroll, Rect content) {
    GuiCall& c = record(GuiCallKind::BeginScrollView, rect);
    c.scroll = scroll;
    c.content = content;
    ++state().scroll_depth;
    return scroll;
}

void Gui::end_scroll_view() {
    auto& g = state();
    // An unmatched end is logged but not recorded, which keeps the depth from going below zero.
    if (g.scroll_depth == 0) {
        log(LogType::Error, "Gui.end_scroll_view without a matching begin_scroll_view");
        return;
    }
    --g.scroll_depth;
    record(GuiCallKind::EndScrollView, {});
}

// Hands out the shared event itself, so a use() by one caller is seen by later callers in the same
// frame.
GuiEvent& Gui::current_event() {
    auto& g = state();
    const int f = UiRegistry::frame();
    if (g.event_frame != f) {
        g.event_frame = f;
        g.event = GuiEvent{};
        if (g.queued_scroll && g.queued_scroll_frame == f) {
            g.event.type = GuiEventType::ScrollWheel;
            g.event.delta = *g.queued_scroll;
        }
        // Dropped once its frame is reached or past, so a movement no one read in time does not
        // turn up later; one meant for a coming frame is kept.
        if (g.queued_scroll_frame <= f) g.queued_scroll.reset();
    }
    return g.event;
}

void Gui::queue_click(const std::string& text) {
    UiRegistry::QueuedClick c;
    c.frame = UiRegistry::next_frame();
    c.text = text;
    state().clicks.push_back(std::move(c));
}

void Gui::queue_click(Rect rect) {
    UiRegistry::QueuedClick c;
    c.frame = UiRegistry::next_frame();
    c.rect = rect;
    state().clicks.push_back(std::move(c));
}

void Gui::queue_scroll_wheel(Vector2 delta) {
    auto& g = state();
    // There is a single slot, so a second movement queued before the first is read replaces it
    // rather than adding to it.
    g.queued_scroll = delta;
    g.queued_scroll_frame = UiRegistry::next_frame();
}

std::vector<GuiCall> Gui::calls() {
    const auto& g = state();
    // A list left from an earlier frame reads as empty, without being cleared here. The result is
    // a copy, so later calls do not change it.
    return g.calls_frame == UiRegistry::frame() ? g.calls : std::vector<GuiCall>{};
}

std::vector<std::string> Gui::label_texts() {
    std::vector<std::string> out;
    for (const GuiCall& c : calls())
        if (c.kind == GuiCallKind::Label) out.push_back(c.text);
    return out;
}

}  // namespace engine

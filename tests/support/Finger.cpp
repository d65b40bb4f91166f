/*
 * Turns the moves of one finger into engine pointer calls under a fixed id, and reports misuse as
 * a test failure at the caller's line. Widget presses pass their result through expect, while
 * drags and releases first ask expect_held whether the finger is down. Those failures are not
 * fatal, so the test goes on after them.
 */
#include "support/Finger.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"

namespace testsupport {

void Finger::tap(engine::GameObject& widget, std::source_location at) { expect(engine::Pointer::tap(widget, id_), at); }

void Finger::press(engine::GameObject& widget, std::source_location at) {
    expect(engine::Pointer::press(widget, id_), at);
}

engine::PointerHit Finger::tap_at(engine::Vector2 point) { return engine::Pointer::tap_at(point, id_); }

engine::PointerHit Finger::press_at(engine::Vector2 point) { return engine::Pointer::press_at(point, id_); }

void Finger::drag_to(engine::Vector2 point, int frames, std::source_location at) {
    if (!expect_held("drag", at)) return;
    if (frames <= 0) {
        engine::Pointer::drag(point, id_);
        return;
    }
    const engine::Vector2 from = position();
    // The hold is checked again before each move, since the frame just run may have ended it.
    for (int i = 1; i <= frames && held(); ++i) {
        // Running i from 1 makes the last step t = 1, which lands on the target. Over 10 frames, a
        // drag of 150 moves 15 each time.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        engine::Pointer::drag({from.x + (point.x - from.x) * t, from.y + (point.y - from.y) * t}, id_);
        engine::runtime().step();
    }
}

void Finger::drag_by(engine::Vector2 offset, int frames, std::source_location at) {
    // Read before the hold is checked; if the finger is up, drag_to reports that and leaves the
    // computed point unused.
    const engine::Vector2 from = position();
    drag_to({from.x + offset.x, from.y + offset.y}, frames, at);
}

void Finger::release(std::source_location at) {
    if (expect_held("release", at)) engine::Pointer::release(position(), id_);
}

void Finger::expect(const engine::TapResult& result, std::source_location at) const {
    if (!result) ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line())) << "finger " << id_ << ": " << result.failure;
}

bool Finger::expect_held(const char* what, std::source_location at) const {
    if (held()) return true;
    ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line())) << "finger " << id_ << ": " << what << " while not down";
    return false;
}

}  // namespace testsupport

#pragma once
// One simulated finger on the current runtime's screen, for tests and the
// scripted player. Everything goes through the engine's pointer picking, so
// a popup's dimmer or a blocker over a widget takes the press as it would on
// the phone, and while the finger is down it is one of Input's touches.
//
// The widget forms aim at the widget's centre and fail the test (naming
// what took the press, at the test's line) when the widget does not take
// it; the point forms answer what took it. A joystick is driven as a thumb
// drives it:
//
//     finger.press(joystick);
//     finger.drag_by({0, 150}, 10);  // ten frames, one move each
//     run_for(2.0);                  // held still: the warden keeps walking
//     finger.release();

#include <source_location>

#include "engine/Handle.h"
#include "engine/ui/Pointer.h"

namespace testsupport {

class Finger {
public:
    explicit Finger(int id = 0) : id_(id) {}

    // --- aimed at a widget -------------------------------------------------------
    /// Down, up and click at the widget's centre.
    void tap(engine::GameObject& widget, std::source_location at = std::source_location::current());
    template <class T>
    void tap(const engine::Handle<T>& widget, std::source_location at = std::source_location::current()) {
        expect(engine::Pointer::tap(widget, id_), at);
    }
    /// Puts the finger down on the widget's centre and keeps it there.
    void press(engine::GameObject& widget, std::source_location at = std::source_location::current());
    template <class T>
    void press(const engine::Handle<T>& widget, std::source_location at = std::source_location::current()) {
        expect(engine::Pointer::press(widget, id_), at);
    }

    // --- at a screen point --------------------------------------------------------
    engine::PointerHit tap_at(engine::Vector2 point);
    engine::PointerHit press_at(engine::Vector2 point);

    // --- while down ---------------------------------------------------------------
    /// Moves the finger to `point`: one move now when `frames` is 0, else
    /// `frames` equal moves with one frame run after each.
    void drag_to(engine::Vector2 point, int frames = 0, std::source_location at = std::source_location::current());
    void drag_by(engine::Vector2 offset, int frames = 0, std::source_location at = std::source_location::current());
    /// Lifts the finger where it is.
    void release(std::source_location at = std::source_location::current());

    [[nodiscard]] bool held() const { return engine::Pointer::is_held(id_); }
    /// Where the finger is while down.
    [[nodiscard]] engine::Vector2 position() const { return engine::Pointer::position_of(id_); }
    [[nodiscard]] int id() const noexcept { return id_; }

private:
    void expect(const engine::TapResult& result, std::source_location at) const;
    [[nodiscard]] bool expect_held(const char* what, std::source_location at) const;

    int id_;
};

}  // namespace testsupport

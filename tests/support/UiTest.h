#pragma once
// Builds small UI trees on a fresh runtime: a screen canvas and children
// with rects. Only a widget with a graphic takes taps (make_image).

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "support/RuntimeFixture.h"

namespace uitest {

class UiTest : public testsupport::RuntimeTest {
protected:
    /// A root screen canvas with scale factor 1 on a 1000 x 2000 screen.
    engine::Handle<engine::GameObject> make_canvas(const std::string& name = "Canvas");
    /// A child with a rect of `size`, centred in its parent.
    engine::Handle<engine::GameObject> make_widget(const engine::Handle<engine::GameObject>& parent,
                                                   const std::string& name,
                                                   engine::Vector2 size = {100.0f, 100.0f});
    /// make_widget with an image: a raycast target.
    engine::Handle<engine::GameObject> make_image(const engine::Handle<engine::GameObject>& parent,
                                                  const std::string& name,
                                                  engine::Vector2 size = {100.0f, 100.0f});
};

}  // namespace uitest

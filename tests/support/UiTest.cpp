/*
 * Builds the chain a UI test taps on: make_canvas starts the runtime and gives the root,
 * make_widget hangs a sized rect under a parent, and make_image puts a graphic on such a widget.
 */
#include "support/UiTest.h"

#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace uitest {

Handle<GameObject> UiTest::make_canvas(const std::string& name) {
    // The runtime comes first: the screen and objects below belong to it.
    rt();
    Screen::set_device(1000, 2000);
    auto obj = create_object(name);
    obj->add<UiRect>();
    obj->add<Canvas>();
    return obj;
}

Handle<GameObject> UiTest::make_widget(const Handle<GameObject>& parent, const std::string& name, Vector2 size) {
    auto obj = create_object(name);
    obj->set_parent(parent, false);
    auto r = obj->add<UiRect>();
    r->set_size_delta(size);
    return obj;
}

Handle<GameObject> UiTest::make_image(const Handle<GameObject>& parent, const std::string& name, Vector2 size) {
    auto obj = make_widget(parent, name, size);
    obj->add<Image>();
    return obj;
}

}  // namespace uitest

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRaycast.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

class UiRaycastTest : public uitest::UiTest {
public:
    // Public for the arranging steps of the case tables.
    using UiTest::make_image;
    using UiTest::make_widget;

    /// A 1000 x 2000 screen canvas with a 200 x 100 button in its middle
    /// (x 400..600, y 950..1050 on screen) inside a full-screen panel.
    void build() {
        canvas = make_canvas();
        panel = make_widget(canvas, "panel");
        panel->get<UiRect>()->stretch_to_parent();
        button = make_image(panel, "button", {200, 100});
        button->add<Button>()->on_click.add([this] { ++clicks; });
    }
    /// A full-screen image on `parent`: a blocker or a dimmer.
    Handle<GameObject> cover(const Handle<GameObject>& parent, const std::string& name) {
        auto c = make_image(parent, name);
        c->get<UiRect>()->stretch_to_parent();
        return c;
    }
    /// A second root canvas, made after the first.
    Handle<GameObject> popup(int sorting_order, CanvasRenderMode mode = CanvasRenderMode::ScreenOverlay) {
        auto p = create_object("Popup");
        p->add<UiRect>();
        auto c = p->add<Canvas>();
        c->sorting_order = sorting_order;
        c->render_mode = mode;
        cover(p, "dimmer");
        return p;
    }

    Handle<GameObject> canvas, panel, button;
    int clicks = 0;
};

struct PickCase {
    const char* name;
    std::function<void(UiRaycastTest&)> arrange;
    Vector2 point;
    const char* taker;  ///< path of the topmost target; "" for nothing
    bool clicked;       ///< the button's listeners ran
};

// The phone's rules for what takes a tap at a point, one per row.
TEST_F(UiRaycastTest, TheTopmostRaycastTargetTakesTheTap) {
    using T = UiRaycastTest;
    const Vector2 mid{500, 1000};
    const PickCase cases[] = {
        {"the button alone", [](T&) {}, mid, "Canvas/panel/button", true},
        {"outside every rect", [](T&) {}, {10, 10}, "", false},
        {"the minimum edge is inside", [](T&) {}, {400, 950}, "Canvas/panel/button", true},
        {"the maximum edge is outside", [](T&) {}, {600, 1000}, "", false},
        {"a child is over its parent and its tap bubbles up",
         [](T& t) { t.make_image(t.button, "icon", {20, 20}); }, mid, "Canvas/panel/button/icon", true},
        {"a later sibling is over it", [](T& t) { t.make_image(t.panel, "badge"); }, mid, "Canvas/panel/badge", false},
        {"an earlier sibling is under it",
         [](T& t) { t.make_image(t.panel, "backdrop", {500, 500})->set_sibling_index(0); }, mid,
         "Canvas/panel/button", true},
        {"a later sibling's children are over an earlier sibling's",
         [](T& t) {
             auto top = t.make_widget(t.canvas, "hud");
             t.make_image(top, "frame");
             t.make_image(t.button, "icon", {20, 20});
         },
         mid, "Canvas/hud/frame", false},
        {"a transparent full-screen dimmer blocks",
         [](T& t) { t.cover(t.canvas, "dimmer")->get<Image>()->set_color(Color{0, 0, 0, 0}); }, mid,
         "Canvas/dimmer", false},
        {"a group at alpha 0 that blocks input still blocks",
         [](T& t) { t.cover(t.canvas, "dimmer")->add<UiGroup>()->alpha = 0.0f; }, mid, "Canvas/dimmer", false},
        {"raycast_target off lets the tap through",
         [](T& t) { t.cover(t.canvas, "dimmer")->get<Image>()->raycast_target = false; }, mid,
         "Canvas/panel/button", true},
        {"a disabled image takes nothing",
         [](T& t) { t.cover(t.canvas, "dimmer")->get<Image>()->set_enabled(false); }, mid, "Canvas/panel/button",
         true},
        {"an inactive blocker takes nothing", [](T& t) { t.cover(t.canvas, "dimmer")->set_active(false); }, mid,
         "Canvas/panel/button", true},
        {"a zero-scale blocker takes nothing",
         [](T& t) { t.cover(t.canvas, "dimmer")->get<UiRect>()->set_local_scale({0, 0, 1}); }, mid,
         "Canvas/panel/button", true},
        {"a zero-scale parent hides its children",
         [](T& t) {
             auto hidden = t.make_widget(t.canvas, "hidden");
             hidden->get<UiRect>()->stretch_to_parent();
             hidden->get<UiRect>()->set_local_scale({1, 0, 1});
             t.cover(hidden, "dimmer");
         },
         mid, "Canvas/panel/button", true},
        {"a group that does not block input lets the tap through",
         [](T& t) { t.cover(t.canvas, "dimmer")->add<UiGroup>()->blocks_input = false; }, mid,
         "Canvas/panel/button", true},
        {"a non-interactable group still blocks",
         [](T& t) { t.cover(t.canvas, "dimmer")->add<UiGroup>()->interactable = false; }, mid, "Canvas/dimmer",
         false},
        {"a non-interactable button takes the tap and ignores it",
         [](T& t) { t.button->get<Button>()->set_interactable(false); }, mid, "Canvas/panel/button", false},
        {"a scaled-down parent shrinks the target",
         [](T& t) { t.panel->get<UiRect>()->set_local_scale({0.5f, 0.5f, 1}); }, {580, 1000}, "", false},
        {"a rotated target is hit in its own frame",
         [](T& t) { t.button->get<UiRect>()->set_local_euler_z(90.0f); }, {500, 1080}, "Canvas/panel/button", true},
        {"a canvas of a higher sorting order is over it", [](T& t) { t.popup(1); }, mid, "Popup/dimmer", false},
        {"a canvas of a lower sorting order is under it, though made later", [](T& t) { t.popup(-1); }, mid,
         "Canvas/panel/button", true},
        {"of two canvases of one sorting order the later is over", [](T& t) { t.popup(0); }, mid, "Popup/dimmer",
         false},
        {"an overlay canvas is over a camera canvas whatever their orders",
         [](T& t) { t.popup(5, CanvasRenderMode::ScreenCamera); }, mid, "Canvas/panel/button", true},
        {"a world canvas takes no screen taps", [](T& t) { t.popup(5, CanvasRenderMode::World); }, mid,
         "Canvas/panel/button", true},
        {"a disabled canvas takes nothing", [](T& t) { t.popup(5)->get<Canvas>()->set_enabled(false); }, mid,
         "Canvas/panel/button", true},
        {"a nested canvas overriding its sorting sorts on its own",
         [](T& t) {
             auto nested = t.make_widget(t.canvas, "nested");
             nested->set_sibling_index(0);
             nested->get<UiRect>()->stretch_to_parent();
             auto c = nested->add<Canvas>();
             c->override_sorting = true;
             c->sorting_order = 1;
             t.cover(nested, "dimmer");
         },
         mid, "Canvas/nested/dimmer", false},
        {"a nested canvas without an override draws in its place",
         [](T& t) {
             auto nested = t.make_widget(t.canvas, "nested");
             nested->set_sibling_index(0);
             nested->get<UiRect>()->stretch_to_parent();
             nested->add<Canvas>()->sorting_order = 1;
             t.cover(nested, "dimmer");
         },
         mid, "Canvas/panel/button", true},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        c.arrange(*this);
        GameObject* top = UiRaycast::top(c.point);
        EXPECT_EQ(top == nullptr ? std::string() : Pointer::path_of(*top), c.taker);
        const PointerHit hit = Pointer::tap_at(c.point);
        EXPECT_EQ(hit.target.get(), top);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        clicks = 0;
        for (GameObject* root : rt().root_objects()) destroy_immediate(root);
    }
}

TEST_F(UiRaycastTest, AllListsEveryTargetUnderThePointTopmostFirst) {
    build();
    make_image(panel, "backdrop", {500, 500})->set_sibling_index(0);
    make_image(button, "icon", {20, 20});
    popup(1);
    std::vector<std::string> paths;
    for (GameObject* o : UiRaycast::all({500, 1000})) paths.push_back(Pointer::path_of(*o));
    EXPECT_EQ(paths, (std::vector<std::string>{"Popup/dimmer", "Canvas/panel/button/icon", "Canvas/panel/button",
                                               "Canvas/panel/backdrop"}));
}

}  // namespace

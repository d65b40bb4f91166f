// The developer panel of the in-game ad statistics (developer builds only).

#include "game/ads/dev/AnzuDevView.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AnzuController.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::Button;
using engine::Handle;
using Kavendro::AnzuController;
using Kavendro::AnzuDevView;

// Builds the panel by hand from bare objects, wires the view's fields and fires the buttons' click
// events directly. The effect is read from AnzuController's static visibility switch and from the
// label's text.
class AnzuDevViewTest : public testsupport::RuntimeTest {};

TEST_F(AnzuDevViewTest, TheVisibilityButtonFlipsTheSwitchAndClearsItsLabel)
{
    rt();
    const Handle<engine::GameObject> panel = engine::create_object("AnzuDevView");
    const Handle<Button> prev = panel->create_child("Prev")->add<Button>();
    const Handle<Button> next = panel->create_child("Next")->add<Button>();
    const Handle<Button> visible = panel->create_child("Visible")->add<Button>();
    const Handle<engine::Text> label = panel->create_child("Label")->add<engine::Text>();
    label->text = "Anzu: off";
    // The panel is inactive while the view is added and its four fields are filled, so the view
    // first becomes active with its buttons and label in place.
    panel->set_active(false);
    const Handle<AnzuDevView> view = panel->add<AnzuDevView>();
    view->btnPrevStage = prev;
    view->btnNextStage = next;
    view->btnAnzuVisible = visible;
    view->txtAnzuVisible = label;
    panel->set_active(true);

    prev->on_click.invoke();
    next->on_click.invoke();
    EXPECT_FALSE(AnzuController::IsVisible()) << "the stage buttons do nothing";
    EXPECT_EQ(label->text, "Anzu: off");
    int raised = 0;
    // Counts change notices: the two clicks below turn the switch on and off again, so two are
    // expected.
    AnzuController::onChanged().add([&raised](bool) { ++raised; });
    visible->on_click.invoke();
    EXPECT_TRUE(AnzuController::IsVisible());
    EXPECT_EQ(label->text, "");
    visible->on_click.invoke();
    EXPECT_FALSE(AnzuController::IsVisible());
    EXPECT_EQ(raised, 2);
}

}  // namespace

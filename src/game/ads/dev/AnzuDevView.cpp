/*
 * Wires the panel's three buttons when it is created; only the visibility button has an effect,
 * flipping the value AnzuController reports, so the panel keeps no state of its own.
 */
#include "game/ads/dev/AnzuDevView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AnzuController.h"

namespace Kavendro {

void AnzuDevView::on_create()
{
    if (engine::Button* prev = btnPrevStage.get()) {
        prev->on_click.add([] {});
    }
    if (engine::Button* next = btnNextStage.get()) {
        next->on_click.add([] {});
    }
    if (engine::Button* visible = btnAnzuVisible.get()) {
        // The click handler captures the label's handle, not the view, so it can run without
        // touching this object.
        const engine::Handle<engine::Text> label = txtAnzuVisible;
        visible->on_click.add([label] {
            if (engine::Text* text = label.get()) {
                text->text.clear();
            }
            AnzuController::SetVisible(!AnzuController::IsVisible());
        });
    }
}

void AnzuDevView::visit_refs(engine::RefVisitor& v)
{
    v(btnPrevStage);
    v(btnNextStage);
    v(btnAnzuVisible);
    v(txtAnzuVisible);
}

}  // namespace Kavendro

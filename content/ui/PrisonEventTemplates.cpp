#include "ui/PrisonEventTemplates.h"

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "game/ui/PrisonEventClearPopupView.h"
#include "game/ui/PrisonEventNotifyPopupView.h"

void register_prison_event_templates(engine::Resources& resources)
{
    resources.register_template("Popup/PrisonEventNotifyPopupView", [](engine::GameObject& root) {
        root.add<engine::UiRect>()->stretch_to_parent();
        root.add<Zuzeze::UI::PrisonEventNotifyPopupView>();
    });
    resources.register_template("Popup/PrisonEventClearPopupView", [](engine::GameObject& root) {
        root.add<engine::UiRect>()->stretch_to_parent();
        root.add<Zuzeze::UI::PrisonEventClearPopupView>();
    });
    resources.register_template("Onboard/Indicator_Arrow", [](engine::GameObject& root) {
        root.create_child("Arrow");
    });
}

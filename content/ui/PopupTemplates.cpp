#include "ui/PopupTemplates.h"

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "game/progression/WorldMapPopup.h"
#include "game/ui/EPopupType.h"

void register_popup_templates(engine::Resources& resources)
{
    resources.register_template(std::string("Popup/") + Zuzeze::UI::EPopupTypeName(Zuzeze::UI::EPopupType::WorldMap),
                                [](engine::GameObject& root) {
                                    root.add<engine::UiRect>()->set_size_delta({720.0f, 1280.0f});
                                    root.add<Zuzeze::WorldMap::WorldMapPopup>();
                                });
}

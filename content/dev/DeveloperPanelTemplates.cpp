/*
 * Builds the ad test panel: a full-screen dimmed canvas with a column of captioned buttons and a
 * log text. The panel component is added first, then a table pairs each button with the field that
 * receives its handle, and a loop builds the rows and fills those fields.
 */
#include "dev/DeveloperPanelTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/ads/dev/AdTestUI.h"
#include "ui/UiParts.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using Kavendro::Ads::AdTestUI;
namespace parts = ui_parts;

/// Over everything, the loading screen included.
constexpr int kOrder = 5000;

// The panel object is both the button's surface and the caption's parent; y is the offset passed
// on with the top-centre anchor, so rows further down take more negative values.
Handle<engine::Button> Button(GameObject& parent, const char* name, const char* caption, float y)
{
    Handle<GameObject> obj = parts::Panel(parent, name, {420.0f, 90.0f}, {0.5f, 1.0f}, {0.0f, y});
    Handle<engine::Button> button = parts::ButtonOn(*obj);
    parts::Label(*obj, "Caption", {400.0f, 80.0f}, caption);
    return button;
}

void BuildAdTestUI(GameObject& root)
{
    root.add<engine::UiRect>()->stretch_to_parent();
    root.add<engine::Canvas>()->sorting_order = kOrder;
    root.add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.8f});
    Handle<AdTestUI> panel = root.add<AdTestUI>();
    struct Row {
        const char* name;
        const char* caption;
        Handle<engine::Button> AdTestUI::*field;
    };
    // The pointer to member lets one loop fill a different field for each row. A new button needs
    // a field in the panel class and a row here.
    const Row rows[] = {
        {"BTN_ShowBanner", "Show Banner", &AdTestUI::BTN_ShowBanner},
        {"BTN_HideBanner", "Hide Banner", &AdTestUI::BTN_HideBanner},
        {"BTN_ShowInterstitial", "Show Interstitial", &AdTestUI::BTN_ShowInterstitial},
        {"BTN_ShowRewardVideo", "Show Rewarded Video", &AdTestUI::BTN_ShowRewardVideo},
        {"BTN_ClearLog", "CLEAR LOG", &AdTestUI::BTN_ClearLog},
        {"BTN_Close", "Close", &AdTestUI::BTN_Close},
    };
    float y = -80.0f;
    for (const Row& row : rows) {
        (*panel).*(row.field) = Button(root, row.name, row.caption, y);
        // Rows are 90 high and 100 apart, which leaves a gap of 10; the six rows sit at -80, -180
        // and so on to -580.
        y -= 100.0f;
    }
    Handle<GameObject> log = parts::Panel(root, "Log", {1000.0f, 1000.0f}, {0.5f, 0.0f}, {0.0f, 520.0f});
    panel->_log = parts::Label(*log, "TMP_Log", {980.0f, 980.0f});
}

}  // namespace

void register_developer_panel_templates(engine::Resources& resources)
{
    resources.register_template(AdTestUI::RESOURCE_PATH, BuildAdTestUI);
}

}  // namespace content

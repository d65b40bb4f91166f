/*
 * Fills a root object with a full-screen layer and two indicators of identical build, one for
 * facilities and one for experience. MakeIndicator wires each indicator and returns it with its
 * type, and build_facility_view adds the results to the FacilityView's list.
 */
#include "ui/FacilityViewTemplate.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "game/ui/FacilityView.h"
#include "game/ui/Indicator.h"
#include "ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Handle;
using Zuzeze::UI::FacilityView;
using Zuzeze::UI::IndicatorSystem::Indicator;
using Zuzeze::UI::IndicatorSystem::IndicatorView;
namespace parts = content::ui_parts;

/// One indicator view over the whole layer: the edge marker with its
/// thumbnail, arrow pivot and fly-to button, and the count beside it.
FacilityView::IndicatorInfo MakeIndicator(GameObject& root, const std::string& name, Zuzeze::UI::EIndicateType type)
{
    Handle<GameObject> obj = root.create_child(name);
    // The outer object covers the whole layer, giving the view a full-screen rect of its own
    // beside the small rect of the marker that moves in it.
    obj->add<engine::UiRect>()->stretch_to_parent();
    Handle<IndicatorView> view = obj->add<IndicatorView>();
    view->_rtf = obj->get_handle<engine::UiRect>();

    Handle<GameObject> own = parts::Panel(*obj, "Indicator", {120.0f, 120.0f});
    Handle<Indicator> indicator = own->add<Indicator>();
    indicator->_rtf = own->get_handle<engine::UiRect>();
    // The pivot is as large as the marker and the arrow sits at the middle of its top edge, so
    // turning the pivot swings the arrow around the marker's rim while the thumbnail stays
    // upright.
    Handle<GameObject> pivot = parts::Panel(*own, "ArrowPivot", {120.0f, 120.0f});
    indicator->_arrowPivotRTF = pivot->get_handle<engine::UiRect>();
    parts::Picture(*parts::Panel(*pivot, "Arrow", {40.0f, 40.0f}, {0.5f, 1.0f}));
    indicator->_indicatorOBJ = parts::Panel(*own, "Marker", {100.0f, 100.0f});
    indicator->_thumnail = parts::Picture(*indicator->_indicatorOBJ);
    indicator->_actionBTN = parts::ButtonOn(*own);
    view->_indicator = indicator;
    view->_waitCountTMP = parts::Label(*own, "WaitCount", {60.0f, 40.0f});
    view->_waitCountTMP->game_object().get<engine::UiRect>()->set_anchored_position({40.0f, -40.0f});
    // Only the inner object is hidden. The view sits on the outer one, which stays active, so it
    // can switch the marker back on.
    own->set_active(false);

    FacilityView::IndicatorInfo info;
    info.IndicateType = type;
    info.IndicatorView = view;
    return info;
}

}  // namespace

void build_facility_view(GameObject& root)
{
    root.add<engine::UiRect>()->stretch_to_parent();
    Handle<FacilityView> view = root.add<FacilityView>();
    view->_indicatorInfo.push_back(MakeIndicator(root, "FacilityIndicator", Zuzeze::UI::EIndicateType::Facility));
    view->_indicatorInfo.push_back(MakeIndicator(root, "ExpIndicator", Zuzeze::UI::EIndicateType::Exp));
}

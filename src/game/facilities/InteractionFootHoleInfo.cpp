/*
 * Scales and colours the two parts of a foot circle in step with a visitor. Entering sets the flag
 * and grows both parts but leaves the colour alone; Interaction changes the colour alone, and
 * leaving undoes all three.
 */
#include "game/facilities/InteractionFootHoleInfo.h"

#include "framework/util/CallJournal.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Common {

using Zuzeze::Util::Tween;

void InteractionFootHoleInfo::EnterFootHole()
{
    Kavendro::Util::CallJournal::Record("InteractionFootHoleInfo.EnterFootHole", name());
    _isEntered = true;
    if (_circle) Tween::Scale(_circle, ENTER_CIRCLE_SIZE, SCALE_TIME, Tween::ECurveType::Linear);
    if (_footHole) Tween::Scale(_footHole->game_object_handle(), ENTER_HOLE_SIZE, SCALE_TIME, Tween::ECurveType::Linear);
}

void InteractionFootHoleInfo::Interaction()
{
    Kavendro::Util::CallJournal::Record("InteractionFootHoleInfo.Interaction", name());
    if (_footHole) _footHole->set_color(_enterColor.to_color());
}

void InteractionFootHoleInfo::ExitFootHole()
{
    Kavendro::Util::CallJournal::Record("InteractionFootHoleInfo.ExitFootHole", name());
    _isEntered = false;
    // Sizes are absolute, not relative: a part placed in the scene at another scale ends at 1
    // after the first exit.
    const engine::Vector3 one{1.0f, 1.0f, 1.0f};
    if (_circle) Tween::Scale(_circle, one, SCALE_TIME, Tween::ECurveType::Linear);
    if (_footHole) {
        Tween::Scale(_footHole->game_object_handle(), one, SCALE_TIME, Tween::ECurveType::Linear);
        _footHole->set_color(_exitColor.to_color());
    }
}

// Swaps the handles without touching scale, colour or the entered flag, so a new pair takes on the
// current look at the next call.
void InteractionFootHoleInfo::SetFootHole(const engine::Handle<engine::SpriteRenderer>& footHole,
                                          const engine::Handle<engine::GameObject>& circle)
{
    _footHole = footHole;
    _circle = circle;
}

void InteractionFootHoleInfo::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_footHole);
    v(_circle);
}

}  // namespace Zuzeze::Common

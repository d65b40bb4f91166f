/*
 * Moves, shows and lets go of the props that the playground stations use. The handle `_item` is
 * the object that travels, which need not be the component's own, and Tween::Jump carries it while
 * the effects are played and stopped beside it. The barbell returns to its rack on Release,
 * whereas a ball does its flying in Show and is only taken out of physics by Release. Missing
 * handles are tolerated: the step that needs them is left out.
 */
#include "game/facilities/PlayGroundItem.h"

#include <span>

#include "engine/Runtime.h"
#include "game/world/util/RandomResult.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Common {

namespace {

using Zuzeze::Util::Tween;

}  // namespace

void PlayGroundItem::Parent(const Transform& parent)
{
    if (_item) _item->set_parent(parent);
}

void PlayGroundItem::DestroyItem()
{
    // The prop may be this component's own object: nothing of it is touched after.
    const Transform item = _item;
    // Emptying the field first makes a second call find nothing to destroy; the local copy keeps
    // the handle for the call below.
    _item = {};
    if (item) engine::destroy_immediate(item.get());
}

void PlayGroundItem::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_item);
}

// --- pull-up bar ---------------------------------------------------------------------------

void Pullup::Show()
{
    if (_vfx) _vfx->play();
}

void Pullup::Release()
{
    if (_vfx) _vfx->stop();
}

void Pullup::Move(const Transform& /*end*/, Action /*done*/) {}

void Pullup::visit_refs(engine::RefVisitor& v)
{
    PlayGroundItem::visit_refs(v);
    v(_vfx);
}

// --- barbell -------------------------------------------------------------------------------

void Barbell::Show()
{
    if (_vfx) _vfx->play();
}

void Barbell::Release()
{
    // The barbell leaves its parent before the jump, or it would go on following the prisoner
    // while it flies back. Without a rack point it stays unparented where it was let go.
    if (_item) _item->set_parent(nullptr);
    if (_vfx) _vfx->stop();
    if (_item && _startTR) {
        Tween::Jump(_item, _startTR, VALUE_JUMP, VALUE_HEIGHT, VALUE_DURATION, Tween::ECurveType::Linear);
    }
}

void Barbell::Move(const Transform& end, Action done)
{
    // Nothing to carry: the exercise goes on at once.
    if (!_item || !end) {
        if (done) done();
        return;
    }
    Tween::Jump(_item, end, VALUE_JUMP, VALUE_HEIGHT, VALUE_DURATION, Tween::ECurveType::Linear, std::move(done));
}

void Barbell::visit_refs(engine::RefVisitor& v)
{
    PlayGroundItem::visit_refs(v);
    v(_startTR);
    v(_vfx);
}

// --- balls ---------------------------------------------------------------------------------

void BasketBall::Show()
{
    // The order matters: physics is switched on and the parent dropped before OnThrow, because the
    // torque a kicked ball adds there needs a body that physics drives.
    if (_rigid) _rigid->is_kinematic = false;
    if (_item) _item->set_parent(nullptr);
    OnThrow();
    const int index = Zuzeze::Util::RandomResult::GetRandomValue_Array(std::span<const int>(_probability));
    // The draw is recorded before the checks below, so LastEndIndex tells the result even when no
    // flight follows.
    _lastEnd = index;
    // The weights have two entries but the end points come from the template. With a single end
    // point, a draw of 1 fails the size test and the ball is left to physics.
    if (!_item || index < 0 || static_cast<std::size_t>(index) >= _endTR.size() || !_endTR[index]) return;
    // The flight lasts a second, and the ball may be destroyed meanwhile. The callback therefore
    // holds a handle it can test, not a bare `this`.
    const engine::Handle<BasketBall> me = self<BasketBall>();
    Tween::Jump(_item, _endTR[index], VALUE_JUMP, VALUE_HEIGHT, VALUE_DURATION, Tween::ECurveType::Linear,
                [me, index] {
                    // Only the first end point is a hit.
                    if (me && index == 0 && me->_vfx) me->_vfx->play();
                });
}

void BasketBall::Release()
{
    if (_rigid) _rigid->is_kinematic = true;
}

// Uses its own height and time, lower and quicker than a throw: 3 and 0.25 s against 5 and 1 s.
// With nothing to carry `done` still runs, so the caller is not left waiting.
void BasketBall::Move(const Transform& end, Action done)
{
    if (!_item || !end) {
        if (done) done();
        return;
    }
    Tween::Jump(_item, end, VALUE_JUMP, MOVE_HEIGHT, MOVE_DURATION, Tween::ECurveType::Linear, std::move(done));
}

void BasketBall::visit_refs(engine::RefVisitor& v)
{
    PlayGroundItem::visit_refs(v);
    v(_rigid);
    for (Transform& end : _endTR) v(end);
    v(_vfx);
}

void PG_Soccer::OnThrow()
{
    if (_rigid) _rigid->add_torque(_directionTorque);
}

}  // namespace Zuzeze::Common

#include "game/facilities/Ore.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Common::ForFacility {

bool Ore::IsEndHitCount()
{
    ++_hitCount;
    if (_hitCount % 2 == 0) ++_pieceCount;
    return _hitCount >= _maxHitCount;
}

void Ore::PickUp(Zuzeze::Common::StackingSystem& /*stack*/, const std::function<void()>& done)
{
    Kavendro::Util::CallJournal::Record("Ore.PickUp", std::to_string(_pieceCount));
    _pieceCount = 0;
    if (done) done();
}

void Ore::ResetOre()
{
    _hitCount = 0;
    _pieceCount = 0;
    _isEmpty = false;
}

void Ore::SetOreEmpty()
{
    _isEmpty = true;
    _pieceCount = 0;
}

}  // namespace Zuzeze::Common::ForFacility

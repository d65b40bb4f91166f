#include "game/progression/RoomOnboard.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Onboard {

void RoomOnboard::Play(Action done)
{
    Kavendro::Util::CallJournal::Record("RoomOnboard.Play", name());
    _done = std::move(done);
    _isPlaying = true;
}

void RoomOnboard::Finish()
{
    if (!_isPlaying) return;
    _isPlaying = false;
    const Action done = std::move(_done);
    _done = {};
    if (done) done();
}

}  // namespace Zuzeze::Onboard

#include "game/progression/ToiletPaperOnboard.h"

#include <utility>

#include "data/save/UserData.h"
#include "framework/util/CallJournal.h"
#include "game/facilities/ToiletStateHelper.h"
#include "game/world/stack/StackPlace.h"

namespace Zuzeze::Onboard {

void ToiletPaperOnboard::Play(Action done)
{
    Kavendro::Util::CallJournal::Record("ToiletPaperOnboard.Play", name());
    if (Zuzeze::Data::UserData::IsLoaded() && Zuzeze::Data::UserData::OnBoard::IsFirstToiletOnBoard()) return;
    if (_isPlaying) return;
    _donecallback = std::move(done);
    _isPlaying = true;
    StartOnboard();
}

void ToiletPaperOnboard::StartOnboard()
{
    const engine::Handle<ToiletPaperOnboard> self = this->self<ToiletPaperOnboard>();
    Zuzeze::Toilet::ToiletStateHelper::SetCameraTrackingAtEmptyToilets([self] {
        if (self) self->Finish();
    });
}

void ToiletPaperOnboard::Finish()
{
    if (!_isPlaying) return;
    _isPlaying = false;
    if (Zuzeze::Data::UserData::IsLoaded()) {
        // The preference stores the done mark as false (0).
        Zuzeze::Data::UserData::OnBoard::IsFirstToiletOnBoard(false);
    }
    const Action done = std::move(_donecallback);
    _donecallback = {};
    if (done) done();
}

void ToiletPaperOnboard::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_toilerPaperMakerTR);
    v(_stackZone);
}

}  // namespace Zuzeze::Onboard

#include "game/facilities/InteractionFootHoleInfo.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Common {

void InteractionFootHoleInfo::EnterFootHole()
{
    Kavendro::Util::CallJournal::Record("InteractionFootHoleInfo.EnterFootHole", name());
    _isEntered = true;
}

void InteractionFootHoleInfo::Interaction()
{
    Kavendro::Util::CallJournal::Record("InteractionFootHoleInfo.Interaction", name());
}

void InteractionFootHoleInfo::ExitFootHole()
{
    Kavendro::Util::CallJournal::Record("InteractionFootHoleInfo.ExitFootHole", name());
    _isEntered = false;
}

}  // namespace Zuzeze::Common

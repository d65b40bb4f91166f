#include "game/facilities/ToiletStateHelper.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Toilet {

void ToiletStateHelper::Release() { Kavendro::Util::CallJournal::Record("ToiletStateHelper.Release"); }

}  // namespace Zuzeze::Toilet

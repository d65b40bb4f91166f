#include "game/facilities/ToiletStateHelper.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Toilet {

void ToiletStateHelper::Release() { Kavendro::Util::CallJournal::Record("ToiletStateHelper.Release"); }

void ToiletStateHelper::SetCameraTrackingAtEmptyToilets()
{
    Kavendro::Util::CallJournal::Record("ToiletStateHelper.SetCameraTrackingAtEmptyToilets");
}

}  // namespace Zuzeze::Toilet

#pragma once
// The widgets of the free capacity and free worker speed gift popups'
// templates: the same set as the timed boost offers.

#include "game/boosts/VehiclePopup_Base.h"

namespace Zuzeze::RV {

class FreePlayerCapacityPopup_Base : public VehiclePopup_Base {};

class FreeWorkerSpeedPopup_Base : public VehiclePopup_Base {};

}  // namespace Zuzeze::RV

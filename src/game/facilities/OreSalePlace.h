#pragma once
// The ore sale place, as far as the prisoners know it yet: the place that
// registers itself with PrisonerHelper when it starts. Its sale comes with
// the mine.

#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Common {

class OreSalePlace : public Kavendro::Util::BehaviourBase {};

}  // namespace Zuzeze::Common

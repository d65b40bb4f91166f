#pragma once
// A bed of a cell: where a prisoner sleeps. The cell's bed search comes with
// the prisoner flow; the stage templates place the beds.

#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Room {

class Bed : public Kavendro::Util::BehaviourBase {};

}  // namespace Zuzeze::Room

#pragma once
// Declared, not loaded: a row of nothing but its id and key.

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class RVData : public Data {};

PRISON_RECORD(RVData, id, key)

}  // namespace Kavendro::Statics

#include "game/facilities/PrisonerSpawner.h"

#include <string>

#include "framework/util/CallJournal.h"

namespace Zuzeze::Common {

void PrisonerSpawner::Init() { Kavendro::Util::CallJournal::Record("PrisonerSpawner.Init"); }

void PrisonerSpawner::Spawn(const Zuzeze::Building::CounterPlatform& /*counter*/, int watingCount)
{
    Kavendro::Util::CallJournal::Record("PrisonerSpawner.Spawn", std::to_string(watingCount));
}

}  // namespace Zuzeze::Common

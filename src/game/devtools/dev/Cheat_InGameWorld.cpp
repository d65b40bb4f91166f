#include "game/devtools/dev/Cheat_InGameWorld.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Cheat {

void Cheat_InGameWorld::Init()
{
    Kavendro::Util::CallJournal::Record("Cheat_InGameWorld.Init");
    _isInited = true;
}

}  // namespace Zuzeze::Cheat

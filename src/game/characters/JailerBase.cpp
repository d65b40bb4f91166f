#include "game/characters/JailerBase.h"

#include "engine/GameObject.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Jailer {

void JailerBase::InitHelper()
{
    Kavendro::Util::CallJournal::Record("JailerBase.InitHelper", name());
    if (_isInitHelper) {
        return;
    }
    _isInitHelper = true;
    IsFinish = false;
}

void JailerBase::ReleaseHelper()
{
    Kavendro::Util::CallJournal::Record("JailerBase.ReleaseHelper", name());
    _isInitHelper = false;
}

void JailerBase::RegistInEventManager() { Kavendro::Util::CallJournal::Record("JailerBase.RegistInEventManager", name()); }

}  // namespace Zuzeze::Jailer

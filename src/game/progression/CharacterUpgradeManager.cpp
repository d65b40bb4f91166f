#include "game/progression/CharacterUpgradeManager.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::UI::Upgrade {

void CharacterUpgradeManager::Release() { Kavendro::Util::CallJournal::Record("CharacterUpgradeManager.Release"); }

}  // namespace Zuzeze::UI::Upgrade

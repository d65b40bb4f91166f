#include "game/world/character/CharacterColliderData.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze {

void CharacterColliderData::Initialize() { Kavendro::Util::CallJournal::Record("CharacterColliderData.Initialize"); }

void CharacterColliderData::Refresh() { Kavendro::Util::CallJournal::Record("CharacterColliderData.Refresh"); }

}  // namespace Zuzeze

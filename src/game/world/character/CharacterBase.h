#pragma once
// The base of every moving character (the warden, prisoners, jailers, staff),
// as far as the stage root needs it yet: the character's kind, set on its
// template. Movement, speeds and the carrying systems come with the
// characters.

#include "data/sheets/ECharacterType.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Character {

class CharacterBase : public Kavendro::Util::BehaviourBase {
public:
    using ECharacterType = Kavendro::Statics::ECharacterType;

    [[nodiscard]] ECharacterType CharacterType() const { return _characterType; }

    /// Set on the character's template.
    ECharacterType _characterType = ECharacterType::Player;
};

/// The name of a kind as the enumeration spells it ("Jailer", "Guard", ...).
[[nodiscard]] const char* CharacterTypeName(Kavendro::Statics::ECharacterType type);

}  // namespace Zuzeze::Character

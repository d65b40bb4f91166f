#include "game/world/character/CharacterBase.h"

namespace Zuzeze::Character {

const char* CharacterTypeName(Kavendro::Statics::ECharacterType type)
{
    using T = Kavendro::Statics::ECharacterType;
    switch (type) {
    case T::Player:
        return "Player";
    case T::Jailer:
        return "Jailer";
    case T::Miner:
        return "Miner";
    case T::RestaurantStaff:
        return "RestaurantStaff";
    case T::Trainer:
        return "Trainer";
    case T::Doctor:
        return "Doctor";
    case T::Visit:
        return "Visit";
    case T::Prisoner:
        return "Prisoner";
    case T::Guard:
        return "Guard";
    case T::Cleaner:
        return "Cleaner";
    }
    return "Unknown";
}

}  // namespace Zuzeze::Character

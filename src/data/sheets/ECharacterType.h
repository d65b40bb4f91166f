#pragma once
// The character kinds as the sheets store them. The characters own the
// enumeration; it lives here because the sheet rows, which sit below the
// characters, test whether a stored number is one of its members.

namespace Kavendro::Statics {

enum class ECharacterType : int {
    Player = 0,
    Jailer = 1,
    Miner = 2,
    RestaurantStaff = 3,
    Trainer = 4,
    Doctor = 5,
    Visit = 6,
    Prisoner = 7,
    Guard = 8,
    Cleaner = 9,
};

[[nodiscard]] constexpr bool IsDefinedCharacterType(int value) { return value >= 0 && value <= 9; }

}  // namespace Kavendro::Statics
